#pragma once

#include "battle/Battle.h"

namespace game {

/// The bonuses that hold between a giver and a receiver, for hits and for statuses alike. Either may be
/// absent, and then counts as 0 in everything.
struct Matchup {
  static float AttributeOf(Ref<UnitModel> unit, int attributeId);
  /// No bonus takes away more than three quarters, or adds more than three times.
  static float LimitBonus(float bonus) { return std::clamp(bonus, -0.75f, 3.0f); }

  float Giving(int attributeId) const { return AttributeOf(source, attributeId); }
  float Receiving(int attributeId) const { return AttributeOf(target, attributeId); }

  float HealPower() const;
  /// For the kind of action that the effect belongs to; not limited.
  float ActionBonus() const;
  /// In general, and between the two classes.
  float RelativeBonus() const;
  float ClampedRelativeBonus() const { return LimitBonus(RelativeBonus()); }

  Ref<UnitModel> source;
  Ref<UnitModel> target;
  /// An `ActionKind`, or another number for neither.
  int damageKind = 0;
};

}  // namespace game
