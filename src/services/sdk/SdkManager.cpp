/*
 * Stands between the game and the SDK facade: it sets the SDK up, sends the player's role and
 * forwards other calls. `Awake` makes the receiver before it calls `Init`, so that notices have an
 * object to arrive at; the receiver then writes `ready` and `account` back here. The role calls
 * share one `roleInfo`, refreshed from the cached profile before each send.
 */
#include "services/sdk/SdkManager.h"

#include "base/Describe.h"
#include "engine/application/Debug.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerProfile.h"
#include "services/android/ExitConfirmDialog.h"
#include "services/sdk/SdkCallbackReceiver.h"

namespace game {
namespace {

constexpr char kLogPrefix[] = "[SDK] ";
constexpr char kLogSeparator[] = ": ";
constexpr char kPlaceholder[] = "-";
constexpr int kIntKeyFive = 5;
constexpr int kIntKeyZero = 0;
/// The feature asked about before the SDK's exit.
constexpr int kExitFeature = 0;

SdkFacadeStub& Facade() { return SdkFacadeStub::Instance(); }

}  // namespace

void SdkManager::Describe(TypeBuilder<SdkManager>& type) {
  type.Base<SingletonBehaviour>()
      .Method("Exit", &SdkManager::Exit)
      .Method("SubmitRoleInfo", &SdkManager::SubmitRoleInfo);
}

void SdkManager::Awake() {
  MonoSingleton::Awake();
  GetGameObject().SetName(kObjectName);
  EnsureReceiverAndInit();
  Facade().ShowToolbar();
}

// A second call makes no second receiver while the first is there, but it does call `Init` again.
void SdkManager::EnsureReceiverAndInit() {
  if (!receiver) {
    GameObject& object = GameObject::Create(kReceiverName, GetTransform());
    receiver = object.AddComponent<SdkGameReceiver>();
  }
  Facade().Init();
}

// Without a profile nothing is written: the fields are as the last fill left them, or empty if
// there was none. Numbers go as text, so level 12 becomes "12". The other fields, such as
// `serverId`, are not touched here, and what a caller writes through the reference stays for later
// sends.
SdkRoleInfo& SdkManager::FillRoleInfo() {
  if (const Shared<PlayerProfile>& profile = PlayerDataCache::Instance()->profile) {
    roleInfo.roleId = profile->playerId;
    roleInfo.roleLevel = std::to_string(profile->level);
    roleInfo.roleName = profile->displayName;
  }
  return roleInfo;
}

void SdkManager::SubmitRoleInfo() { Facade().SubmitRoleInfo(FillRoleInfo()); }
void SdkManager::SubmitRoleCreated() { Facade().SubmitRoleCreated(FillRoleInfo()); }

void SdkManager::SubmitRoleInfoLogged() {
  const SdkRoleInfo& role = FillRoleInfo();
  // Goes to `Debug::Log` directly, so this line appears in release builds too, unlike those of
  // `DebugLog`.
  Debug::Log(std::string(kLogPrefix) + role.roleName);
  Facade().SubmitRoleInfo(role);
}

void SdkManager::SubmitRecord(SdkDeviceInfo& record) {
  const SdkRoleInfo& role = FillRoleInfo();
  // `record` is the caller's own object, so the change is still there after the call. On channel
  // 24 a `system` of "desktop" goes out as "-"; on channel 0, the desktop's answer, it goes out as
  // it came.
  if (Facade().ChannelId() == SdkFacadeStub::kPlaceholderChannel) record.system = kPlaceholder;
  Facade().SubmitRecord(record, role);
}

// The desktop supports no feature, so there the dialog path is taken and the SDK's `Exit` is not
// called.
void SdkManager::Exit() {
  if (!Facade().IsSupported(kExitFeature)) return ExitConfirmDialog::ShowIfPresent();
  Facade().Exit();
}

// The result tells the caller whether `OpenFeature` was called. The facade is asked directly, not
// through `IsSupported` of this class, so the answer is logged in every build.
bool SdkManager::OpenFeaturePage() {
  const bool supported = Facade().IsSupported(SdkFacadeStub::kFeaturePage);
  Debug::Log(fmt::format("{}feature {} supported: {}", kLogPrefix, SdkFacadeStub::kFeaturePage, supported));
  if (supported) {
    Debug::Log(std::string(kLogPrefix) + "opening the feature page");
    Facade().OpenFeature();
  }
  return supported;
}

int SdkManager::ChannelId() { return SdkLoggedQueries::ChannelId(&DebugLog); }
bool SdkManager::IsSupported(int feature) { return SdkLoggedQueries::IsSupported(&DebugLog, feature); }
std::string SdkManager::TextValue(std::string_view key) {
  return SdkLoggedQueries::TextValue(&DebugLog, key);
}
std::string SdkManager::AccountText() { return SdkLoggedQueries::AccountText(&DebugLog); }
void SdkManager::LogExtraText() { SdkLoggedQueries::ExtraText(&DebugLog); }
void SdkManager::Login() { SdkLoggedQueries::Login(&DebugLog); }
void SdkManager::Logout() { Facade().Logout(); }
void SdkManager::SwitchAccount() { Facade().SwitchAccount(); }
void SdkManager::ShowAccountCenter() { Facade().ShowAccountCenter(); }
void SdkManager::ShowToolbar() { Facade().ShowToolbar(); }
void SdkManager::HideToolbar() { Facade().HideToolbar(); }
int SdkManager::IntValueFive() { return Facade().IntValue(kIntKeyFive); }
int SdkManager::IntValueZero() { return Facade().IntValue(kIntKeyZero); }

void SdkManager::DebugLog(std::string_view label, std::string_view value) {
  // The build is checked before the line is formatted, which spares release builds that work. The
  // queries that pass this function still run there and return their values.
  if (Debug::IsDebugBuild()) Debug::Log(fmt::format("{}{}{}{}", kLogPrefix, label, kLogSeparator, value));
}

}  // namespace game
