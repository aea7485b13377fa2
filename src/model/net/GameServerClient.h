#pragma once

#include <array>
#include <memory>

#include "model/net/ServerTransport.h"

namespace engine {
class UdpSocket;
}  // namespace engine

namespace rules {
class ReliableSession;
}  // namespace rules

namespace game {

/// The UDP road to a game server: a handshake in a control datagram, then a reliable session whose
/// conversation id the server's answer gives. One message is in flight at a time; data that waits more than
/// 3 seconds for its acknowledgement counts as a stalled link.
class GameServerClient : public ServerTransport {
 public:
  static constexpr double kTimeoutSeconds = 3;

  GameServerClient(std::string host, int port, base::Bytes handshakePayload);
  ~GameServerClient() override;

  bool TrySend(const rules::GameMessage& message, base::Bytes& messageStream,
               base::Bytes& payloadStream) override;
  void Tick() override;

  /// In state 3 hands the bytes to the session as one message; otherwise nothing.
  void SendBytes(base::BytesView bytes, int offset, int length);
  /// Moves every whole message from the session to the receive queue.
  void PumpSession();
  /// Makes two key pairs and sends a handshake request, leaving the state alone.
  void SendHandshake();
  /// Sends the first `count` bytes as one datagram; the session's output.
  void SendRaw(const char* bytes, int count);

  /// Messages given to the session and not yet acknowledged or sent; 0 without a session.
  int WaitSend() const;

 protected:
  void CloseSocket() override;
  void OpenSocket(const engine::Endpoint& endpoint) override;
  void ForgetSession() override;

 private:
  void ReceiveStep();
  void ReadControlDatagram(base::BytesView datagram);
  void ReadHandshakeAnswer(base::BytesView datagram);
  static uint32_t SessionClock();

  std::array<char, rules::WireFormat::kDatagramSize> receiveBuffer{};
  std::unique_ptr<rules::ReliableSession> session;
  base::DateTime lastSendTime = base::DateTime::MaxValue();
  /// Between a handshake request and its answer; no other answer is taken.
  bool awaitingAnswer = false;
  std::unique_ptr<engine::UdpSocket> socket;
};

}  // namespace game
