#pragma once

#include <mutex>

#include "cutscene/Cutscene.h"

namespace engine {
class Animator;
}

namespace cutscene {

/// Passes the animator's inverse-kinematics pass on to the clips that set goals or look-at targets in it.
/// Clips add it to their actor, listen while they run, and leave.
class AnimatorIKForwarder : public Behaviour {
 public:
  static void Describe(TypeBuilder<AnimatorIKForwarder>& type);

  /// Safe from any thread.
  void AddHandler(Callback<int> handler);
  void RemoveHandler(const Callback<int>& handler);

  /// The animator beside it; null for none.
  Ref<Animator> GetAnimator();

 private:
  /// With the layer whose pass it is.
  void OnAnimatorIK(int layer);

  std::mutex handlersLock;
  Event<int> animatorIK;
  Ref<Animator> animator;
};

}  // namespace cutscene
