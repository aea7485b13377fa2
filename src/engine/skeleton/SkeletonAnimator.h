#pragma once

#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

class Animator;

/// A skeleton in the world that the `Animator` on its object poses. Each state of the animator names an
/// animation of the skeleton, which plays at the state's time and goes round while the state lasts; during
/// a transition the next state's animation is mixed in as far as the transition has come, and a higher
/// layer's states are mixed in by its weight. It has no animation state of its own.
class SkeletonAnimator : public SkeletonRenderer {
 public:
  static void Describe(TypeBuilder<SkeletonAnimator>& type);

  /// Null without one.
  Ref<Animator> GetAnimator() const;
  /// The frame calls this after the animators have run: the pose is worked out anew when it is next looked
  /// at, unless it is held in this frame.
  void Refresh();
  /// Keeps the pose that someone else has just set, such as a cutscene that samples before the animators
  /// run, for the rest of this frame; from the next frame on the animator poses again unless it is held anew.
  void HoldPose();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Pose(Skeleton& skeleton) override;

  /// The animator's states and their times when the skeleton was last posed, so that a skeleton that
  /// someone else has posed since keeps that pose until the animator moves on.
  std::vector<float> posedStates;
  /// The frame whose pose is held; 0 for none.
  int heldFrame = 0;
};

}  // namespace engine
