/*
 * Ties a score to a name and a sample rate. No samples are stored: the length comes from the
 * score, and the rate only converts between seconds and sample counts.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Describe.h"
#include "base/Errors.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Base<Object>()
      .Property("length", &AudioClip::Length)
      .Property("frequency", &AudioClip::Frequency)
      .Property("samples", &AudioClip::Samples);
}

AudioClip& AudioClip::Create(std::string name, Score score, int frequency) {
  // Zero must not get through, since `AudioSource::SetTimeSamples` divides by the frequency.
  if (frequency <= 0)
    throw ArgumentError(fmt::format("The clip {} cannot have {} samples a second", name, frequency));
  AudioClip& clip = CreateObject<AudioClip>();
  clip.frequency = frequency;
  clip.SetName(std::move(name));
  clip.score = std::make_shared<Score>(std::move(score));
  return clip;
}

// Rounded to the nearest sample: 1.5 seconds at 44100 make 66150.
int AudioClip::Samples() const { return static_cast<int>(std::lround(score->length * frequency)); }

}  // namespace engine
