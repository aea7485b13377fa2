/*
 * Checks the path helpers first by themselves and then through position tweens that are handed a
 * path. The direct tests feed small point lists to the control-point builder, the spline, the
 * measuring and the drawing calls, and compare them with values worked by hand. The later tests
 * put a path in an argument table, start a move on the fixture's object and step quarter-second
 * frames. A started tween spends its first frame at progress 0, so n frames amount to n - 1 steps
 * of time.
 */
#include "base/Errors.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"
#include "tween/Paths.h"
#include "tween/TweenTest.h"

namespace tween {
namespace {

using namespace TweenTexts;
using engine::Vector3;

class PathsTest : public TweenTest {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(PathsTest, ATwoPointPathIsTheStraightLineBetweenThem) {
  const std::vector<Vector3> path{{0, 0, 0}, {4, 2, 0}};
  // An open path gets an extra point at each end, mirrored from its neighbour: 2 * (0,0,0) -
  // (4,2,0) = (-4,-2,0) in front and 2 * (4,2,0) - (0,0,0) = (8,4,0) behind. The four points are
  // then evenly spaced, which is what makes the curve a straight line at constant speed.
  EXPECT_EQ(Paths::BuildControlPoints(path),
            (std::vector<Vector3>{{-4, -2, 0}, {0, 0, 0}, {4, 2, 0}, {8, 4, 0}}));
  ExpectNear(Paths::PathPointAt(path, 0.5f), {2, 1, 0});
  ExpectNear(Paths::PathPointAt(path, 0.25f), {1, 0.5f, 0});
}

TEST_F(PathsTest, ASplineRunsFromItsSecondPointToItsThirdAndCarriesOnBeyond) {
  std::vector<Vector3> control{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}};
  const PathSpline spline(control);
  // Four control points give one section, between the middle two; the outer two only shape its
  // tangents.
  EXPECT_EQ(spline.PointAt(0), Vector3(1, 0, 0));
  EXPECT_EQ(spline.PointAt(1), Vector3(2, 1, 0));
  // u = 1.25 on the one section: 0.5 ((-a + 3b - 3c + d) u^3 + (2a - 5b + 4c - d) u^2 + (-a + c) u + 2b).
  const float u = 1.25f;
  const float y = 0.5f * (-2 * u * u * u + 3 * u * u + u);
  // The x values 0, 1, 2, 3 are evenly spaced, so x stays linear at 1 + u. For y the points are 0,
  // 0, 1, 1, giving 0.5 * (-3.90625 + 4.6875 + 1.25) = 1.015625.
  ExpectNear(spline.PointAt(u), {1 + u, y, 0});
  // The spline holds its own copy of the points, so changing the caller's vector afterwards must
  // not move it.
  control[1] = {50, 50, 50};
  EXPECT_EQ(spline.PointAt(0), Vector3(1, 0, 0));
}

TEST_F(PathsTest, ShortSplinesAndNegativeTimesAreOutOfRange) {
  const std::vector<Vector3> three{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  // Three points are one short of a section. Times above 1 carry on past the end, but times below
  // 0 throw.
  EXPECT_THROW(PathSpline(three).PointAt(0.5f), base::RangeError);
  const std::vector<Vector3> four{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  EXPECT_THROW(PathSpline(four).PointAt(-0.1f), base::RangeError);
  EXPECT_THROW(Paths::PathPointAt(std::vector<Vector3>{{1, 1, 1}}, 0), base::RangeError);
}

TEST_F(PathsTest, AClosedPathLeavesAndEntersItsJointAlongOneTangent) {
  const std::vector<Vector3> loop{{0, 0, 0}, {4, 0, 0}, {4, 3, 1}, {0, 0, 0}};
  const auto control = Paths::BuildControlPoints(loop);
  // When the first and last points coincide, the added ends wrap round instead of being mirrored:
  // the point before the joint goes in front and the point after it goes behind. That makes six
  // control points, with the joint at indices 1 and 4.
  EXPECT_EQ(control.front(), loop[2]);
  EXPECT_EQ(control.back(), loop[1]);
  ExpectNear(Paths::CurvePoint(control, 1), loop[0]);
  // The cubic's own tangents there: half the span of the neighbours of the joint.
  ExpectNear(0.5f * (control[2] - control[0]), 0.5f * (control[5] - control[3]));
}

TEST_F(PathsTest, EvenlySpacedPointsOnALineMeasureTheirSpan) {
  std::vector<Vector3> line;
  for (int i = 0; i <= 10; ++i) line.push_back({1.5f * i, 0, 0});
  // Eleven points 1.5 apart leave ten gaps, hence 15.
  EXPECT_NEAR(Paths::MeasurePath(line), 15, 1e-3);
}

TEST_F(PathsTest, DrawingACurveOfFourPointsRecordsEightyChords) {
  engine::GizmoRecorder::Clear();
  const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  Paths::DrawCurve(path);
  // Twenty chords for each of the four path points.
  EXPECT_EQ(engine::GizmoRecorder::Shapes().size(), 80u);
  Paths::DrawPolyline(std::vector<Vector3>{{0, 0, 0}});
  Paths::DrawPolyline(path);
  // The single point adds no line and the four-point polyline adds three, so 80 becomes 83.
  EXPECT_EQ(engine::GizmoRecorder::Shapes().size(), 83u);
  ExpectedError error("among the gizmos");
  Paths::DrawCurveAlt(path);
  // One error is logged per chord and nothing is recorded, so the shape count stays at 83.
  EXPECT_EQ(error.Count(), 80);
  EXPECT_EQ(engine::GizmoRecorder::Shapes().size(), 83u);
}

TEST_F(PathsTest, APathMoveAtASpeedTakesTheLengthOfItsOwnWayOverTheSpeed) {
  ArgumentTable table;
  table.Set(TextPath, std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}});
  table.Set(TextSpeed, 2.0f);
  table.Set(TextEase, EaseKind::Linear);
  TweenEngine::TweenPositionTo(object, table);
  Frames(1);
  const auto tween = object.GetComponent<TweenEngine>();
  ASSERT_TRUE(tween);
  EXPECT_NEAR(tween->Duration(), 5, 1e-3);
  // The first frame is progress 0. Ten more cover 2.5 of the 5 seconds, which is half of the way.
  Frames(10);
  ExpectNear(object.GetTransform().Position(), {5, 0, 0}, 1e-3f);
  Frames(11);
  ExpectNear(object.GetTransform().Position(), {10, 0, 0});
}

TEST_F(PathsTest, APathMoveJoinsFromWhereTheObjectIsAlongMarkers) {
  std::vector<base::Ref<engine::Transform>> markers;
  for (const Vector3 place : {Vector3(2, 0, 0), Vector3(2, 2, 0), Vector3(0, 2, 0)}) {
    engine::GameObject& marker = engine::GameObject::Create("Marker");
    marker.GetTransform().SetPosition(place);
    markers.emplace_back(marker.GetTransform());
  }
  ArgumentTable table;
  // The path may also be a list of transforms. The object stands at the origin, which is not among
  // the markers, so its own place has to become the start of the move.
  table.Set(TextPath, markers);
  table.Set(TextDuration, 1.0f);
  TweenEngine::TweenPositionTo(object, table);
  Frames(1);
  ExpectNear(object.GetTransform().Position(), {0, 0, 0});
  // The default curve stops a thousandth short of its end, but the move ends on the last marker.
  Frames(5);
  ExpectNear(object.GetTransform().Position(), {0, 2, 0});
}

TEST_F(PathsTest, APathOfOnePointLogsAndMovesNothing) {
  ExpectedError error("two points");
  ArgumentTable table;
  table.Set(TextPath, std::vector<Vector3>{{3, 3, 3}});
  TweenEngine::TweenPositionTo(object, table);
  Frames(3);
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(object.GetTransform().Position(), Vector3(0, 0, 0));
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

}  // namespace
}  // namespace tween
