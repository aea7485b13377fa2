#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "core/Game.h"

namespace game {

/// The `EquipmentPieceRow`s in one owner's slots, the set that they complete, and what they add up to.
class EquipmentSlotSet {
 public:
  static constexpr int kSlotCount = 6;

  /// Slots past the end of the list are emptied.
  void SetSlots(const std::vector<int>& pieceIds);
  /// 0 for an empty slot.
  int GetSlot(int index) const { return slots.GetOr(index); }
  bool HasSlot(int index) const { return GetSlot(index) > 0; }

  /// The `EquipmentSetRow` completed; 0 none.
  int GetSetId() const { return setId; }
  /// Its `attributeBonuses`; empty without a set.
  std::string GetSetText() const;
  /// Of the pieces and the set together.
  float GetBonus(int attributeId) const { return bonuses.GetOr(attributeId); }
  /// Writes each slot's piece under its index, both in decimal.
  void ToTextMap(OrderedMap<std::string, std::string>& map) const;

  /// The set of highest priority that the leading filled slots, at least three, complete; 0 none.
  static int FindSetId(const std::vector<int>& pieceIds);

 private:
  void RecomputeBonuses();
  void AddBonus(int attributeId, float bonus);

  int setId = 0;
  OrderedMap<int, int> slots;
  OrderedMap<int, float> bonuses;
};

}  // namespace game
