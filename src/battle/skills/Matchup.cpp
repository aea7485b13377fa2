/*
 * Sums the attributes of a giver and a receiver into bonus fractions for healing, for the kind of
 * action and for the match of classes. All lookups go through `AttributeOf`, where a null unit
 * gives 0. The sums are not clamped here, so callers limit them as they need.
 */
#include "battle/skills/Matchup.h"

#include <array>

#include "battle/units/UnitModel.h"
#include "data/rows/CharacterRows.h"

namespace game {

using namespace AttributeId;

float Matchup::AttributeOf(Ref<UnitModel> unit, int attributeId) {
  return unit ? unit->GetAttributeValue(attributeId) : 0;
}

float Matchup::HealPower() const {
  const float power = Receiving(HealReceived) + Giving(HealGiven) + Giving(EffectBonus);
  if (damageKind == ActionKind::Base) return power + Giving(BaseActionBonus);
  return damageKind == ActionKind::Energy ? power + Giving(ChargedActionBonus) : power;
}

float Matchup::ActionBonus() const {
  const float power = Giving(EffectBonus);
  if (damageKind == ActionKind::Base) return Giving(BaseActionBonus) + power - Receiving(BaseActionReduction);
  return damageKind == ActionKind::Energy
             ? Giving(ChargedActionBonus) + power - Receiving(ChargedActionReduction)
             : power;
}

float Matchup::RelativeBonus() const {
  constexpr std::array kBonusVsClass{BonusVsClass1, BonusVsClass2, BonusVsClass3};
  constexpr std::array kReductionVsClass{ReductionVsClass1, ReductionVsClass2, ReductionVsClass3};
  // Class numbers start at 1, so class 2 reads index 1, `BonusVsClass2`. An absent unit gives -1,
  // which matches no entry.
  const int targetClass = target ? target->character->classNumber - 1 : -1;
  const int sourceClass = source ? source->character->classNumber - 1 : -1;

  float bonus = Giving(DamageBonus) - Receiving(DamageReduction);
  if (HasIndex(kBonusVsClass, targetClass)) bonus += Giving(kBonusVsClass[targetClass]);
  if (HasIndex(kReductionVsClass, sourceClass)) bonus -= Receiving(kReductionVsClass[sourceClass]);
  return bonus;
}

}  // namespace game
