/*
 * Places an object on a named bone of a skeleton, and optionally turns it along. While enabled it
 * is in the step list that calls `Follow`, which looks the bone up by name each time, so the
 * renderer or name may change while it runs.
 */
#include "engine/skeleton/BoneFollower.h"

#include "base/Describe.h"
#include "engine/scene/StepList.h"

namespace engine {
namespace {

// The method is a parameter because `Follow` is private: it can be named inside the members below,
// but not here.
template <auto follow>
using Followers = StepList<BoneFollower, FrameStep::BoneFollowers, follow>;

}  // namespace

void BoneFollower::Describe(TypeBuilder<BoneFollower>& type) {
  type.Base<Behaviour>()
      .Field("skeletonRenderer", &BoneFollower::skeletonRenderer)
      .Field("boneName", &BoneFollower::boneName)
      .Field("followBoneRotation", &BoneFollower::followBoneRotation);
}

void BoneFollower::OnEnable() { Followers<&BoneFollower::Follow>::Join(*this); }
void BoneFollower::OnDisable() { Followers<&BoneFollower::Follow>::Leave(*this); }

void BoneFollower::Follow() {
  if (!skeletonRenderer || !skeletonRenderer->IsValid()) return;
  const Bone* bone = skeletonRenderer->GetSkeleton()->FindBone(boneName);
  if (!bone) return;

  GetTransform().SetPosition(skeletonRenderer->ArtToWorld().MultiplyPoint(bone->world.origin));
  if (followBoneRotation) {
    // Only the direction of the bone's right axis counts. An axis pointing straight up gives 90
    // degrees, and a negative x scale turns the object half round.
    const float angle = Vector2::SignedAngle(Vector2::Right(), bone->world.right);
    GetTransform().SetRotation(skeletonRenderer->GetTransform().Rotation() * Quaternion::Euler(0, 0, angle));
  }
}

}  // namespace engine
