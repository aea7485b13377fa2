/*
 * Shows what a weapon gained between its baseline level and its present one. Setup fills the texts
 * and starts loading the figure and effects, OnShowEnd slides the groups in and plays the effects,
 * and OnCloseClicked commits the baseline and runs the callback. ShowTier must be set before
 * Setup, which loads the second effect only when it is true; OnShowEnd reads it again for the
 * badge.
 */
#include "ui/screens/gear/LevelUpResultPanel.h"

#include "base/Format.h"
#include "core/ObjectNames.h"
#include "core/SkeletonClips.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "model/GameDataUtil.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/gear/GearIds.h"
#include "views/LevelUpResultPanelPrefabView.h"

namespace game {
namespace {

constexpr char kModelPrefix[] = "GearFigure";
constexpr char kModelIdle[] = "idle";
constexpr char kFirstEffect[] = "GearLevelBurst";
constexpr char kSecondEffect[] = "GearRankBurst";

constexpr float kSlideDistance = 1000;
constexpr float kSlideSeconds = 0.4f;
// Counted from the start of the slide, which takes 0.4 seconds: the badge appears 0.4 seconds
// after the groups are in place and has settled at 1.0.
constexpr float kBadgeDelay = 0.8f;
constexpr float kBadgeSeconds = 0.2f;

}  // namespace

void LevelUpResultPanel::Describe(TypeBuilder<LevelUpResultPanel>& type) { type.Base<UIPanelBase>(); }

void LevelUpResultPanel::Setup(int recordId, Callback<> newOnClosed) {
  onClosed = std::move(newOnClosed);
  record = PlayerDataCache::Instance()->gear.GetOr(recordId);
  const auto row = ConfigTables::GetRow<EquipmentRow>(recordId);
  if (!record || !row) return;

  LoadAsset(kModelPrefix + std::to_string(row->modelNumber), View().ModelHolder()->GetTransform(),
            {this, &LevelUpResultPanel::OnModelLoaded});

  // The thresholds are written from the first rank, and a badge counts ranks from 1.
  TierThresholds = {};
  // An entry with index 0 and level 20 is stored as rank 1 at level 20.
  for (const auto& [index, level] : TextListParser::ParseIndexedInts(row->rankLevels)) {
    TierThresholds.Set(index + 1, level);
  }
  // Only an exact match counts. With thresholds of 20 and 40, level 40 gives rank 2, while level
  // 41 gives 0 and leaves the badge's text untouched.
  int tier = 0;
  for (const auto& [rank, level] : TierThresholds) {
    if (level == record->level) {
      tier = rank;
      break;
    }
  }
  if (tier > 0) UiUtil::SetTextById(View().TierText()->GetText(), GearText::TierReached, {tier});

  UiUtil::SetText(View().PreviousLevel()->GetText(), std::to_string(record->baselineLevel));
  UiUtil::SetText(View().NewLevel()->GetText(), std::to_string(record->level));
  // The old attack is worked out from the baseline level; the new one is read from the record as
  // it stands.
  UiUtil::SetText(View().PreviousValue()->GetText(),
                  GameDataUtil::IntText(record->ValueAtLevel(record->baselineLevel)));
  UiUtil::SetText(View().NewValue()->GetText(), GameDataUtil::IntText(record->value));
  // It shows once the panel is in place.
  View().TierBadge()->SetActive(false);

  // The effect is only kept here. OnShowEnd starts its animation when the slide ends, so that it
  // does not play while the panel is still moving.
  LoadAsset(kFirstEffect, View().FirstEffectHolder()->GetTransform(), {this, [this](GameObject& effect) {
                                                                         firstEffect = effect;
                                                                         SetLayerByName(effect,
                                                                                        LayerName::Ui);
                                                                       }});
  if (ShowTier) {
    LoadAsset(kSecondEffect, View().SecondEffectHolder()->GetTransform(), {this, [this](GameObject& effect) {
                                                                             secondEffect = effect;
                                                                             SetLayerByName(effect,
                                                                                            LayerName::Ui);
                                                                           }});
  }
  BindClick(View().CloseButton(), [this] { OnCloseClicked(); });
}

void LevelUpResultPanel::OnModelLoaded(GameObject& model) {
  SetLayerByName(model, LayerName::Ui);
  PlayGraphicAnimation(model, 0, kModelIdle, /*loop=*/true);
}

// Starts the entrance once the panel itself has been shown. Both groups end where the layout put
// them, so their places are read before they are moved.
void LevelUpResultPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  View().SideGroup()->SetActive(true);
  Transform& slide = *View().SlideGroup()->GetTransform();
  const float slideX = slide.LocalPosition().x;
  // Shifted left from its own place: a group at x 50 starts at -950 and slides back to 50.
  slide.SetLocalPosition(slide.LocalPosition() - Vector3(kSlideDistance, 0, 0));
  Tweens::LocalMoveX(slide, slideX, kSlideSeconds);

  Transform& side = *View().SideGroup()->GetTransform();
  const Vector3 sideAt = side.LocalPosition();
  // Starts at x 1000 exactly, not shifted from its own place, and comes in from the right.
  side.SetLocalPosition({kSlideDistance, sideAt.y, sideAt.z});
  Tweens::LocalMoveX(side, sideAt.x, kSlideSeconds).OnComplete({this, [this] {
                                                                  // The effect loads on its own and may not have
                                                                  // arrived yet; the animation is then left out.
                                                                  if (firstEffect)
                                                                    PlayGraphicAnimation(firstEffect, 0,
                                                                                         AnimationName::Intro,
                                                                                         /*loop=*/false);
                                                                }});

  if (!ShowTier) return;
  Transform& badge = *View().TierBadge()->GetTransform();
  const Vector3 badgeScale = badge.LocalScale();
  // Starts at double size and shrinks to the scale set in the layout, like a stamp coming down.
  badge.SetLocalScale({2, 2, 0});
  Tweens::Scale(badge, badgeScale, kBadgeSeconds)
      .SetDelay(kBadgeDelay)
      .SetEase(Ease::Linear)
      .OnStart({this, [this] {
                  // Setup hid the badge; showing it when the tween starts, after the delay, keeps
                  // the oversized badge out of sight until it moves.
                  View().TierBadge()->SetActive(true);
                  if (secondEffect)
                    PlayGraphicAnimation(secondEffect, 0, AnimationName::Intro, /*loop=*/false);
                }});
}

void LevelUpResultPanel::OnCloseClicked(Ref<GameObject>) {
  if (record) record->CommitBaseline();
  CloseSelf();
  // The member is emptied before the call, so a second close does not run the callback again and
  // the callback may itself set up this panel anew. It runs after CloseSelf, so it can open what
  // comes next.
  const Callback<> closed = std::exchange(onClosed, Callback<>());
  if (closed) closed();
}

}  // namespace game
