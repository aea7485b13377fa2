/*
 * Checks Bezier paths: how waypoints and their tangents become a polyline of samples, and how
 * lengths and points along the way are read from it. Sampled points are in world space, while
 * waypoints are stored relative to the path. The samples are kept between calls, so the tests also
 * check which edits renew them.
 */
#include <cmath>
#include <numbers>

#include "CutsceneTest.h"
#include "cutscene/tracks/BezierPath.h"

namespace cutscene {
namespace {

using PathTest = CutsceneTest;

/// The standard handle length that bends a cubic into the closest fit of a quarter circle of radius 1.
constexpr double kQuarterCircleHandle = 0.5522847;

TEST_F(PathTest, AQuarterCircleAsOneCubicHasTheCirclesLength) {
  BezierPath& path = BezierPath::Create(nullptr);
  path.resolution = 200;
  BezierWaypoint& start = path.AddWaypoint({10, 0, 0});
  BezierWaypoint& end = path.AddWaypoint({0, 0, 10});
  // In this mode each handle is set without moving the other. Tangents are offsets from their
  // waypoint, so with h = 5.522847 the inner control points are (10, 0, h) and (h, 0, 10).
  start.tangentMode = end.tangentMode = TangentMode::Free;
  start.SetOutTangent({0, 0, float(10 * kQuarterCircleHandle)});
  end.SetInTangent({float(10 * kQuarterCircleHandle), 0, 0});

  // The first sample lies at 1/200 of the curve: the polyline leaves out the chord up to it.
  const double t = 1.0 / 200, u = 1 - t;
  const double h = 10 * kQuarterCircleHandle;
  const double x = u * u * u * 10 + 3 * u * u * t * 10 + 3 * u * t * t * h;
  const double z = 3 * u * u * t * h + 3 * u * t * t * 10 + t * t * t * 10;
  const double before = std::hypot(x - 10, z);
  // A quarter of the circumference 2 pi * 10 is 5 pi.
  const double expected = 5 * std::numbers::pi - before;

  EXPECT_EQ(path.SampledPoints().size(), 200u);
  EXPECT_NEAR(path.Length(), expected, expected * 0.0005);
  EXPECT_EQ(path.GetPointAt(0), Vector3(10, 0, 0));
  EXPECT_EQ(path.GetPointAt(1), Vector3(0, 0, 10));
  // Halfway along a circle is at 45 degrees.
  EXPECT_NEAR(Vector3::Distance(path.GetPointAt(0.5f), {7.0710678f, 0, 7.0710678f}), 0, 0.05f);
}

TEST_F(PathTest, AStraightPathStartsAtItsFirstSampleAndEndsOnItsLastWaypoint) {
  BezierPath& path = BezierPath::Create(nullptr);
  path.GetTransform().SetPosition({1, 0, 0});
  path.AddWaypoint({1, 0, 0});
  path.AddWaypoint({4, 0, 0});
  path.AddWaypoint({4, 0, 6});
  ASSERT_EQ(path.SampledPoints().size(), 60u);
  // By default a segment has 30 samples, and a straight one is stepped evenly, so 3/30 = 0.1 is
  // missing at the start. The second segment leaves no such gap, as it joins on to the last sample
  // of the first.
  EXPECT_NEAR(path.Length(), 3 + 6 - 3.0f / 30, 1e-4f);
  EXPECT_EQ(path.SampledPoints().back(), Vector3(4, 0, 6));
  // Waypoints are added by world position: (1, 0, 0) is where the path itself stands, and so
  // becomes local zero.
  EXPECT_EQ(path[0].localPosition, Vector3(0, 0, 0));
  EXPECT_EQ(path.GetPointAt(1), Vector3(4, 0, 6));
  EXPECT_EQ(path.IndexOf(path[2]), 2);

  BezierWaypoint& middle = path[1];
  path.RemoveWaypoint(middle);
  EXPECT_EQ(path.IndexOf(middle), -1);
  EXPECT_EQ(path.SampledPoints().size(), 30u);
}

TEST_F(PathTest, APathWithNothingToTravelAnswersItsFirstWaypoint) {
  BezierPath& single = BezierPath::Create(nullptr);
  single.AddWaypoint({2, 3, 4});
  BezierPath& standing = BezierPath::Create(nullptr);
  standing.AddWaypoint({5, 0, 0});
  // Two waypoints in one place give a length of 0, so a point cannot be found by dividing a
  // distance by the length.
  standing.AddWaypoint({5, 0, 0});
  BezierPath& empty = BezierPath::Create(nullptr);
  for (const float t : {-1.0f, 0.0f, 0.3f, 0.999f, 1.0f}) {
    EXPECT_EQ(single.GetPointAt(t), Vector3(2, 3, 4)) << t;
    EXPECT_EQ(standing.GetPointAt(t), Vector3(5, 0, 0)) << t;
    EXPECT_EQ(empty.GetPointAt(t), Vector3()) << t;
  }
  EXPECT_EQ(single.Length(), 0);
  EXPECT_EQ(PathComponent::PointOnPolyline(0.5f, {}), Vector3());
}

TEST_F(PathTest, ATangentEditMirrorsOrFreesByModeAndAnEqualOneChangesNothing) {
  BezierPath& path = BezierPath::Create(nullptr);
  BezierWaypoint& mirrored = path.AddWaypoint({0, 0, 0});
  BezierWaypoint& unset = path.AddWaypoint({10, 0, 0});
  unset.tangentMode = TangentMode::Unset;
  unset.SetOutTangent({0, 0, 5});
  // A new waypoint mirrors: (1, 0, 0) on one side sets (-1, 0, 0) on the other. The unset one
  // keeps its earlier out tangent and ends up free.
  mirrored.SetInTangent({1, 0, 0});
  EXPECT_EQ(mirrored.OutTangent(), Vector3(-1, 0, 0));
  unset.SetInTangent({1, 0, 0});
  EXPECT_EQ(unset.OutTangent(), Vector3(0, 0, 5));
  EXPECT_EQ(unset.tangentMode, TangentMode::Free);

  // Moving a waypoint samples nothing; an unchanged tangent does not either, a changed one does.
  const std::vector<Vector3> before = path.SampledPoints();
  unset.SetPosition({20, 0, 0});
  unset.SetInTangent({1, 0, 0});
  EXPECT_EQ(path.SampledPoints(), before);
  // This takes a world position, two past the waypoint at 20, and stores the offset. The sampling
  // it causes is what finally picks up the move from 10 to 20.
  unset.SetInTangentPosition({22, 0, 0});
  EXPECT_EQ(unset.InTangent(), Vector3(2, 0, 0));
  EXPECT_EQ(path.SampledPoints().back(), Vector3(20, 0, 0));
}

TEST_F(PathTest, APathInAPrefabIsSampledWhenItLoads) {
  GameObject& root = Instantiate(ParsePrefab("Paths", R"({
    "+Route": { "position": [0, 0, 5], "BezierPath": { "resolution": 4, "waypoints": [
      { "localPosition": [0, 0, 0] }, { "localPosition": [8, 0, 0], "inTangent": [0, 0, 2] }] } } })"));
  const BezierPath& path = *root.GetComponentInChildren<BezierPath>();
  // One segment at resolution 4 gives four samples, present without any edit by the test. The
  // path's own z of 5 is already in them.
  ASSERT_EQ(path.SampledPoints().size(), 4u);
  EXPECT_EQ(path.GetPointAt(1), Vector3(8, 0, 5));
  EXPECT_EQ(path[1].Position(), Vector3(8, 0, 5));
}

}  // namespace
}  // namespace cutscene
