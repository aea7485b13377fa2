#pragma once

#include <array>
#include <deque>

#include "battle/Battle.h"
#include "engine/motion/Tween.h"
#include "ui/framework/Panel.h"

namespace game {

/// Names each skill that is used on a banner, which slides in from its side's edge of the screen. Each row of
/// the field has a lane, which shows one banner at a time.
class SkillBannerFeed : public WidgetOf<class SkillBannerFeedPrefabView> {
 public:
  static void Describe(TypeBuilder<SkillBannerFeed>& type);

  void OnSkillUsed(const BattleSkill& skill);
  /// Drops the banners, shown or waiting.
  void Reset();

 private:
  struct Lane {
    std::deque<Ref<GameObject>> banners;
    bool busy = false;
    /// The first banner waits for the game to move again before it slides in.
    bool waiting = false;
    /// The first banner is sliding in or out.
    bool moving = false;
    Tween slide;
  };

 protected:
  void Update() override;

 private:
  Lane& LaneOf(bool own, int row) { return (own ? ownLanes : enemyLanes).at(row); }
  /// Starts the lane's next banner, if it is free.
  void Pump(bool own, int row);
  void SlideIn(bool own, int row);
  void OnBannerGone(bool own, int row);

  std::array<Lane, kGridRows> ownLanes;
  std::array<Lane, kGridRows> enemyLanes;
};

}  // namespace game
