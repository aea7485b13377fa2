#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// Closes only when the player types the confirmation text exactly.
class TypedConfirmDialog : public PanelOf<class TypedConfirmDialogPrefabView> {
 public:
  static void Describe(TypeBuilder<TypedConfirmDialog>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void OnInitPanel() override;
  void OnConfirmClicked();
};

/// A line to type with a hint; its confirm button does nothing yet.
class TextInputDialog : public PanelOf<class TextInputDialogPrefabView> {
 public:
  static void Describe(TypeBuilder<TextInputDialog>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void OnInitPanel() override;
  void OnConfirmClicked();
};

/// Four buttons whose actions are not settled yet; only the close button acts.
class StubMenuPanel : public PanelOf<class StubMenuPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<StubMenuPanel>& type);

  /// The event it listens to, and ignores for now.
  static constexpr char kEventName[] = "StubMenuRequested";

  UiLayer Layer() const override { return UiLayer::Popup; }
  void OnInitPanel() override;
};

}  // namespace game
