#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/sdk/SdkFacade.h"
#include "util/Singletons.h"

namespace game {

class SdkGameReceiver;

/// Keeps the platform SDK's state for the game, makes the object its notices go to, and wraps the facade's
/// calls with a log line in debug builds.
class SdkManager : public MonoSingleton<SdkManager> {
 public:
  static void Describe(TypeBuilder<SdkManager>& type);

  static constexpr char kObjectName[] = "SdkManager";
  static constexpr char kReceiverName[] = "SdkCallbacks";

  bool ready = false;
  /// None while nobody is signed in.
  std::optional<SdkAccountRecord> account;

  /// Makes the receiver's object unless it is there, and starts the SDK.
  void EnsureReceiverAndInit();
  /// The role info with the player's name, id and level; the same object each time.
  SdkRoleInfo& FillRoleInfo();
  void SubmitRoleInfo();
  void SubmitRoleCreated();
  /// Logs the player's name too.
  void SubmitRoleInfoLogged();
  /// Sends the record with the role info; on one channel its third text is replaced first.
  void SubmitRecord(SdkDeviceInfo& record);
  /// Where the SDK has no exit of its own, the game's exit dialog asks.
  void Exit();
  bool OpenFeaturePage();
  int ChannelId();
  bool IsSupported(int feature);
  std::string TextValue(std::string_view key);
  std::string AccountText();
  void LogExtraText();
  void Login();
  void Logout();
  void SwitchAccount();
  void ShowAccountCenter();
  void ShowToolbar();
  void HideToolbar();
  int IntValueFive();
  int IntValueZero();

  /// Only in debug builds.
  static void DebugLog(std::string_view label, std::string_view value);

  Ref<SdkGameReceiver> Receiver() const { return receiver; }

 protected:
  void Awake() override;

 private:
  Ref<SdkGameReceiver> receiver;
  SdkRoleInfo roleInfo;
};

}  // namespace game
