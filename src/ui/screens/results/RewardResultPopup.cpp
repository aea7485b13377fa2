/*
 * Shows rewards beside two result values until the player confirms; Setup must run before Start,
 * which without a result only localises the labels and leaves the values, the rewards and the
 * button's action unset.
 */
#include "ui/screens/results/RewardResultPopup.h"

#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "views/RewardResultPopupPrefabView.h"

namespace game {

void RewardResultPopup::Setup(std::vector<NoticeRecord> newRewards, std::optional<ResultRecord> newResult) {
  rewards = std::move(newRewards);
  result = newResult;
}

void RewardResultPopup::Start() {
  LocalizeLabels(GetGameObject());
  if (!result) return;
  UiUtil::SetText(View().FirstValueText()->GetText(), std::to_string(result->firstValue));
  UiUtil::SetText(View().SecondValueText()->GetText(), std::to_string(result->secondValue));
  BindClick(View().ConfirmButton(), &RewardResultPopup::OnConfirm);
  ShowRewards();
}

void RewardResultPopup::ShowRewards() {
  int index = 0;
  for (const NoticeRecord& reward : rewards)
    GetItemCell(View().RewardList()->GetGameObject(), reward.id, reward.count, true, false, {}, false,
                index++);
}

void RewardResultPopup::OnConfirm() {
  // A pending level-up follows the popup, under the same flag that BattleResultPanel checks after
  // its experience bar.
  if (GetUiState().pendingPopupFlag) UIPanelManager::OpenPanel(PanelKey::LevelUp);
  Destroy(GetGameObject());
}

}  // namespace game
