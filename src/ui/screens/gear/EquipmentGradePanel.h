#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"

namespace game {

/// Raises the rank of the weapon in `UiState::selectedOfferId`: what the next rank takes in level, coins and
/// items, the base action of each rank, and a celebration when the rank is raised.
struct CostRequirement;

class EquipmentGradePanel : public PanelOf<class EquipmentGradePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<EquipmentGradePanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  /// Takes the weapon, and preloads its two pictures.
  std::vector<std::string> PreloadAssetPaths() override;
  void OnInitPanel() override;
  void OnAssetsReady() override;

  void Refresh();
  void ShowCost(int grade);
  void RefreshAdvanceButton();
  void RefreshLevelSkill();
  void OnAdvanceClicked();
  void OnOverlayClicked();

  Shared<LevelScaledValue> equipmentRecord;
  Shared<EquipmentRow> equipmentRow;
  /// By rank, from 0 for the first: the level at which it can be left.
  OrderedMap<int, int> levelRequirements;
  /// The highest rank: one above the last that can be left.
  int maxGrade = 0;
  /// The rank whose base action is shown.
  int viewedGrade = 0;
  int mode = 0;
  bool celebrationDone = false;

 private:
  void OnAdvanceAnswer(const ResponseEnvelope& answer);
  void ShowPictures();
  Shared<CostRequirement> CostOf(int grade) const;
  void FillCostCell(GameObject& cell, int itemId, int needed);
  Routine Celebrate();
  void OnCloseButton();
};

}  // namespace game
