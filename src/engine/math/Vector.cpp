/*
 * Holds the longer vector operations. The 2D forms convert to Vector3 with z at 0, run the 3D
 * method and drop z again, so a change to a 3D method changes its 2D twin. Smoothing leaves its
 * arithmetic to Spring, and turning one vector towards another goes through Quaternion.
 */
#include "engine/math/Vector.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>

#include "base/Errors.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Spring.h"

namespace engine {
namespace {

// The list holds pointers to the vector's own members, so the returned reference stays good after
// the list is gone. Its length sets the range: axis 2 throws for a Vector2 and gives z for a
// Vector3.
float& Pick(int axis, std::initializer_list<float*> components) {
  if (axis < 0 || axis >= std::ssize(components))
    throw base::RangeError(fmt::format("No vector axis {}", axis));
  return *components.begin()[axis];
}

}  // namespace

float& Vector2::operator[](int axis) { return Pick(axis, {&x, &y}); }
float& Vector3::operator[](int axis) { return Pick(axis, {&x, &y, &z}); }
float& Vector4::operator[](int axis) { return Pick(axis, {&x, &y, &z, &w}); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
  return Vector3::MoveTowards(current, target, maxDistance);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  return Vector3::ClampMagnitude(vector, maxLength);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // The 3D method needs a Vector3 to write to, so the velocity goes through a copy and must be
  // stored back afterwards.
  Vector3 spatialVelocity = velocity;
  const Vector2 next = Vector3::SmoothDamp(current, target, spatialVelocity, smoothTime, maxSpeed, deltaTime);
  velocity = spatialVelocity;
  return next;
}

float Vector2::Angle(Vector2 from, Vector2 to) { return Vector3::Angle(from, to); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Vector3::SignedAngle(from, to, Vector3::Forward());
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  const float distance = Distance(current, target);
  // The test for zero guards the division below when maxDistance is negative. A negative
  // maxDistance otherwise moves away from the target.
  if (distance == 0 || distance <= maxDistance) return target;
  return current + (target - current) / distance * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  return vector.SqrMagnitude() > maxLength * maxLength ? vector / vector.Magnitude() * maxLength : vector;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  const Spring spring(smoothTime, deltaTime);
  // Limiting the offset limits the speed. The spring then heads for current - offset, a nearer
  // goal on the same line, which is the target itself when nothing was cut off.
  const Vector3 offset = ClampMagnitude(current - target, spring.Reach(maxSpeed));
  const Vector3 next = current - offset + spring.Step(offset, velocity);
  // A positive product means that the step went past the target. It then stops there with no
  // velocity, so that it does not swing back.
  if (Dot(target - current, next - target) <= 0) return next;
  velocity = Zero();
  return target;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine slightly beyond 1, where acos gives NaN, hence the clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / lengths, -1.f, 1.f)) * Mathf::kRad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
  const float sqrLength = onto.SqrMagnitude();
  // Dividing by the squared length makes the length of `onto` irrelevant: (3, 4, 0) onto (0, 2, 0)
  // is (0, 2, 0) * 8 / 4 = (0, 4, 0).
  return sqrLength > 0 ? onto * Dot(vector, onto) / sqrLength : Zero();
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthDelta) {
  // A zero vector has no direction to turn from or to, so only the length limit applies.
  if (current == Zero() || target == Zero()) return MoveTowards(current, target, maxLengthDelta);
  const Quaternion turn = Quaternion::RotateTowards(
      Quaternion::Identity(), Quaternion::FromToRotation(current, target), maxRadians * Mathf::kRad2Deg);
  // Direction and length change separately: the unit vector is turned, then scaled to the new
  // length.
  return turn * current.Normalized() *
         Mathf::MoveTowards(current.Magnitude(), target.Magnitude(), maxLengthDelta);
}

std::string ToString(Vector2 vector) { return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y); }

std::string ToString(Vector3 vector) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

std::string ToString(Vector4 vector) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z, vector.w);
}

size_t HashFloats(std::initializer_list<float> values) {
  uint64_t hash = 0;
  for (const float value : values) {
    // Whole numbers differ only in their top bits, and hash tables look at the bottom ones.
    hash = (hash ^ std::bit_cast<uint32_t>(value + 0.f)) * 0x9E3779B97F4A7C15;
    // Multiplying carries differences only towards higher bits, so the top half is folded back
    // onto the bottom.
    hash ^= hash >> 32;
  }
  return hash;
}

}  // namespace engine
