/*
 * Answers path, nearest-point and line-of-sight questions over the flat grids of the active
 * surfaces. Point queries first pick the grid under a position; a path then goes through a cell
 * search, a thinning to turning points and a final straightening, and stays on the grid under its
 * start. Line checks work in cell units, where one cell is 1 by 1, and results are turned back
 * into world points at the height of the grid's origin. Nothing is stored between calls, so every
 * query sees the surfaces as they are at that moment.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <vector>

#include "engine/navigation/NavGridSurface.h"

namespace engine {
namespace {

constexpr float kDiagonal = 1.41421356f;
/// How close to a grid corner a line may pass and still count as passing through it.
constexpr float kCornerSlack = 1e-4f;

Vector2 Flat(Vector3 point) { return {point.x, point.z}; }

/// The grid under a point; null when no walkable cell of any grid holds it.
const NavGrid* GridUnder(Vector3 point) {
  // The first surface that matches wins, so where grids overlap the order of the active list
  // decides.
  for (const Ref<NavGridSurface>& surface : NavGridSurface::Active()) {
    if (surface && surface->grid && surface->grid->IsWalkable(surface->grid->CellAt(point)))
      return surface->grid.Get();
  }
  return nullptr;
}

/// A point in cell units: (0, 0) is the grid's origin corner.
Vector2 InCells(const NavGrid& grid, Vector3 point) {
  return (Flat(point) - Flat(grid.Origin())) / grid.CellSize();
}

/// Whether every cell that the segment touches is walkable. A segment through a corner of cells touches
/// both cells beside the corner.
bool IsClear(const NavGrid& grid, Vector2 from, Vector2 to) {
  // Walks from cell to cell along the segment, always over the border that it meets first. From
  // (0.5, 0.5) to (2.5, 1.5) the borders are met at 0.25 for x and 0.5 for y, so the way is (0,0),
  // (1,0), (1,1), (2,1).
  NavCell cell{static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y))};
  const NavCell end{static_cast<int>(std::floor(to.x)), static_cast<int>(std::floor(to.y))};
  const Vector2 delta = to - from;
  const int stepX = delta.x > 0 ? 1 : -1;
  const int stepY = delta.y > 0 ? 1 : -1;
  const float inf = std::numeric_limits<float>::infinity();
  // Positions on the segment are fractions of its length: a span is the fraction needed to cross
  // one whole cell, and next is where the coming border lies. An axis without movement gets
  // infinity and is never stepped along.
  const float spanX = delta.x != 0 ? std::abs(1 / delta.x) : inf;
  const float spanY = delta.y != 0 ? std::abs(1 / delta.y) : inf;
  float nextX = delta.x != 0 ? (static_cast<float>(cell.column + (stepX > 0)) - from.x) / delta.x : inf;
  float nextY = delta.y != 0 ? (static_cast<float>(cell.row + (stepY > 0)) - from.y) / delta.y : inf;
  // Enough steps for every border between the two cells. The bound ends the walk should rounding
  // make it pass beside the end cell.
  const int limit = std::abs(end.column - cell.column) + std::abs(end.row - cell.row) + 2;
  for (int steps = 0; steps <= limit; ++steps) {
    if (!grid.IsWalkable(cell)) return false;
    if (cell == end) return true;
    // Both borders are met at practically the same place, so the line goes through a corner. Both
    // cells beside it must be open, the same rule that the cell search applies to its diagonal
    // steps.
    if (std::abs(nextX - nextY) <= kCornerSlack * std::min(spanX, spanY)) {
      if (!grid.IsWalkable({cell.column + stepX, cell.row}) ||
          !grid.IsWalkable({cell.column, cell.row + stepY})) {
        return false;
      }
      cell = {cell.column + stepX, cell.row + stepY};
      nextX += spanX;
      nextY += spanY;
    } else if (nextX < nextY) {
      cell.column += stepX;
      nextX += spanX;
    } else {
      cell.row += stepY;
      nextY += spanY;
    }
  }
  return cell == end && grid.IsWalkable(cell);
}

/// The points where the way turns, with both ends and the first step: between two of them it runs straight
/// through cells that it has already found walkable.
std::vector<Vector3> TurningPoints(const std::vector<Vector3>& points) {
  if (points.size() <= 3) return points;
  // The first step is kept unconditionally because the start may lie anywhere in its cell, while
  // the points after it are cell middles.
  std::vector<Vector3> turns{points[0], points[1]};
  for (size_t i = 2; i + 1 < points.size(); ++i) {
    const Vector3 in = points[i] - points[i - 1];
    const Vector3 out = points[i + 1] - points[i];
    // The cross product is zero for a straight run but also for a reversal, so the sign of the dot
    // product tells those two apart.
    if (Vector3::Cross(in, out).SqrMagnitude() > 1e-8f || Vector3::Dot(in, out) < 0)
      turns.push_back(points[i]);
  }
  turns.push_back(points.back());
  return turns;
}

/// Keeps a turning point only where the line past it would leave the walkable cells.
void PullTight(const NavGrid& grid, const std::vector<Vector3>& turns, std::vector<Vector3>& corners) {
  // The line from the anchor to turns[i] is known to be clear in each round: either the two are
  // neighbours in the list, or the round before has tested it. So when the line to the next point
  // fails, turns[i] can be kept as a corner and become the new anchor.
  corners.push_back(turns.front());
  size_t anchor = 0;
  for (size_t i = 1; i + 1 < turns.size(); ++i) {
    if (!IsClear(grid, InCells(grid, turns[anchor]), InCells(grid, turns[i + 1]))) {
      corners.push_back(turns[i]);
      anchor = i;
    }
  }
  // With a single point the front is the back as well, and must not be added twice.
  if (turns.size() > 1) corners.push_back(turns.back());
}

// Cells are row-major indices from the start cell to the last one, with both included. The list
// has at least the start cell, even when nothing else could be reached.
struct Search {
  std::vector<int> cells;
  bool reached = false;
};

/// A* from the start cell; when the goal cannot be reached, the way to the reached cell nearest the goal.
Search FindCells(const NavGrid& grid, NavCell start, NavCell goal, Vector2 goalPoint) {
  const int columns = grid.Columns();
  const size_t count = static_cast<size_t>(columns) * grid.Rows();
  std::vector<float> cost(count, std::numeric_limits<float>::infinity());
  std::vector<int> cameFrom(count, -1);
  const bool goalOpen = grid.IsWalkable(goal);

  const auto estimate = [&](NavCell cell) {
    // With a blocked goal there is nothing to aim at. An estimate of 0 makes the search spread
    // evenly by cost until it has visited all that can be reached.
    if (!goalOpen) return 0.0f;
    const float dx = static_cast<float>(std::abs(cell.column - goal.column));
    const float dy = static_cast<float>(std::abs(cell.row - goal.row));
    // The length of the shortest way over an empty grid: 5 columns and 2 rows apart make 2
    // diagonal and 3 straight steps, 5 + 0.414 * 2 = 5.83. It never exceeds the true cost, which
    // the search needs to find the shortest way.
    return std::max(dx, dy) + (kDiagonal - 1) * std::min(dx, dy);
  };

  struct Open {
    float priority;
    float cost;
    int index;
    // Of equally promising cells the one furthest along comes first, or an open field would be searched
    // across its whole width.
    bool operator>(const Open& other) const {
      if (priority != other.priority) return priority > other.priority;
      if (cost != other.cost) return cost < other.cost;
      return index > other.index;
    }
  };
  // The standard queue puts the largest element on top; std::greater turns that round, so the
  // lowest priority comes out first.
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  const int first = static_cast<int>(grid.Index(start));
  cost[first] = 0;
  open.push({estimate(start), 0, first});
  // The value -1 matches no cell, so a blocked goal never ends the loop early.
  const int goalIndex = goalOpen ? static_cast<int>(grid.Index(goal)) : -1;

  constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  Search search;
  while (!open.empty()) {
    const Open top = open.top();
    open.pop();
    // Entries are not updated in the queue when a cheaper way turns up; a second one is pushed
    // instead. The outdated one is recognised here by its higher cost.
    if (top.cost > cost[top.index]) continue;
    // The goal counts when it is taken out, not when it is first seen, since a cheaper way to it
    // may still turn up in between.
    if (top.index == goalIndex) {
      search.reached = true;
      break;
    }
    const NavCell cell{top.index % columns, top.index / columns};
    for (const auto& step : kSteps) {
      const NavCell next{cell.column + step[0], cell.row + step[1]};
      // Neighbours may lie outside the grid, so this test has to come before an index is made of
      // them.
      if (!grid.IsWalkable(next)) continue;
      const bool diagonal = step[0] != 0 && step[1] != 0;
      if (diagonal && (!grid.IsWalkable({cell.column + step[0], cell.row}) ||
                       !grid.IsWalkable({cell.column, cell.row + step[1]}))) {
        continue;
      }
      const int index = static_cast<int>(grid.Index(next));
      const float through = top.cost + (diagonal ? kDiagonal : 1.0f);
      if (through >= cost[index]) continue;
      cost[index] = through;
      cameFrom[index] = top.index;
      open.push({through + estimate(next), through, index});
    }
  }

  // Out of reach: the reached cell nearest the goal, and of those the nearest to the start.
  int best = search.reached ? goalIndex : first;
  if (!search.reached) {
    float bestNearness = std::numeric_limits<float>::infinity();
    for (int index = 0; index < static_cast<int>(count); ++index) {
      // A finite cost marks the cells that the search has reached.
      if (!std::isfinite(cost[index])) continue;
      // Index 23 in a grid of 10 columns is column 3, row 2, with its middle at (3.5, 2.5) in cell
      // units, the same units as the goal point.
      const Vector2 middle{static_cast<float>(index % columns) + 0.5f,
                           static_cast<float>(index / columns) + 0.5f};
      const float near = (middle - goalPoint).SqrMagnitude();
      if (near < bestNearness || (near == bestNearness && cost[index] < cost[best])) {
        best = index;
        bestNearness = near;
      }
    }
  }
  // Follows the links back to the start cell, whose link is still -1, and then turns the list
  // round.
  for (int at = best; at >= 0; at = cameFrom[at]) search.cells.push_back(at);
  std::ranges::reverse(search.cells);
  return search;
}

}  // namespace

float NavMeshPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
  return length;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int /*areaMask*/, NavMeshPath& path) {
  // Cleared before anything can fail, so a start off the grids leaves no corners and the status
  // PathInvalid.
  path.ClearCorners();
  const NavGrid* grid = GridUnder(source);
  if (!grid) return false;
  const float height = grid->Origin().y;
  const NavCell goal = grid->CellAt(target);
  const Search search = FindCells(*grid, grid->CellAt(source), goal, InCells(*grid, target));

  // Through the cells' middles, from the start point to the goal point (or the last cell's middle).
  std::vector<Vector3> points{{source.x, height, source.z}};
  for (size_t i = 1; i < search.cells.size(); ++i) {
    points.push_back(grid->CenterOf({search.cells[i] % grid->Columns(), search.cells[i] / grid->Columns()}));
  }
  if (search.reached) {
    // The exact target takes the place of its cell's middle. When start and goal share a cell, the
    // only point is the start itself, which has to stay.
    if (search.cells.size() > 1) points.pop_back();
    points.push_back({target.x, height, target.z});
  }

  PullTight(*grid, TurningPoints(points), path.corners);
  path.status = search.reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

bool NavMesh::IsWalkable(Vector3 point) { return GridUnder(point) != nullptr; }

bool NavMesh::IsClearLine(Vector3 from, Vector3 to) {
  // Only the grid under the first point is looked at, and without one the line counts as blocked.
  const NavGrid* grid = GridUnder(from);
  return grid && IsClear(*grid, InCells(*grid, from), InCells(*grid, to));
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int /*areaMask*/) {
  hit = {};
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<NavGridSurface>& surface : NavGridSurface::Active()) {
    if (!surface || !surface->grid) continue;
    const NavGrid& grid = *surface->grid;
    const float size = grid.CellSize();
    for (int row = 0; row < grid.Rows(); ++row) {
      for (int column = 0; column < grid.Columns(); ++column) {
        if (!grid.IsWalkable({column, row})) continue;
        const Vector3 corner =
            grid.Origin() + Vector3(static_cast<float>(column), 0, static_cast<float>(row)) * size;
        // Clamping to the cell's square gives its nearest point: for a cell from (2, 3) to (3, 4)
        // in x and z, a source at (5, 3.4) gives (3, 3.4). The distance to it includes the height
        // difference.
        const Vector3 point{std::clamp(source.x, corner.x, corner.x + size), grid.Origin().y,
                            std::clamp(source.z, corner.z, corner.z + size)};
        const float distance = Vector3::Distance(source, point);
        if (distance < bestDistance) {
          bestDistance = distance;
          hit.position = point;
        }
      }
    }
  }
  if (bestDistance > maxDistance) return false;
  hit.distance = bestDistance;
  hit.normal = Vector3::Up();
  hit.mask = 1;
  hit.hit = true;
  return true;
}

bool NavMesh::FindClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask) {
  NavMeshHit onMesh;
  if (!SamplePosition(source, onMesh, Mathf::kInfinity, areaMask)) {
    hit = {};
    return false;
  }
  const NavGrid* grid = GridUnder(onMesh.position);
  if (!grid) {
    // On a cell's far side: the nearest walkable point is on its boundary already.
    hit = onMesh;
    return true;
  }
  // From here on distances are compared on the ground, from the point on the mesh rather than from
  // the source.
  const Vector2 from = Flat(onMesh.position);
  const float size = grid->CellSize();
  float bestDistance = std::numeric_limits<float>::infinity();
  constexpr int kSides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int row = 0; row < grid->Rows(); ++row) {
    for (int column = 0; column < grid->Columns(); ++column) {
      if (!grid->IsWalkable({column, row})) continue;
      const Vector2 middle = Flat(grid->CenterOf({column, row}));
      for (const auto& side : kSides) {
        // Only a side with no walkable cell behind it is an edge.
        if (grid->IsWalkable({column + side[0], row + side[1]})) continue;
        const Vector2 outward{static_cast<float>(side[0]), static_cast<float>(side[1])};
        // Swapping the components gives the direction of the side. Its sign does not matter, as
        // the clamp below is symmetric.
        const Vector2 along{outward.y, outward.x};
        const Vector2 edgeMiddle = middle + outward * (size / 2);
        // For the right side of a cell of size 1 with its middle at (2.5, 3.5), the side's middle
        // is (3, 3.5). A point at (2.2, 3.9) then has offset 0.4 and lands on (3, 3.9), 0.8 away.
        const float offset = std::clamp(Vector2::Dot(from - edgeMiddle, along), -size / 2, size / 2);
        const Vector2 point = edgeMiddle + along * offset;
        const float distance = Vector2::Distance(from, point);
        if (distance < bestDistance) {
          bestDistance = distance;
          hit.position = {point.x, grid->Origin().y, point.y};
          hit.normal = Vector3(-outward.x, 0, -outward.y);
        }
      }
    }
  }
  hit.hit = std::isfinite(bestDistance);
  // The reported distance is measured from the caller's point, height included, unlike the one
  // used for choosing.
  hit.distance = hit.hit ? Vector3::Distance(source, hit.position) : 0;
  hit.mask = hit.hit ? 1 : 0;
  return hit.hit;
}

}  // namespace engine
