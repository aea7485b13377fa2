/*
 * Searches the grid for shortest paths and keeps the set of cells a unit can reach. Refresh
 * decides whether the set must be rebuilt, and RecomputeReach fills it from the paths that
 * FindPath returns. The move range itself comes from the unit's `candidates`, which have to be up
 * to date beforehand.
 */
#include "battle/units/MovePlanner.h"

#include <array>

#include "battle/GameplayModel.h"
#include "battle/field/FieldCell.h"
#include "battle/units/UnitModel.h"
#include "data/rows/StageRows.h"

namespace game {
namespace {

// Of equally short paths, the one whose first differing step comes earlier here is taken.
constexpr std::array kSteps{Cell::Left(), Cell::Right(), Cell::Up(), Cell::Down()};

}  // namespace

MovePlanner::MovePlanner(UnitModel& unit) : unit(unit) {}

bool MovePlanner::IgnoresTerrain() const {
  return unit->HasState(UnitState::Flying) || unit->HasState(UnitState::Floating);
}

void MovePlanner::Refresh() {
  CellList blocked;
  bool changed = false;
  if (!IgnoresTerrain()) {
    blocked =
        Where(unit->candidates, [](Cell cell) { return !GameplayModel::GetActorAtCell(cell)->IsPassable(); });
    // Compared as a permutation, so a mere change of order among the candidates does not count.
    changed = !std::ranges::is_permutation(blocked, blockedSnapshot);
  }
  blockedSnapshot = std::move(blocked);
  if (changed || reachTurn != GameplayModel::Instance().GetTurn()) RecomputeReach();
}

void MovePlanner::Invalidate() {
  blockedSnapshot.clear();
  Refresh();
}

void MovePlanner::RecomputeReach() {
  reach.Clear();
  // A unit that cannot act reaches at most its own cell.
  const bool canMove = unit->CanAct();
  for (const Cell cell : unit->candidates) {
    if (cell == unit->currentCell || (canMove && IgnoresTerrain())) {
      reach.Add(cell);
    } else if (canMove && !reach.Contains(cell)) {
      // Each cell on a shortest path is reachable as well, so adding the whole path spares later
      // searches.
      reach.AddRange(FindPath(unit->currentCell, cell, true));
    }
  }
}

bool MovePlanner::CanEnter(Cell cell, bool restrict) const {
  return UiUtil::IsInsideGrid(cell) && (!restrict || Contains(unit->candidates, cell));
}

bool MovePlanner::CanPassThrough(Cell cell) const {
  if (cell == unit->currentCell) return true;
  const Shared<CellTypeRow> terrain = GameplayModel::GetActorAtCell(cell)->GetCellTypeRow();
  // Terrain alone decides here; occupants do not block the way, and a cell without a terrain row
  // is open.
  return !terrain || terrain->blocksPath == 0 || IgnoresTerrain();
}

CellPath MovePlanner::FindPath(Cell from, Cell to, bool restrict) const {
  if (from == to || !CanEnter(to, restrict)) return {};

  struct Node {
    Cell cell;
    size_t previous;
  };
  // Serves as both the queue and the list of visited cells. Links are indices, since growth of the
  // vector would break pointers; index 0 is the start and ends the walk back, so the path leaves
  // the start out.
  std::vector<Node> found{{from, 0}};
  for (size_t next = 0; next < found.size(); ++next) {
    const Cell here = found[next].cell;
    // Tested before CanPassThrough, which lets a path end on a blocking cell.
    if (here == to) {
      CellPath path;
      for (size_t at = next; at != 0; at = found[at].previous) path.insert(path.begin(), found[at].cell);
      return path;
    }
    if (!CanPassThrough(here)) continue;
    for (const Cell step : kSteps) {
      const Cell neighbour = here + step;
      if (CanEnter(neighbour, restrict) && std::ranges::find(found, neighbour, &Node::cell) == found.end()) {
        found.push_back({neighbour, next});
      }
    }
  }
  return {};
}

std::optional<Cell> MovePlanner::FindFirstStop(const CellPath& path) const {
  for (const Cell cell : path) {
    if (Contains(unit->candidates, cell) && unit->CanActOnCell(cell)) return cell;
  }
  return std::nullopt;
}

}  // namespace game
