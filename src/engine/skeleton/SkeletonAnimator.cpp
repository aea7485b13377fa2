/*
 * Poses a skeleton from the states of the `Animator` on the same object, matching states to
 * animations by name. `Refresh` marks the pose stale in the skeletons' frame step, unless
 * `HoldPose` was called in that frame. `Pose` then lists the weighted states of all layers,
 * compares them with those it posed last, and rebuilds the pose only when something differs.
 */
#include "engine/skeleton/SkeletonAnimator.h"

#include <cmath>

#include "base/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/scene/StepList.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

using Refreshed = StepList<SkeletonAnimator, FrameStep::Skeletons, &SkeletonAnimator::Refresh>;

/// Seconds into a state, from its share of a run.
float StateSeconds(const Animator& animator, const AnimatorStateInfo& info) {
  const float rate = std::abs(info.speed * animator.speed);
  // The length is taken as the playing time at the present rate, so multiplying by the rate gives
  // seconds of the animation itself. Halfway through a length of 1 at rate 2 is second 1. At rate
  // zero the length is used as it is.
  return info.normalizedTime * (rate > 0 ? info.length * rate : info.length);
}

}  // namespace

void SkeletonAnimator::Describe(TypeBuilder<SkeletonAnimator>& type) { type.Base<SkeletonRenderer>(); }

Ref<Animator> SkeletonAnimator::GetAnimator() const { return GetGameObject().GetComponent<Animator>(); }

void SkeletonAnimator::Refresh() {
  // Holding lasts for one frame: once the frame count moves on, the numbers differ again.
  if (heldFrame != Time::FrameCount()) MarkPoseStale();
}

void SkeletonAnimator::HoldPose() { heldFrame = Time::FrameCount(); }

void SkeletonAnimator::OnEnable() {
  SkeletonRenderer::OnEnable();
  Refreshed::Join(*this);
}

void SkeletonAnimator::OnDisable() {
  // Undoes `OnEnable` in reverse order.
  Refreshed::Leave(*this);
  SkeletonRenderer::OnDisable();
}

void SkeletonAnimator::Pose(Skeleton& skeleton) {
  const Ref<Animator> animator = GetAnimator();
  if (!animator || !animator->IsInitialized()) return;
  struct Applied {
    const AnimatorStateInfo info;
    float weight;
  };
  std::vector<Applied> applied;
  std::vector<float> states;
  for (int layer = 0; layer < animator->LayerCount(); ++layer) {
    const float layerWeight = layer == 0 ? 1 : animator->GetLayerWeight(layer);
    const float progress = animator->IsInTransition(layer) ? animator->GetTransitionProgress(layer) : 0;
    applied.push_back({animator->GetCurrentAnimatorStateInfo(layer), layerWeight});
    if (animator->IsInTransition(layer)) {
      // The current state keeps its layer's whole weight and the next one is laid over it. At
      // progress 0.25 on the base layer that leaves three quarters of the current pose and one
      // quarter of the next.
      applied.push_back({animator->GetNextAnimatorStateInfo(layer), layerWeight * progress});
    }
    states.push_back(progress);
  }
  for (const Applied& state : applied) {
    states.push_back(static_cast<float>(state.info.fullPathHash));
    states.push_back(state.info.normalizedTime);
    states.push_back(state.weight);
  }
  // With the same states, times and weights the skeleton is left alone, including changes made to
  // its pose since.
  if (states == posedStates) return;
  posedStates = std::move(states);

  skeleton.SetToSetupPose();
  bool first = true;
  for (const Applied& state : applied) {
    const Shared<const Animation> animation = skeleton.Data().FindAnimation(state.info.name);
    if (!animation || state.weight <= 0) continue;
    // The first state that has an animation and some weight is applied in full from the setup
    // pose, whatever its layer's weight, to give the others a complete base. Looping wraps
    // normalized times above 1.
    animation->Apply(skeleton, 0, StateSeconds(*animator, state.info), true, nullptr,
                     first ? 1 : state.weight, first ? MixBlend::Setup : MixBlend::First, MixDirection::In);
    first = false;
  }
}

}  // namespace engine
