#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Shared.h"
#include "base/Value.h"
#include "core/Game.h"
#include "engine/scene/Routine.h"
#include "model/net/IServerTransport.h"
#include "protocol/GameMessage.h"
#include "protocol/ResponseEnvelope.h"

namespace engine {
class Logger;
}  // namespace engine

namespace game {

/// The client side of the network road for rules-core requests, which no request of the game takes: it holds
/// a UDP and a TCP transport, sends the oldest request through whichever is connected, sends it again every
/// 3 seconds until its answer arrives, matches answers by serial, hands every answer to the client's mirror
/// and tells a status listener. After 60 seconds without an answer it keeps the link open with a request of
/// its own. Make it with `MakeShared` and start `Run` on a component.
class GameServerConnection : public base::SharedObject {
 public:
  static constexpr double kResendSeconds = 3;
  static constexpr double kKeepAliveSeconds = 60;

  /// What the status listener hears.
  enum StatusKind { ConnectionEvent = 1, Answered = 2, Refused = 3 };
  /// (kind, event code, object): for a connection event the code again, for an answer its envelope, for a
  /// refusal a text naming the kind.
  using StatusListener = base::Event<int, int, const base::Value&>;

  /// Sets the transports up and queues the login request, whose envelope it returns. Nothing touches the
  /// network until `Run` ticks.
  Shared<rules::ResponseEnvelope> Connect(std::string host, int port, std::string handshakeText);
  /// The connection's frame loop. It ends after `Stop` or the first connection event.
  engine::Routine Run();
  /// Null when a request of the same kind is pending.
  Shared<rules::ResponseEnvelope> SendRequest(rules::GameMessage message);
  bool HasPending() const { return !pending.empty(); }
  int PendingCount() const { return static_cast<int>(pending.size()); }
  bool IsRunning() const { return running; }
  void Stop() { running = false; }

  void AddStatusListener(StatusListener::Handler listener) { statusListener.Add(std::move(listener)); }
  void RemoveStatusListener(const StatusListener::Handler& listener) { statusListener.Remove(listener); }
  static engine::Logger& Logger();

  /// The UDP transport first, then the TCP transport.
  const std::vector<std::unique_ptr<IServerTransport>>& Transports() const { return transports; }

 private:
  void ResendStep();
  void PollStep();
  void KeepAliveStep();
  static base::DateTime Now();

  base::DateTime startTime;
  std::deque<Shared<rules::ResponseEnvelope>> pending;
  bool running = false;
  uint32_t nextSerial = 0;
  base::Bytes payloadStream;
  base::Bytes messageStream;
  StatusListener statusListener;
  base::DateTime lastAnswerTime;
  rules::GameMessage keepAlive;
  std::vector<std::unique_ptr<IServerTransport>> transports;
};

}  // namespace game
