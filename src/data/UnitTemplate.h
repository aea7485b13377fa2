#pragma once

#include "core/Game.h"
#include "data/UnitAttributes.h"

namespace game {

/// A character as the screens show it and as a battle sets it up: its row, with what the player has made of
/// it.
class UnitTemplate : public SharedObject {
 public:
  /// Every template has this level.
  static constexpr int kLevel = 100;

  /// With the character's default outfit and equipment, and not owned.
  explicit UnitTemplate(Shared<CharacterRow> character);

  Shared<CharacterRow> row;
  int unitId = 0;
  int recordApplied = 0;          ///< 1 once the player's record was applied.
  int partId = 0;                 ///< The `EquipmentRow` that it carries.
  int skinId = 0;                 ///< The `SkinRow` that it wears.
  Shared<SnapshotMember> record;  ///< Its place in a run; see `Bind`.
  Shared<LevelScaledValue> part;  ///< The state of that equipment; set by `Bind` or by the mirror.
  UnitAttributes attributes;
  // The options of its AI; see `SetLevels`.
  int level1 = 0;
  int level2 = 0;
  int level3 = 0;

  bool IsOwned() const { return recordApplied == 1; }
  int GetLevel() const { return kLevel; }
  float GetAttribute(int attributeId) const { return attributes.GetAttribute(attributeId); }
  void ApplyModifiers(const GearMap& gear) { attributes.ApplyModifiers(*this, gear); }

  /// Takes the equipment and the outfit of an owned character. False, and no change, for another's record.
  bool ApplyRecord(const UnitRecord& owned);
  /// One option in each of the three low bytes, lowest first; 0 takes the character's default.
  void SetLevels(int packed);
  /// Makes it a member of a run, in the outfit that the player wears on that character. False, and no change,
  /// for another character's record.
  bool Bind(const SnapshotMember& member);
};

}  // namespace game
