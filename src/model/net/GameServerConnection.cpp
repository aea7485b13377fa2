/*
 * Requests wait in a queue until their answers come, and only the oldest is ever on the wire.
 * `Connect` must come first, since it builds the transports and queues the login. `Run` then ticks
 * both transports each frame, offers the front request to them, takes at most one message and,
 * when idle, queues a keep-alive. An answer carrying the front serial removes that request, which
 * lets the next one go out.
 */
#include "model/net/GameServerConnection.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/LogChannels.h"
#include "core/root/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/scene/World.h"
#include "model/PlayerDataCache.h"
#include "model/net/ClientEventCode.h"
#include "model/net/GameServerClient.h"
#include "model/net/GameServerTcpClient.h"

namespace game {

namespace {

constexpr const char* kTag = "Game server";

/// The whole milliseconds since the first of this month, local time.
uint32_t SerialFromMonth(base::DateTime now) {
  const base::DateTime monthStart(now.Year(), now.Month(), 1);
  // A 31-day month has 2,678,400,000 ms, which fits in 32 unsigned bits but not in 31. Midnight on
  // the 26th gives 2,160,000,000.
  return static_cast<uint32_t>(static_cast<int64_t>((now - monthStart).TotalMilliseconds()));
}

}  // namespace

engine::Logger& GameServerConnection::Logger() { return LogChannels::Network(); }

base::DateTime GameServerConnection::Now() { return engine::World::Current().GetClock().Now(); }

Shared<rules::ResponseEnvelope> GameServerConnection::Connect(std::string host, int port,
                                                              std::string handshakeText) {
  startTime = Now();
  pending.clear();
  nextSerial = SerialFromMonth(startTime);
  payloadStream.clear();
  messageStream.clear();
  keepAlive = rules::GameMessage(rules::RequestKind::KeepAlive);
  transports.clear();
  const base::Bytes payload(handshakeText);
  transports.push_back(std::make_unique<GameServerClient>(host, port, payload));
  transports.push_back(std::make_unique<GameServerTcpClient>(host, port, payload));

  rules::GameMessage login(rules::RequestKind::Login);
  login.text = engine::SystemInfo::DeviceModel();
  login.text3 = GameRoot::GetClientId();
  login.deviceType = engine::SystemInfo::DeviceTypeName();
  login.operatingSystem = engine::SystemInfo::OperatingSystem();
  return SendRequest(std::move(login));
}

Shared<rules::ResponseEnvelope> GameServerConnection::SendRequest(rules::GameMessage message) {
  // The kind stays blocked until its answer removes the pending request, so callers must handle a
  // null return.
  const bool kindPending = std::ranges::any_of(pending, [&](const Shared<rules::ResponseEnvelope>& envelope) {
    return envelope->message.kind == message.kind;
  });
  if (kindPending) {
    const std::string text =
        fmt::format("A request of this kind is pending already: {}", rules::ToString(message.kind));
    statusListener(Refused, 0, base::Value(text));
    Logger().Log(kTag, text);
    return nullptr;
  }
  // Serials past 2,147,483,647 turn negative here. The bits are kept, and matching only tests
  // equality.
  message.sequence = static_cast<int32_t>(nextSerial++);
  message.serverTime = startTime;
  auto envelope = MakeShared<rules::ResponseEnvelope>(std::move(message), Now());
  pending.push_back(envelope);
  return envelope;
}

engine::Routine GameServerConnection::Run() {
  running = true;
  while (running) {
    // Ticking first means that a link which connects in this frame can already carry the request
    // below, and what it received can be polled at once.
    for (const auto& transport : transports) transport->Tick();
    ResendStep();
    PollStep();
    KeepAliveStep();
    co_await engine::NextFrame{};
  }
}

void GameServerConnection::ResendStep() {
  if (pending.empty()) return;
  rules::ResponseEnvelope& oldest = *pending.front();
  // The test holds for the front request alone. When no transport accepts it, `MarkSent` is
  // skipped and the next frame tries again without another 3-second wait.
  if ((Now() - oldest.sentAt).TotalSeconds() < kResendSeconds) return;
  for (const auto& transport : transports) {
    if (transport->TrySend(oldest.message, messageStream, payloadStream)) {
      oldest.MarkSent(Now());
      return;
    }
  }
}

void GameServerConnection::PollStep() {
  uint8_t code = 0;
  rules::GameMessage message;
  const bool received =
      std::ranges::any_of(transports, [&](const std::unique_ptr<IServerTransport>& transport) {
        return transport->TryReceive(messageStream, payloadStream, code, message);
      });
  if (!received) return;
  if (code > kLastOrdinaryEventCode) {
    Logger().Log(kTag, fmt::format("Connection event {}: the link ends", code));
    statusListener(ConnectionEvent, code, base::Value(static_cast<int>(code)));
    running = false;
    pending.clear();
    return;
  }
  PlayerDataCache::Instance()->ApplyResponse(message);
  // A repeated answer no longer matches the front, so the listener does not hear of it a second
  // time.
  if (!pending.empty() && pending.front()->sequence == message.sequence) {
    const Shared<rules::ResponseEnvelope> envelope = pending.front();
    // Removed before the listener is told, so that the listener can send another request of the
    // same kind. The local `envelope` keeps the object alive.
    pending.pop_front();
    envelope->SetAnswer(std::move(message), Now());
    lastAnswerTime = Now();
    statusListener(Answered, code, base::Value(envelope));
  }
}

void GameServerConnection::KeepAliveStep() {
  // `SendRequest` takes its message by value, so the stored `keepAlive` never receives a serial
  // and can be used again.
  if (pending.empty() && (Now() - lastAnswerTime).TotalSeconds() >= kKeepAliveSeconds) SendRequest(keepAlive);
}

}  // namespace game
