#pragma once

#include <string>
#include <vector>

#include "services/BackKeyTargets.h"
#include "ui/framework/Panel.h"

namespace game {

/// The game's one message box; see `GameRoot::ShowMessage`. It stays open for good, and shows and hides its
/// window. In place of a message it can list what unlocks a chapter or a stage.
class MessageBoxPanel : public PanelOf<class MessageBoxPanelPrefabView>, public IMessageBox {
 public:
  static void Describe(TypeBuilder<MessageBoxPanel>& type);

  UiLayer Layer() const override { return layer; }
  bool IsResident() const override { return true; }
  bool IsInteractive() const override { return false; }
  bool IsVisible() const override { return UIPanelBase::IsVisible() && windowShown; }
  void InitPanel() override;

  int ShownTextId() const override { return messageId; }
  const std::string& MessageText() const { return messageText; }
  /// Whether the message is about the connection, and so must show over the loading screen.
  bool IsSpecialMessage() const;
  /// The confirm callback does not run.
  void HideWindow();
  void Dismiss() override { HideWindow(); }

 private:
  void ShowMessage(const EventArgs& args);
  void ShowTexts(const EventArgs& args);
  void SetMessageFontSize(const EventArgs& args);
  void ShowRequirements(const EventArgs& args);
  void HideIfListed(const EventArgs& panelKeys);
  void OnConfirm();
  void OnCancel();
  void SetLabels(int titleTextId, int confirmTextId, int cancelTextId);
  void OpenWindow();

  Callback<> confirmCallback;
  int messageId = 0;  ///< 0 for a literal text.
  std::string messageText;
  UiLayer layer = UiLayer::Question;
  bool windowShown = false;
};

}  // namespace game
