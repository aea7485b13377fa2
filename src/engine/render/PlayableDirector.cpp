/*
 * Adds up frame time while playing and stops itself at the duration.
 */
#include "engine/render/PlayableDirector.h"

#include "base/Describe.h"

namespace engine {

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& type) {
  type.Base<Behaviour>()
      .Field("duration", &PlayableDirector::duration)
      .Field("playOnAwake", &PlayableDirector::playOnAwake);
}

void PlayableDirector::Stop() {
  if (!playing) return;
  // The state is reset before the event, so a handler that calls `Play` starts again from 0.
  playing = false;
  time = 0;
  stopped(*this);
}

void PlayableDirector::OnEnable() {
  if (playOnAwake) Play();
}

void PlayableDirector::Update() {
  if (!playing) return;
  time += Time::DeltaTime();
  if (time >= duration) Stop();
}

}  // namespace engine
