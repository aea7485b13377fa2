#pragma once

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/CutsceneTrack.h"
#include "cutscene/tracks/AudioSampler.h"

namespace cutscene {

/// Plays its clips, one at a time, on a source that it holds while the cutscene runs.
class AudioTrack : public CutsceneTrack {
 public:
  static void Describe(TypeBuilder<AudioTrack>& type);

  /// Null outside the track.
  Ref<AudioSource> Source() const { return source; }
  /// What its clips are mixed with: `settings`, as they were when last applied.
  const AudioSampleSettings& AppliedSettings() const { return appliedSettings; }
  void ApplySettings();
  virtual bool UsesActorSource() const { return false; }
  std::string Info() const override;

  Ref<AudioMixerGroup> mixerGroup;
  AudioSampleSettings settings;

 private:
  void OnEnter() override;
  void OnReverseEnter() override { OnEnter(); }
  void OnUpdate(float time) override;
  void OnExit() override;
  void OnReverse() override { OnExit(); }

  Ref<AudioSource> source;
  AudioSampleSettings appliedSettings;
};

/// Its subtitles begin with the actor's name.
class ActorAudioTrack : public AudioTrack {
 public:
  static void Describe(TypeBuilder<ActorAudioTrack>& type);
  bool UsesActorSource() const override { return useActorSource; }

  bool useActorSource = false;
};

class DirectorAudioTrack : public AudioTrack {};

/// On an audio track: a sound, which repeats if the clip is longer, and perhaps a subtitle.
class AudioClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  AudioClip() : BlendedClip(1, 0.25f) {}

  AudioTrack& Track() const { return *DirectableExtensions::Cast<AudioTrack>(Parent()); }
  Ref<AudioSource> Source() const { return Track().Source(); }
  /// The length of the sound.
  float SourceLength() const;
  bool IsValid() const override { return static_cast<bool>(audioClip); }
  std::string Info() const override;

  Ref<engine::AudioClip> audioClip;
  float volume = 1;
  float pitch = 1;
  float stereoPan = 0;
  /// Seconds into the clip at which the sound is at its beginning.
  float clipOffset = 0;
  std::string subtitle;
  Color subtitleColor = Color::White();

 private:
  void OnEnter() override { SetSourceClip(audioClip); }
  void OnReverseEnter() override { OnEnter(); }
  void OnUpdate(float time, float previousTime) override;
  void OnExit() override { SetSourceClip(nullptr); }
  void OnReverse() override { OnExit(); }

  void SetSourceClip(Ref<engine::AudioClip> sound) const;
  std::string SpeakerPrefix() const;
};

}  // namespace cutscene
