/*
 * Drives the platform SDK by hand and logs what comes back. Calls go straight to the facade or
 * through `SdkLoggedQueries`, which is handed `Log` to write the answer. Notices travel the other
 * way, from the base class's entries to the overrides here, which log them and in some cases load
 * a scene. `StartTest` has to run before the panel methods can do anything, since it finds the
 * panel they show and hide. Nothing here writes to `SdkManager`, so its `ready` and `account` do
 * not change by what this receiver hears.
 */
#include "services/sdk/SdkCallbackHandler.h"

#include "base/Describe.h"
#include "engine/application/Debug.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/Input.h"

namespace game {
namespace {

constexpr char kLogPrefix[] = "[SDK] ";
constexpr char kLogSeparator[] = ": ";
constexpr char kTextPrefix[] = "said ";
constexpr char kTestValue[] = "test";

SdkFacadeStub& Facade() { return SdkFacadeStub::Instance(); }

}  // namespace

// Each method registered here takes nothing and returns nothing; queries with a result, such as
// `QueryChannel`, are not in the list. `extraObject` is registered as a field, while `panel` is
// not: `StartTest` finds that one by name.
void SdkCallbackHandler::Describe(TypeBuilder<SdkCallbackHandler>& type) {
  type.Base<SdkCallbackReceiver>()
      .Field("extraObject", &SdkCallbackHandler::extraObject)
      .Method("StartTest", &SdkCallbackHandler::StartTest)
      .Method("ShowPanelOrCall", &SdkCallbackHandler::ShowPanelOrCall)
      .Method("HidePanel", &SdkCallbackHandler::HidePanel)
      .Method("HidePanelAndCall", &SdkCallbackHandler::HidePanelAndCall)
      .Method("HideExtraObject", &SdkCallbackHandler::HideExtraObject)
      .Method("PauseAndCall", &SdkCallbackHandler::PauseAndCall)
      .Method("SubmitDeviceInfo", &SdkCallbackHandler::SubmitDeviceInfo)
      .Method("SubmitPartialRoleInfo", &SdkCallbackHandler::SubmitPartialRoleInfo)
      .Method("SubmitFullRoleInfo", &SdkCallbackHandler::SubmitFullRoleInfo)
      .Method("SubmitFullRoleCreated", &SdkCallbackHandler::SubmitFullRoleCreated)
      .Method("SubmitRoleAndLoadScene", &SdkCallbackHandler::SubmitRoleAndLoadScene)
      .Method("LoadTestScene", &SdkCallbackHandler::LoadTestScene)
      .Method("QueryExtraText", &SdkCallbackHandler::QueryExtraText)
      .Method("Login", &SdkCallbackHandler::Login)
      .Method("Logout", &SdkCallbackHandler::Logout)
      .Method("SwitchAccount", &SdkCallbackHandler::SwitchAccount)
      .Method("ShowAccountCenter", &SdkCallbackHandler::ShowAccountCenter)
      .Method("HideToolbar", &SdkCallbackHandler::HideToolbar);
}

// The separator is written even for an empty value: "ready" with "" gives "[SDK] ready: ". The
// method has to stay static, because `SdkLoggedQueries` takes a plain function pointer.
void SdkCallbackHandler::Log(std::string_view label, std::string_view value) {
  Debug::Log(fmt::format("{}{}{}{}", kLogPrefix, label, kLogSeparator, value));
}

// Ends the stop that `PauseAndCall` makes. It sets 1, not the scale from before the pause, so a
// different earlier speed does not come back.
void SdkCallbackHandler::ResumeTimeScale() { Time::SetTimeScale(1); }

// Gives the SDK the same answer as `SdkGameReceiver` does, with a log line added.
void SdkCallbackHandler::OnPlainNotice() {
  Log(kPlainLabel, "");
  Facade().ReportReady();
}

void SdkCallbackHandler::OnReady() { Log(kReadyLabel, ""); }
void SdkCallbackHandler::OnReadyFailed(const SdkMessageRecord& message) {
  Log(kReadyFailedLabel, kTextPrefix + message.message);
}

void SdkCallbackHandler::OnAccountReceived(const SdkAccountRecord& account) {
  Log(kAccountLabel, AccountValue(account));
  SceneManager::LoadScene(kSceneA);
}

// A switched account takes the path of a login: its line also has the label "account", and the
// same scene loads. There is no return to the title and no `ResetLogin`, as there is in
// `SdkGameReceiver`.
void SdkCallbackHandler::OnAccountReplaced(const SdkAccountRecord& account) { OnAccountReceived(account); }

void SdkCallbackHandler::OnAccountCleared(const SdkMessageRecord& message) {
  Log(kClearedLabel, kTextPrefix + message.message);
}

void SdkCallbackHandler::OnRestartRequested() {
  Log(kRestartLabel, "");
  SceneManager::LoadScene(kSceneB);
}

void SdkCallbackHandler::OnInfoText(const std::string& text) { Log(kInfoLabel, kTextPrefix + text); }
void SdkCallbackHandler::OnNoticeText(const std::string& text) { Log(kNoticeLabel, text); }

// Runs from `Start` and is also registered by name, so it may run more than once; each run calls
// `Init` again and hides the panel again.
void SdkCallbackHandler::StartTest() {
  Debug::Log(std::string(kLogPrefix) + "test bench started");
  Facade().Init();
  // The reference is kept because the panel is hidden at once and is shown again later through it.
  // Without an object of this name it stays null, and the panel methods then leave the panel part
  // out.
  panel = GameObject::Find(kPanelName);
  if (panel) panel->SetActive(false);
}

bool SdkCallbackHandler::IsBackPressed() { return Input::GetKeyDown(KeyCode::Escape); }

// A signed-in player goes to the account centre and the panel stays as it is. On the desktop
// `IsLoggedIn` answers false, so there the panel is what shows.
void SdkCallbackHandler::ShowPanelOrCall() {
  if (Facade().IsLoggedIn()) return Facade().ShowAccountCenter();
  if (panel) panel->SetActive(true);
}

void SdkCallbackHandler::HidePanel() {
  if (panel) panel->SetActive(false);
}

// Goes to the facade's `Exit` directly, without the `IsSupported` question and the dialog of
// `SdkManager::Exit`.
void SdkCallbackHandler::HidePanelAndCall() {
  HidePanel();
  Facade().Exit();
}

void SdkCallbackHandler::HideExtraObject() {
  if (extraObject) extraObject->SetActive(false);
}

// The scale stays 0 after the call, also where `Exit` does nothing, as on the desktop;
// `ResumeTimeScale` sets it going again.
void SdkCallbackHandler::PauseAndCall() {
  Time::SetTimeScale(0);
  Facade().Exit();
}

// Three of the fields share one text.
void SdkCallbackHandler::SubmitDeviceInfo() {
  // The values fill `SdkDeviceInfo` by position, so they must follow the order of its fields:
  // `version`, `network` and `carrier` get "test", and `screen` gets "1334x750".
  Facade().SubmitDeviceInfo(
      {"device-1", "desk", "desktop", kTestValue, kTestValue, kTestValue, "1334x750", "en"});
}

// Sets the first nine fields and leaves the eight from `partyId` to `extra` empty, to send a role
// that is only partly known.
void SdkCallbackHandler::SubmitPartialRoleInfo() {
  SdkRoleInfo role;
  role.serverId = "1";
  role.serverName = "Valley";
  role.roleName = "Wren";
  role.roleId = "1001";
  role.roleCreated = "1767225600";
  role.roleUpdated = "1767225600";
  role.roleLevel = "3";
  role.vipLevel = "0";
  role.balance = "120";
  Facade().SubmitRoleInfo(role);
}

// Seventeen values by position, in the field order of `SdkRoleInfo`. The first nine equal those of
// `SubmitPartialRoleInfo`; the tenth, "7", is `partyId`, and the last is `extra`. All are texts,
// so two swapped values would still compile.
SdkRoleInfo SdkCallbackHandler::FullRoleInfo() {
  return {"1", "Valley",       "Wren",   "1001", "1767225600", "1767225600", "3", "0",       "120",
          "7", "Lamplighters", "member", "f",    "250",        "keeper",     "4", kTestValue};
}

void SdkCallbackHandler::SubmitFullRoleInfo() { Facade().SubmitRoleInfo(FullRoleInfo()); }
void SdkCallbackHandler::SubmitFullRoleCreated() { Facade().SubmitRoleCreated(FullRoleInfo()); }

// Sends `ReportReady` without waiting for a notice, unlike `OnPlainNotice`, and makes both SDK
// calls before it asks for the scene.
void SdkCallbackHandler::SubmitRoleAndLoadScene() {
  Facade().ReportReady();
  Facade().SubmitRoleInfo(FullRoleInfo());
  SceneManager::LoadScene(kSceneC);
}

void SdkCallbackHandler::LoadTestScene() { SceneManager::LoadScene(kSceneD); }

// The calls that go through `SdkLoggedQueries` leave a log line; those that go straight to
// `Facade()`, such as `Logout` and `IntValueFive`, leave none.
int SdkCallbackHandler::QueryChannel() { return SdkLoggedQueries::ChannelId(&Log); }
bool SdkCallbackHandler::QuerySupported(int feature) { return SdkLoggedQueries::IsSupported(&Log, feature); }
std::string SdkCallbackHandler::QueryText(std::string key) { return SdkLoggedQueries::TextValue(&Log, key); }
std::string SdkCallbackHandler::QueryAccountText() { return SdkLoggedQueries::AccountText(&Log); }
void SdkCallbackHandler::QueryExtraText() { SdkLoggedQueries::ExtraText(&Log); }
int SdkCallbackHandler::IntValueFive() { return Facade().IntValue(5); }
int SdkCallbackHandler::IntValueZero() { return Facade().IntValue(0); }
void SdkCallbackHandler::Login() { SdkLoggedQueries::Login(&Log); }
void SdkCallbackHandler::Logout() { Facade().Logout(); }
void SdkCallbackHandler::SwitchAccount() { Facade().SwitchAccount(); }
void SdkCallbackHandler::ShowAccountCenter() { Facade().ShowAccountCenter(); }
void SdkCallbackHandler::HideToolbar() { Facade().HideToolbar(); }

}  // namespace game
