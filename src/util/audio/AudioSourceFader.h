#pragma once

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "util/Util.h"

namespace engine {
class AudioMixerGroup;
}

namespace util {

enum class FaderState : int32_t {
  Stopped,
  /// The clip plays at volume 0, waiting to be faded in.
  Ready,
  FadingIn,
  /// Audible at the target volume.
  Playing,
  /// Falls to 0, then the source stops and lets its clip go.
  FadingOut,
  /// Falls to 0, then waits, ready.
  FadingToSilence,
  /// Moves to a new target, then waits, ready.
  FadingToVolume,
  /// At 0 at once.
  Silenced,
};
void Describe(TypeBuilder<FaderState>& type);

/// Starts, fades and silences the audio source beside it on real time, so that its fades go on while the
/// game is paused or slowed. Volumes follow log10(9t + 1): quick at first, gentle towards the end, which
/// the ear hears as even. Every call needs an audio source on the object.
class AudioSourceFader : public Behaviour {
 public:
  static void Describe(TypeBuilder<AudioSourceFader>& type);

  /// Starts the clip at volume 0, ready to be faded in to `volume`.
  void Play(Ref<AudioClip> clip, bool loop, float volume);
  void FadeIn(float seconds);
  /// Fades in with the clip from `sample`, wrapped into its length. Needs a clip.
  void FadeInFromSample(float seconds, int sample);
  /// From any state; stops the source at the end.
  void FadeOut(float seconds);
  /// Only while fading in or playing; waits ready at the end.
  void FadeToSilence(float seconds);
  /// Only while fading in or playing; waits ready at the end.
  void FadeToVolume(float seconds, float volume);
  /// The new target; heard at once while fading in or playing.
  void SetVolume(float volume);
  void Silence();
  Ref<AudioClip> GetClip() const;

  bool IsAudible() const { return state == FaderState::FadingIn || state == FaderState::Playing; }
  bool IsFadingIn() const { return state == FaderState::FadingIn; }
  bool IsInactive() const;
  /// Playing silently, waiting to be faded in.
  bool IsReady() const;
  FaderState State() const { return state; }
  /// How many times the clip came round to its start.
  int LoopCount() const { return loopCount; }
  /// The real time at which the present fade began.
  float FadeStartTime() const { return fadeStartTime; }

 private:
  void Update() override;

  AudioSource& Source() const;
  void BeginFade(float seconds, FaderState next);
  /// Moves the volume along the fade towards `target`; true when the fade is over.
  bool StepFade(float target);
  void TrackLoops();

  float targetVolume = 0;
  float fromVolume = 0;
  float fadeDuration = 0;
  float fadeStartTime = 0;
  FaderState state = FaderState::Stopped;
  bool startedInFirstHalf = false;
  int lastTimeSamples = 0;
  int loopCount = 0;
};

/// How the audio source of one sound channel is set up, and a maker of such sources.
class AudioSourceSettings : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<AudioSourceSettings>& type);

  Ref<AudioMixerGroup> mixerGroup;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Linear;
  float minDistance = 20;
  float maxDistance = 100;
  /// Placed wholly in space when set, flat when not.
  bool is3D = true;
  bool bypassEffects = false;
  bool bypassListenerEffects = false;
  bool bypassReverbZones = false;
  float reverbZoneMix = 1;
  /// The volume a source starts with.
  float volume = 1;
  /// The channel these settings are for (see `SoundChannel`).
  int32_t channel = 0;

  /// A new source on the object, set up as `Apply` does.
  AudioSource& CreateSource(GameObject& object) const;
  /// Stopped from playing on its own and from looping; everything else from these settings.
  void Apply(AudioSource& source) const;
};

/// Keeps its source silent from waking on, and replays the clip from the start on request at the volume it
/// woke with.
class SourceReplay : public Behaviour {
 public:
  static void Describe(TypeBuilder<SourceReplay>& type);

  void Replay();

 private:
  void Awake() override;

  float savedVolume = 0;
};

}  // namespace util
