/*
 * Bends a smooth curve through a list of points, and measures it, draws it or places objects on
 * it. BuildControlPoints adds one point at each end, and CurvePoint then evaluates the curve for a
 * fraction of the way, so raw path points must pass through the first before the second. Overloads
 * that take transforms read their positions and go on as with plain points. The tween engine's
 * move along a path builds the control points once and then evaluates them at each step.
 */
#include "tween/Paths.h"

#include <cmath>

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tween/TweenDefaults.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTexts.h"

namespace tween {

using engine::Vector3;
using Transforms = std::span<const base::Ref<engine::Transform>>;

namespace {

// Two points closer than this are one.
constexpr float kSamePointSquared = 9.9999994e-11f;
// Chords per path point, for measuring and drawing.
constexpr int kChordsPerPoint = 20;

// The limit is squared, so it stands for a distance of about 0.00001 units and saves a square
// root.
bool Same(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < kSamePointSquared; }

// Gizmo draws the lines; Alt logs an error for each line instead.
enum class DrawMode { Gizmo, Alt };

void DrawPolylineWithMode(std::span<const Vector3> points, engine::Color color, DrawMode mode) {
  if (points.empty()) return;
  engine::Gizmos::SetColor(color);
  // Adding to k instead of subtracting from the unsigned size avoids a wrap below zero. A single
  // point draws nothing.
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    if (mode == DrawMode::Gizmo) {
      engine::Gizmos::DrawLine(points[k], points[k + 1]);
    } else {
      base::Log::Error("A path's line can only be drawn among the gizmos");
    }
  }
}

// An empty list draws nothing, but a single point throws, since BuildControlPoints needs two.
// Three points give 60 chords.
void DrawCurveWithMode(std::span<const Vector3> points, engine::Color color, DrawMode mode) {
  if (points.empty()) return;
  const auto control = Paths::BuildControlPoints(points);
  Vector3 previous = Paths::CurvePoint(control, 0);
  engine::Gizmos::SetColor(color);
  const int steps = static_cast<int>(points.size()) * kChordsPerPoint;
  for (int k = 1; k <= steps; ++k) {
    // The last k equals steps, so the final chord ends exactly at 1, the last path point.
    const Vector3 current = Paths::CurvePoint(control, static_cast<float>(k) / steps);
    if (mode == DrawMode::Gizmo) {
      engine::Gizmos::DrawLine(current, previous);
    } else {
      base::Log::Error("A path's curve can only be drawn among the gizmos");
    }
    previous = current;
  }
}

engine::Color DrawColor() { return TweenDefaults::Defaults().drawColor; }

}  // namespace

// The points held here are control points, already widened at both ends, not the path's own
// points.
Vector3 PathSpline::PointAt(float t) const { return Paths::CurvePoint(points, t); }

namespace Paths {

// The curve needs a neighbour on each side of every section, so each end is mirrored outward:
// values 0, 2, 5 become -2, 0, 2, 5, 8.
std::vector<Vector3> BuildControlPoints(std::span<const Vector3> points) {
  if (points.size() < 2) throw base::RangeError("A path needs at least two points");
  std::vector<Vector3> control(points.size() + 2);
  std::copy(points.begin(), points.end(), control.begin() + 1);
  const size_t last = control.size() - 1;
  control[0] = control[1] + (control[1] - control[2]);
  control[last] = control[last - 1] + (control[last - 1] - control[last - 2]);
  // A path that returns to its start takes its outer neighbours from across the seam, so the curve
  // passes through without a kink: A, B, C, A becomes C, A, B, C, A, B.
  if (Same(control[1], control[last - 1])) {
    control[0] = control[last - 2];
    control[last] = control[2];
  }
  return control;
}

// A Catmull-Rom curve: each section runs from its second control point to its third, and the outer
// two shape the bend.
Vector3 CurvePoint(std::span<const Vector3> c, float t) {
  if (c.size() < 4) throw base::RangeError("A curve needs at least four control points");
  // Written as a negation so that NaN is refused along with negative values.
  if (!(t >= 0)) throw base::RangeError(fmt::format("A curve has no point at {}", t));
  const int sections = static_cast<int>(c.size()) - 3;
  // Five control points make two sections, so t = 0.75 gives 1.5: section 1, halfway along. At t =
  // 1 the product is 2, and the cap keeps section 1 with u = 1, its end point. A larger t runs on
  // beyond that end.
  const int i = std::min(static_cast<int>(std::floor(t * sections)), sections - 1);
  const float u = t * sections - i;
  const Vector3 a = c[i], b = c[i + 1], d3 = c[i + 2], d4 = c[i + 3];
  return 0.5f * ((-a + 3.0f * b - 3.0f * d3 + d4) * (u * u * u) +
                 (2.0f * a - 5.0f * b + 4.0f * d3 - d4) * (u * u) + (-a + d3) * u + 2.0f * b);
}

// Takes world positions as they are at the call; transforms that move later do not alter the
// result.
std::vector<Vector3> PositionsOf(Transforms transforms) {
  std::vector<Vector3> points;
  points.reserve(transforms.size());
  for (const auto& transform : transforms) points.push_back(transform->Position());
  return points;
}

// The percent is a fraction from 0 to 1, shared equally among the sections whatever their length,
// so 0.5 need not be half the distance. The control points are rebuilt for each call.
Vector3 PathPointAt(std::span<const Vector3> points, float percent) {
  return CurvePoint(BuildControlPoints(points), percent);
}

Vector3 PathPointAt(Transforms points, float percent) { return PathPointAt(PositionsOf(points), percent); }

// Sets the world position only; the rotation stays as it is.
void PlaceOnPath(engine::Transform& target, std::span<const Vector3> points, float percent) {
  target.SetPosition(PathPointAt(points, percent));
}

void PlaceOnPath(engine::Transform& target, Transforms points, float percent) {
  target.SetPosition(PathPointAt(points, percent));
}

void PlaceOnPath(engine::GameObject& target, std::span<const Vector3> points, float percent) {
  PlaceOnPath(target.GetTransform(), points, percent);
}

void PlaceOnPath(engine::GameObject& target, Transforms points, float percent) {
  PlaceOnPath(target.GetTransform(), points, percent);
}

// Adds up straight chords, so a bent path comes out slightly short. Two points 10 apart give a
// straight curve cut into 40 chords, and a length of 10.
float MeasurePath(std::span<const Vector3> points) {
  const auto control = BuildControlPoints(points);
  Vector3 previous = CurvePoint(control, 0);
  const int steps = static_cast<int>(points.size()) * kChordsPerPoint;
  float length = 0;
  for (int k = 1; k <= steps; ++k) {
    const Vector3 current = CurvePoint(control, static_cast<float>(k) / steps);
    length += Vector3::Distance(previous, current);
    previous = current;
  }
  return length;
}

float MeasurePath(Transforms points) { return MeasurePath(PositionsOf(points)); }

// Without a colour, the default is read from the settings on each call, so a change there shows in
// the next drawing.
void DrawPolyline(std::span<const Vector3> points) { DrawPolyline(points, DrawColor()); }
void DrawPolyline(std::span<const Vector3> points, engine::Color color) {
  DrawPolylineWithMode(points, color, DrawMode::Gizmo);
}
void DrawPolyline(Transforms points) { DrawPolyline(points, DrawColor()); }
void DrawPolyline(Transforms points, engine::Color color) {
  if (!points.empty()) DrawPolyline(PositionsOf(points), color);
}
void DrawCurve(std::span<const Vector3> points) { DrawCurve(points, DrawColor()); }
void DrawCurve(std::span<const Vector3> points, engine::Color color) {
  DrawCurveWithMode(points, color, DrawMode::Gizmo);
}
void DrawCurve(Transforms points) { DrawCurve(points, DrawColor()); }
void DrawCurve(Transforms points, engine::Color color) {
  if (!points.empty()) DrawCurve(PositionsOf(points), color);
}
// The Gizmo names forward to the plain drawing calls and give the same result.
void DrawPolylineGizmo(std::span<const Vector3> points) { DrawPolyline(points); }
void DrawPolylineGizmo(std::span<const Vector3> points, engine::Color color) { DrawPolyline(points, color); }
void DrawPolylineGizmo(Transforms points) { DrawPolyline(points); }
void DrawPolylineGizmo(Transforms points, engine::Color color) { DrawPolyline(points, color); }
void DrawCurveGizmo(std::span<const Vector3> points) { DrawCurve(points); }
void DrawCurveGizmo(std::span<const Vector3> points, engine::Color color) { DrawCurve(points, color); }
void DrawCurveGizmo(Transforms points) { DrawCurve(points); }
void DrawCurveGizmo(Transforms points, engine::Color color) { DrawCurve(points, color); }
void DrawPolylineAlt(std::span<const Vector3> points) { DrawPolylineAlt(points, DrawColor()); }
void DrawPolylineAlt(std::span<const Vector3> points, engine::Color color) {
  DrawPolylineWithMode(points, color, DrawMode::Alt);
}
void DrawPolylineAlt(Transforms points) { DrawPolylineAlt(points, DrawColor()); }
void DrawPolylineAlt(Transforms points, engine::Color color) {
  if (!points.empty()) DrawPolylineAlt(PositionsOf(points), color);
}
// Follows the same steps as DrawCurve, so a single point throws here too, before anything is
// logged.
void DrawCurveAlt(std::span<const Vector3> points) { DrawCurveAlt(points, DrawColor()); }
void DrawCurveAlt(std::span<const Vector3> points, engine::Color color) {
  DrawCurveWithMode(points, color, DrawMode::Alt);
}
void DrawCurveAlt(Transforms points) { DrawCurveAlt(points, DrawColor()); }
void DrawCurveAlt(Transforms points, engine::Color color) {
  if (!points.empty()) DrawCurveAlt(PositionsOf(points), color);
}

}  // namespace Paths

using namespace TweenTexts;

void TweenEngine::PrepareMoveOnPath() {
  const base::Value& given = arguments->Get(TextPath);
  std::vector<Vector3> points =
      given.Is<std::vector<Vector3>>()
          ? given.As<std::vector<Vector3>>()
          : Paths::PositionsOf(given.As<std::vector<base::Ref<engine::Transform>>>());
  // Counted before the object's own place is added, so a single point is refused even where
  // joining would make two.
  if (points.size() < 2) return Refuse("a path needs at least two points");
  const Vector3 here = cachedTransform->Position();
  // Joining is on unless the caller turns it off. An object already at the first point gets no
  // extra point, which would only add a section of no length.
  const bool join = !Same(here, points.front()) && arguments->GetOr<bool>(TextJoinFromCurrent, true);
  if (join) points.insert(points.begin(), here);
  // Built after the join, so that the added point shapes the curve, and kept for ApplyMoveOnPath
  // to evaluate at each step.
  path = std::make_shared<PathSpline>(Paths::BuildControlPoints(points));
  // The path that the move follows, not its steering ends, sets the time that a speed gives it.
  UseSpeed(Paths::MeasurePath(points));
}

void TweenEngine::ApplyMoveOnPath() {
  engine::Transform& transform = *cachedTransform;
  // Read before the move, because HandOverPosition needs the place the object came from.
  const Vector3 before = transform.Position();
  // At the very end the move lands on the last point, also for curves that stop just short of 1.
  const auto along = [&](float p) { return p == 1 ? 1.0f : std::clamp(easeFunction(0, 1, p), 0.0f, 1.0f); };
  const Vector3 point = path->PointAt(along(progress));
  useLocal ? transform.SetLocalPosition(point) : transform.SetPosition(point);
  if (arguments->GetOr<bool>(TextOrientToPath, false)) {
    // With progress 0.9 and a look-ahead of 0.05 the object looks at the point for 0.95; near the
    // end the sum is capped at 1. The same ease shapes both points, so the gap between them
    // follows the pace of the move.
    const float ahead = arguments->GetOr<float>(TextLookAhead, TweenDefaults::Defaults().lookAhead);
    arguments->Set(TextLookTarget, path->PointAt(along(std::min(progress + ahead, 1.0f))));
  }
  HandOverPosition(before);
}

}  // namespace tween
