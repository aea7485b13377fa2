/*
 * Runs animator and legacy animation tasks against two short clips and a controller that the
 * fixture reads from JSON. Step ticks an action with the animator as its agent, and the tests run
 * frames between ticks to let blends and states move on. Expected frame counts follow from 60
 * frames a second.
 */
#include "TaskLibraryTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"

namespace graph {
namespace {

/// An animator of two states, Idle of 1 s and Walk of 2 s, and three parameters.
class AnimatorTasksTest : public TaskLibraryTest {
 protected:
  AnimatorTasksTest() {
    // The clips are read before the controller, which looks them up by name. Each has one curve
    // whose last key lies at the clip's length.
    for (const auto& [name, length] : {std::pair("IdleClip", 1), {"WalkClip", 2}}) {
      clips[name] = ReadAnimationClip(
          name,
          Json::Parse(fmt::format(R"({{"length": {}, "wrapMode": "Loop", "curves": [{{"path": "", "property":
              "localPosition.x", "keys": [{{"time": 0, "value": 0}}, {{"time": {}, "value": 1}}]}}]}})",
                                  length, length)));
    }
    // The states name their clips as text, and the callback turns each name into the entry stored
    // above.
    AnimatorController& controller = ReadAnimatorController(
        "Controller", Json::Parse(R"({"parameters": [{"name": "Speed", "type": "Float"},
            {"name": "Alert", "type": "Bool"}, {"name": "Hit", "type": "Trigger"}],
          "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": "IdleClip"}, {"name": "Walk", "clip": "WalkClip"}]}]})"),
        [this](std::string_view name) { return clips[std::string(name)]; });
    animator.SetController(controller);
  }

  Status Step(ActionTask& action) { return Tick(action, animator); }

  std::map<std::string, Ref<AnimationClip>> clips;
  Animator& animator = agent.GetGameObject().AddComponent<Animator>();
};

TEST_F(AnimatorTasksTest, AFloatBlendsToItsTargetOverItsTimeAndConditionsReadIt) {
  RunFrames(1);
  const auto blend =
      Load(R"({"$type": "SetAnimatorFloat", "parameter": "Speed", "setTo": 2, "transitTime": 0.5})");
  ASSERT_EQ(Step(*blend), Status::Running);
  int frames = 0;
  // The tick comes before the frame, so the count covers the frames spent Running: 0.5 s at 60 a
  // second makes 30.
  while (Step(*blend) == Status::Running) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 30);
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2);
  // Equality of floats leaves some room: with Speed at 2, a value 0.09 away still matches and one
  // 0.2 away does not.
  const auto near =
      Load<ConditionTask>(R"({"$type": "CheckAnimatorFloat", "parameter": "Speed", "value": 2.09})");
  const auto far =
      Load<ConditionTask>(R"({"$type": "CheckAnimatorFloat", "parameter": "Speed", "value": 2.2})");
  EXPECT_TRUE(Check(*near, animator));
  EXPECT_FALSE(Check(*far, animator));
}

TEST_F(AnimatorTasksTest, PlayingAStateAndWaitingEndsAfterItsLengthAtTheAnimatorsSpeed) {
  animator.speed = 2;
  const auto play = Load(R"({"$type": "PlayAnimatorState", "stateName": "Walk", "waitUntilFinish": true})");
  ASSERT_EQ(Step(*play), Status::Running);
  int frames = 0;
  // The limit of 600 keeps a play that never ends from hanging the test, and the count check below
  // then fails.
  while (Step(*play) == Status::Running && frames < 600) {
    RunFrames(1);
    ++frames;
  }
  // Walk lasts 2 s; at twice the speed the action ends once a second has passed.
  EXPECT_NEAR(frames, 60, 2);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorTasksTest, NamesTheAnimatorLacksAreErrorsThatFailTheTask) {
  const auto trigger = Load(R"({"$type": "SetAnimatorTrigger", "parameter": "Hit"})");
  EXPECT_EQ(Step(*trigger), Status::Success);
  struct Case {
    std::string json;
    std::string error;
  };
  // A parameter is looked up by type as well as name: Speed exists, but as a Float, so it is no
  // trigger.
  const Case cases[] = {
      {R"({"$type": "SetAnimatorBool", "parameter": "Alarm", "setTo": true})", "no Bool parameter Alarm"},
      {R"({"$type": "SetAnimatorTrigger", "parameter": "Speed"})", "no Trigger parameter Speed"},
      {R"({"$type": "PlayAnimatorState", "stateName": "Run"})", "no state \"Run\""},
  };
  for (const Case& test : cases) {
    // Made anew for each case, so every task has to report its own message.
    const ExpectedError error(test.error);
    EXPECT_EQ(Step(*Load(test.json)), Status::Failure) << test.json;
  }
  const ExpectedError error("no Int parameter Level");
  EXPECT_FALSE(
      Check(*Load<ConditionTask>(R"({"$type": "CheckAnimatorInt", "parameter": "Level"})"), animator));
}

TEST_F(AnimatorTasksTest, ALegacyClipStartedAgainIsNotPlayedAgainAndTogglingAlternatesTheDirection) {
  LegacyAnimation& legacy = agent.GetGameObject().AddComponent<LegacyAnimation>();
  agent.AddVariableWithValue("idle", clips["IdleClip"]);
  agent.AddVariableWithValue("walk", clips["WalkClip"]);
  const auto idle =
      Load(R"({"$type": "PlayAnimationClip", "animationClip": {"$var": "idle"}, "waitActionFinish": false})");
  EXPECT_EQ(Tick(*idle, legacy), Status::Success);
  EXPECT_TRUE(legacy.IsPlaying("IdleClip"));
  // The clip is stopped from outside, yet the second run of the same action succeeds without
  // playing it again.
  legacy.Stop();
  EXPECT_EQ(Tick(*idle, legacy), Status::Success);
  EXPECT_FALSE(legacy.IsPlaying("IdleClip"));

  // With waitActionFinish off each tick finishes at once, so every tick in the loop is a whole run
  // and flips the direction.
  const auto toggle = Load(R"({"$type": "PlayAnimationClipAdvanced", "animationClip": {"$var": "walk"},
                              "playDirection": "Toggle", "crossFadeTime": 0, "waitActionFinish": false})");
  std::vector<float> speeds;
  for (int run = 0; run < 3; ++run) {
    EXPECT_EQ(Tick(*toggle, legacy), Status::Success);
    speeds.push_back(legacy.GetState("WalkClip")->speed);
  }
  EXPECT_EQ(speeds, (std::vector<float>{1, -1, 1}));
  // A backward run starts at the clip's end.
  Tick(*toggle, legacy);
  // The three runs above ended forward, so the fourth goes backward. No frame has passed since, so
  // the time still stands at the end.
  EXPECT_FLOAT_EQ(legacy.GetState("WalkClip")->NormalizedTime(), 1);
}

}  // namespace
}  // namespace graph
