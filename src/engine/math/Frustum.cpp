#include "engine/math/Frustum.h"

#include <cmath>

namespace engine {
namespace {

/// Row `index` of the matrix, whose columns are stored.
Vector4 Row(const Matrix4x4& matrix, int index) {
  const auto element = [&](int column) { return matrix.columns[column][index]; };
  return {element(0), element(1), element(2), element(3)};
}

/// The plane of clip coordinates where (`sign` · x_axis + w) is 0, in world coordinates.
ClipPlane PlaneOf(Vector4 w, Vector4 axis, float sign) {
  const Vector4 sum = w + axis * sign;
  const Vector3 normal = sum.Xyz();
  const float length = normal.Magnitude();
  if (length <= 0) return {};
  return {normal / length, sum.w / length};
}

}  // namespace

float ClipPlane::SignedDistance(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

std::array<ClipPlane, 6> ExtractFrustumPlanes(const Matrix4x4& worldToClip) {
  // A point is in view when -w <= x, y, z <= w in clip coordinates; each side is one plane.
  const Vector4 x = Row(worldToClip, 0), y = Row(worldToClip, 1), z = Row(worldToClip, 2),
                w = Row(worldToClip, 3);
  return {PlaneOf(w, x, 1),  PlaneOf(w, x, -1), PlaneOf(w, y, 1),
          PlaneOf(w, y, -1), PlaneOf(w, z, 1),  PlaneOf(w, z, -1)};
}

bool TestPlanesBox(std::span<const ClipPlane> planes, const Bounds& box) {
  for (const ClipPlane& plane : planes) {
    // The corner of the box farthest along the normal.
    const float reach = std::abs(plane.normal.x) * box.extents.x + std::abs(plane.normal.y) * box.extents.y +
                        std::abs(plane.normal.z) * box.extents.z;
    if (plane.SignedDistance(box.center) + reach < 0) return false;
  }
  return true;
}

}  // namespace engine
