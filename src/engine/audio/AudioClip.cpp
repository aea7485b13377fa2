#include "engine/audio/AudioClip.h"

#include "base/Describe.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Base<Object>().Property("length", &AudioClip::Length);
}

AudioClip& AudioClip::Create(std::string name, Score score) {
  AudioClip& clip = CreateObject<AudioClip>();
  clip.SetName(std::move(name));
  clip.score = std::make_shared<Score>(std::move(score));
  return clip;
}

}  // namespace engine
