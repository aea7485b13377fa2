#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

/// A transformation of column vectors; the identity by default.
struct Matrix4x4 {
  Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static constexpr Matrix4x4 Identity() { return {}; }
  /// Scales, then rotates, then translates.
  static Matrix4x4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 offset) { return Trs(offset, {}, Vector3::One()); }
  static Matrix4x4 Rotate(Quaternion rotation) { return Trs({}, rotation, Vector3::One()); }
  static Matrix4x4 Scale(Vector3 scale) { return Trs({}, {}, scale); }

  /// Projections look along +z and map what they see to [-1, 1] on each axis.
  static Matrix4x4 Perspective(float verticalDegrees, float aspect, float near, float far);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);

  /// All zeros when there is none, as for a scale of zero.
  Matrix4x4 Inverse() const;
  Vector3 GetPosition() const { return columns[3].Xyz(); }

  /// For affine matrices; a projection goes through `operator*` and divides by w.
  Vector3 MultiplyPoint(Vector3 point) const;
  /// Leaves the translation out.
  Vector3 MultiplyVector(Vector3 vector) const;

  Vector4 operator*(Vector4 vector) const;
  /// The transformation that applies `first`, then this one.
  Matrix4x4 operator*(const Matrix4x4& first) const;
  bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine
