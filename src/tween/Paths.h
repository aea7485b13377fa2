#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tween {

// A curve through control points whose first and last only steer it: t = 0 is the second point, t = 1 the one
// before the last, and t above 1 carries on along the last section. It keeps its own copy of the points.
class PathSpline {
 public:
  explicit PathSpline(std::span<const engine::Vector3> controlPoints)
      : points(controlPoints.begin(), controlPoints.end()) {}

  // Throws `RangeError` for fewer than four control points or a negative t.
  engine::Vector3 PointAt(float t) const;

  const std::vector<engine::Vector3>& Points() const { return points; }

 private:
  std::vector<engine::Vector3> points;
};

// Paths through points: the curve, its length, placing objects on it and drawing it.
namespace Paths {

// The points with one more at each end, continuing the first and last steps; a closed path (its first and
// last points the same) wraps round instead, so that it has one tangent at its joint.
std::vector<engine::Vector3> BuildControlPoints(std::span<const engine::Vector3> points);
// See `PathSpline::PointAt`.
engine::Vector3 CurvePoint(std::span<const engine::Vector3> controlPoints, float t);
// The world positions of the transforms, now. Throws `NullError` for a missing one.
std::vector<engine::Vector3> PositionsOf(std::span<const base::Ref<engine::Transform>> transforms);

// The point at `percent` of the curve through the points (0 the first, 1 the last), not clamped.
engine::Vector3 PathPointAt(std::span<const engine::Vector3> points, float percent);
engine::Vector3 PathPointAt(std::span<const base::Ref<engine::Transform>> points, float percent);
void PlaceOnPath(engine::Transform& target, std::span<const engine::Vector3> points, float percent);
void PlaceOnPath(engine::Transform& target, std::span<const base::Ref<engine::Transform>> points,
                 float percent);
void PlaceOnPath(engine::GameObject& target, std::span<const engine::Vector3> points, float percent);
void PlaceOnPath(engine::GameObject& target, std::span<const base::Ref<engine::Transform>> points,
                 float percent);

// The length of the curve through the points, summed over 20 chords per point.
float MeasurePath(std::span<const engine::Vector3> points);
float MeasurePath(std::span<const base::Ref<engine::Transform>> points);

// Straight lines between the points, as gizmos, in the default drawing colour unless one is given.
void DrawPolyline(std::span<const engine::Vector3> points);
void DrawPolyline(std::span<const engine::Vector3> points, engine::Color color);
void DrawPolyline(std::span<const base::Ref<engine::Transform>> points);
void DrawPolyline(std::span<const base::Ref<engine::Transform>> points, engine::Color color);
// The curve through the points, as 20 chords per point.
void DrawCurve(std::span<const engine::Vector3> points);
void DrawCurve(std::span<const engine::Vector3> points, engine::Color color);
void DrawCurve(std::span<const base::Ref<engine::Transform>> points);
void DrawCurve(std::span<const base::Ref<engine::Transform>> points, engine::Color color);
// The same as `DrawPolyline` and `DrawCurve`, by the names that gizmo code uses.
void DrawPolylineGizmo(std::span<const engine::Vector3> points);
void DrawPolylineGizmo(std::span<const engine::Vector3> points, engine::Color color);
void DrawPolylineGizmo(std::span<const base::Ref<engine::Transform>> points);
void DrawPolylineGizmo(std::span<const base::Ref<engine::Transform>> points, engine::Color color);
void DrawCurveGizmo(std::span<const engine::Vector3> points);
void DrawCurveGizmo(std::span<const engine::Vector3> points, engine::Color color);
void DrawCurveGizmo(std::span<const base::Ref<engine::Transform>> points);
void DrawCurveGizmo(std::span<const base::Ref<engine::Transform>> points, engine::Color color);
// The same outside gizmo drawing, where nothing can be drawn: each segment or chord logs an error.
void DrawPolylineAlt(std::span<const engine::Vector3> points);
void DrawPolylineAlt(std::span<const engine::Vector3> points, engine::Color color);
void DrawPolylineAlt(std::span<const base::Ref<engine::Transform>> points);
void DrawPolylineAlt(std::span<const base::Ref<engine::Transform>> points, engine::Color color);
void DrawCurveAlt(std::span<const engine::Vector3> points);
void DrawCurveAlt(std::span<const engine::Vector3> points, engine::Color color);
void DrawCurveAlt(std::span<const base::Ref<engine::Transform>> points);
void DrawCurveAlt(std::span<const base::Ref<engine::Transform>> points, engine::Color color);

}  // namespace Paths
}  // namespace tween
