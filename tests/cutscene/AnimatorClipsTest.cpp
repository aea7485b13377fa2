/*
 * Checks the cutscene clips that drive a hero's legacy animation or the parameters, states and IK
 * goals of its animator. The tests build a cutscene from text, put the animation component on the
 * hero and seek the player to chosen times, forwards and backwards. The legacy tests play a source
 * whose curve value equals its time, so the hat's position tells which moment of the source is
 * shown. The parameter tests read the animator after each seek and check that rewinding restores
 * what the clips found there.
 */
#include "CutsceneTest.h"
#include "cutscene/clips/AnimatorClips.h"
#include "cutscene/tracks/LegacyAnimationTrack.h"
#include "engine/animation/AnimatorController.h"

namespace cutscene {
namespace {

/// The hat's x from 0 to its length over one run of the clip.
AnimationClip& LegacyRamp(std::string name, float length, WrapMode wrapMode = WrapMode::Loop) {
  // Value and time run together from 0 to the length, so a hat at 0.3 means the source stands at
  // 0.3 s. The doubled braces are literal ones for the formatter, and {0} puts the length in three
  // places.
  AnimationClip& clip = ReadAnimationClip(
      std::move(name), Json::Parse(fmt::format(R"({{"length": {0}, "curves": [{{"path": "Hat",
        "property": "localPosition.x", "linear": true,
        "keys": [{{"time": 0, "value": 0}}, {{"time": {0}, "value": {0}}}]}}]}})",
                                               length)));
  clip.legacy = true;
  clip.wrapMode = wrapMode;
  return clip;
}

class LegacyTrackTest : public CutsceneTest {
 protected:
  /// A clip from 2 s on; the track's own blends are over by then.
  LegacyAnimationClip& MakeClip(float length, float speed, AnimationClip& source) {
    CutscenePlayer& made = Make({.hero = fmt::format(R"("LegacyAnimationTrack": {{}},
        "LegacyAnimationClip": {{ "startTime": 2, "length": {}, "speed": {} }})",
                                                     length, speed)});
    player = made;
    // Nothing may play on its own, so that what moves the hat comes from the track.
    hero->GetGameObject().AddComponent<LegacyAnimation>().playAutomatically = false;
    LegacyAnimationClip& clip = *made.GetComponentInChildren<LegacyAnimationClip>(true);
    clip.animationClip = source;
    return clip;
  }

  // Takes cutscene time, not clip time: the clip of MakeClip starts at 2, so 2.5 is half a second
  // into it. MakeClip has to run first, since it sets the player.
  float HatAt(float time) {
    player->Seek(time);
    return hero->Find("Hat")->LocalPosition().x;
  }

  Ref<CutscenePlayer> player;
};

TEST_F(LegacyTrackTest, AShortSourceLoopsOrPingPongsOverTheClipAndALongOneStopsAtItsEnd) {
  // `length` and `speed` belong to the clip, `sourceLength` and `wrapMode` to the source.
  // `localTime` counts from the clip's start; `stateTime` and `stateWrap` are what the animation
  // state must show then.
  struct Row {
    const char* what;
    float length;
    float speed;
    float sourceLength;
    WrapMode wrapMode;
    float localTime;
    float stateTime;
    WrapMode stateWrap;
  };
  // In a loop of 0.5 s, 1.95 is three runs and 0.45. Ping-pong repeats after 1 s: 0.6 is on the
  // way back at 1 - 0.6 = 0.4, and 1.7 is 0.7 of the second round, so 0.3. Speed multiplies first:
  // 0.6 x 2 = 1.2 is 0.2 of the second run.
  const Row table[] = {
      {"loop", 2, 1, 0.5f, WrapMode::Loop, 0.6f, 0.1f, WrapMode::Loop},
      {"loop", 2, 1, 0.5f, WrapMode::Loop, 1.95f, 0.45f, WrapMode::Loop},
      {"ping-pong forward", 2, 1, 0.5f, WrapMode::PingPong, 0.2f, 0.2f, WrapMode::PingPong},
      {"ping-pong back", 2, 1, 0.5f, WrapMode::PingPong, 0.6f, 0.4f, WrapMode::PingPong},
      {"ping-pong second back", 2, 1, 0.5f, WrapMode::PingPong, 1.7f, 0.3f, WrapMode::PingPong},
      {"longer source", 1, 1, 3, WrapMode::Loop, 0.9f, 0.9f, WrapMode::Once},
      // Speed 2: a 1 s source on a 0.5 s clip plays once and reaches its end with the clip.
      {"speed 2, once", 0.5f, 2, 1, WrapMode::Loop, 0.25f, 0.5f, WrapMode::Once},
      {"speed 2, at the end", 0.5f, 2, 1, WrapMode::Loop, 0.5f, 1, WrapMode::Once},
      {"speed 2, loops", 0.75f, 2, 1, WrapMode::Loop, 0.6f, 0.2f, WrapMode::Loop},
  };
  for (const Row& row : table) {
    LegacyAnimationClip& clip =
        MakeClip(row.length, row.speed, LegacyRamp("Source", row.sourceLength, row.wrapMode));
    EXPECT_NEAR(HatAt(2 + row.localTime), row.stateTime, 1e-4f) << row.what;
    ASSERT_TRUE(clip.State()) << row.what;
    EXPECT_NEAR(clip.State()->time, row.stateTime, 1e-4f) << row.what;
    // The source's own wrap mode is used only if the clip is long enough to need a repeat.
    // Otherwise the state plays once, since a loop would jump back to 0 exactly at the end, where
    // 1 is expected.
    EXPECT_EQ(clip.State()->wrapMode, row.stateWrap) << row.what;
    EXPECT_EQ(clip.State()->layer, 11) << row.what;
    // Each row builds a cutscene of its own, so the old one has to be gone at once and not at the
    // end of a frame.
    DestroyImmediate(player->GetGameObject());
  }
}

TEST_F(LegacyTrackTest, AHalfSecondSourceRunsFourTimesOverATwoSecondClip) {
  MakeClip(2, 1, LegacyRamp("Source", 0.5f));
  int runs = 1;
  float last = HatAt(2);
  for (int frame = 1; frame <= 60; ++frame) {
    // Sampling a little before each frame's time avoids the moments where a run ends and the next
    // begins, such as frame 15 at 0.5 s, where rounding could decide either way. It also keeps
    // frame 60 inside the clip.
    const float now = HatAt(2 + static_cast<float>(frame) / 30 - 1e-4f);
    // Within a run the value only rises, so a drop marks a new run. The drops come after 0.5, 1
    // and 1.5 s, which makes four runs with the first.
    if (now < last) ++runs;
    last = now;
  }
  EXPECT_EQ(runs, 4);
}

TEST_F(LegacyTrackTest, ReversingOutOfAClipRemovesTheStateItAddedAndPutsTheChildrenBack) {
  LegacyAnimationClip& clip = MakeClip(2, 1, LegacyRamp("Source", 1));
  // The curve never gives -3, so finding it again after the rewind shows that the pose was
  // restored and not merely sampled at 0. It must be set before the first seek enters the clip.
  hero->Find("Hat")->SetLocalPosition({-3, 0, 0});
  EXPECT_NEAR(HatAt(2.5f), 0.5f, 1e-4f);
  EXPECT_TRUE(hero->GetComponent<LegacyAnimation>()->GetState("Source"));
  // 1 s lies before the clip's start at 2, so this seek leaves the clip backwards.
  EXPECT_EQ(HatAt(1), -3);
  EXPECT_FALSE(hero->GetComponent<LegacyAnimation>()->GetState("Source"));
  EXPECT_FALSE(clip.State());
}

TEST_F(LegacyTrackTest, TheDefaultClipLoopsUnderTheClipsOnlyWhenTheComponentIsNotPlayingItAlready) {
  // If the component already plays its default clip, the track leaves that state on layer 0.
  // Otherwise it starts the clip itself on its base layer, beneath the other clips.
  for (const bool playing : {false, true}) {
    CutscenePlayer& made = Make({.hero = R"("LegacyAnimationTrack": {}, "ProbeClip": { "startTime": 8 })"});
    AnimationClip& idle = LegacyRamp("Idle", 2);
    LegacyAnimation& animation = hero->GetGameObject().AddComponent<LegacyAnimation>();
    animation.AddClip(idle, "Idle");
    animation.clip = idle;
    if (playing) animation.Play();
    // The track's own blend-in of half a second is over at 1 s; the default clip has run round to 1 of 2.
    made.Seek(3);
    const LegacyAnimationState& state = *animation.GetState("Idle");
    EXPECT_EQ(state.layer, playing ? 0 : LegacyAnimationTrack::kBaseLayer) << playing;
    if (!playing) {
      EXPECT_FLOAT_EQ(state.time, 1);
      EXPECT_FLOAT_EQ(state.weight, 1);
      EXPECT_NEAR(hero->Find("Hat")->LocalPosition().x, 1, 1e-4f);
      made.Seek(10);
      // The test added this state to the component, so the track switches it off and does not
      // remove it, unlike the state a clip adds for itself.
      EXPECT_FALSE(state.enabled);
    }
    DestroyImmediate(made.GetGameObject());
  }
}

/// An actor whose animator has a float, an int, a bool and a trigger, with an IK pass on its second layer.
class ParameterClipsTest : public CutsceneTest {
 protected:
  /// `clips` are components of the parameters track.
  CutscenePlayer& MakeWith(const std::string& clips) {
    // The opening text ends in a comma, so `clips` must hold at least one component and bring no
    // comma of its own at the end.
    CutscenePlayer& made = Make({.hero = R"("AnimatorParametersTrack": {}, )" + clips});
    Animator& animator = hero->GetGameObject().AddComponent<Animator>();
    // Speed starts at 2 and the others at 0 or unset, which are the values a rewind must bring
    // back. The lookup at the end gives no clip for a name: the states need names here but no
    // motion.
    animator.SetController(ReadAnimatorController("Hero", Json::Parse(R"({
      "parameters": [{"name": "Speed", "type": "Float", "default": 2}, {"name": "Count", "type": "Int"},
                     {"name": "Open", "type": "Bool"}, {"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "Stand"}, {"name": "Wave"}]},
                 {"name": "Arms", "ikPass": true, "states": [{"name": "Reach"}]}]})"),
                                                  [](std::string_view) { return Ref<AnimationClip>(); }));
    return made;
  }
  Animator& HeroAnimator() { return *hero->GetComponent<Animator>(); }
};

TEST_F(ParameterClipsTest, ValueClipsBlendFromWhatTheyFoundAndPutItBackWhenRewound) {
  CutscenePlayer& player = MakeWith(R"(
    "AnimatorIntClip": { "startTime": 1, "length": 4, "blendIn": 1, "blendOut": 0, "parameterName": "Count",
                         "value": 3 },
    "AnimatorFloatClip": { "startTime": 1, "length": 2, "blendIn": 1, "blendOut": 1, "parameterName": "Speed",
                           "value": 6 },
    "AnimatorLayerWeightClip": { "startTime": 1, "length": 2, "layer": 1, "value": 0.5, "blendIn": 0,
                                 "blendOut": 0 })");
  // A weight other than the clip's 0.5, set before the first seek, so that the last check can tell
  // a restored weight from one left behind.
  HeroAnimator().SetLayerWeight(1, 1);
  struct Row {
    float time;
    int count;
    float speed;
  };
  // The int cuts towards zero: 1.5 is 1 and 2.97 is 2. The float goes from 2 towards 6 and back.
  const Row table[] = {{1.5f, 1, 4}, {1.99f, 2, 5.96f}, {2.5f, 3, 4}, {6, 3, 2}};
  for (const Row& row : table) {
    // At 1.5 the float is halfway in, 2 + 4 x 0.5 = 4; at 2.5 it is halfway out and 4 again. At 6
    // both clips are over: the float has blended back to 2, while the int, with no blend-out,
    // keeps its 3.
    player.Seek(row.time);
    EXPECT_EQ(HeroAnimator().GetInteger("Count"), row.count) << row.time;
    EXPECT_NEAR(HeroAnimator().GetFloat("Speed"), row.speed, 1e-4f) << row.time;
  }
  player.Seek(2);
  EXPECT_FLOAT_EQ(HeroAnimator().GetLayerWeight(1), 0.5f);
  // 0.5 s is before all three clips begin, so each of them is left backwards and puts back its own
  // value.
  player.Seek(0.5f);
  EXPECT_EQ(HeroAnimator().GetInteger("Count"), 0);
  EXPECT_FLOAT_EQ(HeroAnimator().GetFloat("Speed"), 2);
  EXPECT_FLOAT_EQ(HeroAnimator().GetLayerWeight(1), 1);
}

TEST_F(ParameterClipsTest, ABoolOfLengthZeroStaysSetAndTheDefaultTriggerClipResetsTheTrigger) {
  CutscenePlayer& player = MakeWith(R"(
    "AnimatorBoolClip": { "startTime": 1, "length": 0, "parameterName": "Open" },
    "AnimatorTriggerClip": { "startTime": 1, "parameterName": "Go" })");
  // Set by hand first, since the reset would not show on a trigger that was never set.
  HeroAnimator().SetTrigger("Go");
  player.Seek(3);
  EXPECT_TRUE(HeroAnimator().GetBool("Open"));
  EXPECT_FALSE(HeroAnimator().GetBool("Go"));

  auto& bools = *player.GetComponentInChildren<AnimatorBoolClip>(true);
  // With a length the clip holds the bool only from 1 to 2 s and clears it at its end. With length
  // 0 there is no end to clear it, so it stayed set above.
  bools.SetLength(1);
  player.Seek(0);
  EXPECT_FALSE(HeroAnimator().GetBool("Open"));
  player.Seek(1.5f);
  EXPECT_TRUE(HeroAnimator().GetBool("Open"));
  player.Seek(3);
  EXPECT_FALSE(HeroAnimator().GetBool("Open"));
}

TEST_F(ParameterClipsTest, UnknownParameterAndStateNamesLeaveTheClipOutWithOneLine) {
  CutscenePlayer& player = MakeWith(R"(
    "AnimatorFloatClip": { "startTime": 1, "parameterName": "Sped", "value": 6 },
    "AnimatorCrossFadeClip": { "startTime": 1, "stateName": "Dance" },
    "ProbeClip": { "label": "p", "startTime": 1 })");
  std::vector<std::string> lines;
  {
    // The sink takes lines only within this block, so the checks below add nothing to the list.
    // Entering the clips a second time must not log again, which is why the seek is repeated.
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    player.Seek(1.5f);
    player.Seek(0);
    player.Seek(1.5f);
  }
  EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("no parameter \"Sped\""),
                                          testing::HasSubstr("no state \"Dance\"")));
  // The probe on the same track is entered, rewound and entered again, so the two clips left out
  // do not stop their neighbours.
  EXPECT_EQ(ProbeClip::TakeTrace(), "p>p.p>");
  EXPECT_FLOAT_EQ(HeroAnimator().GetFloat("Speed"), 2);

  // Before the animator has its controller, any name will do.
  const auto& clip = *player.GetComponentInChildren<AnimatorFloatClip>(true);
  HeroAnimator().SetController(nullptr);
  // Without a controller there is no list of parameters to check a name against, so the name is
  // not refused yet.
  EXPECT_TRUE(clip.HasParameter("Sped"));
  EXPECT_FALSE(clip.HasAnimatorController());
}

TEST_F(ParameterClipsTest, IKClipsSetTheirGoalsInTheAnimatorsPassAndTheForwarderGoesWithTheTrack) {
  CutscenePlayer& player = MakeWith(R"(
    "AnimatorIKGoalClip": { "startTime": 1, "length": 2, "blendIn": 1, "blendOut": 0, "weight": 0.8,
                            "target": { "position": [1, 2, 3], "rotation": [0, 90, 0], "space": "WorldSpace" } },
    "AnimatorLookAtClip": { "startTime": 1, "length": 2, "blendIn": 0, "blendOut": 0,
                            "target": { "vector": [0, 5, 0], "space": "WorldSpace" } })");
  player.Seek(1.5f);
  // The goals are written during the animator's pass, not by the seek. A step of 0 runs that pass
  // without moving time on.
  HeroAnimator().Advance(0);
  EXPECT_EQ(HeroAnimator().GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));
  // Compared by angle, since a rotation made from Euler angles need not match to the last digit.
  EXPECT_NEAR(
      Quaternion::Angle(HeroAnimator().GetIKRotation(AvatarIKGoal::RightHand), Quaternion::Euler({0, 90, 0})),
      0, 1e-2f);
  // Half of the blend-in is over at 1.5 s, so the weight is 0.8 x 0.5 = 0.4. The text names no
  // goal, so the right hand is the clip's default.
  EXPECT_FLOAT_EQ(HeroAnimator().GetIKPositionWeight(AvatarIKGoal::RightHand), 0.4f);
  EXPECT_FLOAT_EQ(HeroAnimator().GetIKRotationWeight(AvatarIKGoal::RightHand), 0.4f);
  EXPECT_EQ(HeroAnimator().GetLookAt().position, Vector3(0, 5, 0));
  EXPECT_FLOAT_EQ(HeroAnimator().GetLookAt().weight, 1);
  // The text gives no body weight either; 0.25 is what the clip uses by itself.
  EXPECT_FLOAT_EQ(HeroAnimator().GetLookAt().bodyWeight, 0.25f);
  EXPECT_TRUE(hero->GetComponent<AnimatorIKForwarder>());

  player.Seek(10);
  EXPECT_FALSE(hero->GetComponent<AnimatorIKForwarder>());
  // Clearing the weight and running one more pass shows that nothing writes the goal any longer; a
  // forwarder left behind could set it again.
  HeroAnimator().SetIKPositionWeight(AvatarIKGoal::RightHand, 0);
  HeroAnimator().Advance(0);
  EXPECT_EQ(HeroAnimator().GetIKPositionWeight(AvatarIKGoal::RightHand), 0);
}

}  // namespace
}  // namespace cutscene
