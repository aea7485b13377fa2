#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

/// Every function gives a changed copy. The templates take any vector that has the component.
namespace util::VectorUtil {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

template <class Vector>
constexpr Vector WithX(Vector v, float x) {
  v.x = x;
  return v;
}
template <class Vector>
constexpr Vector WithY(Vector v, float y) {
  v.y = y;
  return v;
}
template <class Vector>
constexpr Vector WithZ(Vector v, float z) {
  v.z = z;
  return v;
}
template <class Vector>
constexpr Vector WithW(Vector v, float w) {
  v.w = w;
  return v;
}

template <class Vector>
constexpr Vector AddX(Vector v, float delta) {
  v.x += delta;
  return v;
}
template <class Vector>
constexpr Vector AddY(Vector v, float delta) {
  v.y += delta;
  return v;
}
template <class Vector>
constexpr Vector AddZ(Vector v, float delta) {
  v.z += delta;
  return v;
}
template <class Vector>
constexpr Vector AddW(Vector v, float delta) {
  v.w += delta;
  return v;
}

template <class Vector>
constexpr Vector ScaleX(Vector v, float factor) {
  v.x *= factor;
  return v;
}
template <class Vector>
constexpr Vector ScaleY(Vector v, float factor) {
  v.y *= factor;
  return v;
}
template <class Vector>
constexpr Vector ScaleZ(Vector v, float factor) {
  v.z *= factor;
  return v;
}
template <class Vector>
constexpr Vector ScaleW(Vector v, float factor) {
  v.w *= factor;
  return v;
}

constexpr Vector3 ToVector3(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
/// On the ground plane, at a height.
constexpr Vector3 ToVector3XZ(Vector2 v, float y) { return {v.x, y, v.y}; }
constexpr Vector3 ToVector3YZ(Vector2 v, float x) { return {x, v.x, v.y}; }
constexpr Vector4 ToVector4(Vector2 v, float z, float w) { return {v.x, v.y, z, w}; }
constexpr Vector4 ToVector4(Vector3 v, float w) { return {v.x, v.y, v.z, w}; }
constexpr Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
constexpr Vector2 ToVector2XZ(Vector3 v) { return {v.x, v.z}; }
constexpr Vector2 ToVector2YZ(Vector3 v) { return {v.y, v.z}; }
constexpr Vector3 Copy(Vector3 v) { return v; }

/// Turned counter-clockwise by a right angle.
constexpr Vector2 PerpendicularLeft(Vector2 v) { return {-v.y, v.x}; }
constexpr Vector2 PerpendicularRight(Vector2 v) { return {v.y, -v.x}; }

inline Vector2 Rotate(Vector2 v, float radians) {
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

/// In radians, counter-clockwise.
inline float SignedAngle(Vector2 from, Vector2 to) {
  const float angle = std::acos(std::clamp(Vector2::Dot(from.Normalized(), to.Normalized()), -1.f, 1.f));
  return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

/// All four edges are inside.
constexpr bool InRect(Vector2 v, const engine::Rect& rect) {
  return v.x >= rect.XMin() && v.x <= rect.XMax() && v.y >= rect.YMin() && v.y <= rect.YMax();
}

/// The part of `v` along a direction; zero when that is too short to be one.
template <class Vector>
Vector Project(Vector v, Vector direction) {
  const Vector unit = direction.Normalized();
  return unit * Vector::Dot(v, unit);
}

/// The part of `v` across a direction.
template <class Vector>
Vector Reject(Vector v, Vector direction) {
  return v - Project(v, direction);
}

constexpr Vector3 Multiply(Vector3 a, Vector3 b) { return Vector3::Scale(a, b); }
constexpr Vector3 Divide(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
constexpr Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max) {
  return Vector3::Min(Vector3::Max(v, min), max);
}
constexpr float SqrDistance(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }
/// The distance itself is outside.
inline bool IsWithin(Vector3 a, Vector3 b, float distance) { return Vector3::Distance(a, b) < distance; }

inline Vector3 SmoothLerp(Vector3 a, Vector3 b, float t) {
  return Vector3::LerpUnclamped(a, b, engine::Mathf::SmoothStep(0, 1, t));
}

/// The full projective transform, divided by the resulting w.
inline Vector3 TransformPoint(Vector3 v, const engine::Matrix4x4& m) { return m.MultiplyPoint(v); }
inline Vector3 InverseTransformPoint(Vector3 v, const engine::Matrix4x4& m) {
  return m.Inverse().MultiplyPoint(v);
}
/// The upper left 3 x 3 part only.
inline Vector3 TransformDirection(Vector3 v, const engine::Matrix4x4& m) { return m.MultiplyVector(v); }
inline Vector3 InverseTransformDirection(Vector3 v, const engine::Matrix4x4& m) {
  return m.Inverse().MultiplyVector(v);
}
/// Negates the component of a unit axis; any other axis leaves the vector as it is.
constexpr Vector3 Mirror(Vector3 v, Vector3 axis) {
  if (axis == Vector3::Right()) v.x = -v.x;
  if (axis == Vector3::Up()) v.y = -v.y;
  if (axis == Vector3::Forward()) v.z = -v.z;
  return v;
}

}  // namespace util::VectorUtil
