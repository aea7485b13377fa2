/*
 * Declares the panel that shows a week of sign-in rewards with a short row of milestones. The rows
 * are chosen once and the slots made once, and the refresh methods match them by index, so the
 * order of both lists is what ties a reward to its slot.
 */
#pragma once

#include <vector>

#include "data/rows/QuestRows.h"
#include "ui/framework/Panel.h"

namespace game {

class DailyLoginSlotPrefabView;
class ItemCell;

/// The week's sign-in rewards and the next milestones. Showing it signs in for the day.
class DailyLoginPanel : public PanelOf<class DailyLoginPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<DailyLoginPanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  std::vector<std::string> PreloadAssetPaths() override;

  void OnAssetsReady() override { InitSlots(); }
  void OnShowEnd() override;
  void OnCloseClicked(Ref<GameObject> button = {}) override;

 private:
  using Slot = DailyLoginSlotPrefabView;

  void InitSlots();
  void LoadRows();
  void RefreshWeek();
  void FillDaySlot(Slot& slot, const LoginRewardRow& row);
  void RefreshMilestones();
  void FillMilestoneSlot(Slot& slot, const LoginRewardRow& row, bool claimable);
  void OnClaimResponse();
  void OnMilestoneResponse(const ResponseEnvelope& answer);
  Routine ClaimCheckRoutine(Ref<ItemCell> cell);
  Routine HeaderFitRoutine();

  std::vector<Shared<LoginRewardRow>> dayRows;     ///< By day.
  std::vector<Shared<LoginRewardRow>> milestones;  ///< Those that are shown.
  std::vector<Ref<Slot>> daySlots;
  std::vector<Ref<Slot>> milestoneSlots;
  Ref<GameObject> mascot;
  // Set by the sign-in answer and cleared by the slot that celebrates, so later redraws stay
  // quiet.
  bool justSignedIn = false;
};

}  // namespace game
