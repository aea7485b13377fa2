#pragma once

#include "battle/skills/Matchup.h"

namespace game {

struct SkillTimelineEvent;

/// One effect of one use of a skill on one target: the formulas of damage, healing and shields.
class SkillHitContext : public Matchup {
 public:
  SkillHitContext(int effectId, Ref<UnitModel> target, Ref<UnitModel> source, int targetCount,
                  BattleSkill& skill, int coveredCells, int damageKind);

  /// Physical and magic damage use up one roll, for the critical hit.
  void Resolve();
  void ResolveRounded();
  /// The portion that this damage hit deals; the last one deals what is left.
  int NextHitValue(const SkillTimelineEvent* event);

  float PhysicalBase() const;
  float MagicBase() const;
  float ScaledAttack() const;
  float HpRatioFactor() const;
  float CriticalFactor();
  float FlatBonus() const;
  float TargetCountFactor() const;
  float CoveredCellFactor() const;
  float KindBonus() const { return LimitBonus(ActionBonus()); }
  float PhysicalBonus() const;
  float MagicBonus() const;
  float DamageCap() const;
  float RollValue();
  static float HpOf(Ref<UnitModel> unit);
  static float LevelOf(Ref<UnitModel> unit);

  Shared<SkillEffectRow> effect;
  bool isCritical = false;
  /// Negative for damage.
  float value = 0;
  int roundedValue = 0;

 private:
  float BaseAgainst(int defenceId) const;
  float Strike(float base, float typeBonus);
  float ShieldValue() const;

  Ref<BattleSkill> skill;
  int targetCount;
  int coveredCells;
  std::vector<float> cellFactors;
  int dealt = 0;
};

}  // namespace game
