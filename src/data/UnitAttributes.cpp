/*
 * Answers a unit's attributes from a map of base values and a map of equipment bonuses.
 * `LoadFromConfig` has to run before `ApplyModifiers`, which collects equipment bonuses just for
 * the ids that a load has noted. Four attributes are worked out from a base and a rate at each
 * query, so a value stored under their own ids is not read.
 */
#include "data/UnitAttributes.h"

#include <algorithm>
#include <optional>

#include "base/Text.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "model/GameDataUtil.h"
#include "model/LevelScaledValue.h"

namespace game {
namespace {

struct Derivation {
  int base;
  int rate;
};

// The ids in a result must not be cases here themselves, since `GetAttribute` and `GetBaseValue`
// call themselves with them.
std::optional<Derivation> DerivationOf(int attributeId) {
  using namespace AttributeId;
  switch (attributeId) {
    case MaxHp: return Derivation{BaseMaxHp, MaxHpRate};
    case Attack: return Derivation{BaseAttack, AttackRate};
    case Defence: return Derivation{BaseDefence, DefenceRate};
    case MagicDefence: return Derivation{BaseMagicDefence, MagicDefenceRate};
    default: return std::nullopt;
  }
}

GearMap GearListing(int characterId, const GearMap& owned) {
  GearMap listing;
  for (const auto& [id, gear] : owned) {
    if (ContainsText(ConfigTables::GetRow<EquipmentRow>(id)->unitList, std::to_string(characterId)))
      listing.Add(id, gear);
  }
  return listing;
}

/// The player's equipment, with the piece that the unit carries when the player does not own it: a run lends
/// a weapon for the rest of the run, and the unit fights with it as with one of its own.
GearMap WithLentGear(const UnitTemplate& unit, const GearMap& owned) {
  const Shared<LevelScaledValue>& carried = unit.part;
  // `ApplyRecord` changes `partId` but not `part`, so `part` may still be the state of another
  // piece; the comparison of ids keeps that one out.
  if (!carried || carried->id != unit.partId || owned.ContainsKey(unit.partId)) return owned;
  GearMap gear = owned;
  gear.Add(carried->id, carried);
  return gear;
}

}  // namespace

void UnitAttributes::LoadFromConfig(int characterId, int level) {
  for (const auto& [attributeId, value] :
       ConfigTables::GetRow<CharacterRow>(characterId)->GetAttributesAt(level)) {
    SetBaseValue(attributeId, value);
    // An id given through `SetBaseValue` alone is not noted here and gets no bonus from the
    // equipment that lists the unit.
    loadedIds.Add(attributeId);
  }
}

void UnitAttributes::ApplyModifiers(const UnitTemplate& unit, const GearMap& owned) {
  ClearModifiers();
  const GearMap gear = WithLentGear(unit, owned);
  // Comes before the early return, so the piece's own value counts even when no equipment lists
  // the unit. Bonuses to `BaseAttack` are added on top below: a value of 50 and a bonus of 20 make
  // 70.
  if (const auto own = gear.GetOr(unit.partId)) bonusValues.Set(AttributeId::BaseAttack, own->value);

  const GearMap applicable = GearListing(unit.unitId, gear);
  if (applicable.empty()) return;
  for (const int id : loadedIds) {
    // Caps do not add up, so the lowest one counts.
    const float bonus = id == AttributeId::DamageCap ? GameDataUtil::MinGearBonus(applicable, id)
                                                     : GameDataUtil::SumGearBonus(applicable, id);
    // A zero is left out, which matters for `DamageCap`: a stored 0 would win the `min` in
    // `GetAttribute`, while a missing entry leaves the base cap in force.
    if (bonus != 0) bonusValues.GetOrAdd(id) += bonus;
  }
}

float UnitAttributes::GetAttribute(int attributeId) const {
  // With base 1000 + 200 and rate 0.1 + 0.15, this gives 1200 * 1.25 = 1500.
  if (const auto from = DerivationOf(attributeId))
    return GetAttribute(from->base) * (GetAttribute(from->rate) + 1);
  const float baseValue = baseValues.GetOr(attributeId);
  if (attributeId == AttributeId::DamageCap)
    return std::min(baseValue, bonusValues.GetOr(attributeId, baseValue));
  return baseValue + bonusValues.GetOr(attributeId);
}

float UnitAttributes::GetBaseValue(int attributeId) const {
  if (const auto from = DerivationOf(attributeId))
    return GetBaseValue(from->base) * (GetBaseValue(from->rate) + 1);
  return baseValues.GetOr(attributeId);
}

float UnitAttributes::GetBonusValue(int attributeId) const {
  // The bonuses of base and rate multiply, so only the difference is right: in the example of
  // `GetAttribute`, 1500 - 1000 * 1.1 = 400.
  if (DerivationOf(attributeId)) return GetAttribute(attributeId) - GetBaseValue(attributeId);
  return bonusValues.GetOr(attributeId);
}

}  // namespace game
