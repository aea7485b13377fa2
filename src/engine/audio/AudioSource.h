#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace engine {

struct Voice;

class AudioMixer;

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

  std::optional<Playing> playing;
  std::vector<Playing> oneShots;
  double startTime = 0;
  bool paused = false;
};

}  // namespace engine
