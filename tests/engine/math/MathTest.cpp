/*
 * Checks the engine's math types against values worked out by hand: vectors, quaternions,
 * matrices, frustum planes, damping, curves, colours and random draws. Most cases call a function
 * and compare with a tolerance, and exact comparison is kept for results that must not drift. The
 * cases share no state, apart from the random one, which runs on the WorldTest fixture because it
 * sets the seed in the settings and restarts the world.
 */
#include <set>
#include <unordered_set>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Frustum.h"
#include "engine/math/Random.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

TEST(Vectors, CompareRoughlyButAreExactAsKeys) {
  EXPECT_EQ(Vector2(0, 1), Vector2(9e-6f, 1));
  EXPECT_NE(Vector2(0, 1), Vector2(2e-5f, 1));
  // Keys compare exactly, unlike ==. Of the three, 0 and -0 fall together, while 9e-6 stays a key
  // of its own although == calls it equal to 0.
  const std::unordered_set<Vector2> keys = {{0, 1}, {-0.f, 1}, {9e-6f, 1}};
  EXPECT_EQ(keys.size(), 2u);
}

TEST(Rotations, AreLeftHandedAndTurnAboutZThenXThenY) {
  EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), IsNear(1, 0, 0));
  EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), IsNear(0, -1, 0));
  EXPECT_THAT(Quaternion::Euler(0, 0, 90) * Vector3::Right(), IsNear(0, 1, 0));
  // Right goes up, then forward, then right.
  EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right(), IsNear(1, 0, 0));
  EXPECT_THAT(Quaternion::LookRotation({1, -1, 0}).EulerAngles(), IsNear(45, 90, 0));
  // Straight down is parallel to the vertical, so crossing it with up gives no sideways axis. The
  // rotation must still come out valid.
  EXPECT_THAT(Quaternion::LookRotation(Vector3::Down()) * Vector3::Forward(), IsNear(0, -1, 0));
}

TEST(Rotations, ReadBackAsAnglesFromZeroToAFullTurn) {
  // Angles come back in 0 to 360, so -10 reads as 350. At a pitch of 90, y and z turn about the
  // same line, so 50 and 20 merge into y = 30 with z = 0. A pitch of 120 folds back to 180 - 120 =
  // 60, with the other two turned by half a circle.
  const std::pair<Vector3, Vector3> cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 0, 360}, {0, 0, 0}},
      {{0, 180, 0}, {0, 180, 0}},   {{90, 50, 20}, {90, 30, 0}},        {{120, 0, 0}, {60, 180, 180}},
  };
  for (const auto& [given, read] : cases) {
    EXPECT_THAT(Quaternion::Euler(given).EulerAngles(), IsNear(read.x, read.y, read.z));
  }
}

TEST(Rotations, BlendTheShortWay) {
  const Quaternion from = Quaternion::Euler(0, 0, 350);
  const Quaternion to = Quaternion::Euler(0, 0, 30);
  // From 350 to 30 the short way is 40 degrees through zero, so half of it ends at 10 and three
  // quarters at 20.
  EXPECT_THAT(Quaternion::Lerp(from, to, 0.5f).EulerAngles(), IsNear(0, 0, 10));
  EXPECT_THAT(Quaternion::Slerp(from, to, 0.75f).EulerAngles(), IsNear(0, 0, 20));
  // Direction and length are limited separately: the length grows from 2 by at most 2 to 4, and
  // the turn is 30 degrees, giving 4 * cos 30 = 3.4641 and 4 * sin 30 = 2.
  EXPECT_THAT(Vector3::RotateTowards({2, 0, 0}, {0, 5, 0}, Mathf::kPi / 6, 2), IsNear(3.4641f, 2, 0));
}

TEST(Matrices, ScaleThenTurnThenMoveAndInvert) {
  const Matrix4x4 pose = Matrix4x4::Trs({10, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 3, 1});
  // Scaling gives (2, 3, 1), the quarter turn about z makes it (-3, 2, 1), and the move adds 10 to
  // x.
  EXPECT_THAT(pose.MultiplyPoint({1, 1, 1}), IsNear(7, 2, 1));
  EXPECT_THAT(pose.Inverse().MultiplyPoint({7, 2, 1}), IsNear(1, 1, 1));
  // A scale of 0 has no inverse; the result must send points to zero instead of spreading
  // infinities or NaN.
  EXPECT_THAT(Matrix4x4::Scale({0, 1, 1}).Inverse().MultiplyPoint({1, 2, 3}), IsNear(0, 0, 0));
}

TEST(Frustums, KeepWhatTheCameraSeesAndNothingBehindBesideOrBeyond) {
  // Looking along +z with a quarter turn of view: the sides are the planes x = ±z and y = ±z.
  const auto planes = ExtractFrustumPlanes(Matrix4x4::Perspective(90, 1, 1, 100));
  const float half = std::sqrt(0.5f);
  EXPECT_THAT(planes[0].normal, IsNear(half, 0, half)) << "the left side faces right and forward";
  EXPECT_NEAR(planes[0].distance, 0, 1e-5f);
  EXPECT_THAT(planes[4].normal, IsNear(0, 0, 1));
  // A point is on the inner side where normal · point + distance is positive, so the near plane
  // reads z - 1 and the far one 100 - z.
  EXPECT_NEAR(planes[4].distance, -1, 1e-4f) << "the near plane lies at z = 1";
  EXPECT_NEAR(planes[5].distance, 100, 1e-2f) << "and the far one at z = 100";

  const struct {
    Vector3 center, size;
    bool seen;
  } cases[] = {
      {{0, 0, 10}, {1, 1, 1}, true},      {{0, 0, -10}, {1, 1, 1}, false},            // behind
      {{14, 0, 10}, {2, 2, 2}, false},    {{0, -14, 10}, {2, 2, 2}, false},           // beside, below
      {{10.5f, 0, 10}, {2, 2, 2}, true},                                              // across the right side
      {{0, 0, 0.5f}, {2, 2, 2}, true},    {{0, 0, 0.2f}, {0.2f, 0.2f, 0.2f}, false},  // the near plane
      {{0, 0, 150}, {10, 10, 10}, false}, {{0, 0, 99}, {10, 10, 10}, true},           // the far plane
  };
  for (const auto& test : cases) {
    EXPECT_EQ(TestPlanesBox(planes, Bounds(test.center, test.size)), test.seen)
        << test.center.x << ", " << test.center.y << ", " << test.center.z;
  }
  // Turned a quarter to the right and moved back, the camera sees what lies along +x instead.
  const Matrix4x4 turned = Matrix4x4::Trs({-5, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::One());
  // The pose maps camera space to world space, so its inverse goes in to get planes in world
  // space.
  const auto turnedPlanes = ExtractFrustumPlanes(Matrix4x4::Perspective(90, 1, 1, 100) * turned.Inverse());
  EXPECT_TRUE(TestPlanesBox(turnedPlanes, Bounds({10, 0, 0}, Vector3::One())));
  EXPECT_FALSE(TestPlanesBox(turnedPlanes, Bounds({-5, 0, 10}, Vector3::One())));
}

TEST(SmoothDamp, ArrivesWithoutOvershootingOrSpeeding) {
  float value = 0;
  float velocity = 0;
  for (int step = 0; step < 300; ++step) {
    // The velocity is passed back in at each step, since it carries the motion's state. A top
    // speed of 5 allows 0.1 per step, so covering 10 takes at least 100 of the 300 steps.
    const float next = Mathf::SmoothDamp(value, 10, velocity, 0.2f, 5, 0.02f);
    ASSERT_LE(next, 10);
    ASSERT_LE(next - value, 5 * 0.02f + 1e-4f);
    value = next;
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Curves, InterpolateStepAndWrap) {
  AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 30);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 15);
  EXPECT_FLOAT_EQ(line.Evaluate(9), 30);
  line.postWrapMode = WrapMode::Loop;
  line.preWrapMode = WrapMode::PingPong;
  EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 15);
  // Half a unit before the start mirrors to 1.5, which gives 15; looping would land on 2.5 and
  // give 25.
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 15);
  EXPECT_EQ(line.AddKey(3, 0), -1);
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
  // An infinite tangent makes a step: the value stays 4 until the next key's time is reached.
  EXPECT_EQ((AnimationCurve{{{0, 4, 0, Mathf::kInfinity}, {1, 8}}}.Evaluate(0.9f)), 4);
}

TEST(Curves, GiveTheSameValuesFromARememberedKeyWhereverTimeGoes) {
  // A straight line of slope 10 through three keys, going round after its end.
  AnimationCurve line{{{0, 0, 10, 10}, {1, 10, 10, 10}, {3, 30, 10, 10}}};
  line.postWrapMode = WrapMode::Loop;
  const std::pair<float, float> steps[] = {{0.5f, 5},  {0.75f, 7.5f}, {2, 20}, {2.5f, 25}, {0.25f, 2.5f},
                                           {2.9f, 29}, {3.5f, 5},     {-1, 0}, {1, 10},    {3, 30}};
  // Three keys make two segments, so 2, 99 and -5 are no valid segments to start from and must
  // still lead to the right value.
  for (const int start : {0, 2, 99, -5}) {
    int segment = start;
    for (const auto& [time, value] : steps) {
      EXPECT_NEAR(line.Evaluate(time, segment), value, 1e-4f) << "at " << time << " from key " << start;
    }
  }
}

TEST(Colors, ParseAndBlend) {
  EXPECT_EQ(Color::Parse("#f80")->ToHex(), "FF8800FF");
  EXPECT_EQ(Color::Parse("#10203040")->ToHex(), "10203040");
  EXPECT_EQ(Color::Parse("red"), Color::Red());
  for (const char* bad : {"", "#", "#12", "#12345", "#12345g", "#-1-1-1", "123456"})
    EXPECT_FALSE(Color::Parse(bad)) << bad;

  Gradient gradient{{{Color::Red(), 0}, {Color::Blue(), 0.5f}}, {{1, 0}, {0, 1}}};
  EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.5f, 0, 0.5f, 0.75f));
  gradient.mode = GradientMode::Fixed;
  // Fixed takes the next key's value without blending: blue from the key at 0.5 and alpha 0 from
  // the key at 1.
  EXPECT_EQ(gradient.Evaluate(0.25f), Color(0, 0, 1, 0));
}

using RandomTest = WorldTest;

TEST_F(RandomTest, RepeatsWithTheSeedAndLeavesTheMaximumOut) {
  const auto draw = [this](uint64_t seed) {
    settings.seed = seed;
    // The seed is set before the restart so that the new run draws from it.
    Restart();
    std::vector<int> draws(100);
    for (int& value : draws) value = Random::Range(2, 5);
    return draws;
  };
  const std::vector<int> draws = draw(7);
  EXPECT_EQ(draws, draw(7));
  EXPECT_NE(draws, draw(8));
  EXPECT_EQ(std::set(draws.begin(), draws.end()), (std::set{2, 3, 4}));
  EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace engine
