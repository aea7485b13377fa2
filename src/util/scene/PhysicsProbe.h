#pragma once

#include "util/Util.h"

/// Questions about the 3D physics scene, answered with rays through the colliders of a layer mask.
namespace util::PhysicsProbe {

/// Where a ray from `origin` towards `target` first hits; `target` when nothing is in between.
Vector3 FirstHitOrTarget(Vector3 origin, Vector3 target, int layerMask);
/// The highest hit of a ray dropped from a height of 1000; the position's own y without one.
float GroundHeight(Vector3 position, int layerMask);
Vector3 SnapToGround(Vector3 position, int layerMask);
/// The normal of the highest solid ground a unit above or below the position; up without one.
Vector3 GroundNormal(Vector3 position, int layerMask);
/// 0 on flat ground, 1 on a wall.
float SlopeFactor(Vector3 position, int layerMask);
/// The normal where the line from `origin` to `target` meets a surface. When the two are one point, the
/// nearest surface within `distance` along the reference's six axis directions. Zero when nothing is met.
Vector3 SurfaceNormal(Vector3 origin, Vector3 target, const Transform& reference, float distance,
                      int layerMask);

}  // namespace util::PhysicsProbe
