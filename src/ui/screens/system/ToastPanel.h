#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// Shows short notices over everything: a toast that slides in (`GameBehaviour::ShowHint`), and beside it a
/// notice with one argument. It stays open for good. A new text cuts the one before it off.
class ToastPanel : public PanelOf<class ToastPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<ToastPanel>& type);

  UiLayer Layer() const override { return UiLayer::Toast; }
  bool IsResident() const override { return true; }
  /// Escape and the guide mean the screen beneath a toast.
  bool IsInteractive() const override { return false; }
  void OnInitPanel() override { RegisterListeners(); }

 private:
  void RegisterListeners();
  void ShowToast(const EventArgs& args);
  void ShowNotice(const EventArgs& args);
  Routine ToastRoutine();
  Routine NoticeRoutine();

  Coroutine toastRoutine;
  Coroutine noticeRoutine;
};

}  // namespace game
