/*
 * Gives whole-number pairs and triples with arithmetic, comparison and conversion from and to the
 * engine's float vectors. The operators return new values and leave their operands alone.
 */
#pragma once

#include "base/Numbers.h"
#include "core/Game.h"

// Arithmetic is member by member; a zero divisor throws, and floats are cut toward zero.
namespace game {

struct IntVector2 {
  static constexpr IntVector2 Zero() { return {}; }
  static constexpr IntVector2 One() { return {1, 1}; }
  static IntVector2 From(Vector2 v) { return {TruncateToInt(v.x), TruncateToInt(v.y)}; }
  // A float holds whole numbers exactly up to 16777216; beyond that a round trip may change the
  // value.
  Vector2 ToVector() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  IntVector2 operator+(IntVector2 b) const { return {x + b.x, y + b.y}; }
  IntVector2 operator-(IntVector2 b) const { return {x - b.x, y - b.y}; }
  // Not a dot product: (2, 3) * (4, 5) is (8, 15).
  IntVector2 operator*(IntVector2 b) const { return {x * b.x, y * b.y}; }
  // One zero member in the divisor is enough to throw.
  IntVector2 operator/(IntVector2 b) const { return {Divide(x, b.x), Divide(y, b.y)}; }
  bool operator==(const IntVector2&) const = default;

  // The braces above fill the members in this order, so swapping them would swap the coordinates.
  int x = 0;
  int y = 0;
};

struct IntVector3 {
  static constexpr IntVector3 Zero() { return {}; }
  static constexpr IntVector3 One() { return {1, 1, 1}; }
  static IntVector3 From(Vector3 v) { return {TruncateToInt(v.x), TruncateToInt(v.y), TruncateToInt(v.z)}; }
  Vector3 ToVector() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

  IntVector3 operator+(IntVector3 b) const { return {x + b.x, y + b.y, z + b.z}; }
  IntVector3 operator-(IntVector3 b) const { return {x - b.x, y - b.y, z - b.z}; }
  IntVector3 operator*(IntVector3 b) const { return {x * b.x, y * b.y, z * b.z}; }
  IntVector3 operator/(IntVector3 b) const { return {Divide(x, b.x), Divide(y, b.y), Divide(z, b.z)}; }
  bool operator==(const IntVector3&) const = default;

  int x = 0;
  int y = 0;
  int z = 0;
};

}  // namespace game
