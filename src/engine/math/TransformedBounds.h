#pragma once

#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"

namespace engine {

/// The axis-aligned box around a box that a matrix has moved, turned and scaled.
inline Bounds TransformedBounds(const Bounds& box, const Matrix4x4& matrix) {
  Vector3 extents;
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 reach = matrix.columns[axis].Xyz() * box.extents[axis];
    extents += Vector3::Max(reach, -reach);
  }
  return {matrix.MultiplyPoint(box.center), extents * 2};
}

}  // namespace engine
