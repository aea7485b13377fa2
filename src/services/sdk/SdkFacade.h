#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"

namespace game {

/// The SDK's key of an account's token, which also labels the logged account text.
inline constexpr char kSdkTokenKey[] = "token";

/// A message that the platform SDK sends with a notice.
struct SdkMessageRecord {
  std::string message;
};

/// The signed-in account as the platform SDK reports it.
struct SdkAccountRecord {
  std::string accountId;
  std::string userName;
  std::string channel;
  std::string token;
};

/// What the game tells the platform SDK about the player's role.
struct SdkRoleInfo {
  std::string serverId;
  std::string serverName;
  /// The player's name.
  std::string roleName;
  /// The player's id.
  std::string roleId;
  std::string roleCreated;
  std::string roleUpdated;
  /// The player's level.
  std::string roleLevel;
  std::string vipLevel;
  std::string balance;
  std::string partyId;
  std::string partyName;
  std::string partyRole;
  std::string gender;
  std::string power;
  std::string profession;
  std::string friends;
  std::string extra;
};

/// What the game tells the platform SDK about the device.
struct SdkDeviceInfo {
  std::string deviceId;
  std::string model;
  std::string system;
  std::string version;
  std::string network;
  std::string carrier;
  std::string screen;
  std::string language;
};

/// The platform SDK as the desktop has it: every operation does nothing and answers 0, false or the empty
/// text.
class SdkDesktopImpl {
 public:
  static SdkDesktopImpl& Instance();

  void Init() {}
  void Login() {}
  void Logout() {}
  void SwitchAccount() {}
  void ShowAccountCenter() {}
  void ShowToolbar() {}
  void HideToolbar() {}
  void Exit() {}
  void OpenFeature() {}
  void ReportReady() {}
  void SubmitRoleInfo(const SdkRoleInfo&) {}
  void SubmitRoleCreated(const SdkRoleInfo&) {}
  void SubmitDeviceInfo(const SdkDeviceInfo&) {}
  void SubmitRecord(const SdkDeviceInfo&, const SdkRoleInfo&) {}
  int ChannelId() { return 0; }
  int ResetLogin() { return 0; }
  int IntValue(int) { return 0; }
  int PendingCount() { return 0; }
  bool IsSupported(int) { return false; }
  bool IsLoggedIn() { return false; }
  std::string AccountText() { return {}; }
  std::string ChannelName() { return {}; }
  std::string TextValue(std::string_view) { return {}; }
  std::string SdkVersion() { return {}; }
  std::string DeviceId() { return {}; }
  std::string ExtraText() { return {}; }
  std::string BuildTag() { return {}; }
  int ApiLevel() { return 0; }
};

/// What the game calls of the platform SDK. It hands each call to the platform's implementation: on the
/// desktop, `SdkDesktopImpl`.
class SdkFacadeStub {
 public:
  /// The channel on which a record's third text is replaced before it is sent.
  static constexpr int kPlaceholderChannel = 24;
  /// The feature that opens the SDK's own page.
  static constexpr int kFeaturePage = 105;

  static SdkFacadeStub& Instance();

  void Init() { Impl().Init(); }
  void Login() { Impl().Login(); }
  void Logout() { Impl().Logout(); }
  void SwitchAccount() { Impl().SwitchAccount(); }
  void ShowAccountCenter() { Impl().ShowAccountCenter(); }
  void ShowToolbar() { Impl().ShowToolbar(); }
  void HideToolbar() { Impl().HideToolbar(); }
  void Exit() { Impl().Exit(); }
  void OpenFeature() { Impl().OpenFeature(); }
  void ReportReady() { Impl().ReportReady(); }
  void SubmitRoleInfo(const SdkRoleInfo& role) { Impl().SubmitRoleInfo(role); }
  void SubmitRoleCreated(const SdkRoleInfo& role) { Impl().SubmitRoleCreated(role); }
  void SubmitDeviceInfo(const SdkDeviceInfo& device) { Impl().SubmitDeviceInfo(device); }
  void SubmitRecord(const SdkDeviceInfo& record, const SdkRoleInfo& role) {
    Impl().SubmitRecord(record, role);
  }
  int ChannelId() { return Impl().ChannelId(); }
  int ResetLogin() { return Impl().ResetLogin(); }
  int IntValue(int key) { return Impl().IntValue(key); }
  int PendingCount() { return Impl().PendingCount(); }
  bool IsSupported(int feature) { return Impl().IsSupported(feature); }
  bool IsLoggedIn() { return Impl().IsLoggedIn(); }
  std::string AccountText() { return Impl().AccountText(); }
  std::string ChannelName() { return Impl().ChannelName(); }
  std::string TextValue(std::string_view key) { return Impl().TextValue(key); }
  std::string SdkVersion() { return Impl().SdkVersion(); }
  std::string DeviceId() { return Impl().DeviceId(); }
  std::string ExtraText() { return Impl().ExtraText(); }

 private:
  static SdkDesktopImpl& Impl() { return SdkDesktopImpl::Instance(); }
};

/// The facade's queries, each with a line through `log` (label, value): the SDK manager's and the test
/// bench's, which log in different ways.
namespace SdkLoggedQueries {

using LogLine = void (*)(std::string_view label, std::string_view value);

int ChannelId(LogLine log);
bool IsSupported(LogLine log, int feature);
std::string TextValue(LogLine log, std::string_view key);
std::string AccountText(LogLine log);
void ExtraText(LogLine log);
void Login(LogLine log);

}  // namespace SdkLoggedQueries
}  // namespace game
