#include "util/components/AudioFader.h"

#include "base/Describe.h"
#include "engine/audio/AudioSource.h"

namespace util {

void AudioFader::Describe(TypeBuilder<AudioFader>& type) {
  type.Base<Behaviour>()
      .Field("fadeInDuration", &AudioFader::fadeInDuration)
      .Field("fadeInStartVolume", &AudioFader::fadeInStartVolume)
      .Field("fadeOutDuration", &AudioFader::fadeOutDuration)
      .Field("fadeOutEndVolume", &AudioFader::fadeOutEndVolume);
}

void AudioFader::Awake() { source = GetComponent<AudioSource>(); }

void AudioFader::FadeIn(float volume) {
  source->SetVolume(fadeInStartVolume);
  targetVolume = volume;
  state = FadeState::FadingIn;
  startTime = Time::Now();
  if (!source->IsPlaying()) source->Play();
}

void AudioFader::FadeOut() {
  fadeOutStartVolume = source->Volume();
  state = FadeState::FadingOut;
  startTime = Time::Now();
}

float AudioFader::Progress(float duration) const {
  return duration > 0 ? static_cast<float>(Time::Now() - startTime) / duration : 1;
}

void AudioFader::Update() {
  if (state == FadeState::Idle) return;
  const bool fadingIn = state == FadeState::FadingIn;
  const float progress = Progress(fadingIn ? fadeInDuration : fadeOutDuration);
  if (progress >= 1) {
    state = FadeState::Idle;
    fadingIn ? source->SetVolume(targetVolume) : source->Stop();
  } else if (fadingIn) {
    source->SetVolume(Mathf::Lerp(fadeInStartVolume, targetVolume, progress));
  } else {
    source->SetVolume(Mathf::Lerp(fadeOutStartVolume, fadeOutEndVolume, progress));
  }
}

}  // namespace util
