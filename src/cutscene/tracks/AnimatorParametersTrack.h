#pragma once

#include "cutscene/core/CutsceneTrack.h"

namespace engine {
class Animator;
}

namespace cutscene {

/// Holds the clips that set its actor's animator parameters. Without an animator, or one without a
/// controller, it does not take part, and neither do its clips.
class AnimatorParametersTrack : public CutsceneTrack {
 public:
  static void Describe(TypeBuilder<AnimatorParametersTrack>& type);

  /// The actor's, once the track has taken part.
  Ref<Animator> animator;

 private:
  bool OnInitialize() override;
  // The clips' inverse-kinematics forwarder goes at once when the time leaves the track, either way, so that
  // no later pass reaches them.
  void OnExit() override { RemoveForwarder(); }
  void OnReverse() override { RemoveForwarder(); }
  void RemoveForwarder();
};

}  // namespace cutscene
