#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace engine {

struct Voice;

class AudioMixer;

/// How a source's sound falls away with distance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };
void Describe(TypeBuilder<AudioRolloffMode>& type);

/// A group of a mixer that sources play into. One that no mixer holds leaves its sources as they are.
class AudioMixerGroup : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<AudioMixerGroup>& type);

  /// Null for none.
  Ref<AudioMixer> audioMixer;
  Ref<AudioMixerGroup> parent;

  /// The factor on its sources' volume: its own and its parents' decibels, as amplitude.
  float Gain() const;
};

/// Marks where the player's ears are. Sounds are flat, so they are heard the same without one.
class AudioListener : public Behaviour {};

/// Plays one clip, and any number of one-shots over it. Playing takes unscaled time, and takes it just the
/// same when nobody can hear. Disabling the source stops it.
class AudioSource : public Behaviour {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  Ref<AudioClip> Clip() const { return clip; }
  /// Another clip than the present one stops that.
  void SetClip(Ref<AudioClip> value);

  /// Starts the clip again, or goes on after a pause. Does nothing without a clip.
  void Play();
  /// Plays a clip to its end, at the source's volume times `volumeScale`. Null logs a warning.
  void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
  /// Plays a clip once from a new object at `position`, which is destroyed after the clip's length. Returns
  /// that object's source.
  static AudioSource& PlayClipAtPoint(AudioClip& clip, Vector3 position, float volume = 1);
  /// Ends the one-shots too, and rewinds.
  void Stop();
  void Pause() { paused = true; }
  void UnPause() { paused = false; }
  /// True while the clip or a one-shot sounds; false during a pause.
  bool IsPlaying() const { return !paused && (playing || !oneShots.empty()); }

  /// The place in the clip, in seconds. Set while stopped, it is where `Play` will begin.
  float PlaybackTime() const { return static_cast<float>(playing ? playing->time : startTime); }
  void SetPlaybackTime(float seconds);
  /// The same place, counted in samples of the clip's frequency; 0 without a clip.
  int TimeSamples() const;
  void SetTimeSamples(int samples);

  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }
  bool Mute() const { return mute; }
  void SetMute(bool value) { mute = value; }
  /// From 0 to 1.
  float Volume() const { return volume; }
  void SetVolume(float value) { volume = Mathf::Clamp01(value); }
  /// A factor on speed and tone. At 0 or below the sound stands still.
  float Pitch() const { return pitch; }
  void SetPitch(float value) { pitch = value; }
  /// From -1, left, to 1, right.
  float PanStereo() const { return panStereo; }
  void SetPanStereo(float value) { panStereo = Mathf::Clamp(value, -1.f, 1.f); }
  /// Whether the clip starts whenever the source is enabled.
  bool PlayOnAwake() const { return playOnAwake; }
  void SetPlayOnAwake(bool value) { playOnAwake = value; }
  Ref<AudioMixerGroup> OutputAudioMixerGroup() const { return outputAudioMixerGroup; }
  void SetOutputAudioMixerGroup(Ref<AudioMixerGroup> value) { outputAudioMixerGroup = value; }

  // How the source would sound in space. Sounds are heard flat here, so these are kept for those who ask.
  AudioRolloffMode RolloffMode() const { return rolloffMode; }
  void SetRolloffMode(AudioRolloffMode value) { rolloffMode = value; }
  float MinDistance() const { return minDistance; }
  void SetMinDistance(float value) { minDistance = std::max(value, 0.f); }
  float MaxDistance() const { return maxDistance; }
  void SetMaxDistance(float value) { maxDistance = std::max(value, 0.f); }
  /// From 0, flat, to 1, wholly placed in space.
  float SpatialBlend() const { return spatialBlend; }
  void SetSpatialBlend(float value) { spatialBlend = Mathf::Clamp01(value); }
  /// From 0 to 5.
  float DopplerLevel() const { return dopplerLevel; }
  void SetDopplerLevel(float value) { dopplerLevel = Mathf::Clamp(value, 0.f, 5.f); }
  bool BypassEffects() const { return bypassEffects; }
  void SetBypassEffects(bool value) { bypassEffects = value; }
  bool BypassListenerEffects() const { return bypassListenerEffects; }
  void SetBypassListenerEffects(bool value) { bypassListenerEffects = value; }
  bool BypassReverbZones() const { return bypassReverbZones; }
  void SetBypassReverbZones(bool value) { bypassReverbZones = value; }
  /// From 0 to 1.1.
  float ReverbZoneMix() const { return reverbZoneMix; }
  void SetReverbZoneMix(float value) { reverbZoneMix = Mathf::Clamp(value, 0.f, 1.1f); }

 private:
  friend class AudioSystem;

  struct Playing {
    Ref<AudioClip> clip;
    int voiceId = 0;
    /// The frame that it began in is not part of its time.
    int firstFrame = 0;
    double time = 0;
    float volumeScale = 1;
  };

  void OnEnable() override;
  void OnDisable() override;

  void SetTime(double seconds);
  bool CanPlay() const;
  Playing Begin(Ref<AudioClip> sound, double time, float volumeScale = 1) const;
  void Advance();
  /// False when it has ended.
  bool Advance(Playing& sound, bool repeats) const;
  void AddVoices(std::vector<Voice>& voices) const;

  Ref<AudioClip> clip;
  Ref<AudioMixerGroup> outputAudioMixerGroup;
  bool playOnAwake = true;
  bool loop = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;
  float panStereo = 0;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;
  float spatialBlend = 0;
  float dopplerLevel = 1;
  bool bypassEffects = false;
  bool bypassListenerEffects = false;
  bool bypassReverbZones = false;
  float reverbZoneMix = 1;

  std::optional<Playing> playing;
  std::vector<Playing> oneShots;
  double startTime = 0;
  bool paused = false;
};

}  // namespace engine
