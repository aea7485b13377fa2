#pragma once

#include "cutscene/Cutscene.h"
#include "engine/audio/AudioSource.h"

namespace cutscene {

struct AudioSampleSettings {
  static constexpr AudioSampleSettings Default() { return {}; }

  float volume = 1;
  float pitch = 1;
  float stereoPan = 0;
  /// Carried along for the author's own use.
  float reserved = 0;
  /// The sound runs at its own pace once it has started.
  bool ignoreTimeScale = false;
};
void Describe(TypeBuilder<AudioSampleSettings>& type);

/// Keeps a sound in step with a timeline that plays, pauses and jumps.
namespace AudioSampler {

/// The owner's own source, made on first use.
AudioSource& GetSourceFor(const Object& owner);
void ReleaseSourceFor(const Object& owner);

/// Makes the source sound as the clip does at `time`, which wraps round. Where the time stands still, or
/// without a clip, it falls silent.
void SampleSource(const Ref<AudioSource>& source, Ref<engine::AudioClip> clip, float time, float previousTime,
                  const AudioSampleSettings& settings);
void SampleSource(const Ref<AudioSource>& source, Ref<engine::AudioClip> clip, float time, float previousTime,
                  float volume);

/// The same on the owner's own source.
void Sample(const Object& owner, Ref<engine::AudioClip> clip, float time, float previousTime,
            const AudioSampleSettings& settings);
void Sample(const Object& owner, Ref<engine::AudioClip> clip, float time, float previousTime, float volume);

}  // namespace AudioSampler
}  // namespace cutscene
