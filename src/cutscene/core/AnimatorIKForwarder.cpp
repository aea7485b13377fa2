/*
 * Keeps a lock-guarded list of handlers and calls them with the layer at each inverse-kinematics
 * pass.
 */
#include "cutscene/core/AnimatorIKForwarder.h"

#include "base/Describe.h"
#include "engine/animation/Animator.h"

namespace cutscene {

void AnimatorIKForwarder::Describe(TypeBuilder<AnimatorIKForwarder>& type) {
  type.Base<Behaviour>().Method("OnAnimatorIK", &AnimatorIKForwarder::OnAnimatorIK);
}

void AnimatorIKForwarder::AddHandler(Callback<int> handler) {
  const std::scoped_lock lock(handlersLock);
  animatorIK.Add(std::move(handler));
}

void AnimatorIKForwarder::RemoveHandler(const Callback<int>& handler) {
  const std::scoped_lock lock(handlersLock);
  animatorIK.Remove(handler);
}

Ref<Animator> AnimatorIKForwarder::GetAnimator() {
  // Looked up again on later calls for as long as none is found.
  if (!animator) animator = GetComponent<Animator>();
  return animator;
}

void AnimatorIKForwarder::OnAnimatorIK(int layer) {
  Event<int> handlers;
  {
    // Held only while taking the handlers, so that one of them can add or remove handlers without
    // deadlocking on this non-recursive mutex.
    const std::scoped_lock lock(handlersLock);
    handlers = animatorIK;
  }
  if (handlers) handlers(layer);
}

}  // namespace cutscene
