#pragma once

#include <string>
#include <string_view>

#include "services/sdk/SdkCallbackReceiver.h"

namespace game {

/// The platform SDK's test bench: buttons drive the facade through it, and it hears the SDK's notices as the
/// game's receiver does, but answers with test actions: every result is logged, and some load one of the
/// four test scenes.
class SdkCallbackHandler : public SdkCallbackReceiver {
 public:
  static void Describe(TypeBuilder<SdkCallbackHandler>& type);

  static constexpr char kPanelName[] = "SdkTestPanel";
  static constexpr char kSceneA[] = "SdkTestSceneA";
  static constexpr char kSceneB[] = "SdkTestSceneB";
  static constexpr char kSceneC[] = "SdkTestSceneC";
  static constexpr char kSceneD[] = "SdkTestSceneD";

  /// Hidden by a button.
  Ref<GameObject> extraObject;

  /// Always, where `SdkManager::DebugLog` logs only in debug builds.
  static void Log(std::string_view label, std::string_view value);
  static void ResumeTimeScale();

  void StartTest();
  static bool IsBackPressed();
  void ShowPanelOrCall();
  void HidePanel();
  void HidePanelAndCall();
  void HideExtraObject();
  void PauseAndCall();
  void SubmitDeviceInfo();
  void SubmitPartialRoleInfo();
  void SubmitFullRoleInfo();
  void SubmitFullRoleCreated();
  void SubmitRoleAndLoadScene();
  void LoadTestScene();
  int QueryChannel();
  bool QuerySupported(int feature);
  std::string QueryText(std::string key);
  std::string QueryAccountText();
  void QueryExtraText();
  int IntValueFive();
  int IntValueZero();
  void Login();
  void Logout();
  void SwitchAccount();
  void ShowAccountCenter();
  void HideToolbar();

  Ref<GameObject> Panel() const { return panel; }

 protected:
  void OnPlainNotice() override;
  void OnReady() override;
  void OnReadyFailed(const SdkMessageRecord& message) override;
  void OnAccountReceived(const SdkAccountRecord& account) override;
  void OnAccountCleared(const SdkMessageRecord& message) override;
  void OnRestartRequested() override;
  void OnAccountReplaced(const SdkAccountRecord& account) override;
  void OnInfoText(const std::string& text) override;
  void OnNoticeText(const std::string& text) override;

 private:
  void Start() override { StartTest(); }

  static SdkRoleInfo FullRoleInfo();

  Ref<GameObject> panel;
};

}  // namespace game
