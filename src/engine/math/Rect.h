#pragma once

#include <optional>

#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
  static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return PointAt({0.5f, 0.5f}); }
  /// (0, 0) is the lowest corner and (1, 1) the highest.
  constexpr Vector2 PointAt(Vector2 fraction) const {
    return {x + width * fraction.x, y + height * fraction.y};
  }
  constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

  /// The upper edges are outside.
  bool Contains(Vector2 point) const;
  bool Overlaps(const Rect& other) const;
  /// Empty when they do not overlap.
  Rect Intersection(const Rect& other) const;

  constexpr bool operator==(const Rect&) const = default;
};

/// A half-line with a direction of length 1.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vector3 normal;
  Vector3 point;

  /// How far along the ray the plane is; nothing when it lies behind or parallel.
  std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
  Vector3 center;
  /// Half the size.
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
  static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

  constexpr Vector3 Size() const { return extents * 2; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }

  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  /// Grows the size by `amount` on each axis.
  void Expand(float amount) { extents += Vector3::One() * (amount / 2); }

  /// The faces are inside.
  bool Contains(Vector3 point) const;
  bool Intersects(const Bounds& other) const;
  Vector3 ClosestPoint(Vector3 point) const { return Vector3::Max(Min(), Vector3::Min(Max(), point)); }

  constexpr bool operator==(const Bounds&) const = default;
};

void Describe(base::TypeBuilder<Rect>& type);
void Describe(base::TypeBuilder<Bounds>& type);

}  // namespace engine
