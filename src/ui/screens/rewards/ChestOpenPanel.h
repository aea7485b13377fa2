#pragma once

#include <vector>

#include "ui/framework/Panel.h"
#include "ui/framework/PopupQueue.h"

namespace game {

/// A chest that waits for a click, and then opens the more grandly the better its best reward is. A second
/// click cuts that short. Either way the popup queue goes on.
class ChestOpenPanel : public PanelOf<class ChestOpenPanelPrefabView>, public IRewardGroupPanel {
 public:
  void Setup(int groupId, const std::vector<NoticeRecord>& entries) override;

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override;
  void OnShowEnd() override;

 private:
  enum class Step { Waiting, Opening, Done };

  AnimationState& ChestState();
  Routine ChestIntroRoutine();
  void OnChestClicked();
  Routine ChestOpenRoutine();
  void OnClickWhileOpening();
  void OnOpenAnimationDone();

  Step step = Step::Waiting;
  /// The highest `param5` among the rewards.
  int revealLevel = 0;
};

}  // namespace game
