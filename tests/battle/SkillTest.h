#pragma once

#include "battle/skills/BattleSkill.h"
#include "battle/skills/SkillKinds.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "support/BattleTest.h"

/// A battle in which skills are made up on the spot, between units with round numbers.
class SkillTest : public BattleTest {
 protected:
  using Numbers = std::vector<std::pair<int, float>>;

  /// Enters the battle, and gives everyone the plain numbers.
  void Begin(const std::vector<Placed>& heroes, const std::vector<Placed>& enemies);
  /// Full health of 1000, an attack of 100 and nothing else, but for `changes`.
  static void SetNumbers(game::UnitModel& unit, const Numbers& changes = {});
  /// Every roll from now on. At the start it is 0.5.
  static void FixRolls(float value);

  /// It hits every unit in the area once, and does what its kind does with the two parameters.
  game::SkillRow& AddSkill(int kind, std::string area, std::string first = {}, std::string second = {});
  /// An ordinary skill with a new formula, which `FormulaOf` finds.
  game::SkillRow& AddFormulaSkill(int effectKind, std::string area, float attackScale = 1);
  static game::SkillEffectRow& FormulaOf(const game::SkillRow& skill);
  /// Of up to three stacks, without an end.
  game::StatusRow& AddStatus(int type, std::string value = {});

  /// Runs it as a batch of its own, until the stack is empty.
  void Use(game::UnitModel& user, const game::SkillRow& skill);
  void Give(game::UnitModel& giver, game::UnitModel& unit, const game::StatusRow& status, int stacks = 1);
  /// With the unit's own action, from start to finish; false when it is refused.
  bool Act(game::UnitModel& unit, int actionId);

 private:
  int nextRowId = 39000001;
};
