#pragma once

#include "battle/Battle.h"

namespace game {

/// One status on one unit.
class StatusEffect : public SharedObject {
 public:
  static constexpr int kDamageOverTime = 1006;
  static constexpr int kHealOverTime = 1010;

  StatusEffect(int statusId, UnitModel& target, int damageKind);

  /// False when no stack is left, and the status is to be removed.
  bool AddStacks(int change);
  void SetStacks(int count);
  int GetStacks() const { return stacks; }

  /// A `UnitState`, an attribute's id, or the code of damage or healing over time.
  int GetEffectType() const;
  /// In turns; 0 has no end.
  float GetDuration() const;
  int GetRemainingRounds() const;
  float GetStackedValue() const;

  void ComputeTickValue();
  int GetTickValue();
  void Tick();
  void OnRemoved();

  void ShowEffect();
  void DestroyEffect();
  void ApplyVisualState();

  const int statusId;
  Shared<StatusRow> row;
  Ref<UnitModel> target;
  /// The clock when its stacks were last raised.
  float startTime = 0;
  float tickValue = 0;
  Shared<EffectInstance> persistentEffect;

  // Of the skill that applied it
  SkillOwner sourceObject;
  Ref<UnitModel> source;
  int skillType = 0;
  int damageKind = 0;
  int killerKey = 0;

 private:
  float BaseValue() const;

  int stacks = 0;
};

}  // namespace game
