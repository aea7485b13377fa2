#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// Announces a chapter that has just been unlocked, step by step. A click then tells the rules that it was
/// seen.
class FeatureUnlockPanel : public PanelOf<class FeatureUnlockPanelPrefabView> {
 public:
  void Setup(int chapterId);
  /// The chapter's id.
  void ApplyArgument(std::string_view argument) override;

  UiLayer Layer() const override { return UiLayer::Reward; }
  void OnInitPanel() override;
  void OnShowBegin() override;
  /// Escape is as good as a click, and no quicker.
  void OnHeaderAction() override { OnConfirm(); }

  void StartReveal() { StartTrackedCoroutine(PlayReveal()); }

  /// Of the title line: before it is shown, and after.
  Color nameColor = Color::White();
  Color revealColor = Color::White();

 private:
  void Refresh();
  Routine PlayReveal();
  void OnConfirm();

  Shared<StageGroupRow> chapter;
  bool canConfirm = false;
};

}  // namespace game
