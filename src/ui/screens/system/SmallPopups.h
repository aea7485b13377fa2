#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// A heading and a text to read.
class ValuePairPopup : public PanelOf<class ValuePairPopupPrefabView> {
 public:
  static void Describe(TypeBuilder<ValuePairPopup>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void OnInitPanel() override;

  void Show(int firstTextId, int secondTextId);
};

/// Asks before the game hands the player over to the support.
class SupportPromptPanel : public PanelOf<class SupportPromptPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<SupportPromptPanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void OnInitPanel() override;

 private:
  void OnConfirm();
  void OnCancel() { CloseSelf(); }
};

}  // namespace game
