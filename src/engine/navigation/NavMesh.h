#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

/// The corners of a way across the walkable grids, from the start to the goal (or to the reachable point
/// nearest it).
struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
  /// Along the corners.
  float Length() const;
};

/// What a point query found.
struct NavMeshHit {
  Vector3 position;
  /// For an edge: along the ground, away from the blocked side, into the walkable one.
  Vector3 normal;
  float distance = 0;
  int mask = 0;
  bool hit = false;
};

/// Queries over every walkable grid of the loaded scenes. There is one area, which every mask accepts.
namespace NavMesh {

inline constexpr int kAllAreas = -1;

/// A* over the cells with their eight neighbours (never cutting a blocked corner), then pulled straight
/// wherever the line between two corners crosses walkable cells only. A start off the grids gives an
/// invalid path and false; an unreachable goal a partial path to the reachable cell nearest it.
bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
/// The walkable point nearest to `source` within `maxDistance`.
bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
/// The point of a boundary between walkable and blocked (or nothing) nearest to `source`.
bool FindClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask);
/// Whether a point lies on a walkable cell.
bool IsWalkable(Vector3 point);
/// Whether the straight line between two points crosses walkable cells only.
bool IsClearLine(Vector3 from, Vector3 to);

}  // namespace NavMesh

}  // namespace engine
