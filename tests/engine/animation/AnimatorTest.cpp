/*
 * Drives animators with small JSON controllers and clips, and compares pose, state and root motion
 * after known amounts of time with values worked out by hand. Clips have to be entered before the
 * controller that names them, since the names are looked up while it is read. RunSeconds and
 * RunFrames let the world evaluate the animator, while Advance steps it directly, and Advance(0)
 * poses again after a Play without moving on. The last test reads packed content instead.
 */
#include "engine/animation/Animator.h"

#include <initializer_list>
#include <limits>

#include "engine/animation/AnimationFixture.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/navigation/NavGrid.h"
#include "support/ContentTest.h"
#include "support/Near.h"

namespace engine {
namespace {

using testing::ElementsAre;

using AnimatorTest = AnimationTest;

// Walk starts when Speed exceeds 0.5 and fades in over half of Idle's length; Jump cuts to Hop
// with no fade. Hop has no clip and returns to Idle after one full round. Tests below search this
// text for state and layer names, so the spelling and spacing of those entries matter.
constexpr std::string_view kTwoStates = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Jump", "type": "Trigger"}],
  "layers": [{"name": "Base", "states": [
    {"name": "Idle", "clip": "Idle", "transitions": [
      {"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}], "duration": 0.5}]},
    {"name": "Walk", "clip": "Walk", "transitions": [
      {"to": "Hop", "conditions": [{"parameter": "Jump"}], "duration": 0}]},
    {"name": "Hop", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}]}]})";

TEST_F(AnimatorTest, ACrossFadeBlendsForItsShareOfTheCurrentStatesLength) {
  // Idle lasts 1 s and moves the arm from 0 to 1; Walk lasts 2 s and holds it at 10.
  Clip("Idle", 1, Ramp("Arm", 0, 1));
  Clip("Walk", 2, Ramp("Arm", 10, 10, 2));
  Animator& animator = AnimatorWith(Controller(kTwoStates));
  RunSeconds(0.5f);
  EXPECT_FALSE(animator.IsInTransition(0));
  animator.CrossFade("Walk", 0.25f);

  // 0.25 of Idle's 1 s: the fade lasts 0.25 s. Walk runs from 0 meanwhile, at 1 / 2 s of its length a second.
  struct Row {
    float after;
    bool inTransition;
    const char* current;
    float currentTime;
    const char* next;
    float nextTime;
    float armX;
  };
  // After 0.1 s the weight of Walk is 0.1 / 0.25 = 0.4, while Idle has gone from 0.5 to 0.6. By
  // 0.3 s the fade is over: Walk is the current state, keeps the time it gathered while fading in,
  // and the next state's name is empty.
  const Row table[] = {
      {0.1f, true, "Idle", 0.6f, "Walk", 0.05f, 0.6f * 0.6f + 0.4f * 10},
      {0.2f, true, "Idle", 0.7f, "Walk", 0.1f, 0.2f * 0.7f + 0.8f * 10},
      {0.3f, false, "Walk", 0.15f, "", 0, 10},
      {1.5f, false, "Walk", 0.75f, "", 0, 10},
  };
  float elapsed = 0;
  for (const Row& row : table) {
    // Times in the table count from the CrossFade call, so just the difference from the previous
    // row is run.
    RunSeconds(row.after - elapsed);
    elapsed = row.after;
    const AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
    const AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(0);
    EXPECT_EQ(animator.IsInTransition(0), row.inTransition) << row.after;
    EXPECT_TRUE(current.IsName(row.current) && current.IsName(std::string("Base.") + row.current))
        << row.after;
    EXPECT_NEAR(current.normalizedTime, row.currentTime, 1e-3f) << row.after;
    EXPECT_EQ(next.name, row.next) << row.after;
    EXPECT_NEAR(next.normalizedTime, row.nextTime, 1e-3f) << row.after;
    EXPECT_NEAR(arm.LocalPosition().x, row.armX, 1e-2f) << row.after;
  }
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 2);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Walk"));
}

TEST_F(AnimatorTest, RootMotionCarriesOnOverLoopsAndFollowsTheObjectsHeading) {
  // One round: 1 s, 2 units forward and a quarter turn to the right.
  Clip("Walk", 1, Ramp("Arm", 0, 1), R"(, "root": [
      {"property": "z", "linear": true, "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]},
      {"property": "yaw", "linear": true, "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}])");
  Animator& animator =
      AnimatorWith(Controller(R"({"layers": [{"states": [{"name": "Walk", "clip": "Walk"}]}]})"));
  EXPECT_TRUE(animator.HasRootMotion());

  // Kept, not applied.
  animator.Advance(0.5f);
  // Half a round gives 2 * 0.5 = 1 unit forward, reported even though applyRootMotion has not been
  // turned on and the object stays put.
  EXPECT_NEAR(animator.DeltaPosition().z, 1, 1e-5f);
  EXPECT_EQ(body.GetTransform().Position(), Vector3());

  // 1.5 rounds at once: 3 units along the heading, which is still straight ahead at the step's start.
  body.GetTransform().SetEulerAngles({0, 90, 0});
  animator.Advance(1.5f);
  EXPECT_NEAR(animator.DeltaPosition().x, 3, 1e-4f);
  EXPECT_NEAR(animator.DeltaPosition().z, 0, 1e-4f);
  // 1.5 rounds of 90 degrees make 135: passing the loop's end adds a whole round instead of
  // jumping back to 0.
  EXPECT_NEAR(Quaternion::Angle(animator.DeltaRotation(), Quaternion::Euler({0, 135, 0})), 0, 1e-2f);

  animator.applyRootMotion = true;
  body.GetTransform().SetEulerAngles({});
  // Play time stands at 2 s, the start of a round, so a quarter round moves the object 0.5 forward
  // and turns it by 22.5 degrees.
  animator.Advance(0.25f);
  EXPECT_NEAR(body.GetTransform().Position().z, 0.5f, 1e-5f);
  EXPECT_NEAR(body.GetTransform().EulerAngles().y, 22.5f, 1e-3f);
}

TEST_F(AnimatorTest, AMaskedLayerAtHalfWeightMovesOnlyItsChildAndByHalf) {
  Clip("Reach", 1, Ramp("Arm", 4, 4) + "," + Ramp("Leg", 4, 4));
  Animator& animator = AnimatorWith(Controller(R"({"layers": [
    {"name": "Base", "states": [{"name": "Stand"}]},
    {"name": "Arms", "weight": 0.5, "mask": ["Arm"], "states": [{"name": "Reach", "clip": "Reach"}]}]})"));
  RunFrames(2);
  // The resting 0 and the clip's 4 at half weight give 2. The second frame leaves it there, so the
  // blend starts from the resting value; starting from the last result would give 3. The leg has a
  // curve too, but the mask keeps it at its starting 1.
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 2);
  EXPECT_FLOAT_EQ(leg.LocalPosition().x, 1);
  EXPECT_EQ(animator.GetLayerIndex("Arms"), 1);
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f);

  animator.SetLayerWeight(1, 0.25f);
  RunFrames();
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);
  EXPECT_FLOAT_EQ(leg.LocalPosition().x, 1);
}

TEST_F(AnimatorTest, CurvesKeyedAtOtherTimesSteppedOrOfOneKeyEachPoseAsTheirOwnKeysSay) {
  // Each key lists time, value, incoming slope and outgoing slope. A straight line needs the same
  // slope at both ends of a span, such as 4 for the rise from 0 to 4 in 1 s.
  const auto curve = [](std::initializer_list<Keyframe> keys) { return AnimationCurve{keys}; };
  // An infinite outgoing slope makes a step: the value holds until the next key and then jumps.
  constexpr float kStep = std::numeric_limits<float>::infinity();
  AnimationClip& walk = AnimationClip::Create("Walk");
  walk.wrapMode = WrapMode::Loop;
  // Straight lines: x 0 -> 4 -> 2 and the scale 1 -> 2 -> 1 at 0, 1, 2 s; y 0 -> 1 -> 3 at 0, 0.5, 2 s; z
  // holds 0 until 1 s, then runs 5 -> 9; the leg has one key.
  walk.SetCurve("Arm", "localPosition.x", curve({{0, 0, 0, 4}, {1, 4, 4, -2}, {2, 2, -2, 0}}));
  walk.SetCurve("Arm", "localScale.x", curve({{0, 1, 0, 1}, {1, 2, 1, -1}, {2, 1, -1, 0}}));
  walk.SetCurve("Arm", "localPosition.y", curve({{0, 0, 0, 2}, {0.5f, 1, 2, 4.0f / 3}, {2, 3, 4.0f / 3, 0}}));
  walk.SetCurve("Arm", "localPosition.z", curve({{0, 0, 0, kStep}, {1, 5, 0, 4}, {2, 9, 4, 0}}));
  walk.SetCurve("Leg", "localPosition.x", curve({{0, 7, 0, 0}}));
  // This clip is built by hand, so it has to be entered under its name for the controller's lookup
  // to find it.
  clips["Walk"] = walk;
  Animator& animator =
      AnimatorWith(Controller(R"({"layers": [{"states": [{"name": "Walk", "clip": "Walk"}]}]})"));

  struct Row {
    float step;
    Vector3 arm;
    float armScale;
  };
  // The last row has gone round the 2 s loop, back before the keys found last.
  const Row table[] = {{0.25f, {1, 0.5f, 0}, 1.25f},
                       {0.5f, {3, 1 + 2.0f / 6, 0}, 1.75f},
                       {0.75f, {3, 1 + 2.0f / 1.5f * 1, 7}, 1.5f},
                       {0.75f, {1, 0.5f, 0}, 1.25f}};
  // The steps add up to 0.25, 0.75, 1.5 and 2.25 s. At 0.75 s, y is 0.25 s past its key at 0.5 s:
  // 1 + 0.25 * 4 / 3 = 1.33. That step takes y past a key but not x, so each curve has to find its
  // own span.
  for (const Row& row : table) {
    animator.Advance(row.step);
    EXPECT_NEAR(arm.LocalPosition().x, row.arm.x, 1e-5f);
    EXPECT_NEAR(arm.LocalPosition().y, row.arm.y, 1e-5f);
    EXPECT_NEAR(arm.LocalPosition().z, row.arm.z, 1e-5f);
    EXPECT_NEAR(arm.LocalScale().x, row.armScale, 1e-5f);
    EXPECT_FLOAT_EQ(leg.LocalPosition().x, 7);
    EXPECT_FLOAT_EQ(leg.LocalPosition().y, 0);
  }

  // A curve set anew is played from the next evaluation on.
  walk.SetCurve("Arm", "localScale.x", curve({{0, 3, 0, 0}, {0.5f, 3, 0, 0}}));
  // This brings the loop to 0.5 s, where x is 2 on its old curve while the scale comes from the
  // new one.
  animator.Advance(0.25f);
  EXPECT_NEAR(arm.LocalScale().x, 3, 1e-5f);
  EXPECT_NEAR(arm.LocalPosition().x, 2, 1e-5f);
}

TEST_F(AnimatorTest, AngleCurvesTurnAsEulerAnglesDo) {
  Clip("Turn", 1,
       R"({"path": "Arm", "property": "localEulerAngles.y", "linear": true, "keys": [{"time": 0, "value": 0},
           {"time": 1, "value": 90}]}, {"path": "Arm", "property": "localEulerAngles.x", "keys": [{"time": 0,
           "value": 30}, {"time": 1, "value": 30}]})");
  arm.SetLocalEulerAngles({0, 0, 20});
  AnimatorWith(Controller(R"({"layers": [{"states": [{"name": "Turn", "clip": "Turn"}]}]})"));
  RunSeconds(0.5f);
  // The z angle that no curve plays keeps the value that it had at first.
  const Quaternion expected = Quaternion::Euler(30, 45, 20);
  // A quaternion and its negative are the same rotation, hence the absolute value. Halfway
  // through, y has turned 45 degrees.
  EXPECT_NEAR(std::abs(Quaternion::Dot(arm.LocalRotation(), expected)), 1, 1e-5f);
}

TEST_F(AnimatorTest, TakingTheControllerInAnewFindsTheTransformsAgain) {
  Clip("Reach", 1, Ramp("Arm", 4, 4));
  Animator& animator =
      AnimatorWith(Controller(R"({"layers": [{"states": [{"name": "Reach", "clip": "Reach"}]}]})"));
  RunFrames();
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 4);

  arm.SetLocalPosition({7, 0, 0});
  // After this the arm is driven again, so the 7 set by hand is overwritten on the next frame.
  animator.Rebind();
  RunFrames();
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 4);

  // A controller whose states play nothing leaves the arm where code puts it.
  animator.SetController(Controller(R"({"layers": [{"states": [{"name": "Stand"}]}]})"));
  arm.SetLocalPosition({7, 0, 0});
  RunFrames();
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 7);
}

TEST_F(AnimatorTest, AChildDestroyedBetweenEvaluationsIsLeftAloneAndTheOthersPlayOn) {
  // Over the clip's 1 s the arm goes from 0 to 4 and the leg from 0 to 8.
  Clip("Reach", 1, Ramp("Arm", 0, 4) + ", " + Ramp("Leg", 0, 8));
  Animator& animator =
      AnimatorWith(Controller(R"({"layers": [{"states": [{"name": "Reach", "clip": "Reach"}]}]})"));
  animator.Advance(0.25f);
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);
  EXPECT_FLOAT_EQ(leg.LocalPosition().x, 2);

  // Gone at once, its memory kept until the frame ends: what it holds then is the pose it had.
  DestroyImmediate(arm.GetGameObject());
  // The leg goes on to 8 * 0.5 = 4 while the arm keeps 1, though its curve would now give 2.
  animator.Advance(0.25f);
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);
  EXPECT_FLOAT_EQ(leg.LocalPosition().x, 4);

  // Freed with the frame: the evaluations after it write nowhere near where the arm was.
  RunFrames(2);
  animator.Play("Reach", 0, 0.75f);
  // A step of 0 poses the leg at the place Play jumped to, 8 * 0.75 = 6.
  animator.Advance(0);
  EXPECT_FLOAT_EQ(leg.LocalPosition().x, 6);
}

TEST_F(AnimatorTest, AnAnimatorPlaysOnAfterTheOneEvaluatedAfterItIsDestroyed) {
  Clip("Reach", 1, Ramp("Arm", 0, 4));
  AnimatorController& controller =
      Controller(R"({"layers": [{"states": [{"name": "Reach", "clip": "Reach"}]}]})");
  Animator& animator = AnimatorWith(controller);
  GameObject& other = GameObject::Create("Other");
  GameObject::Create("Arm", other.GetTransform());
  // Both animators play the same controller, but each moves the Arm under its own object.
  other.AddComponent<Animator>().SetController(controller);
  RunFrames(2);

  // Freed with the frame: the first animator's evaluations after it reach nothing of it.
  DestroyImmediate(other);
  RunFrames(2);
  animator.Play("Reach", 0, 0.5f);
  animator.Advance(0);
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 2);
}

/// Writes down the hooks of the states it sits on.
class StateLog : public StateMachineBehaviour {
 public:
  static void Describe(TypeBuilder<StateLog>& type) { type.Base<ScriptableObject>(); }
  void OnStateEnter(Behaviour&, const AnimatorStateInfo& state, int) override {
    Heard().push_back("enter " + state.name);
  }
  void OnStateExit(Behaviour&, const AnimatorStateInfo& state, int) override {
    Heard().push_back("exit " + state.name);
  }
  // The states share one list, so the order of hooks between them can be checked without reaching
  // the StateLog objects, which the controller text asks for by type name.
  static std::vector<std::string>& Heard() { return WorldState<std::vector<std::string>>(); }
};

TEST_F(AnimatorTest, TransitionsFollowParametersUseUpTriggersAndTellTheStates) {
  RegisterTypes<StateLog>();
  Clip("Idle", 1, Ramp("Arm", 0, 1));
  Clip("Walk", 2, Ramp("Arm", 10, 10, 2));
  std::string text(kTwoStates);
  // Adds the log to each state right behind its name. Transitions use "to" for their target, so
  // the first match is the state itself.
  for (const char* state : {R"("name": "Idle")", R"("name": "Walk")", R"("name": "Hop")"}) {
    text.replace(text.find(state), std::string_view(state).size(),
                 std::string(state) + R"(, "behaviours": ["StateLog"])");
  }
  Animator& animator = AnimatorWith(Controller(text));
  animator.SetFloat("Speed", 0.4f);
  RunSeconds(0.2f);
  EXPECT_FALSE(animator.IsInTransition(0));

  animator.SetFloat(Animator::StringToHash("Speed"), 0.6f);
  RunFrames();
  EXPECT_TRUE(animator.IsInTransition(0));
  // The fade takes 0.5 of Idle's 1 s, so 0.6 s is enough to finish it.
  RunSeconds(0.6f);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));

  // With Speed back at 0, Idle does not set off for Walk again when Hop returns to it.
  animator.SetFloat("Speed", 0);
  animator.SetTrigger("Jump");
  RunFrames();
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hop"));
  EXPECT_FALSE(animator.GetBool("Jump"));
  // An empty state lasts 1 s; at its end it goes back.
  RunSeconds(1.1f);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // In a fade the new state is entered before the old one is left; in a cut the old one is left
  // first.
  EXPECT_THAT(StateLog::Heard(), ElementsAre("enter Idle", "enter Walk", "exit Idle", "exit Walk",
                                             "enter Hop", "exit Hop", "enter Idle"));
}

/// Hears the inverse-kinematics pass.
class IKListener : public Behaviour {
 public:
  static void Describe(TypeBuilder<IKListener>& type) {
    // The method overrides nothing, so it is the registered name that lets the pass reach it.
    type.Base<Behaviour>().Method("OnAnimatorIK", &IKListener::OnAnimatorIK);
  }
  void OnAnimatorIK(int layer) { layers.push_back(layer); }
  std::vector<int> layers;
};

TEST_F(AnimatorTest, PlayJumpsAndTheIKPassIsSentForLayersThatAskForIt) {
  RegisterTypes<IKListener>();
  Clip("Idle", 1, Ramp("Arm", 0, 1));
  Clip("Walk", 2, Ramp("Arm", 10, 10, 2));
  auto& listener = body.AddComponent<IKListener>();
  std::string text(kTwoStates);
  // 14 is the length of the text being replaced, the key and value with their quotes.
  text.replace(text.find(R"("name": "Base")"), 14, R"("name": "Base", "ikPass": true)");
  Animator& animator = AnimatorWith(Controller(text));
  // Play switches at once: the state and its time can be read before a frame has run.
  animator.Play("Walk", -1, 0.5f);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  RunFrames(3);
  EXPECT_THAT(listener.layers, ElementsAre(0, 0, 0));

  // A weight of 2 is held to 1. Further down, SetLookAtWeight with one argument leaves the head
  // weight at 1 and the clamp weight at 0.5.
  animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, 2);
  animator.SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
  animator.SetLookAtWeight(0.7f);
  EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
  EXPECT_THAT(animator.GetIKPosition(AvatarIKGoal::LeftHand), IsNear(1, 2, 3));
  EXPECT_FLOAT_EQ(animator.GetLookAt().headWeight, 1);
  EXPECT_FLOAT_EQ(animator.GetLookAt().clampWeight, 0.5f);
}

TEST_F(AnimatorTest, ABadControllerFailsAtItsPlaceAndAMissingClipPlaysNothing) {
  // Returns the error's text, or an empty string if reading succeeds, in which case the substring
  // checks fail.
  const auto failure = [&](std::string_view text) {
    try {
      Controller(text);
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_THAT(
      failure(R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})"),
      testing::HasSubstr("no state \"B\""));
  EXPECT_THAT(failure(R"({"layers": [{"states": [{"name": "A", "transitions": [
                 {"to": "A", "conditions": [{"parameter": "Nope"}]}]}]}]})"),
              testing::HasSubstr("no parameter \"Nope\""));
  EXPECT_THAT(failure(R"({"parameters": [{"name": "P", "type": "Float"}], "layers": [{"states": [
                 {"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "If"}]}]}]}]})"),
              testing::HasSubstr(":2: "));

  Animator* animator = nullptr;
  {
    // A missing clip is logged once during setup and not thrown, so the animator is still there to
    // be checked afterwards.
    ExpectedError missing("names the clip \"Gone\", which is missing");
    animator = &AnimatorWith(Controller(R"({"layers": [{"states": [{"name": "A", "clip": "Gone"}]}]})"));
    EXPECT_EQ(missing.Count(), 1);
  }
  RunSeconds(0.5f);
  // With no clip the state still counts its time, over a length of 1 s.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 0);
}

using PackedAnimationTest = ContentTest;

TEST_F(PackedAnimationTest, ControllersFindTheirClipsAndGridsLoadFromTheContent) {
  const AnimatorController& controller = LoadAsset<AnimatorController>("SampleFigure");
  // The asserts end the test early, since the lines after them index into the layer and follow the
  // clip.
  ASSERT_EQ(controller.layers.size(), 1u);
  EXPECT_FALSE(controller.layers[0].states[0].clip);
  const Ref<AnimationClip> sway = controller.layers[0].states[1].clip;
  ASSERT_TRUE(sway);
  EXPECT_EQ(sway->Name(), "SampleSway");
  EXPECT_FLOAT_EQ(sway->length, 1);
  const NavGrid& grid = LoadAsset<NavGrid>("SampleYard");
  EXPECT_EQ(grid.Columns(), 24);
  EXPECT_EQ(grid.Rows(), 16);
  EXPECT_THAT(grid.Origin(), IsNear(-12, 0, -8));
}

}  // namespace
}  // namespace engine
