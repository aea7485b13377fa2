/*
 * A TCP link is driven from disconnected through connecting and handshake to connected, one step
 * per `Tick`. Outgoing bytes gather in `sendStream` and leave as the socket accepts them. Incoming
 * bytes gather in `receiveStream`, where `CutFrames` separates whole frames: a handshake answer
 * sets the session id and key, and other payloads join the base class's receive queue. Errors that
 * end the link only set the state to disconnected; the next connect attempt closes the old socket.
 */
#include "model/net/GameServerTcpClient.h"

#include <fmt/format.h>

#include "engine/application/Debug.h"
#include "engine/net/Sockets.h"
#include "protocol/GameMessage.h"
#include "rules/net/PayloadCodec.h"

namespace game {

namespace Wire = rules::WireFormat;

GameServerTcpClient::GameServerTcpClient(std::string host, int port, base::Bytes handshakePayload)
    : ServerTransport(std::move(host), port, std::move(handshakePayload), "TCP link") {}

GameServerTcpClient::~GameServerTcpClient() = default;

void GameServerTcpClient::Tick() {
  switch (state) {
    case Disconnected:
      // Half a frame left from the old link would shift every frame boundary of the new one.
      receiveStream.clear();
      ResolveAndConnect();
      break;
    case Connecting:
      if (SecondsSince(stateTime) > kTimeoutSeconds) {
        SetState(Disconnected);
        return;
      }
      if (socket && socket->IsConnected()) {
        sendStream += Wire::TcpHandshakeRequest(MakeKeyPairs(), handshakePayload);
        // The clock restarts, so the handshake gets its own 3 seconds, apart from those spent on
        // connecting.
        stateTime = Now();
        SetState(HandshakeSent);
      }
      break;
    case HandshakeSent:
      if (SecondsSince(stateTime) > kTimeoutSeconds) {
        SetState(Disconnected);
        return;
      }
      break;
    default: break;
  }
  InputOutput();
}

void GameServerTcpClient::CloseSocket() {
  // The member is emptied before `Close` runs, so a throwing close cannot leave the old socket in
  // place.
  auto closing = std::move(socket);
  if (!closing) return;
  // What waits was framed for the old session, under its key: the new server could not read it. The
  // connection sends its oldest request again.
  sendStream.clear();
  closing->Close();
}

void GameServerTcpClient::OpenSocket(const engine::Endpoint& target) {
  socket = std::make_unique<engine::TcpSocket>(target.family);
  socket->BeginConnect(target);
  stateTime = Now();
  SetState(Connecting);
}

bool GameServerTcpClient::TrySend(const rules::GameMessage& message, base::Bytes& messageStream,
                                  base::Bytes& payloadStream) {
  // The session id and the key used below exist only once the handshake is answered.
  if (state != Connected) return false;
  payloadStream.clear();
  // The length is not known before the payload is written, so 0 holds its place.
  Wire::AppendFrameHeader(payloadStream, sessionId, 0);
  if (!rules::PayloadCodec::WritePayload(sessionKey, message, 0, messageStream, payloadStream)) {
    SetState(Disconnected);
    return false;
  }
  // The length follows the 8-byte session id and leaves out the header: a payload of 100 bytes
  // writes 100 here.
  Wire::Put(std::span<char>(payloadStream), 8,
            static_cast<int32_t>(payloadStream.size() - Wire::kFrameHeaderSize));
  // True means queued, not sent: a later `SendStep` passes the bytes to the socket. Appending
  // keeps earlier frames whole and in order.
  sendStream += payloadStream;
  return true;
}

void GameServerTcpClient::InputOutput() {
  // This is the normal case while a host lookup is still running.
  if (!socket) {
    SetState(Disconnected);
    return;
  }
  SendStep();
  ReceiveStep();
}

void GameServerTcpClient::SendStep() {
  try {
    if (sendStream.empty() || !socket || !socket->CanWrite()) return;
    const engine::SocketTransfer transfer =
        socket->Send(sendStream.data(), static_cast<int>(sendStream.size()));
    if (transfer.Failed()) {
      Logger().Log(Name(), fmt::format("Cannot send: {}", engine::SocketErrorText(transfer.error)));
      SetState(Disconnected);
      return;
    }
    // The socket may take only a part. Of 500 waiting bytes with 200 taken, the last 300 stay at
    // the front for the next tick.
    sendStream.erase(0, static_cast<std::size_t>(transfer.bytes));
  } catch (const std::exception& failure) {
    Logger().Log(Name(), fmt::format("Cannot send: {}", failure.what()));
  }
}

void GameServerTcpClient::ReceiveStep() {
  try {
    if (!socket || !socket->CanRead()) return;
    const engine::SocketTransfer transfer = socket->Receive(buffer.data(), static_cast<int>(buffer.size()));
    // Having nothing to read yet is no error, so this is tested before the failure and the
    // zero-byte cases.
    if (transfer.wouldBlock) return;
    if (transfer.Failed()) {
      Logger().Log(Name(), fmt::format("Cannot receive: {}", engine::SocketErrorText(transfer.error)));
      SetState(Disconnected);
      return;
    }
    if (transfer.bytes == 0) {
      Logger().Log(Name(), "The server closed the link");
      SetState(Disconnected);
      return;
    }
    // TCP keeps no message boundaries: one read may hold several frames or only a piece of one.
    receiveStream.append(buffer.data(), static_cast<std::size_t>(transfer.bytes));
    CutFrames();
  } catch (const std::exception& failure) {
    Logger().Log(Name(), fmt::format("Cannot read a frame: {}", failure.what()));
  }
}

void GameServerTcpClient::Drop(std::string_view why) {
  Logger().Log(Name(), why);
  SetState(Disconnected);
  receiveStream.clear();
}

void GameServerTcpClient::CutFrames() {
  // Counts the bytes of finished frames, so the stream is erased once at the end. Frames of 40 and
  // 60 bytes followed by a partial one give 100, and the partial frame stays for the next read.
  std::size_t cut = 0;
  while (receiveStream.size() - cut >= Wire::kFrameHeaderSize) {
    Wire::Frame frame;
    const Wire::Cut outcome = Wire::CutFrame(base::BytesView(receiveStream).substr(cut), frame);
    if (outcome == Wire::Cut::NeedMore) break;
    if (outcome == Wire::Cut::BadLength) return Drop("A frame has an impossible length");
    if (frame.payload[0] == Wire::kHandshakeMarker) {
      const auto answer = Wire::ReadTcpHandshakeAnswer(frame.payload);
      if (!answer || frame.sessionId != 0) return Drop("A handshake answer is malformed");
      // The id and the key are set before the loop goes on, because frames behind the answer in
      // the same stream are checked against this id.
      sessionId = answer->id;
      AgreeSessionKey(answer->publics);
      SetState(Connected);
    } else if (frame.sessionId != sessionId) {
      return Drop("A frame carries another session's id");
    } else {
      QueuePayload(frame.payload);
    }
    cut += static_cast<std::size_t>(frame.size);
  }
  receiveStream.erase(0, cut);
}

}  // namespace game
