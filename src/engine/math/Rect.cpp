/*
 * Tests rectangles, planes and boxes for contact and combines their extents. Rectangles leave out
 * their upper edges, while boxes count touching faces as contact.
 */
#include "engine/math/Rect.h"

#include <cmath>

namespace engine {

bool Rect::Contains(Vector2 point) const {
  return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
  return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
}

Rect Rect::Intersection(const Rect& other) const {
  const Vector2 min = Vector2::Max(Min(), other.Min());
  // The outer Max stops the high corner from falling below the low one: spans 0 to 2 and 5 to 6
  // give 5 to 5, so a width of 0 and not -3.
  return MinMax(min, Vector2::Max(min, Vector2::Min(Max(), other.Max())));
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float distance = Vector3::Dot(point - ray.origin, normal) / Vector3::Dot(ray.direction, normal);
  // A parallel ray divides by zero, and the infinity or NaN is turned away here. The normal's
  // length cancels out, so it need not be 1.
  if (!std::isfinite(distance) || distance < 0) return std::nullopt;
  return distance;
}

void Bounds::Encapsulate(Vector3 point) {
  *this = MinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = MinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

// A point counts as a box of size zero.
bool Bounds::Contains(Vector3 point) const { return Intersects({point, Vector3::Zero()}); }

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 gap = other.center - center;
  const Vector3 reach = extents + other.extents;
  return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
}

}  // namespace engine
