#pragma once

#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PopupQueue.h"

namespace game {

/// Announces one reward at a time. The popup queue decides whether it shows the next or closes.
class RewardNoticePanel : public PanelOf<class RewardNoticePanelPrefabView>, public IRewardEntryPanel {
 public:
  /// Starts over when a reveal is under way.
  void Show(const NoticeRecord& entry) override;

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override;
  void OnShowEnd() override;

 private:
  void Reset();
  void Play();
  void PlayRaritySound() const;
  Routine NoticeRevealRoutine();
  void OnContinueClicked();
  void OnSkipClicked();

  Shared<ConfigRow> row;
  Coroutine revealRoutine;
};

}  // namespace game
