#pragma once

#include <span>
#include <vector>

#include "cutscene/Cutscene.h"

namespace cutscene {

/// How editing one tangent of a waypoint moves the other.
enum class TangentMode {
  /// The other becomes its negation, so the path passes smoothly.
  Mirrored = 0,
  Free = 1,
  /// The first edit makes the waypoint `Free`, leaving the other as it is.
  Unset = 2,
};
void Describe(TypeBuilder<TangentMode>& type);

/// Anything that an object can be moved along: it has a length and a point for each fraction of it.
class PathComponent : public Behaviour {
 public:
  static void Describe(TypeBuilder<PathComponent>& type);

  /// In world units.
  virtual float Length() const = 0;
  /// The world position at `t` from 0 (the start) to 1 (the end).
  virtual Vector3 GetPointAt(float t) const = 0;
  /// Samples the path again after it or its object has changed.
  virtual void Refresh() = 0;

  // Curve and polyline arithmetic, for paths and for clips that carry their own points. Each `t` of a
  // curve is clamped to [0, 1].
  static Vector3 CubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
  static Vector3 QuadraticBezier(Vector3 p0, Vector3 p1, Vector3 p2, float t);
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  static float PolylineLength(std::span<const Vector3> points);
  /// The point at fraction `t` of the polyline's length. An empty polyline, or one of length 0, has all of
  /// its length at its first point: it answers that point (none: the origin).
  static Vector3 PointOnPolyline(float t, std::span<const Vector3> points);
};

class BezierPath;

/// A point that the path passes, with the handles that bend it, in the path object's space.
class BezierWaypoint : public SharedObject {
 public:
  static void Describe(TypeBuilder<BezierWaypoint>& type);

  BezierWaypoint() = default;
  BezierWaypoint(Ref<BezierPath> path, Vector3 worldPosition);

  /// Null until it is put on a path.
  Ref<BezierPath> path;
  Vector3 localPosition;
  TangentMode tangentMode = TangentMode::Mirrored;

  /// In world space. Setting it does not sample the path again.
  Vector3 Position() const;
  void SetPosition(Vector3 world);

  /// Offsets of the handles from the waypoint, in the path's space.
  Vector3 InTangent() const { return inTangent; }
  Vector3 OutTangent() const { return outTangent; }
  void SetInTangent(Vector3 offset) { SetTangent(inTangent, outTangent, offset); }
  void SetOutTangent(Vector3 offset) { SetTangent(outTangent, inTangent, offset); }
  /// Where the handles are, in world space.
  Vector3 InTangentPosition() const;
  Vector3 OutTangentPosition() const;
  void SetInTangentPosition(Vector3 world) { SetInTangent(LocalOffsetOf(world)); }
  void SetOutTangentPosition(Vector3 world) { SetOutTangent(LocalOffsetOf(world)); }

 private:
  friend class BezierPath;

  /// The mode decides what happens to `other`; a change too small to see changes nothing.
  void SetTangent(Vector3& tangent, Vector3& other, Vector3 offset);
  Vector3 LocalOffsetOf(Vector3 world) const;
  const Transform& PathTransform() const;

  Vector3 inTangent;
  Vector3 outTangent;
};

/// A smooth path through waypoints, sampled into a polyline `resolution` points a segment, for the cutscene
/// clips that move actors along curves.
class BezierPath : public PathComponent {
 public:
  static void Describe(TypeBuilder<BezierPath>& type);

  /// A new path on an object of its own, under a container object below `parent` (anywhere, without one)
  /// that is found by name or made.
  static BezierPath& Create(Ref<Transform> parent);

  int resolution = 30;
  /// How an editor draws it.
  Color color = Color::White();

  const std::vector<Shared<BezierWaypoint>>& Waypoints() const { return waypoints; }
  int WaypointCount() const { return static_cast<int>(waypoints.size()); }
  BezierWaypoint& operator[](int index) const;
  const std::vector<Vector3>& SampledPoints() const { return sampledPoints; }

  float Length() const override { return length; }
  Vector3 GetPointAt(float t) const override;
  void Refresh() override;
  float ComputeLength();

  /// A stored switch for the author; changing it samples the path again.
  bool Option() const { return option; }
  void SetOption(bool value);

  /// A new waypoint at a world position, with no handles; `index` -1 appends it.
  BezierWaypoint& AddWaypoint(Vector3 worldPosition, int index = -1);
  void RemoveWaypoint(const BezierWaypoint& waypoint);
  /// -1 for one that is not on this path.
  int IndexOf(const BezierWaypoint& waypoint) const;
  /// The world position at `t` on the segment from waypoint `a` to waypoint `b`.
  Vector3 GetPointBetween(int a, int b, float t) const;
  /// `count` points of that segment, at 1 / count, 2 / count … 1.
  std::vector<Vector3> Subdivide(int a, int b, int count) const;

 protected:
  void Awake() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void OnTransformParentChanged() override { Refresh(); }

 private:
  /// The curve from one waypoint to the next, in world space; a side without a handle is not bent.
  struct Segment {
    Vector3 start;
    Vector3 startHandle;
    Vector3 endHandle;
    Vector3 end;
    bool bentOut = false;
    bool bentIn = false;

    Vector3 At(float t) const;
  };

  Segment SegmentBetween(int a, int b) const;
  static void AppendSamples(const Segment& segment, int count, std::vector<Vector3>& points);

  std::vector<Shared<BezierWaypoint>> waypoints;
  /// World space.
  std::vector<Vector3> sampledPoints;
  float length = 0;
  bool option = false;
};

}  // namespace cutscene
