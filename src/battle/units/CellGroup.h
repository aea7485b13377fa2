#pragma once

#include <optional>

#include "battle/Battle.h"

namespace game {

/// What an action would hit from one cell, facing one way. It holds for one round of planning.
class CellGroup {
 public:
  CellGroup(Cell anchor, FacingMode facingMode, CellList cells = {})
      : facingMode(facingMode), anchor(anchor), cells(std::move(cells)) {}

  bool HasCells() const { return !cells.empty(); }
  /// One entry for each cell that has an occupant.
  const UnitList& GetOccupants() const;
  /// The occupants that are worth aiming at; all of them when none is.
  const UnitList& GetUnits() const;

  FacingMode facingMode;
  Cell anchor;
  CellList cells;

 private:
  mutable std::optional<UnitList> occupants;
  mutable std::optional<UnitList> units;
};

using CellGroups = std::vector<CellGroup>;

namespace CellGroupQueries {

std::optional<CellGroup> TryGetFirstNonEmpty(const CellGroups& groups);
bool AnyNonEmpty(const CellGroups& groups);
UnitList CollectUnits(const CellGroups& groups);
/// Empty when no group holds any of them.
CellGroups GroupsWithMostUnits(const CellGroups& groups, const UnitList& units);
/// Staying put is preferred, then a cell within reach; among those, the battle's roll decides.
CellGroup ChooseGroup(const CellGroups& groups, const UnitModel& unit);
float TotalDistance(const CellGroup& group);
CellGroups GroupsWithUnit(const CellGroups& groups, Ref<UnitModel> unit);
CellList FreeAnchorsOfGroupsWithUnit(const CellGroups& groups, Ref<UnitModel> unit);

}  // namespace CellGroupQueries
}  // namespace game
