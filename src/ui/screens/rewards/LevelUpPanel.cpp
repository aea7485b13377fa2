/*
 * Shows the step from the previous level to the current one, with the stamina cap, the stamina and
 * the features unlocked. The values come from the player cache and from two rows of the level
 * table, and are filled in before the panel appears. After that the two groups slide in one after
 * the other. Only then does the level number change from old to new and a click close the panel.
 */
#include "ui/screens/rewards/LevelUpPanel.h"

#include <algorithm>

#include "core/RowIds.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/QuestRows.h"
#include "engine/motion/Tweens.h"
#include "model/PlayerDataCache.h"
#include "views/LevelUpPanelPrefabView.h"

namespace game {
namespace {

constexpr char kBannerSprite[] = "LevelUpBanner";
constexpr int kFanfareSound = 86001013;
constexpr int kNextUnlockText = 80330000;
constexpr int kUnlockedText = 80330001;

constexpr float kOffScreenX = 1340;
constexpr float kRightGroupX = 145;
constexpr float kLeftSlideSeconds = 0.3f;
constexpr float kRightSlideSeconds = 0.2f;

int PlayerLevel() { return PlayerDataCache::Instance()->profile->level; }

/// The nearest, for a level that the table lacks.
Shared<PlayerLevelRow> RowOfLevel(int level) {
  const RowTable<PlayerLevelRow> table = ConfigTables::GetTable<PlayerLevelRow>();
  const std::vector<Shared<PlayerLevelRow>> rows(table.begin(), table.end());
  // Takes the level as a position in the table, which therefore has to be in level order, starting
  // at 1 and without gaps. With 100 rows, level 0 gives index 0, level 37 gives index 36 and level
  // 120 gives index 99.
  return At(rows, std::min(std::max(level, 1), Count(rows)) - 1);
}

/// 0 when no level does.
int FindLevelThatUnlocks(int featureTextId) {
  // The first match in table order wins if several levels share the text.
  for (const auto& row : ConfigTables::GetTable<PlayerLevelRow>()) {
    if (row->unlockTextId == featureTextId) return row->level;
  }
  return 0;
}

void ShowNumber(const Ref<ViewNode>& node, int number) {
  UiUtil::SetText(node->GetText(), std::to_string(number));
}

void Slide(const Ref<ViewNode>& group, float fromX, float toX, float seconds) {
  Transform& transform = *group->GetTransform();
  // Only x jumps to the start; y and z keep the values from the prefab.
  transform.SetLocalPosition({fromX, transform.LocalPosition().y, transform.LocalPosition().z});
  Tweens::LocalMoveX(transform, toX, seconds);
}

}  // namespace

std::vector<std::string> LevelUpPanel::PreloadAssetPaths() {
  return {UiUtil::LocalizeAssetName(kBannerSprite)};
}

void LevelUpPanel::Initialise() {
  UiUtil::LoadSpriteInto(View().Banner()->GetImage(), UiUtil::LocalizeAssetName(kBannerSprite));
  Refresh();
}

void LevelUpPanel::Refresh() {
  const int level = PlayerLevel();
  const Shared<PlayerLevelRow> current = RowOfLevel(level);
  // At level 1 this asks for level 0 and gets the row of level 1, so the old and the new cap are
  // then the same.
  const Shared<PlayerLevelRow> previous = RowOfLevel(level - 1);
  const int stamina = PlayerDataCache::Instance()->GetOwnedCount(ItemId::Stamina);

  // The old level stands here during the entrance; `ShowFinalLevel` replaces it.
  ShowNumber(View().Level(), level - 1);
  ShowNumber(View().OldCap(), previous->staminaCap);
  ShowNumber(View().NewCap(), current->staminaCap);
  // The stamina owned already includes the bonus, so the old amount is worked out backwards. The
  // bonus is read from the row of the level just left: 130 owned with a bonus of 30 shows 100 and
  // then 130.
  ShowNumber(View().OldStamina(), stamina - previous->levelUpBonus);
  ShowNumber(View().NewStamina(), stamina);
  ShowUnlocks(*current);
}

void LevelUpPanel::ShowUnlocks(const PlayerLevelRow& current) {
  View().UnlockGroup()->SetActive(current.unlockTextId > 0);
  if (current.unlockTextId > 0)
    UiUtil::SetTextById(View().Unlock()->GetText(), kUnlockedText, {GameRoot::GetText(current.unlockTextId)});

  // This text id is matched against the `unlockTextId` of the rows to find the level to announce.
  // An id of 0 or less hides the line.
  const int next = current.nextUnlockTextId;
  View().NextUnlock()->SetActive(next > 0);
  if (next > 0)
    UiUtil::SetTextById(View().NextUnlock()->GetText(), kNextUnlockText,
                        {FindLevelThatUnlocks(next), GameRoot::GetText(next)});
}

void LevelUpPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  PlaySound(kFanfareSound);
  StartCoroutine(EntranceRoutine());
}

Routine LevelUpPanel::EntranceRoutine() {
  Slide(View().LeftGroup(), -kOffScreenX, 0, kLeftSlideSeconds);
  // Waits as long as the slide takes, so the right group starts when the left one has arrived. The
  // whole entrance lasts 0.3 + 0.2 = 0.5 seconds.
  co_await WaitForSeconds(kLeftSlideSeconds);
  View().RightGroup()->SetActive(true);
  Slide(View().RightGroup(), kOffScreenX, kRightGroupX, kRightSlideSeconds);
  co_await WaitForSeconds(kRightSlideSeconds);
  View().CloseHint()->SetActive(true);
  ShowFinalLevel();
}

void LevelUpPanel::ShowFinalLevel() {
  ShowNumber(View().Level(), PlayerLevel());
  // Bound only now, so that a click during the entrance does not close the panel before the new
  // level is shown.
  BindClick(GetGameObject(), &LevelUpPanel::OnClicked, /*scaleOnPress=*/false);
}

void LevelUpPanel::OnClicked() {
  GetUiState().pendingPopupFlag = false;
  CloseSelf();
}

}  // namespace game
