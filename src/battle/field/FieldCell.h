#pragma once

#include "battle/Battle.h"

namespace game {

struct CellRecord {
  /// Decides how it is named; the grid makes only `GridCell`s.
  enum Kind { None = 0, GridCell = 1, PlacedObject = 2, LooseObject = 3 };

  std::string name;
  Kind kind = None;
  /// Of whoever laid the timed type.
  int side = 0;
  Cell position;
  /// The type that the wave gave it, and its present one; 0 or less for none.
  int id = 0;
  int cellTypeId = 0;
  /// Of a timed type, on the battle's clock; a duration of 0 means that there is none.
  float startTime = 0;
  float duration = 0;
};

struct CellTypeChange {
  int cellTypeId = 0;
  int side = 0;
  float duration = 0;
  float startTime = 0;
};

/// One cell of the grid: its terrain, and who and what stands on it.
class FieldCell : public Behaviour {
 public:
  static void Describe(TypeBuilder<FieldCell>& type);

  void SetRecord(CellRecord value);
  Cell GetCell() const { return record.position; }
  int GetCellTypeId() const { return record.cellTypeId; }
  int GetSide() const { return record.side; }
  /// Null for plain ground.
  Shared<CellTypeRow> GetCellTypeRow() const;

  /// `footprintChecked` is set for the further cells of a large unit's body.
  bool CanHold(UnitModel& unit, bool footprintChecked) const;
  /// Anyone could step here.
  bool IsVacant() const;
  /// Vacant, and without a field object.
  bool IsFree() const;
  bool IsPassable() const;

  /// The unit that lost its place or did not get it; usually null.
  Ref<UnitModel> SetOccupant(UnitModel& unit);
  void ReleaseOccupant(UnitModel& unit);
  void CountOccupantTurn();

  Shared<BattleSkill> GetOrCreateSkill(int skillId);
  void RebuildSkills();
  void ApplySkillsToOccupant();
  void RemoveSkillEffects();
  /// What the terrain does at the end of a phase; null for nothing.
  Shared<ActionBatch> TryCreateAction();

  void ResetCellType(int baseTypeId);
  void ApplyTypeChange(const CellTypeChange& change);
  void UpdateTypeChange();
  int GetRemainingTurns() const;
  float GetDuration() const { return record.duration; }

  CellRecord record;
  Ref<UnitModel> occupant;
  /// The field object here, or null.
  Shared<FieldObject> reservation;
  Ref<FieldCellView> view;
  OrderedMap<int, Shared<BattleSkill>> skills;

 private:
  bool IsRestricted() const;
  /// Its skills act on whoever enters, and there is an occupant that they touch.
  bool ActsPassivelyOnOccupant() const;
  void SwitchType(const CellTypeChange& change);
};

}  // namespace game
