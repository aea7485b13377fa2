#pragma once

#include "base/OrderedMap.h"
#include "core/Game.h"
#include "data/AttributeId.h"

namespace game {

/// Equipment by its row id.
using GearMap = OrderedMap<int, Shared<LevelScaledValue>>;

/// A unit's numbers by `AttributeId`: base values from its character row, and bonuses from equipment. What
/// was never set is 0.
class UnitAttributes {
 public:
  /// Overwrites the base values.
  void LoadFromConfig(int characterId, int level);
  /// Works the bonuses out anew: the value of the unit's own equipment, and the bonuses of all equipment that
  /// lists the unit. A piece that the unit carries and the player does not own (one that a run lends) counts
  /// as the player's, at the level and rank that the unit has it.
  void ApplyModifiers(const UnitTemplate& unit, const GearMap& owned);
  void ClearModifiers() { bonusValues.Clear(); }
  void SetBaseValue(int attributeId, float value) { baseValues.Set(attributeId, value); }

  float GetAttribute(int attributeId) const;
  /// The two parts, for display.
  float GetBaseValue(int attributeId) const;
  float GetBonusValue(int attributeId) const;

 private:
  OrderedMap<int, float> baseValues;
  OrderedMap<int, float> bonusValues;
  OrderedSet<int> loadedIds;
};

}  // namespace game
