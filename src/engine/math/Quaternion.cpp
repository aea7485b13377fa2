/*
 * Builds, blends and applies rotations, handing most of the arithmetic to glm and converting at
 * each call. Products apply the right-hand rotation first. Inputs that define no direction, such
 * as zero vectors, are caught before they reach glm, where normalising them would give NaN.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// This glm constructor takes w first, while Quaternion stores it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Rounding noise just below zero must not read back as 359.9999.
float PositiveDegrees(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  // -90 reads as 270, but -0.00005 becomes 0.
  return degrees < -1e-4f ? degrees + 360 : std::max(0.f, degrees);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // Read from the right: roll about z comes first, then pitch about x, then yaw about y.
  return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  if (angle == 0 || axis == Vector3::Zero()) return Identity();
  return FromGlm(glm::angleAxis(angle * Mathf::kDeg2Rad, ToGlm(axis.Normalized())));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.Normalized();
  const Vector3 right = Vector3::Cross(up, forward).Normalized();
  // The cross product vanishes when forward is zero or parallel to up. The turn from +z then
  // replaces it, without regard to up, and is the identity for a zero forward.
  if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), forward);
  return FromGlm(
      glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from = from.Normalized();
  to = to.Normalized();
  if (from == Vector3::Zero() || to == Vector3::Zero()) return Identity();
  return FromGlm(glm::quat(ToGlm(from), ToGlm(to)));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const Quaternion turn = Inverse(a) * b;
  // The absolute value makes q and -q, which are the same rotation, agree and keeps the result
  // between 0 and 180. Unlike an arc cosine, atan2 stays accurate for small angles.
  return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Magnitude(), std::abs(turn.w)) * Mathf::kRad2Deg;
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float t) {
  // Flips the target's sign when the two lie on opposite sides, so that the blend takes the
  // shorter way.
  return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (Mathf::Sign(Dot(from, to)) * t)).Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
  return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
  const float angle = Angle(from, to);
  // Equal rotations return early, which avoids dividing by zero. For 90 degrees and a limit of 30,
  // t is one third.
  return angle == 0 || angle <= maxAngle ? to : SlerpUnclamped(from, to, maxAngle / angle);
}

Vector3 Quaternion::EulerAngles() const {
  // Works in doubles to keep noise down near the poles. The first index is the column, the second
  // the row.
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
  // Never negative, so pitch stays within 90 degrees of level and reads as 0 to 90 or 270 to 360.
  const double cosPitch = std::hypot(m[0][1], m[1][1]);
  const float pitch = PositiveDegrees(std::atan2(-m[2][1], cosPitch));
  // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
  if (cosPitch < 1e-5) return {pitch, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, PositiveDegrees(std::atan2(m[2][0], m[2][2])),
          PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::Normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

Quaternion Quaternion::operator*(Quaternion first) const { return FromGlm(ToGlm(*this) * ToGlm(first)); }

Vector3 Quaternion::operator*(Vector3 point) const {
  // Without a vector part there is no turn, so the point comes back exactly, free of rounding.
  if (x == 0 && y == 0 && z == 0) return point;
  const glm::vec3 turned = ToGlm(*this) * ToGlm(point);
  return {turned.x, turned.y, turned.z};
}

}  // namespace engine
