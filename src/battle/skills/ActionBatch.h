#pragma once

#include "battle/Battle.h"

namespace game {

/// Skills that run one after another: an entry of the controller's action stack.
class ActionBatch : public SharedObject {
 public:
  explicit ActionBatch(SkillList skills);

  /// Loads what the skills show, then runs them.
  void Preload();
  /// Goes on with the next skill, or finishes.
  void Run();
  /// The second pass, for skills with an area behind them too.
  void Restart();
  void Finish();

  bool GetFacing(int skillId) const;
  bool GetCurrentFacing() const;
  /// Plays the current skill's timeline.
  Routine CreateStepRoutine();

  SkillList skills;
  /// Null before the first.
  Shared<BattleSkill> current;
  /// 0 in the first pass, 1 in the second.
  int mode = 0;
};

}  // namespace game
