#pragma once

#include <array>
#include <memory>

#include "model/net/ServerTransport.h"

namespace engine {
class TcpSocket;
}  // namespace engine

namespace game {

/// The TCP road to a game server: frames of a session id, a length and a payload. The connect runs while the
/// transport polls it; several messages may wait in the send stream.
class GameServerTcpClient : public ServerTransport {
 public:
  static constexpr double kTimeoutSeconds = 3;

  GameServerTcpClient(std::string host, int port, base::Bytes handshakePayload);
  ~GameServerTcpClient() override;

  bool TrySend(const rules::GameMessage& message, base::Bytes& messageStream,
               base::Bytes& payloadStream) override;
  void Tick() override;

  uint64_t SessionId() const { return sessionId; }
  int WaitingBytes() const { return static_cast<int>(sendStream.size()); }

 protected:
  void CloseSocket() override;
  void OpenSocket(const engine::Endpoint& endpoint) override;

 private:
  void InputOutput();
  void SendStep();
  void ReceiveStep();
  void CutFrames();
  /// Drops the link: the rest of the stream cannot be cut.
  void Drop(std::string_view why);

  std::array<char, rules::WireFormat::kDatagramSize> buffer{};
  base::Bytes receiveStream;
  base::Bytes sendStream;
  uint64_t sessionId = 0;
  std::unique_ptr<engine::TcpSocket> socket;
};

}  // namespace game
