#pragma once

#include <string>

#include "core/Game.h"

namespace game {

class GameServerConnection;

/// Opens the network road to a game server from a test scene: host, port and handshake text as typed, a
/// connect and a keep-alive button, and what the link does: each transport's state, the pending requests,
/// the last status call and the player name in the client's mirror. No screen of the game leads here.
class ServerLinkPanel : public Behaviour {
 public:
  static void Describe(TypeBuilder<ServerLinkPanel>& type);

  void Connect();
  void SendKeepAlive();

 private:
  void Update() override;

  template <class T>
  T& Part(std::string_view path) const;

  void OnStatus(int kind, int code, const Value& object);

  Shared<GameServerConnection> connection;
  std::string lastStatus = "none";
  int statusCalls = 0;
};

}  // namespace game
