#pragma once

#include "battle/Battle.h"

namespace game {

class AssetPreloadBatch;

/// Skills that run one after another: an entry of the controller's action stack.
class ActionBatch : public SharedObject {
 public:
  /// A field object that the skills belong to leaves the field when the batch ends.
  explicit ActionBatch(SkillList skills, Shared<FieldObject> spentObject = nullptr);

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

 private:
  static void CollectAssets(BattleSkill& skill, std::vector<std::string>& paths);
  /// False when the skill is passed over.
  bool TryBegin(BattleSkill& skill);
  Routine CreateHoldRoutine();

  Shared<AssetPreloadBatch> loader;
  Shared<FieldObject> spentObject;
  bool isPrepared = false;
  /// Not in a first pass that has a second to follow.
  bool countsUses = false;
  int nextIndex = 0;
  OrderedMap<int, bool> facingBySkill;
  /// How long the batch lingers after its last skill, and from when.
  float holdDuration = 0;
  double holdStart = 0;
};

}  // namespace game
