#include <random>

#include "CutsceneTest.h"
#include "cutscene/tracks/AnimatorTrack.h"
#include "engine/animation/AnimatorController.h"

namespace cutscene {
namespace {

/// A hero with a hat and an animator, and animator tracks made from text, in a cutscene of ten seconds.
class AnimatorTrackTest : public CutsceneTest {
 protected:
  /// `tracks` are the group's children: `"+Name": { components }` joined by commas.
  CutscenePlayer& MakeTracks(std::string_view tracks) {
    root = Instantiate(ParsePrefab("Scene", fmt::format(R"({{
      "CutscenePlayer": {{ "length": 10, "groups": ["HeroGroup"] }},
      "+Hero": {{ "Animator": {{}}, "+Hat": {{}} }},
      "+HeroGroup": {{ "ActorGroup": {{ "actor": "Hero" }}, {} }}
    }})",
                                                        tracks)));
    hero = root->GetTransform().Find("Hero");
    hat = hero->Find("Hat");
    return *root->GetComponent<CutscenePlayer>();
  }

  AnimatorTrack& Track(std::string_view name) const {
    return *root->GetTransform().Find("HeroGroup/" + std::string(name))->GetComponent<AnimatorTrack>();
  }
  AnimatorClip& ClipOf(std::string_view track) const { return *Track(track).GetComponent<AnimatorClip>(); }
  Animator& HeroAnimator() const { return *hero->GetComponent<Animator>(); }

  /// The hat's x from `from` to `to` over a second, looping; with `walks`, the root goes 3 units forward and
  /// turns 45 degrees a second.
  static AnimationClip& Ramp(std::string name, float from, float to, bool walks = false) {
    return ReadAnimationClip(std::move(name), Json::Parse(fmt::format(R"({{"length": 1, "wrapMode": "Loop",
        "curves": [{{"path": "Hat", "property": "localPosition.x", "linear": true,
                     "keys": [{{"time": 0, "value": {}}}, {{"time": 1, "value": {}}}]}}]{}}})",
                                                                      from, to,
                                                                      walks ? R"(, "root": [
        {"property": "z", "linear": true, "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 3}]},
        {"property": "yaw", "linear": true, "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 45}]}])"
                                                                            : "")));
  }

  Ref<GameObject> root;
  Ref<Transform> hat;
};

TEST_F(AnimatorTrackTest, ALoneClipFadesItsLayerAndOverlappingClipsCrossFadeInsideIt) {
  CutscenePlayer& player = MakeTracks(R"("+Base": { "AnimatorTrack": {},
      "AnimatorClip": { "startTime": 1, "length": 4, "blendIn": 1, "blendOut": 1 } },
    "+Upper": { "AnimatorTrack": { "weight": 0.5 },
      "AnimatorClip": { "startTime": 6, "length": 2, "blendOut": 1 } })");
  ClipOf("Base").animationClip = Ramp("Four", 4, 4);
  ClipOf("Upper").animationClip = Ramp("Eight", 8, 8);
  // A second clip on the upper track, overlapping the first by a second.
  AnimatorClip& second = Track("Upper").GetGameObject().AddComponent<AnimatorClip>();
  second.SetStartTime(7);
  second.SetLength(2);
  second.SetBlendIn(1);
  second.animationClip = Ramp("Two", 2, 2);
  player.ValidateDirectables();

  struct Row {
    float time;
    float hatX;
  };
  // The hat rests at 0. The base layer fades in over 1 s from 1, out from 4; the upper layer counts half.
  const Row table[] = {
      {1.5f, 2},
      {3, 4},
      {4.75f, 1},
      // Upper alone at 6.5, at full clip weight: half of 8 over the rest.
      {6.5f, 4},
      // 7.5: Eight fades out to 0.5 and Two in to 0.5: the layer mixes 8 and 2 evenly to 5, at half.
      {7.5f, 2.5f},
  };
  for (const Row& row : table) {
    player.Seek(row.time);
    EXPECT_NEAR(hat->LocalPosition().x, row.hatX, 1e-4f) << row.time;
  }
  EXPECT_EQ(Track("Upper").CurrentWeight(), 0.5f);
  // Only the master took the animator over: root motion goes back on after the cutscene.
  EXPECT_FALSE(HeroAnimator().applyRootMotion);
}

TEST_F(AnimatorTrackTest, BakedRootMotionMatchesForwardPlayAndSeeksGiveOnePoseFromEitherSide) {
  CutscenePlayer& player = MakeTracks(R"("+Base": { "AnimatorTrack": {},
      "AnimatorClip": { "length": 3, "blendIn": 0.5, "blendOut": 0.5 } })");
  AnimationClip& walk = Ramp("Walk", 0, 1, true);
  ClipOf("Base").animationClip = walk;
  HeroAnimator().applyRootMotion = true;
  player.Seek(0.01f);
  const AnimatorTrack& track = Track("Base");
  ASSERT_TRUE(track.IsBakeReady());

  // The same clip played forward at 30 frames a second on a walker of its own.
  Animator& walker = GameObject::Create("Walker").AddComponent<Animator>();
  AnimatorController& controller = AnimatorController::Create("Walking");
  controller.layers.push_back({.name = "Base", .states = {{.name = "Walk", .clip = walk}}});
  controller.layers[0].states[0].nameHash = Animator::StringToHash("Walk");
  walker.SetController(controller);
  walker.applyRootMotion = true;
  const std::vector<Vector3>& baked = track.BakedPositions();
  ASSERT_GT(baked.size(), 90u);
  EXPECT_EQ(baked[0], Vector3());
  for (size_t k = 1; k < 90; ++k) {
    walker.Advance(AnimatorTrack::kBakeStep);
    EXPECT_LT(Vector3::Distance(baked[k], walker.GetTransform().Position()), 1e-4f) << k;
    EXPECT_LT(Quaternion::Angle(track.BakedRotations()[k], walker.GetTransform().Rotation()), 1e-2f) << k;
  }

  struct Pose {
    Vector3 position;
    Quaternion rotation;
    float hatX;
  };
  const auto pose = [&] { return Pose{hero->Position(), hero->Rotation(), hat->LocalPosition().x}; };
  std::mt19937 random(20);
  std::uniform_real_distribution<float> times(0.01f, 9.99f);
  for (int i = 0; i < 50; ++i) {
    const float time = times(random);
    player.Seek(0);
    player.Seek(time);
    const Pose fromBefore = pose();
    player.Seek(10);
    player.Seek(time);
    const Pose fromAfter = pose();
    EXPECT_LT(Vector3::Distance(fromBefore.position, fromAfter.position), 1e-5f) << time;
    EXPECT_LT(Quaternion::Angle(fromBefore.rotation, fromAfter.rotation), 1e-3f) << time;
    EXPECT_NEAR(fromBefore.hatX, fromAfter.hatX, 1e-5f) << time;
  }
  // Leaving forwards stays at the last baked pose; backwards, at the first. The animator is handed back.
  player.Seek(10);
  EXPECT_LT(Vector3::Distance(hero->Position(), baked.back()), 1e-6f);
  player.Seek(0);
  EXPECT_LT(Vector3::Distance(hero->Position(), baked.front()), 1e-6f);
  EXPECT_TRUE(HeroAnimator().applyRootMotion);
  EXPECT_FALSE(HeroAnimator().HasPlayableOutput());
}

TEST_F(AnimatorTrackTest, ATrackFirstEnteredBackwardsBakesThen) {
  CutscenePlayer& player = MakeTracks(R"("+Base": { "AnimatorTrack": {},
      "AnimatorClip": { "length": 2 } })");
  ClipOf("Base").animationClip = Ramp("Walk", 0, 1, true);
  player.ValidateDirectables();
  AnimatorTrack& track = Track("Base");
  AnimatorClip& clip = ClipOf("Base");
  ASSERT_TRUE(track.Initialize());
  // Nothing baked yet: leaving applies nothing.
  track.Reverse();
  EXPECT_EQ(hero->Position(), Vector3());

  track.ReverseEnter();
  EXPECT_TRUE(track.IsBakeReady());
  clip.ReverseEnter();
  clip.Update(1, 1);
  track.Update(1, 1);
  EXPECT_LT(Vector3::Distance(hero->Position(), track.BakedPositions()[30]), 1e-6f);
  EXPECT_NEAR(hat->LocalPosition().x, 0, 1e-5f);
}

TEST_F(AnimatorTrackTest, ACutsceneDestroyedInTheMiddleHandsTheAnimatorBack) {
  CutscenePlayer& player = MakeTracks(R"("+Base": { "AnimatorTrack": {}, "AnimatorClip": { "length": 2 } })");
  ClipOf("Base").animationClip = Ramp("Walk", 0, 1, true);
  HeroAnimator().applyRootMotion = true;
  player.Seek(1);
  EXPECT_TRUE(HeroAnimator().HasPlayableOutput());
  EXPECT_FALSE(HeroAnimator().applyRootMotion);
  DestroyImmediate(player);
  EXPECT_FALSE(HeroAnimator().HasPlayableOutput());
  EXPECT_TRUE(HeroAnimator().applyRootMotion);
}

TEST_F(AnimatorTrackTest, ABadClipIsLeftOutWithOneLineAndTheCutsceneGoesOn) {
  CutscenePlayer& player = MakeTracks(R"("+Other": { "ActorTrackA": {},
      "AnimatorClip": { "length": 2 }, "ProbeClip": { "label": "p", "startTime": 1 } },
    "+Base": { "AnimatorTrack": {}, "AnimatorClip": { "length": 2 } })");
  root->GetTransform().Find("HeroGroup/Other")->GetComponent<AnimatorClip>()->animationClip =
      Ramp("Walk", 0, 1);
  AnimationClip& legacy = Ramp("Old", 0, 1);
  legacy.legacy = true;
  ClipOf("Base").animationClip = legacy;
  const ExpectedError error("not a cutscene::AnimatorTrack, so its clips are left out");
  player.Seek(1.5f);
  player.Seek(0);
  player.Seek(1.5f);
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(ProbeClip::TakeTrace(), "p>p.p>");
  EXPECT_FALSE(ClipOf("Base").IsValid());
  EXPECT_EQ(hat->LocalPosition().x, 0);
}

}  // namespace
}  // namespace cutscene
