/*
 * Plays clips by name on LegacyAnimation, where several states can run side by side, each with its
 * own weight, speed and time. Clips are added under a name first; wrap mode, speed, start time and
 * mixing limits are then set on the state before it is played. The tests follow fading, queueing
 * and clip events.
 */
#include "engine/animation/LegacyAnimation.h"

#include "engine/animation/AnimationFixture.h"

namespace engine {
namespace {

using LegacyAnimationTest = AnimationTest;

/// Counts the calls of a clip's event.
class Stepper : public Behaviour {
 public:
  static void Describe(TypeBuilder<Stepper>& type) { type.Base<Behaviour>().Method("Step", &Stepper::Step); }
  void Step(int foot) { feet.push_back(foot); }
  std::vector<int> feet;
};

TEST_F(LegacyAnimationTest, ACrossFadeFadesTheOthersOutAndStopsThem) {
  Clip("Up", 1, Ramp("Arm", 0, 1));
  Clip("Hold", 1, Ramp("Arm", 8, 8));
  auto& animation = body.AddComponent<LegacyAnimation>();
  animation.AddClip(*clips["Up"], "Up");
  animation.AddClip(*clips["Hold"], "Hold");
  ASSERT_TRUE(animation.Play("Up"));
  RunSeconds(0.5f);
  EXPECT_NEAR(arm.LocalPosition().x, 0.5f, 1e-3f);

  animation.CrossFade("Hold", 0.5f);
  RunSeconds(0.25f);
  // Halfway: each at half weight; Up has run on to 0.75.
  EXPECT_NEAR(animation["Up"]->weight, 0.5f, 1e-3f);
  EXPECT_NEAR(arm.LocalPosition().x, 0.5f * 0.75f + 0.5f * 8, 1e-2f);
  RunSeconds(0.3f);
  // 0.55 s is past the 0.5 s fade, so Up has been stopped and its time set back to 0.
  EXPECT_FALSE(animation.IsPlaying("Up"));
  EXPECT_TRUE(animation.IsPlaying("Hold"));
  EXPECT_EQ(animation["Up"]->time, 0);
  EXPECT_NEAR(arm.LocalPosition().x, 8, 1e-3f);
}

TEST_F(LegacyAnimationTest, AQueuedClipWaitsForTheOthersAndABackwardRunStartsAtTheEnd) {
  Clip("Once", 1, Ramp("Arm", 0, 1));
  Clip("Next", 1, Ramp("Arm", 5, 5));
  auto& animation = body.AddComponent<LegacyAnimation>();
  animation.AddClip(*clips["Once"], "Once");
  animation.AddClip(*clips["Next"], "Next");
  LegacyAnimationState& once = *animation["Once"];
  once.wrapMode = WrapMode::Once;
  once.speed = -2;
  // At speed -2 the clip runs from 1 back to 0 in 0.5 s, so after 0.25 s it is halfway, at 0.5.
  once.SetNormalizedTime(1);
  animation.Play("Once");
  animation.PlayQueued("Next");
  RunSeconds(0.25f);
  EXPECT_NEAR(arm.LocalPosition().x, 0.5f, 1e-2f);
  EXPECT_FALSE(animation.IsPlaying("Next"));
  RunSeconds(0.3f);
  EXPECT_FALSE(animation.IsPlaying("Once"));
  EXPECT_TRUE(animation.IsPlaying("Next"));
  // One more frame is run before the pose of the clip just started is checked.
  RunFrames();
  EXPECT_NEAR(arm.LocalPosition().x, 5, 1e-3f);
}

TEST_F(LegacyAnimationTest, MixingTransformsLimitAStateAndEventsComeOncePerRound) {
  RegisterTypes<Stepper>();
  auto& stepper = body.AddComponent<Stepper>();
  Clip("Walk", 1, Ramp("Arm", 2, 2) + "," + Ramp("Leg", 3, 3),
       R"(, "events": [{"time": 0.25, "function": "Step", "parameter": 1}, {"time": 0.75, "function": "Step",
           "parameter": 2}])");
  auto& animation = body.AddComponent<LegacyAnimation>();
  animation.AddClip(*clips["Walk"], "Walk");
  // The state now moves the leg alone, so the arm stays at 0 though the clip holds it at 2.
  animation["Walk"]->AddMixingTransform(leg);
  animation.Play("Walk");
  RunSeconds(2.1f);
  EXPECT_FLOAT_EQ(leg.LocalPosition().x, 3);
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 0);
  // Two full rounds give 1 and 2 twice; the third is just 0.1 s old, short of the event at 0.25.
  EXPECT_EQ(stepper.feet, (std::vector<int>{1, 2, 1, 2}));
}

}  // namespace
}  // namespace engine
