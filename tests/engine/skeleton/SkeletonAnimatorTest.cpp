#include "engine/skeleton/SkeletonAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonReader.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

/// An arm that turns half round in a second and a hand that reaches 40 pixels out.
constexpr std::string_view kRig = R"({
  "pixelsPerUnit": 10,
  "bones": { "root": {}, "arm": { "parent": "root", "position": [10, 0] },
             "hand": { "parent": "arm", "position": [20, 0] } },
  "slots": {}, "skins": {},
  "animations": {
    "wave": { "ease": "Linear", "bones": { "arm": { "rotate": [[0, 0], [1, 180]] } } },
    "reach": { "duration": 1, "bones": { "hand": { "move": [[0, [40, 0]]] } } }
  }
})";

class SkeletonAnimatorTest : public WorldTest {
 protected:
  SkeletonAnimatorTest() {
    data = ReadSkeleton("Rig", Json::Parse(kRig, "Rig"),
                        [](const Json&) -> SkeletonImage { throw Error("The rig has no images"); });
    figure.SetSkeletonDataAsset(SkeletonDataAsset::Create(data));
    animator.SetController(ReadAnimatorController(
        "Figure",
        Json::Parse(R"({"layers": [{"name": "Base", "states": [{"name": "wave"}, {"name": "reach"}]}]})"),
        [](std::string_view) { return Ref<AnimationClip>(); }));
  }

  /// The rig posed by hand: `wave` at `waveTime`, then `reach` mixed in by `reachShare`.
  Skeleton Expected(float waveTime, float reachShare) const {
    Skeleton expected(data);
    expected.SetToSetupPose();
    data->FindAnimation("wave")->Apply(expected, 0, waveTime, true, nullptr, 1, MixBlend::Setup,
                                       MixDirection::In);
    if (reachShare > 0) {
      data->FindAnimation("reach")->Apply(expected, 0, 0.1f, true, nullptr, reachShare, MixBlend::First,
                                          MixDirection::In);
    }
    return expected;
  }

  void ExpectPose(Skeleton expected) {
    const Shared<Skeleton> posed = figure.GetSkeleton();
    for (int bone = 0; bone < 3; ++bone) {
      EXPECT_NEAR(posed->GetBone(bone).pose.rotation, expected.GetBone(bone).pose.rotation, 1e-4f) << bone;
      EXPECT_NEAR(posed->GetBone(bone).pose.position.x, expected.GetBone(bone).pose.position.x, 1e-4f)
          << bone;
    }
  }

  Shared<const SkeletonData> data;
  SkeletonAnimator& figure = Spawn<SkeletonAnimator>("Figure");
  Animator& animator = figure.GetGameObject().AddComponent<Animator>();
};

TEST_F(SkeletonAnimatorTest, TheAnimatorsStatesNameTheAnimationsThatPoseTheSkeleton) {
  RunSeconds(0.25f);
  ExpectPose(Expected(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0));
  EXPECT_NEAR(figure.GetSkeleton()->FindBone("arm")->pose.rotation, 45, 1);

  // A blend over a fifth of a second: after a tenth, the reach counts half.
  animator.CrossFadeInFixedTime(Animator::StringToHash("reach"), 0.2f);
  animator.Advance(0.1f);
  figure.Refresh();
  ExpectPose(Expected(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f));

  // A pose set by someone else stays until the animator moves on.
  figure.GetSkeleton()->SetToSetupPose();
  figure.Refresh();
  EXPECT_EQ(figure.GetSkeleton()->FindBone("arm")->pose.rotation, 0);
}

}  // namespace
}  // namespace engine
