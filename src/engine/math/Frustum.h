#pragma once

#include <array>
#include <span>

#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"

namespace engine {

/// The points x with normal · x + distance = 0; the normal, of length 1, points into the side it keeps.
struct ClipPlane {
  Vector3 normal;
  float distance = 0;

  /// Above 0 on the kept side.
  float SignedDistance(Vector3 point) const;
};

/// The six planes that bound what a camera sees, from its projection times its world-to-camera matrix: left,
/// right, bottom, top, near and far, each facing inwards.
std::array<ClipPlane, 6> ExtractFrustumPlanes(const Matrix4x4& worldToClip);

/// False only when the box lies wholly on the outer side of one of the planes. A box that crosses the
/// corner outside two planes can pass, as with any test of planes one at a time.
bool TestPlanesBox(std::span<const ClipPlane> planes, const Bounds& box);

}  // namespace engine
