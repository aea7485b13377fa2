#pragma once

#include <string>
#include <vector>

#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"

namespace game {

/// Tells the player of a new level, and what it brings. Screens open it while `UiState::pendingPopupFlag` is
/// set; closing it clears that.
class LevelUpPanel : public PanelOf<class LevelUpPanelPrefabView> {
 public:
  UiLayer Layer() const override { return UiLayer::Reward; }
  std::vector<std::string> PreloadAssetPaths() override;
  void Initialise() override;
  void OnShowEnd() override;

 private:
  void Refresh();
  void ShowUnlocks(const PlayerLevelRow& current);
  Routine EntranceRoutine();
  void ShowFinalLevel();
  void OnClicked();
};

}  // namespace game
