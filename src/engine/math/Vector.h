/*
 * Defines value types of two, three and four floats whose operators return new values. Lengths,
 * normalising and equality rest on Dot. Vector2 and Vector3 convert to each other without a cast,
 * which lets the longer 2D methods borrow the 3D ones, while Vector4 has to be asked for by name.
 * Equality comes in two kinds: the loose operator for general code, and ExactlyEquals, which the
 * specialisations at the end pair with HashFloats so that vectors can be keys.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

#include "base/Ref.h"
#include "engine/math/Mathf.h"

// `==` on vectors is approximate. As the key of a map or set a vector compares exactly, with -0 equal to 0.

namespace engine {

// The length at or below which Normalized gives zero rather than blow up rounding noise into a
// direction.
inline constexpr float kVectorEpsilon = 1e-5f;
// About the square of kVectorEpsilon, so that equality can compare squared lengths and skip the
// root.
inline constexpr float kSqrVectorEpsilon = 9.9999994e-11f;

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }
  static constexpr Vector2 Left() { return {-1, 0}; }
  static constexpr Vector2 Right() { return {1, 0}; }

  /// The component on an axis, counted from 0. Throws for an axis that the vector lacks.
  float& operator[](int axis);
  // Calls the checked overload on a copy, since that one is not const. The float is read before
  // the copy goes away.
  float operator[](int axis) const { return Vector2(*this).operator[](axis); }

  // Enough for comparing lengths, as it saves the square root; compare it with a squared limit, as
  // ClampMagnitude does.
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vector2 Normalized() const { return Magnitude() > kVectorEpsilon ? *this / Magnitude() : Zero(); }
  // Treats -0 and 0 as equal, which is why HashFloats has to hash them alike. A vector with a NaN
  // component does not equal even itself.
  constexpr bool ExactlyEquals(Vector2 other) const { return x == other.x && y == other.y; }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Works on each axis alone, so the result may be neither argument: Min of (1, 5) and (3, 2) is
  // (1, 2). Rect::Intersection builds its corners this way.
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // Stays between the two ends whatever `t` is; LerpUnclamped carries on past them, so from 2 to 6
  // a `t` of 1.5 gives 8.
  static Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  // Rounding may leave the result slightly off `to` when `t` is 1, so do not test for arrival with
  // ExactlyEquals.
  static Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
  /// See `Mathf::SmoothDamp`.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  /// In degrees, from 0 to 180.
  static float Angle(Vector2 from, Vector2 to);
  /// In degrees, counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to);

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  // A zero divisor is not caught and gives infinite or NaN components, so Normalized, Project and
  // MoveTowards test the length before they divide.
  constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
  // The compound operators are built on the plain ones, so a change to the arithmetic belongs
  // there.
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
  // Looks at the length of the difference: vectors 0.000009 apart are equal, those 0.00002 apart
  // are not. It does not carry over: 0, 0.000009 and 0.000018 along one axis match as neighbours
  // but not end to end, so it cannot serve hashing. From 128 up, neighbouring floats are more than
  // 0.00001 apart, and the test is in effect exact. `!=` follows from this operator and is just as
  // loose.
  constexpr bool operator==(const Vector2& other) const {
    return (*this - other).SqrMagnitude() < kSqrVectorEpsilon;
  }
};

/// Converts to and from `Vector2` freely. In mixed arithmetic the left operand decides the type.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  // Implicit on purpose of use: the 2D methods pass their arguments straight to the 3D ones, with
  // z at 0.
  constexpr Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
  // Drops z without a word, so a Vector3 given to a Vector2 parameter compiles and loses its
  // depth.
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  // The axis that Vector2::SignedAngle measures around, so its sign depends on z pointing this
  // way.
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }

  /// The component on an axis, counted from 0. Throws for an axis that the vector lacks.
  float& operator[](int axis);
  float operator[](int axis) const { return Vector3(*this).operator[](axis); }

  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vector3 Normalized() const { return Magnitude() > kVectorEpsilon ? *this / Magnitude() : Zero(); }
  // Unlike `==`, tells apart any two different values, however close, except -0 and 0.
  constexpr bool ExactlyEquals(Vector3 other) const { return x == other.x && y == other.y && z == other.z; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // With Max, this finds the corners of the box around two others, which is how
  // Bounds::Encapsulate grows.
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
  }
  // Max(v, -v) gives the absolute value on each axis, as TransformedBounds uses it.
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  static Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
  static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
  /// See `Mathf::SmoothDamp`.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  /// In degrees, from 0 to 180.
  static float Angle(Vector3 from, Vector3 to);
  /// Negative when the turn is against `axis`.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // Order matters: Cross(Right(), Up()) is Forward(), and swapping the two gives Back(). Parallel
  // vectors give zero, and SignedAngle takes its sign from this result.
  static Vector3 Cross(Vector3 a, Vector3 b);
  // The part of `vector` that lies along `onto`, which may have any length. Zero when `onto` is
  // zero.
  static Vector3 Project(Vector3 vector, Vector3 onto);
  // Removes the part along `normal`, which need not have length 1: (3, 4, 0) with normal (0, 2, 0)
  // leaves (3, 0, 0). A zero normal removes nothing.
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }
  /// Turns `current` by at most `maxRadians`, and changes its length by at most `maxLengthDelta`.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthDelta);

  // The operators are members, so the left operand is never converted, while the right one may be.
  // That is what makes the left side decide the type.
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
  constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
  // Works as in Vector2, with z counted in the distance.
  constexpr bool operator==(const Vector3& other) const {
    return (*this - other).SqrMagnitude() < kSqrVectorEpsilon;
  }
};

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // Explicit, unlike the step from Vector2 to Vector3, so a Vector3 does not turn into a Vector4
  // unnoticed. Note that w is 0 unless given.
  constexpr explicit Vector4(Vector3 xyz, float w = 0) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}
  // Simply leaves w out; x, y and z are not divided by it.
  constexpr Vector3 Xyz() const { return {x, y, z}; }

  static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 One() { return {1, 1, 1, 1}; }

  /// The component on an axis, counted from 0. Throws for an axis that the vector lacks.
  float& operator[](int axis);
  float operator[](int axis) const { return Vector4(*this).operator[](axis); }

  // Counts w like any other component, and so do Magnitude, Normalized and `==`.
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vector4 Normalized() const { return Magnitude() > kVectorEpsilon ? *this / Magnitude() : Zero(); }
  constexpr bool ExactlyEquals(Vector4 other) const {
    return x == other.x && y == other.y && z == other.z && w == other.w;
  }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
  }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
  // Clamps `t` to 0 to 1, and blends w along with the rest.
  static Vector4 Lerp(Vector4 from, Vector4 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  static Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }

  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator+(Vector4 other) const {
    return {x + other.x, y + other.y, z + other.z, w + other.w};
  }
  constexpr Vector4 operator-(Vector4 other) const {
    return {x - other.x, y - other.y, z - other.z, w - other.w};
  }
  constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
  constexpr Vector4 operator/(float divisor) const {
    return {x / divisor, y / divisor, z / divisor, w / divisor};
  }
  friend constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }
  constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
  constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
  constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }
  constexpr bool operator==(const Vector4& other) const {
    return (*this - other).SqrMagnitude() < kSqrVectorEpsilon;
  }
};

/// Like "(1.00, 2.50)".
std::string ToString(Vector2 vector);
// Rounds to two decimals, so different vectors may give the same text; it does not suit keys or
// storage.
std::string ToString(Vector3 vector);
std::string ToString(Vector4 vector);

/// Hashes -0 as 0.
size_t HashFloats(std::initializer_list<float> values);

void Describe(base::TypeBuilder<Vector2>& type);
void Describe(base::TypeBuilder<Vector3>& type);
void Describe(base::TypeBuilder<Vector4>& type);

}  // namespace engine

// Hash and equality must change together: keys that ExactlyEquals accepts have to hash the same,
// or lookups miss.
template <>
struct std::hash<engine::Vector2> {
  size_t operator()(engine::Vector2 key) const { return engine::HashFloats({key.x, key.y}); }
};
// Without this, standard hash containers would compare keys with the loose `==` and could merge
// close keys or not, depending on their buckets.
template <>
struct std::equal_to<engine::Vector2> {
  bool operator()(engine::Vector2 a, engine::Vector2 b) const { return a.ExactlyEquals(b); }
};

// Takes in z as well, so keys that differ only in depth stay apart.
template <>
struct std::hash<engine::Vector3> {
  size_t operator()(engine::Vector3 key) const { return engine::HashFloats({key.x, key.y, key.z}); }
};
// Takes Vector3, not Vector2; the implicit conversion would otherwise drop z from the comparison.
template <>
struct std::equal_to<engine::Vector3> {
  bool operator()(engine::Vector3 a, engine::Vector3 b) const { return a.ExactlyEquals(b); }
};
