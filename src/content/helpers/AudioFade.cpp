/*
 * Scales the volume found at the start by a progress that grows each frame; without a positive
 * duration, one step finishes it.
 */
#include "content/helpers/AudioFade.h"

namespace game {

Routine AudioFadeRoutine(Ref<AudioSource> source, bool fadeIn, float seconds) {
  const float fullVolume = source->Volume();
  for (float progress = 0; progress < 1 && source;) {
    progress = seconds > 0 ? progress + Time::DeltaTime() / seconds : 1;
    source->SetVolume(fullVolume * (fadeIn ? progress : 1 - progress));
    co_await NextFrame();
  }
}

}  // namespace game
