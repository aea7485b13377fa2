#pragma once

#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

/// A rotation. Angles are in degrees, clockwise when one looks along the axis towards the origin.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static constexpr Quaternion Identity() { return {}; }
  /// Turns about z, then about x, then about y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
  static Quaternion AngleAxis(float angle, Vector3 axis);
  /// Points z along `forward`, with y as near to `up` as can be. No turn for a zero `forward`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static constexpr Quaternion Inverse(Quaternion rotation) {
    return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
  }

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Angle(Quaternion a, Quaternion b);

  /// These all go the short way round.
  static Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  static Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
  static Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);

  /// Each in [0, 360).
  Vector3 EulerAngles() const;
  Quaternion Normalized() const;

  /// The rotation that applies `first`, then this one.
  Quaternion operator*(Quaternion first) const;
  Quaternion& operator*=(Quaternion first) { return *this = *this * first; }
  Vector3 operator*(Vector3 point) const;
  /// Approximate.
  constexpr bool operator==(const Quaternion& other) const { return Dot(*this, other) > 0.999999f; }
};

void Describe(base::TypeBuilder<Quaternion>& type);

}  // namespace engine
