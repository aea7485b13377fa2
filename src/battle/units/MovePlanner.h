#pragma once

#include <optional>

#include "battle/Battle.h"

namespace game {

/// Where one unit can get to within its move range, and by which way.
class MovePlanner {
 public:
  explicit MovePlanner(UnitModel& unit);

  bool IsReachable(Cell cell) const { return reach.Contains(cell); }
  /// Works the reach out again, unless nothing that it depends on has changed.
  void Refresh();
  void Invalidate();
  void RecomputeReach();

  /// A shortest path; empty when there is none, or no way to go. It may end on a blocking cell but never
  /// crosses one. With `restrict` it stays within the unit's move range.
  CellPath FindPath(Cell from, Cell to, bool restrict) const;
  bool HasPath(Cell from, Cell to) const { return !FindPath(from, to, true).empty(); }
  /// The first of the cells to which the unit may go now.
  std::optional<Cell> FindFirstStop(const CellPath& path) const;

  /// The turn for which the reach is known to hold.
  int reachTurn = 0;

 private:
  bool IgnoresTerrain() const;
  bool CanEnter(Cell cell, bool restrict) const;
  bool CanPassThrough(Cell cell) const;

  Ref<UnitModel> unit;
  CellList blockedSnapshot;
  CellSet reach;
};

}  // namespace game
