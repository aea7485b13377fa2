/*
 * Drives a UDP link through its states from Tick: open a socket, send a handshake, take the
 * answer, then exchange messages through a reliable session. Outgoing messages enter the session,
 * which calls SendRaw for its datagrams. Incoming ones are split into control datagrams, handled
 * here, and session data, which PumpSession moves to the receive queue. The session exists only
 * after a valid handshake answer, and both timeouts lead back to Disconnected, from where the next
 * Tick connects anew.
 */
#include "model/net/GameServerClient.h"

#include <fmt/format.h>

#include "engine/application/Debug.h"
#include "engine/net/Sockets.h"
#include "engine/scene/World.h"
#include "model/net/ClientEventCode.h"
#include "protocol/GameMessage.h"
#include "rules/net/PayloadCodec.h"
#include "rules/net/ReliableSession.h"

namespace game {

namespace Wire = rules::WireFormat;

namespace {

constexpr int kNoDelay = 1;
constexpr int kFlushInterval = 200;
constexpr int kFastResend = 2;
constexpr int kNoCongestionWindow = 1;
constexpr uint32_t kSendWindow = 32;
constexpr uint32_t kReceiveWindow = 256;

}  // namespace

GameServerClient::GameServerClient(std::string host, int port, base::Bytes handshakePayload)
    : ServerTransport(std::move(host), port, std::move(handshakePayload), "UDP link") {}

// Defined here, where UdpSocket and ReliableSession are complete types, as the unique_ptr members
// need for deletion; the header only declares them.
GameServerClient::~GameServerClient() = default;

int GameServerClient::WaitSend() const { return session ? session->WaitSend() : 0; }

uint32_t GameServerClient::SessionClock() {
  const base::DateTime utc = engine::World::Current().GetClock().UtcNow();
  const int64_t ticks = (utc - base::DateTime::UnixEpoch()).Ticks();
  constexpr int64_t kPerMillisecond = base::TimeSpan::kTicksPerMillisecond;
  int64_t milliseconds = ticks / kPerMillisecond;
  const int64_t rest = ticks % kPerMillisecond;
  if (rest * 2 > kPerMillisecond || (rest * 2 == kPerMillisecond && milliseconds % 2 != 0)) ++milliseconds;
  return static_cast<uint32_t>(milliseconds);
}

void GameServerClient::Tick() {
  // Not part of the chain below, so a socket opened at once gets its handshake in the same tick.
  if (state == Disconnected) ResolveAndConnect();
  if (state == Connecting) {
    // The handshake timeout counts from here, since OpenSocket leaves stateTime at its minimum.
    stateTime = Now();
    SendHandshake();
    SetState(HandshakeSent);
  } else if (state == HandshakeSent) {
    if (SecondsSince(stateTime) > kTimeoutSeconds) SetState(Disconnected);
  } else if (state == Connected) {
    const int waiting = WaitSend();
    const double idle = SecondsSince(lastSendTime);
    // Silence alone does not end the link; something must also be waiting. One segment waiting 3.5
    // s after the last send disconnects, while an idle link with nothing waiting stays up.
    if (waiting >= 1 && idle > kTimeoutSeconds) {
      Logger().Log(Name(), fmt::format("{} segments unacknowledged for {:.1f} s", waiting, idle));
      SetState(Disconnected);
    }
  }
  ReceiveStep();
  // The session is tested again because ReceiveStep may have created it or caused a disconnect.
  if (session) session->Update(SessionClock());
}

// The member is emptied before Close runs, so a second call finds no socket and does nothing.
void GameServerClient::CloseSocket() {
  auto closing = std::move(socket);
  if (closing) closing->Close();
}

void GameServerClient::OpenSocket(const engine::Endpoint& target) {
  socket = std::make_unique<engine::UdpSocket>(target.family);
  socket->Connect(target);
  stateTime = base::DateTime::MinValue();
  SetState(Connecting);
}

void GameServerClient::ForgetSession() {
  session.reset();
  awaitingAnswer = false;
}

void GameServerClient::SendHandshake() {
  const Wire::KeyPairPublics publics = MakeKeyPairs();
  const base::Bytes request = Wire::UdpHandshakeRequest(publics, handshakePayload);
  // Set before sending, because ReadHandshakeAnswer turns away any answer while this is false.
  awaitingAnswer = true;
  SendRaw(request.data(), static_cast<int>(request.size()));
}

void GameServerClient::SendRaw(const char* bytes, int count) {
  if (!socket) {
    SetState(Disconnected);
    return;
  }
  try {
    int sent = 0;
    while (sent != count) {
      const engine::SocketTransfer transfer = socket->Send(bytes + sent, count - sent);
      if (transfer.Failed()) {
        Logger().Log(Name(), fmt::format("Cannot send: {}", engine::SocketErrorText(transfer.error)));
        SetState(Disconnected);
        return;
      }
      // A full send buffer loses the datagram, as the network may; the session sends it again.
      if (transfer.wouldBlock) return;
      sent += transfer.bytes;
      Logger().LogFormat(engine::LogType::Log, "{}: {} of {} bytes sent", Name(), sent, count);
    }
  } catch (const std::exception& failure) {
    Logger().Log(Name(), fmt::format("Cannot send: {}", failure.what()));
    SetState(Disconnected);
  }
}

void GameServerClient::SendBytes(base::BytesView bytes, int offset, int length) {
  if (state != Connected || !session) return;
  session->Send(bytes, offset, length);
  // Restarts the idle time that Tick measures, even if earlier data is still unacknowledged.
  lastSendTime = Now();
}

// False has two meanings: with the state still Connected the message has to wait its turn,
// otherwise the link is down. True means that the session took the message, not that the server
// has it.
bool GameServerClient::TrySend(const rules::GameMessage& message, base::Bytes& messageStream,
                               base::Bytes& payloadStream) {
  if (state != Connected) return false;
  if (!session) {
    SetState(Disconnected);
    return false;
  }
  // Keeps one message in flight, and so also keeps TrySend from restarting the idle time of a
  // stalled one.
  if (session->WaitSend() > 0) return false;
  // Only the payload buffer is emptied here, as its whole content is sent below.
  payloadStream.clear();
  if (!rules::PayloadCodec::WritePayload(sessionKey, message, 0, messageStream, payloadStream)) {
    SetState(Disconnected);
    return false;
  }
  session->Send(payloadStream, 0, static_cast<int>(payloadStream.size()));
  lastSendTime = Now();
  return true;
}

void GameServerClient::PumpSession() {
  if (!session) return;
  // A negative size means that no whole message is ready, which ends the loop; 0 is a real but
  // empty message.
  for (int size = session->PeekSize(); size >= 0; size = session->PeekSize()) {
    if (size == 0) {
      // An empty message carries not even a flags byte: it is dropped so that the rest can follow.
      base::Bytes nothing;
      session->Receive(nothing);
      continue;
    }
    // The length goes in front of each message so that the reader of the queue can tell where one
    // ends and the next begins.
    Wire::Append(receiveQueue, static_cast<uint32_t>(size));
    session->Receive(receiveQueue);
  }
}

// Reads at most one datagram per call, so a burst is worked off over several ticks.
void GameServerClient::ReceiveStep() {
  if (!socket) {
    SetState(Disconnected);
    return;
  }
  try {
    if (!socket->CanRead()) return;
    const engine::SocketTransfer transfer =
        socket->Receive(receiveBuffer.data(), static_cast<int>(receiveBuffer.size()));
    if (transfer.Failed()) {
      Logger().Log(Name(), fmt::format("Cannot receive: {}", engine::SocketErrorText(transfer.error)));
      SetState(Disconnected);
      return;
    }
    if (transfer.bytes <= 0) return;
    Logger().LogFormat(engine::LogType::Log, "{}: {} bytes received", Name(), transfer.bytes);
    const base::BytesView datagram(receiveBuffer.data(), static_cast<std::size_t>(transfer.bytes));
    // Control datagrams are sorted out first because they must get through before a session
    // exists. Other data arriving without a session is dropped.
    if (Wire::IsControlDatagram(datagram)) {
      ReadControlDatagram(datagram);
    } else if (session) {
      session->Input(datagram, 0, transfer.bytes);
      PumpSession();
    }
  } catch (const std::exception& failure) {
    // A datagram that throws is logged and given up, but the link keeps its state, unlike after a
    // socket error.
    Logger().Log(Name(), fmt::format("Cannot read a datagram: {}", failure.what()));
  }
}

void GameServerClient::ReadControlDatagram(base::BytesView datagram) {
  // The code is the byte right after the prefix, so a datagram of exactly the prefix size is still
  // one byte short.
  if (datagram.size() <= Wire::kControlPrefixSize) {
    Logger().Log(Name(), fmt::format("A control datagram of {} bytes has no code", datagram.size()));
    return;
  }
  const auto code = static_cast<uint8_t>(datagram[Wire::kControlPrefixSize]);
  if (!IsDefined(code)) {
    Logger().Log(Name(), fmt::format("A control datagram has the unknown code {}", code));
  } else if (code == static_cast<uint8_t>(ClientEventCode::HandshakeAnswer)) {
    ReadHandshakeAnswer(datagram);
  } else if (code == static_cast<uint8_t>(ClientEventCode::LinkDropped)) {
    Logger().Log(Name(), "The server drops the link");
    SetState(Disconnected);
  } else {
    // Other defined codes are passed on as a payload of that single byte; whatever follows it is
    // not queued.
    QueuePayload(base::BytesView(datagram).substr(Wire::kControlPrefixSize, 1));
  }
}

// A refused answer leaves awaitingAnswer set, so a valid one can still arrive before the timeout.
// Once one is taken, a duplicate is turned away and cannot replace the running session.
void GameServerClient::ReadHandshakeAnswer(base::BytesView datagram) {
  if (!awaitingAnswer) {
    Logger().Log(Name(), "A handshake answer came unasked");
    return;
  }
  const auto answer = Wire::ReadUdpHandshakeAnswer(datagram);
  if (!answer || answer->id == 0) {
    Logger().Log(Name(), fmt::format("A handshake answer of {} bytes is refused", datagram.size()));
    return;
  }
  // The key has to be agreed before the state becomes Connected, because TrySend then writes
  // payloads with sessionKey.
  AgreeSessionKey(answer->publics);
  // The callback holds a bare this, so the session must not outlive the client, which owns it.
  session = std::make_unique<rules::ReliableSession>(
      answer->id, [this](const char* bytes, int count) { SendRaw(bytes, count); });
  session->SetNoDelay(kNoDelay, kFlushInterval, kFastResend, kNoCongestionWindow);
  session->SetWindowSize(kSendWindow, kReceiveWindow);
  awaitingAnswer = false;
  SetState(Connected);
}

}  // namespace game
