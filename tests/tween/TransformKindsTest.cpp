/*
 * Runs moves, turns, scales, punches, shakes and "from" tweens on one object and checks where its
 * transform stands after a counted number of frames. Most tests build an argument table, hand it
 * to a static tween call and step quarter-second frames; the first frame applies progress 0, so a
 * one-second tween reaches its end on the fifth. Other tests cover which of two tweens on the same
 * object survives, and how a move shares its work with a physics body. A probe listening to the
 * fixed step records both sides of that sharing.
 */
#include <cmath>

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "tween/TweenTest.h"

namespace tween {
namespace {

using namespace TweenTexts;
using engine::Vector3;

class TransformKindsTest : public TweenTest {
 protected:
  // Base classes are constructed before members, so the fixture's object already exists when this
  // reference is bound.
  engine::Transform& transform = object.GetTransform();
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Linear easing makes progress equal to the elapsed share of the duration, which lets the tests
// state positions as simple fractions.
ArgumentTable Linear(std::string_view key, base::Value value, float duration) {
  ArgumentTable table;
  table.Set(key, std::move(value));
  table.Set(TextDuration, duration);
  table.Set(TextEase, EaseKind::Linear);
  return table;
}

TEST_F(TransformKindsTest, AMoveToFollowsItsCurveAndEndsExactlyOnTheTarget) {
  transform.SetPosition({1, 0, 0});
  ArgumentTable table = Linear(TextPosition, Vector3(5, 4, 0), 1);
  TweenEngine::TweenPositionTo(object, table);
  Frames(3);  // progress 0, 0.25, 0.5
  ExpectNear(transform.Position(), {3, 2, 0});
  Frames(3);
  // The tolerance is 0 because the end is the target itself and not a sum of steps that comes
  // close to it.
  ExpectNear(transform.Position(), {5, 4, 0}, 0);
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

TEST_F(TransformKindsTest, AMoveByKeepsWhateverElseMovedTheObjectMeanwhile) {
  ArgumentTable table = Linear(TextAmount, Vector3(4, 0, 0), 1);
  TweenEngine::TweenPositionBy(object, table);
  Frames(2);
  // The tween has moved x to 1 by now. It adds the difference since its last step instead of
  // writing an absolute place, so the 10 on y survives to the end.
  transform.SetPosition(transform.Position() + Vector3(0, 10, 0));
  Frames(4);
  ExpectNear(transform.Position(), {4, 10, 0});
}

TEST_F(TransformKindsTest, RotatingFrom350To10TurnsTwentyDegreesForward) {
  // The turn takes the short way through 360: 20 degrees forward and not 340 back, so a quarter of
  // it gives 350 + 5 = 355.
  transform.SetEulerAngles({0, 350, 0});
  ArgumentTable table = Linear(TextRotation, Vector3(0, 10, 0), 1);
  TweenEngine::TweenRotationTo(object, table);
  Frames(2);  // progress 0.25: 355
  EXPECT_NEAR(transform.EulerAngles().y, 355, 1e-3);
  Frames(4);
  EXPECT_NEAR(transform.EulerAngles().y, 10, 1e-3);
}

TEST_F(TransformKindsTest, ALookAboutTheYAxisTurnsOnlyAboutY) {
  ArgumentTable table = Linear(TextLookTarget, Vector3(3, 3, 3), 0.5f);
  // The target lies up as well as aside. Limited to y, the turn keeps the yaw of 45 degrees that x
  // = z = 3 gives and drops the pitch.
  table.Set(TextAxis, std::string(TextY));
  TweenEngine::TweenFacingTo(object, table);
  Frames(5);
  const Vector3 angles = transform.EulerAngles();
  EXPECT_NEAR(angles.x, 0, 1e-3);
  EXPECT_NEAR(angles.y, 45, 1e-3);
  EXPECT_NEAR(angles.z, 0, 1e-3);
}

TEST_F(TransformKindsTest, ALookWithoutATargetLogsAndTurnsNothing) {
  ExpectedError error("look target");
  // The duration key stands in for the main argument, so the table holds a duration and an easing
  // but no look target.
  ArgumentTable table = Linear(TextDuration, 1.0f, 1);
  TweenEngine::TweenFacingTo(object, table);
  Frames(2);
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

TEST_F(TransformKindsTest, ScalesMultiplyAddAndReachTheirTargets) {
  transform.SetLocalScale({2, 2, 2});
  // Scaling by multiplies each axis: 2 * 2, 2 * 3 and 2 * 1 give (4, 6, 2). Scaling add then
  // starts from that result, so the first tween has to be finished before the second begins.
  TweenEngine::TweenScaleBy(object, Vector3(2, 3, 1), 0.5f);
  Frames(4);
  ExpectNear(transform.LocalScale(), {4, 6, 2});
  TweenEngine::TweenScaleAdd(object, Vector3(1, 0, -1), 0.5f);
  Frames(4);
  ExpectNear(transform.LocalScale(), {5, 6, 1});
}

TEST_F(TransformKindsTest, APunchSwingsAndComesBackToItsStart) {
  transform.SetPosition({1, 1, 1});
  TweenEngine::TweenPunchPosition(object, Vector3(2, 0, 0), 1);
  // The offset here is about 0.354 * -0.866 = -0.306, which puts x near 0.694, on the far side of
  // the start from the punch's amount.
  Frames(2);
  // At progress 0.25 the offset is 2 * 2^-2.5 * sin(2 pi 0.25 / 0.3).
  EXPECT_NEAR(transform.Position().x, 1 + Ease::EasePunch(2, 0.25f), 1e-4);
  Frames(4);
  ExpectNear(transform.Position(), {1, 1, 1});
  // The component is removed from the object when its tween ends.
  EXPECT_EQ(object.GetComponent<TweenEngine>(), nullptr);
}

TEST_F(TransformKindsTest, ShakesStayWithinTheirShrinkingReachAndRepeatForTheSameSeed) {
  auto shake = [&] {
    // Both the seed and the position are reset for each run. The six frames outlast the one-second
    // shake, so the second run does not meet a tween left over from the first.
    engine::Random::InitState(7);
    transform.SetPosition({0, 0, 0});
    TweenEngine::TweenShakePosition(object, Vector3(1, 2, 0), 1);
    std::vector<Vector3> places;
    for (int frame = 0; frame < 6; ++frame) {
      Frames(1);
      places.push_back(transform.Position());
    }
    return places;
  };
  const auto first = shake();
  EXPECT_EQ(first, shake());
  // At progress 0.25 the reach has shrunk to three quarters of the amount, 1.5 on y. An axis with
  // amount 0 is not shaken at all.
  EXPECT_LE(std::fabs(first[1].y), 2 * 0.75f);
  EXPECT_EQ(first[1].z, 0);
  ExpectNear(first.back(), {0, 0, 0});
}

TEST_F(TransformKindsTest, ADifferingMoveEndsTheRunningOneAndAnIdenticalOneEndsItself) {
  TweenEngine::TweenPositionTo(object, Vector3(5, 0, 0), 2);
  Frames(1);
  // The newcomer has the same arguments as the running move, so it gives way and the count stays
  // at 1. The conflict is settled once a frame has run, so each count is taken after one.
  TweenEngine::TweenPositionTo(object, Vector3(5, 0, 0), 2);
  Frames(1);
  EXPECT_EQ(TweenEngine::Count(object), 1);
  EXPECT_EQ(TweenEngine::CountAll(), 1);
  TweenEngine::TweenPositionTo(object, Vector3(0, 5, 0), 2);
  Frames(1);
  ASSERT_EQ(TweenEngine::Count(object), 1);
  // The count alone would not tell which move survived; the stored target shows that it is the
  // later one.
  EXPECT_EQ(object.GetComponent<TweenEngine>()->Arguments()->Get(TextPosition).As<Vector3>(),
            Vector3(0, 5, 0));
  // A scale is another kind; both run.
  TweenEngine::TweenScaleTo(object, Vector3(2, 2, 2), 2);
  Frames(1);
  EXPECT_EQ(TweenEngine::Count(object), 2);
}

TEST_F(TransformKindsTest, AValueTweenOnTheObjectSwitchesTheConflictCheckOff) {
  // At five seconds the value tween outlives all the frames below. The final count of 3 is this
  // tween plus both identical moves, neither of which has ended itself.
  ArgumentTable value = ValueTable(0, 1, 5);
  TweenEngine::TweenValue(object, value);
  Frames(1);
  TweenEngine::TweenPositionTo(object, Vector3(5, 0, 0), 2);
  Frames(1);
  TweenEngine::TweenPositionTo(object, Vector3(5, 0, 0), 2);
  Frames(1);
  EXPECT_EQ(TweenEngine::Count(object), 3);
}

struct FixedStepProbe : base::Tracked {
  void Look() {
    // Steps before the references are set, or after the tween or body is gone, are skipped, which
    // keeps the four lists the same length.
    if (!tween || !body) return;
    transforms.push_back(tween->GetTransform().Position());
    // A missing pending position is recorded as (-1, -1, -1), a place off the tween's way from 0
    // to 3 on x, so it cannot pass for a real step end.
    pending.push_back(body->PendingPosition().value_or(Vector3(-1, -1, -1)));
    starts.push_back(tween->StepStart());
    ends.push_back(tween->StepEnd());
  }
  base::Ref<TweenEngine> tween;
  base::Ref<engine::Rigidbody> body;
  std::vector<Vector3> transforms, pending, starts, ends;
};

TEST_F(TransformKindsTest, APhysicsDrivenMoveLeavesTheTransformAtTheStepStartAndTheBodyAtItsEnd) {
  FixedStepProbe probe;
  // Heard before the physics step, which subscribes when the first body is enabled.
  world->fixedStepDone.Add({&probe, &FixedStepProbe::Look});
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  TweenEngine::TweenPositionTo(object, Vector3(3, 0, 0), 1);
  probe.tween = object.GetComponent<TweenEngine>();
  probe.body = body;
  Frames(2);
  // More than two records guarantee that the loop, which leaves out step 0, compares at least two
  // steps.
  ASSERT_GT(probe.transforms.size(), 2u);
  for (size_t step = 1; step < probe.transforms.size(); ++step) {
    EXPECT_EQ(probe.transforms[step], probe.starts[step]) << step;
    EXPECT_EQ(probe.pending[step], probe.ends[step]) << step;
  }
  EXPECT_GT(probe.ends.back().x, 0);
  Frames(6);
  ExpectNear(transform.Position(), {3, 0, 0});
}

TEST_F(TransformKindsTest, APhysicsDrivenTweenWhoseBodyIsGoneMovesTheTransformItself) {
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  TweenEngine::TweenPositionTo(object, Vector3(3, 0, 0), 0.5f);
  Frames(1);
  // The body goes while the move is under way, so the remaining steps have to reach the transform
  // without it.
  engine::Destroy(&body);
  Frames(4);
  ExpectNear(transform.Position(), {3, 0, 0});
}

}  // namespace
}  // namespace tween

namespace tween {
namespace {

TEST_F(TransformKindsTest, APositionFromWithOneAxisJumpsThereAndComesBack) {
  transform.SetPosition({1, 2, 3});
  // A lone y replaces just that axis of the starting place; x and z come from where the object
  // stands. The jump happens inside the call, before a frame runs.
  ArgumentTable table = Linear(TextY, 8.0f, 0.5f);
  TweenEngine::TweenPositionFrom(object, table);
  ExpectNear(transform.Position(), {1, 8, 3}, 0);
  Frames(4);
  ExpectNear(transform.Position(), {1, 2, 3});
}

TEST_F(TransformKindsTest, APathFromGainsTheObjectsPlaceUnlessItEndsThere) {
  transform.SetPosition({5, 0, 0});
  // The path ends at (0, 4, 0), away from the object, so the object's place (5, 0, 0) is appended
  // as a third point and the move comes home.
  ArgumentTable table = Linear(TextPath, std::vector<Vector3>{{0, 0, 0}, {0, 4, 0}}, 0.5f);
  TweenEngine::TweenPositionFrom(object, table);
  ExpectNear(transform.Position(), {0, 0, 0}, 0);
  EXPECT_EQ(object.GetComponent<TweenEngine>()->Arguments()->Get(TextPath).As<std::vector<Vector3>>().size(),
            3u);
  Frames(4);
  ExpectNear(transform.Position(), {5, 0, 0});
  // This path already ends where the object stands, so no point is added and the size stays at 2.
  ArgumentTable ending = Linear(TextPath, std::vector<Vector3>{{0, 0, 0}, {5, 0, 0}}, 0.5f);
  TweenEngine::TweenPositionFrom(object, ending);
  EXPECT_EQ(object.GetComponent<TweenEngine>()->Arguments()->Get(TextPath).As<std::vector<Vector3>>().size(),
            2u);
}

TEST_F(TransformKindsTest, ScaleAndFacingFromsSetAtOnceAndTweenBack) {
  TweenEngine::TweenScaleFrom(object, Vector3(3, 3, 3), 0.5f);
  ExpectNear(transform.LocalScale(), {3, 3, 3}, 0);
  Frames(4);
  ExpectNear(transform.LocalScale(), {1, 1, 1});
  ArgumentTable facing = Linear(TextLookTarget, Vector3(3, 3, 3), 0.5f);
  facing.Set(TextAxis, std::string(TextY));
  TweenEngine::TweenFacingFrom(object, facing);
  // The object faces the target at once, with the same y-only limit as above, and then turns back
  // to its original yaw of 0.
  EXPECT_NEAR(transform.EulerAngles().y, 45, 1e-3);
  EXPECT_NEAR(transform.EulerAngles().x, 0, 1e-3);
  Frames(4);
  EXPECT_NEAR(transform.EulerAngles().y, 0, 1e-3);
}

}  // namespace
}  // namespace tween
