/*
 * Turns waypoints with optional handles into a polyline that objects can be moved along at an even
 * pace. Waypoints are stored in the path object's space; `Refresh` converts each pair of
 * neighbours into a world-space segment, samples it and measures the result, and `GetPointAt` then
 * reads the samples by share of the length. Adding or removing waypoints and changing tangents
 * refresh the path themselves. After moving a waypoint or the path object, the caller has to call
 * `Refresh`, or the samples stay where they were.
 */
#include "cutscene/tracks/BezierPath.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Describe.h"

namespace cutscene {
namespace {

constexpr char kContainerName[] = "Paths";
constexpr char kPathName[] = "Path";

// Serves both as "no handle" and as "no change", so a very short handle counts as none.
bool IsZero(Vector3 vector) { return vector.SqrMagnitude() < kSqrVectorEpsilon; }

}  // namespace

void Describe(TypeBuilder<TangentMode>& type) {
  type.Enumerator("Mirrored", TangentMode::Mirrored)
      .Enumerator("Free", TangentMode::Free)
      .Enumerator("Unset", TangentMode::Unset);
}

void PathComponent::Describe(TypeBuilder<PathComponent>& type) { type.Base<Behaviour>(); }

// The four weights sum to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the curve is drawn
// towards the handles without reaching them.
Vector3 PathComponent::CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  t = Clamp01(t);
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 PathComponent::QuadraticBezier(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  t = Clamp01(t);
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vector3 PathComponent::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

float PathComponent::PolylineLength(std::span<const Vector3> points) {
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
  return total;
}

// Walks the legs, adding up their shares of the length. For points at 0, 1 and 4 on a line the
// shares are 0.25 and 0.75, so t = 0.625 falls halfway along the second leg, at 2.5.
Vector3 PathComponent::PointOnPolyline(float t, std::span<const Vector3> points) {
  if (points.empty()) return {};
  if (t <= 0) return points.front();
  if (t >= 1) return points.back();
  const float total = PolylineLength(points);
  if (total <= 0) return points.front();
  float passed = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const float share = Vector3::Distance(points[i - 1], points[i]) / total;
    // `t` is never below `passed` here, so a leg of length 0 fails this test and its share is
    // never divided by.
    if (t < passed + share) {
      return LerpUnclamped(points[i - 1], points[i], Clamp01((t - passed) / share));
    }
    passed += share;
  }
  // Rounding can leave a t just below 1 past the last bound.
  return points.back();
}

void BezierWaypoint::Describe(TypeBuilder<BezierWaypoint>& type) {
  type.Field("localPosition", &BezierWaypoint::localPosition)
      .Field("inTangent", &BezierWaypoint::inTangent)
      .Field("outTangent", &BezierWaypoint::outTangent)
      .Field("tangentMode", &BezierWaypoint::tangentMode);
}

// `path` is initialised before the body runs, which the conversion to local space relies on.
BezierWaypoint::BezierWaypoint(Ref<BezierPath> path, Vector3 worldPosition) : path(path) {
  localPosition = PathTransform().InverseTransformPoint(worldPosition);
}

// Needs a path, and so do the world-space getters and setters that go through it.
const Transform& BezierWaypoint::PathTransform() const { return path->GetTransform(); }

Vector3 BezierWaypoint::Position() const { return PathTransform().TransformPoint(localPosition); }

// The handles are offsets from the waypoint, so they move along with it.
void BezierWaypoint::SetPosition(Vector3 world) {
  localPosition = PathTransform().InverseTransformPoint(world);
}

Vector3 BezierWaypoint::InTangentPosition() const {
  return PathTransform().TransformPoint(localPosition + inTangent);
}

Vector3 BezierWaypoint::OutTangentPosition() const {
  return PathTransform().TransformPoint(localPosition + outTangent);
}

Vector3 BezierWaypoint::LocalOffsetOf(Vector3 world) const {
  return PathTransform().InverseTransformPoint(world) - localPosition;
}

// `tangent` and `other` refer to the waypoint's own two handles, in either order. When mirrored,
// an offset of (1, 0, 0) sets the other to (-1, 0, 0). A waypoint without a path can be edited
// too; it is sampled once a path that holds it refreshes.
void BezierWaypoint::SetTangent(Vector3& tangent, Vector3& other, Vector3 offset) {
  if (IsZero(offset - tangent)) return;
  tangent = offset;
  if (tangentMode == TangentMode::Unset) {
    tangentMode = TangentMode::Free;
  } else if (tangentMode == TangentMode::Mirrored) {
    other = -offset;
  }
  if (path) path->Refresh();
}

// `option` is described by its getter and setter rather than as a field, because a change has to
// sample the path again.
void BezierPath::Describe(TypeBuilder<BezierPath>& type) {
  type.Base<PathComponent>()
      .Field("resolution", &BezierPath::resolution)
      .Field("color", &BezierPath::color)
      .Field("waypoints", &BezierPath::waypoints)
      .Property("option", &BezierPath::Option, &BezierPath::SetOption)
      .Method("Refresh", &BezierPath::Refresh);
}

// With a parent, the container is looked for only among what that parent finds by name; without
// one, it is looked up by name globally.
BezierPath& BezierPath::Create(Ref<Transform> parent) {
  Ref<GameObject> container = parent ? Ref<GameObject>() : GameObject::Find(kContainerName);
  if (parent) {
    if (const Ref<Transform> child = parent->Find(kContainerName)) container = child->GetGameObject();
  }
  if (!container) container = GameObject::Create(kContainerName);
  container->GetTransform().SetParent(parent, false);

  GameObject& object = GameObject::Create(kPathName);
  BezierPath& path = object.AddComponent<BezierPath>();
  object.GetTransform().SetParent(container->GetTransform(), false);
  object.GetTransform().SetLocalPosition({});
  object.GetTransform().SetLocalRotation(Quaternion::Identity());
  return path;
}

BezierWaypoint& BezierPath::operator[](int index) const { return *At(waypoints, index); }

void BezierPath::SetOption(bool value) {
  if (value == option) return;
  option = value;
  Refresh();
}

BezierWaypoint& BezierPath::AddWaypoint(Vector3 worldPosition, int index) {
  const auto waypoint = MakeShared<BezierWaypoint>(*this, worldPosition);
  if (index == -1) {
    waypoints.push_back(waypoint);
  } else {
    // The clamp accepts an index out of range: with 3 waypoints, 10 inserts at the end and -5 at
    // the start.
    waypoints.insert(waypoints.begin() + std::clamp(index, 0, WaypointCount()), waypoint);
  }
  Refresh();
  return *waypoint;
}

// Matches by identity, not by position. The path gives up its share of the waypoint, so the
// caller's reference may be dead afterwards unless something else holds it.
void BezierPath::RemoveWaypoint(const BezierWaypoint& waypoint) {
  std::erase_if(waypoints, [&](const Shared<BezierWaypoint>& each) { return each.Get() == &waypoint; });
  Refresh();
}

int BezierPath::IndexOf(const BezierWaypoint& waypoint) const {
  const auto found = std::ranges::find_if(
      waypoints, [&](const Shared<BezierWaypoint>& each) { return each.Get() == &waypoint; });
  return found == waypoints.end() ? -1 : static_cast<int>(found - waypoints.begin());
}

// Converts to world space once, so that sampling needs no further transforms. A handle position is
// filled in only when its flag is set.
BezierPath::Segment BezierPath::SegmentBetween(int a, int b) const {
  const BezierWaypoint& from = (*this)[a];
  const BezierWaypoint& to = (*this)[b];
  Segment segment{.start = from.Position(), .end = to.Position()};
  segment.bentOut = !IsZero(from.OutTangent());
  segment.bentIn = !IsZero(to.InTangent());
  if (segment.bentOut) segment.startHandle = from.OutTangentPosition();
  if (segment.bentIn) segment.endHandle = to.InTangentPosition();
  return segment;
}

// The number of handles picks the degree of the curve. With a single handle 4 units off a straight
// line, the middle of the segment lies 2 units off it, since the handle's weight there is 0.5.
Vector3 BezierPath::Segment::At(float t) const {
  if (!bentOut && !bentIn) return LerpUnclamped(start, end, t);
  if (!bentOut) return QuadraticBezier(start, endHandle, end, t);
  if (!bentIn) return QuadraticBezier(start, startHandle, end, t);
  return CubicBezier(start, startHandle, endHandle, end, t);
}

Vector3 BezierPath::GetPointBetween(int a, int b, float t) const { return SegmentBetween(a, b).At(t); }

std::vector<Vector3> BezierPath::Subdivide(int a, int b, int count) const {
  std::vector<Vector3> points;
  points.reserve(std::max(count, 0));
  AppendSamples(SegmentBetween(a, b), count, points);
  return points;
}

// Starts at 1 because the segment's start is the end of the one before, which would otherwise be
// sampled twice. A count of 4 gives 0.25, 0.5, 0.75 and 1.
void BezierPath::AppendSamples(const Segment& segment, int count, std::vector<Vector3>& points) {
  for (int j = 1; j <= count; ++j) points.push_back(segment.At(static_cast<float>(j) / count));
}

void BezierPath::Refresh() {
  sampledPoints.clear();
  // Both factors are kept from going negative, since a negative number would turn into a huge
  // size. Three waypoints at resolution 30 make 60 points.
  sampledPoints.reserve(static_cast<size_t>(std::max(WaypointCount() - 1, 0)) * std::max(resolution, 0));
  for (int i = 0; i + 1 < WaypointCount(); ++i) {
    // Loaded waypoints learn their path here.
    waypoints[i]->path = *this;
    // Both ends need their path before the next step, which reads their world positions through
    // it.
    waypoints[i + 1]->path = *this;
    AppendSamples(SegmentBetween(i, i + 1), resolution, sampledPoints);
  }
  // The loop has no pair to visit here, yet `GetPointAt` still asks the lone waypoint for its
  // world position.
  if (WaypointCount() == 1) waypoints.front()->path = *this;
  ComputeLength();
}

// Measures the samples as they are; it does not take new ones.
float BezierPath::ComputeLength() { return length = PolylineLength(sampledPoints); }

Vector3 BezierPath::GetPointAt(float t) const {
  if (waypoints.empty()) return {};
  if (t <= 0) return waypoints.front()->Position();
  if (t >= 1) return waypoints.back()->Position();
  // Nothing to travel along: the whole path is at its start.
  if (sampledPoints.empty() || length <= 0) return waypoints.front()->Position();
  return PointOnPolyline(t, sampledPoints);
}

}  // namespace cutscene
