#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "core/ConstantId.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PopupQueue.h"

namespace game {

/// Sums up what the player has gained, in pages of cells that slide in. A click ends the slide, turns the
/// page, or closes it.
class RewardPopupPanel : public PanelOf<class RewardPopupPanelPrefabView>, public IRewardSummaryPanel {
 public:
  static void Describe(TypeBuilder<RewardPopupPanel>& type);

  UiLayer Layer() const override { return UiLayer::Reward; }
  int OpenSoundRowId() const override { return ConstantId::HubOpenSound; }
  void OnAssetsReady() override { Open(); }
  void OnShowEnd() override;
  void ExtraHookB() override { ShowPage(); }

  /// Equipment comes first, a cell for each entry; all else is added up by item.
  void SetRewards(const std::vector<NoticeRecord>& entries) override;

 private:
  enum class PageState { Building, Sliding, Finished };

  void Open();
  void ShowPage();
  Routine SlideIn();
  void OnTweenFinished();
  void OnClick();

  /// Item and count.
  std::deque<std::pair<int, int>> pendingRewards;
  PageState pageState = PageState::Building;
  int runningTweens = 0;
};

}  // namespace game
