/*
 * Shows a banner for each skill used, queued in lanes by side and row. OnSkillUsed builds the
 * banner and files it in its lane, and Pump starts it if the lane is free. SlideIn chains a slide
 * in to a slide out, whose end calls OnBannerGone, and that pumps the lane again, so a lane runs
 * by itself until it is empty. Update steps in just when the game freezes or moves again. A lane's
 * busy flag spans the whole turn of its first banner, while moving covers the slides alone.
 */
#include "ui/screens/battle/SkillBannerFeed.h"

#include "base/Describe.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/UnitModel.h"
#include "core/ui/UiUtil.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/assets/Instantiate.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/GameSpeedControl.h"
#include "views/SkillBannerFeedPrefabView.h"

namespace game {
namespace {

/// The height of each row's lane, from the middle of the screen.
constexpr std::array<float, kGridRows> kLaneOffsets{-10, 55, 120, 185};
constexpr float kSlideDistance = 340;
constexpr float kSlideSeconds = 0.3f;
constexpr float kReadingSeconds = 1;
/// Plus a skill's type, from 1: the id itself is the text of a level.
constexpr int kSkillTypeText = 80006000;
constexpr int kChargedSkillText = 80006020;

// Type 0 needs an id of its own, since the sum would give 80006000, the text of a level. Type 2
// gives 80006002.
int TextOfSkillType(int type) { return type == 0 ? kChargedSkillText : kSkillTypeText + type; }

bool IsGameFrozen() { return GameRoot::Instance().GetGameSpeedControl().freezeStart > 0; }

}  // namespace

void SkillBannerFeed::Describe(TypeBuilder<SkillBannerFeed>& type) { type.Base<GameBehaviour>(); }

void SkillBannerFeed::Reset() {
  for (auto* lanes : {&ownLanes, &enemyLanes}) {
    for (Lane& lane : *lanes) {
      // The exchange puts a fresh Lane in place, so the flags fall together with the queue and the
      // next skill finds the lane free.
      for (const Ref<GameObject>& banner : std::exchange(lane, {}).banners) DestroyDetached(banner);
    }
  }
}

void SkillBannerFeed::OnSkillUsed(const BattleSkill& skill) {
  const Ref<UnitModel> owner = skill.ownerUnit;
  if (!owner) return;
  const bool own = owner->GetSide() == Side::Player;
  const GameObject& original = *(own ? View().OwnBanner() : View().EnemyBanner())->GetGameObject();
  GameObject& banner = Instantiate(original, GetTransform());
  UiUtil::SetText(FindChildComponent<TextLabel>(banner, "SkillName"), skill.GetSkillRow()->GetNameText());
  UiUtil::SetTextById(FindChildComponent<TextLabel>(banner, "SkillType"), TextOfSkillType(skill.skillType));
  UiUtil::LoadSpriteInto(FindChildComponent<Image>(banner, "Face"), owner->look->iconName);

  // The row picks both the lane and the height: a cell with y = 2 gives lane 2 at height 120. A
  // unit off the grid uses row 0, which keeps the index in range.
  const int row = UiUtil::IsInsideGrid(owner->currentCell) ? RoundToInt(owner->currentCell.y) : 0;
  // Only the height changes. SlideIn later reads x as the place where the banner comes to rest.
  Vector3 position = original.GetTransform().LocalPosition();
  position.y = kLaneOffsets[row];
  banner.GetTransform().SetLocalPosition(position);
  LaneOf(own, row).banners.emplace_back(banner);
  Pump(own, row);
}

void SkillBannerFeed::Pump(bool own, int row) {
  Lane& lane = LaneOf(own, row);
  if (lane.busy || lane.banners.empty()) return;
  // Set before the check for a freeze, so that a banner that waits also holds the lane and a later
  // skill queues behind it.
  lane.busy = true;
  if (IsGameFrozen()) {
    lane.waiting = true;
  } else {
    SlideIn(own, row);
  }
}

void SkillBannerFeed::SlideIn(bool own, int row) {
  Lane& lane = LaneOf(own, row);
  lane.banners.front()->SetActive(true);

  const Ref<Transform> banner = lane.banners.front()->GetTransform();
  // Must be read before the tween moves the banner. With a resting x of 100, an own banner starts
  // and ends at -240, an enemy one at 440.
  const float outside = banner->LocalPosition().x + (own ? -kSlideDistance : kSlideDistance);
  const auto slideOut = [this, banner, outside, own, row] {
    Lane& shown = LaneOf(own, row);
    // During the reading delay the lane does not count as moving, so a freeze leaves the resting
    // banner alone. A full turn takes 0.3 + 1 + 0.3 = 1.6 seconds.
    shown.moving = false;
    shown.slide = Tweens::LocalMoveX(*banner, outside, kSlideSeconds)
                      .SetDelay(kReadingSeconds)
                      .OnStart({this, [this, own, row] { LaneOf(own, row).moving = true; }})
                      .OnComplete({this, [this, own, row] { OnBannerGone(own, row); }});
  };
  lane.moving = true;
  // From makes the outside the start of the slide and the banner's present place its end.
  lane.slide = Tweens::LocalMoveX(*banner, outside, kSlideSeconds).From().OnComplete({this, slideOut});
}

// In the hit stop of a battle's last blow a slide would all but stand still, half over the screen's edge: one
// under way ends at once, and the next waits for the game to move again.
void SkillBannerFeed::Update() {
  const bool frozen = IsGameFrozen();
  for (const bool own : {true, false}) {
    for (int row = 0; row < kGridRows; ++row) {
      Lane& lane = LaneOf(own, row);
      if (lane.waiting && !frozen) {
        lane.waiting = false;
        SlideIn(own, row);
      } else if (lane.moving && frozen) {
        // Completing a slide in leaves the banner at rest with its slide out pending. Completing a
        // slide out removes it, and Pump then makes the next one wait.
        lane.slide.Complete();
      }
    }
  }
}

void SkillBannerFeed::OnBannerGone(bool own, int row) {
  Lane& lane = LaneOf(own, row);
  // After a Reset the lane is idle and its queue empty, and front() must not be called on an empty
  // deque.
  if (!lane.busy) return;
  DestroyDetached(lane.banners.front());
  lane.banners.pop_front();
  // Pump returns at once on a busy lane, so the flags have to fall before it is called.
  lane.busy = lane.moving = false;
  Pump(own, row);
}

}  // namespace game
