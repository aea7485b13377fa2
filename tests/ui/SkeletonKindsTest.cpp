#include <random>

#include "cutscene/CutsceneTypes.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonReader.h"
#include "support/WorldTest.h"
#include "ui/story/SpineAnimationTrack.h"
#include "ui/story/StoryTypes.h"

namespace game {
namespace {

/// Two animations that overlap on the arm, so that a cross-fade shows.
constexpr std::string_view kRig = R"({
  "pixelsPerUnit": 10,
  "bones": { "root": {}, "arm": { "parent": "root", "position": [10, 0] },
             "hand": { "parent": "arm", "position": [20, 0] } },
  "slots": {}, "skins": {},
  "animations": {
    "wave": { "ease": "Linear", "duration": 0.8, "bones": { "arm": { "rotate": [[0, 0], [0.8, 180]] } } },
    "reach": { "ease": "Linear", "bones": { "arm": { "rotate": [[0, 90], [1, 0]] },
                                             "hand": { "move": [[0, [0, 0]], [1, [40, 0]]] } } }
  }
})";

class SkeletonKindsTest : public WorldTest {
 protected:
  SkeletonKindsTest() {
    RegisterEngineTypes();
    cutscene::RegisterCutsceneTypes();
    RegisterStoryTypes();
  }
};

TEST_F(SkeletonKindsTest, ASkeletonClipPosesTheAnimatorDrivenKindAsItDoesTheAnimationStateKind) {
  const auto data = ReadSkeleton("Rig", Json::Parse(kRig, "Rig"),
                                 [](const Json&) -> SkeletonImage { throw Error("The rig has no images"); });
  // Two figures of one rig, each with a track of two overlapping clips.
  constexpr std::string_view kTrack = R"("SpineAnimationTrack": {},
      "SpineAnimationClip": { "startTime": 1, "length": 2, "animationName": "wave", "clipOffset": 0.1 })";
  GameObject& root = Instantiate(ParsePrefab("Scene", fmt::format(R"({{
    "CutscenePlayer": {{ "length": 6, "groups": ["StateGroup", "AnimatorGroup"] }},
    "+StateFigure": {{ "SkeletonAnimation": {{}} }},
    "+AnimatorFigure": {{ "SkeletonAnimator": {{}}, "Animator": {{}} }},
    "+StateGroup": {{ "ActorGroup": {{ "actor": "StateFigure" }}, "+Track": {{ {0} }} }},
    "+AnimatorGroup": {{ "ActorGroup": {{ "actor": "AnimatorFigure" }}, "+Track": {{ {0} }} }}
  }})",
                                                                  kTrack)));
  auto& byState = *root.GetTransform().Find("StateFigure")->GetComponent<SkeletonRenderer>();
  auto& byAnimator = *root.GetTransform().Find("AnimatorFigure")->GetComponent<SkeletonRenderer>();
  ASSERT_TRUE(dynamic_cast<SkeletonAnimator*>(&byAnimator));
  for (SkeletonRenderer* figure : {&byState, &byAnimator}) {
    figure->SetSkeletonDataAsset(SkeletonDataAsset::Create(data));
    // The second clip, on its own object since a track's clips are its components.
    auto& second =
        figure->GetTransform()
            .Parent()
            ->Find(std::string(figure->Name() == "StateFigure" ? "StateGroup" : "AnimatorGroup") + "/Track")
            ->GetGameObject()
            .AddComponent<SpineAnimationClip>();
    second.animationName = "reach";
    second.SetStartTime(2.5f);
    second.SetLength(2);
  }
  // The animator stands in a state of its own, which the clips pose over.
  byAnimator.GetGameObject().GetComponent<Animator>()->SetController(ReadAnimatorController(
      "Figure", Json::Parse(R"({"layers": [{"name": "Base", "states": [{"name": "reach"}]}]})"),
      [](std::string_view) { return Ref<AnimationClip>(); }));
  auto& player = *root.GetComponent<cutscene::CutscenePlayer>();
  player.ValidateDirectables();

  std::mt19937 random(7);
  // Inside the clips; outside them the animator-driven kind shows its animator's own pose.
  std::uniform_real_distribution<float> times(1.01f, 4.49f);
  for (int i = 0; i < 40; ++i) {
    const float time = times(random);
    player.Seek(time);
    Skeleton& expected = *byState.GetSkeleton();
    Skeleton& posed = *byAnimator.GetSkeleton();
    for (int bone = 0; bone < 3; ++bone) {
      EXPECT_NEAR(posed.GetBone(bone).pose.rotation, expected.GetBone(bone).pose.rotation, 1e-4f) << time;
      EXPECT_NEAR(posed.GetBone(bone).pose.position.x, expected.GetBone(bone).pose.position.x, 1e-4f) << time;
    }
  }
  // Inside the first clip, the arm turns as the wave does at its own time.
  player.Seek(1.5f);
  EXPECT_NEAR(byAnimator.GetSkeleton()->FindBone("arm")->pose.rotation, 0.4f / 0.8f * 180, 1e-3f);
}

TEST_F(SkeletonKindsTest, APlayingSkeletonClipWinsOverAnAnimatorThatRunsInTheSameFrame) {
  const auto data = ReadSkeleton("Rig", Json::Parse(kRig, "Rig"),
                                 [](const Json&) -> SkeletonImage { throw Error("The rig has no images"); });
  GameObject& root = Instantiate(ParsePrefab("Scene", R"({
    "CutscenePlayer": { "length": 2, "groups": ["Group"] },
    "+Figure": { "SkeletonAnimator": {}, "Animator": {} },
    "+Group": { "ActorGroup": { "actor": "Figure" }, "+Track": {
      "SpineAnimationTrack": {}, "SpineAnimationClip": { "length": 2, "animationName": "wave" } } }
  })"));
  auto& figure = *root.GetTransform().Find("Figure")->GetComponent<SkeletonAnimator>();
  figure.SetSkeletonDataAsset(SkeletonDataAsset::Create(data));
  // The animator's own state moves the arm the other way in every frame.
  figure.GetGameObject().GetComponent<Animator>()->SetController(ReadAnimatorController(
      "Figure", Json::Parse(R"({"layers": [{"name": "Base", "states": [{"name": "reach"}]}]})"),
      [](std::string_view) { return Ref<AnimationClip>(); }));
  auto& player = *root.GetComponent<cutscene::CutscenePlayer>();
  player.PlayDefault();

  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    // The wave turns the arm half round in 0.8 s.
    const float expected = player.CurrentTime() / 0.8f * 180;
    ASSERT_GT(player.CurrentTime(), 0);
    EXPECT_NEAR(figure.GetSkeleton()->FindBone("arm")->pose.rotation, expected, 1e-3f) << frame;
  }
  // Once the cutscene is over, the animator poses the skeleton again: the reach turns the arm back from 90.
  player.StopWithMode(cutscene::CutsceneStopMode::Hold);
  RunFrames(2);
  EXPECT_LT(figure.GetSkeleton()->FindBone("arm")->pose.rotation, 90);
  EXPECT_GT(figure.GetSkeleton()->FindBone("arm")->pose.rotation, 0);
}

}  // namespace
}  // namespace game
