#pragma once

#include <span>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"

/// Rectangles on a screen or a canvas. "Top" is the side of the lowest y, as on a screen.
namespace util::RectUtil {

using engine::Rect;
using engine::Vector2;

/// The smallest rectangle around them all. With none, a rectangle from infinity to minus infinity.
inline Rect BoundsOfPoints(std::span<const Vector2> points) {
  Vector2 min(engine::Mathf::kInfinity, engine::Mathf::kInfinity);
  Vector2 max = -min;
  for (const Vector2 point : points) {
    min = Vector2::Min(min, point);
    max = Vector2::Max(max, point);
  }
  return Rect::MinMax(min, max);
}

inline Rect BoundsOfRects(std::span<const Rect> rects) {
  std::vector<Vector2> corners;
  for (const Rect& rect : rects) corners.insert(corners.end(), {rect.Min(), rect.Max()});
  return BoundsOfPoints(corners);
}

/// Strictly inside: no edge is shared.
inline bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.XMin() > outer.XMin() && inner.XMax() < outer.XMax() && inner.YMin() > outer.YMin() &&
         inner.YMax() < outer.YMax();
}

inline Rect ExpandSides(const Rect& rect, float left, float top, float right, float bottom) {
  return Rect::MinMax(rect.Min() - Vector2(left, top), rect.Max() + Vector2(right, bottom));
}
inline Rect ExpandXY(const Rect& rect, float xMargin, float yMargin) {
  return ExpandSides(rect, xMargin, yMargin, xMargin, yMargin);
}
inline Rect Expand(const Rect& rect, float margin) { return ExpandXY(rect, margin, margin); }

/// The place in `to` that matches the point's in `from`. A point outside lands on the edge.
inline Vector2 TransformPoint(Vector2 point, const Rect& from, const Rect& to) {
  return to.PointAt({engine::Mathf::InverseLerp(from.XMin(), from.XMax(), point.x),
                     engine::Mathf::InverseLerp(from.YMin(), from.YMax(), point.y)});
}
inline Rect TransformRect(const Rect& rect, const Rect& from, const Rect& to) {
  return Rect::MinMax(TransformPoint(rect.Min(), from, to), TransformPoint(rect.Max(), from, to));
}

}  // namespace util::RectUtil
