#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/EventArgs.h"
#include "core/Game.h"
#include "core/settings/LocalAccountRecord.h"
#include "util/Singletons.h"

namespace game {

/// Signs the player in. A refused or lost sign-in becomes `EventName::StartButtonShowEvent`.
class LoginManager : public MonoSingleton<LoginManager> {
 public:
  static void Describe(TypeBuilder<LoginManager>& type);

  LocalAccountRecord current;  ///< Empty until `RefreshCurrentAccount`.
  Event<> afterLoginAnswer;    ///< The player is signed in, and the mirror filled.
  // For a platform that signs players out or switches accounts; those of this game do neither.
  Callback<> afterLogout;
  Callback<> afterAccountSwitch;

  /// The account is only logged: the rules know the player by the client id.
  static void SendLogin(std::string_view account);
  static void RaiseLoginLost();
  /// Takes a `ClientEventCode` of the network transport. The second also tells the player.
  static void OnClientEvent(uint8_t code);
  static void HandleClientEvent(int code);
  /// With `show`, the text of that id if there is one, else `text`.
  static void ShowPlatformMessage(std::string text, int textId, bool show);
  static void LogRestart();
  void RefreshCurrentAccount();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLoginAnswer();
  void OnRequestFailed(const EventArgs& args);
};

}  // namespace game
