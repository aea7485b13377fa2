/*
 * Checks that the actor has an animator with a controller before the track takes part, and removes
 * the actor's `AnimatorIKForwarder` when the time leaves the track at either end.
 */
#include "cutscene/tracks/AnimatorParametersTrack.h"

#include "base/Describe.h"
#include "cutscene/core/AnimatorIKForwarder.h"
#include "engine/animation/Animator.h"

namespace cutscene {

void AnimatorParametersTrack::Describe(TypeBuilder<AnimatorParametersTrack>& type) {
  type.Base<CutsceneTrack>();
}

bool AnimatorParametersTrack::OnInitialize() {
  const Ref<GameObject> actor = Actor();
  animator = actor ? actor->GetComponent<Animator>() : nullptr;
  if (!animator) {
    // Without an actor there is no path to report, so the message falls back on the track's name.
    Log::Error("{}: the actor has no animator for its parameters", actor ? actor->Path() : Name());
    return false;
  }
  if (!animator->runtimeAnimatorController) {
    Log::Warning("The animator has no controller, so its parameters track is left out: {}", actor->Name());
    return false;
  }
  return true;
}

void AnimatorParametersTrack::RemoveForwarder() {
  const Ref<GameObject> actor = Actor();
  if (!actor) return;
  // Finding no forwarder is normal, and makes a repeated call harmless.
  if (const Ref<AnimatorIKForwarder> forwarder = actor->GetComponent<AnimatorIKForwarder>()) {
    DestroyImmediate(forwarder);
  }
}

}  // namespace cutscene
