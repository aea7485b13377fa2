#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "engine/net/Endpoint.h"
#include "model/net/IServerTransport.h"
#include "rules/net/KeyAgreement.h"
#include "rules/net/WireFormat.h"

namespace engine {
class HostLookup;
class Logger;
}  // namespace engine

namespace game {

/// What the UDP and the TCP transport share: the state, the name lookup and the connect attempts, the two key
/// pairs of a handshake and the session key, and the receive queue of whole payloads (each a 4-byte length
/// and the payload).
class ServerTransport : public IServerTransport {
 public:
  ServerTransport(std::string host, int port, base::Bytes handshakePayload, std::string name);
  ~ServerTransport() override;

  bool TryReceive(base::Bytes& messageStream, base::Bytes& payloadStream, uint8_t& flags,
                  rules::GameMessage& message) override;
  int GetState() const override { return state; }

  /// Logs the old and the new state when they differ.
  void SetState(int newState);
  /// The network log channel.
  static engine::Logger& Logger();

  const std::string& Name() const { return name; }
  int AttemptCount() const { return attemptCount; }
  bool IsLookingUp() const { return lookup != nullptr; }

 protected:
  /// Tries a new connection on every third tick in state 0, resolving the host afresh each time.
  void ResolveAndConnect();
  /// Closes the old socket, and forgets it even when closing fails.
  virtual void CloseSocket() = 0;
  /// Creates a socket for the endpoint and enters state 1.
  virtual void OpenSocket(const engine::Endpoint& endpoint) = 0;
  virtual void ForgetSession() {}

  rules::WireFormat::KeyPairPublics MakeKeyPairs();
  void AgreeSessionKey(rules::WireFormat::KeyPairPublics serverPublics);
  void QueuePayload(base::BytesView payload);

  static base::DateTime Now();
  static double SecondsSince(base::DateTime moment);

  int state = Disconnected;
  base::Bytes sessionKey = base::Bytes(rules::WireFormat::kSessionKeySize, '\0');
  base::Bytes receiveQueue;
  base::DateTime stateTime;
  rules::KeyAgreement keyAgreement;
  base::Bytes handshakePayload;
  uint64_t firstPrivate = 0;
  uint64_t secondPrivate = 0;
  int attemptCount = 0;
  std::string host;
  int port;
  std::optional<engine::Endpoint> endpoint;
  std::unique_ptr<engine::HostLookup> lookup;
  std::string name;
};

}  // namespace game
