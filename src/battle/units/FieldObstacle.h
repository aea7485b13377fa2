#pragma once

#include "battle/Battle.h"

namespace game {

/// One body part of a large unit. Its cells are offsets from the unit's origin, and turn with the unit.
class FieldObstacle : public SharedObject {
 public:
  FieldObstacle(UnitModel& owner, int rowId, int ownerMaxHitPoints);

  /// True when the hit applied.
  bool ApplyHit(int partNumber, int change, Cell offset);
  bool IsBroken() const { return hp < 1; }
  const CellSet& GetCells() const;
  bool OccupiesCell(Cell offset) const;
  /// The cell that stands for the whole part.
  Cell GetOffset() const;
  int GetMaxHp() const { return maxHp; }
  void SetMaxHp(int value) { maxHp = value; }
  void PreloadAssets();

  Ref<UnitModel> owner;
  Shared<BodyPartRow> row;
  int hp = 0;
  /// It has just broken, and that is still to be shown.
  bool broken = false;

 private:
  int maxHp = 0;
  CellSet cells;
  CellSet mirroredCells;
  Cell offset;
  Cell mirroredOffset;
};

}  // namespace game
