#include "ui/widgets/DeveloperPanels.h"

#include "base/Describe.h"
#include "core/PanelKey.h"
#include "engine/assets/Resources.h"
#include "engine/gui/GuiLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIPanelManager.h"
#include "util/scene/TransformUtil.h"

namespace game {

void InitLoggingPanel::RaiseInit() {
  UIPanel::RaiseInit();
  Log::Info("{} is initialised", ToString());
}

void ShowLoggingPanel::OnShowEnd() {
  UIPanel::OnShowEnd();
  Log::Info("{} is shown", ToString());
}

void NoticePanel::RaiseInit() {
  UIPanel::RaiseInit();
  text = TransformUtil::FindDeep(GetTransform(), "Message")->GetComponent<TextGraphic>();
  const auto button = TransformUtil::FindDeep(GetTransform(), "CloseButton")->GetComponent<Button>();
  button->onClick += {this, &NoticePanel::CloseSelf};
}

void NoticePanel::SetText(std::string_view value) const { text->SetText(value); }

void NoticePanel::CloseSelf() {
  UIPanelManager::ClosePanel(this);
  closed();
}

void DebugPanelButtons::OnGUI() {
  GUILayout::BeginVertical();
  if (GUILayout::Button("Open the hub")) UIPanelManager::OpenPanel(PanelKey::Hub);
  if (GUILayout::Button("Open the shop")) UIPanelManager::OpenPanel(PanelKey::Shop);
  GUILayout::Button("Do nothing");
  if (GUILayout::Button("Close all")) UIPanelManager::CloseAllPanels(/*force=*/true);
  if (GUILayout::Button("Close the top one")) UIPanelManager::Instance()->EnqueueCloseTop(/*force=*/false);
  if (GUILayout::Button("Open the settings")) UIPanelManager::OpenPanel(PanelKey::GameSettings);
  if (GUILayout::Button("Open them again")) UIPanelManager::OpenPanel(PanelKey::GameSettings);
  if (GUILayout::Button("Open two at once")) {
    UIPanelManager::OpenPanel(PanelKey::Main);
    UIPanelManager::OpenPanel(PanelKey::Quit);
  }
  if (GUILayout::Button("Log the stack")) UIPanelManager::Instance()->DumpState();
  if (GUILayout::Button("Free memory")) Resources::UnloadUnusedAssets();
  GUILayout::EndVertical();
}

void TextSetting::Describe(TypeBuilder<TextSetting>& type) {
  type.Base<ScriptableObject>().Field("text", &TextSetting::text);
}

void VersionSetting::Describe(TypeBuilder<VersionSetting>& type) {
  type.Base<TextSetting>()
      .Field("build", &VersionSetting::build)
      .Field("revision", &VersionSetting::revision);
}

}  // namespace game
