#pragma once

#include "util/Util.h"

namespace engine {
class AudioSource;
}

namespace util {

enum class FadeState { Idle, FadingIn, FadingOut };

/// Fades the audio source beside it in or out, linearly and in scaled time. A fade replaces the one before
/// it.
class AudioFader : public Behaviour {
 public:
  static void Describe(TypeBuilder<AudioFader>& type);

  float fadeInDuration = 0;
  float fadeInStartVolume = 0;
  float fadeOutDuration = 0;
  float fadeOutEndVolume = 0;
  /// Setting it to `Idle` abandons the fade where it is.
  FadeState state = FadeState::Idle;

  /// Starts the source unless it is playing.
  void FadeIn(float volume);
  /// Stops the source at the end.
  void FadeOut();

 protected:
  void Awake() override;

 private:
  void Update() override;
  float Progress(float duration) const;

  Ref<AudioSource> source;
  float targetVolume = 0;
  float fadeOutStartVolume = 0;
  double startTime = 0;
};

}  // namespace util
