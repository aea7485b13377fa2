#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// A stage's optional goals: those already won and, in a battle, how the others stand. It is drawn once.
class StageConditionsPanel : public PanelOf<class StageConditionsPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<StageConditionsPanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override;
  /// Takes the stage's id.
  void ApplyArgument(std::string_view argument) override { SetStageText(argument); }

  void SetStageText(std::string_view stageId);
  void ShowStage(int stageId);

 private:
  void ShowLine(int index, const StageConditionRow& condition);
  void GiveUpClicked();

  Shared<StageConfigRow> stage;
};

}  // namespace game
