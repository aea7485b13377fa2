#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Collections.h"
#include "engine/audio/AudioClip.h"
#include "util/Util.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace util {

class AudioSourceFader;
class AudioSourceSettings;

/// The sound channels a `SoundManager` keeps a source for, as `AudioSourceSettings::channel` names them.
enum class SoundChannel : int32_t { Effects, Interface, Voice, Ambience };
void Describe(TypeBuilder<SoundChannel>& type);
std::string_view ChannelName(int32_t channel);

/// A sound asset: one clip.
class SoundEntry : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<SoundEntry>& type);

  Ref<AudioClip> clip;
};

/// A mixer volume that requests may lower: one of the mixer's exposed names, in decibels.
struct MixerParameter {
  int32_t id = 0;
  std::string exposedName;
};
void Describe(TypeBuilder<MixerParameter>& type);

/// Where one mixer volume is and where it goes, from 0 to 1.
struct MixerParamState {
  MixerParameter descriptor;
  float target = 1;
  float current = 1;
  /// Levels by requester; the lowest wins.
  OrderedMap<int32_t, float> requests;
};

/// A channel's source and the settings it was made from.
struct ChannelEntry {
  Ref<AudioSource> source;
  Ref<AudioSourceSettings> settings;
};

/// Two sounds filed under one id.
struct SoundTableEntry {
  int32_t id = 0;
  Ref<SoundEntry> firstPayload;
  Ref<SoundEntry> secondPayload;
};
void Describe(TypeBuilder<SoundTableEntry>& type);

/// Plays the scene's sounds: one-shots on a source per channel, music that cross-fades from track to track
/// (in step with the old one if asked), jingles that hush the music while they last, and mixer volumes
/// lowered by request or muffled. Keeps the player's sound and music switches. Fades run on unscaled time.
/// It needs a main camera, which it follows.
class SoundManager : public Behaviour {
 public:
  static void Describe(TypeBuilder<SoundManager>& type);

  /// The manager that woke last; null for none.
  static Ref<SoundManager> Instance();
  /// Raised by `StopAllEmitters`.
  static Event<>& StopAll();

  Ref<AudioMixer> mixer;
  std::vector<Ref<AudioSourceSettings>> channelSettings;
  std::vector<MixerParameter> mixerParameters;
  /// Seconds for a mixer level to cross the whole range 0..1.
  float mixerFadeTime = 1;
  /// Played when sound is switched back on.
  Ref<SoundEntry> confirmSound;
  float musicVolume = 0.7f;
  float jingleVolume = 0.7f;
  /// Seconds; the fade-in of a track that starts without a cross-fade.
  float musicFadeInTime = 0;
  float musicFadeOutTime = 1;
  /// Seconds for the old track to fade out and the new one in.
  float crossfadeTime = 0.5f;
  float jingleFadeOutTime = 0.5f;
  /// The template of the music and jingle faders.
  Ref<AudioSourceFader> faderPrefab;
  /// Added to the old track's position when a new one starts in step with it.
  int32_t syncOffsetSamples = 700;
  std::vector<SoundTableEntry> entryTableA;
  std::vector<SoundTableEntry> entryTableB;
  /// The mixer's exposed low-pass cutoff, in hertz.
  std::string cutoffParameter = "MuffleCutoff";
  float cutoffNormal = 22000;
  float cutoffMuffled = 2000;
  /// Seconds to move between the two cutoffs.
  float cutoffTransitionTime = 1;

  // One-shots, on a channel's source. An unknown channel is warned of.
  void PlayEntry(Ref<SoundEntry> entry, int32_t channel);
  void PlayClip(Ref<AudioClip> clip, int32_t channel);
  void PlayRandomClip(const std::vector<Ref<AudioClip>>& clips, int32_t channel);
  void PlayRandomEntry(const std::vector<Ref<SoundEntry>>& entries, int32_t channel);
  /// Null for a channel without settings.
  const ChannelEntry* GetChannel(int32_t channel) const;

  /// Prepares the track, which the next update starts: cross-fading from the one that plays, and with
  /// `sync` at its position. While music is off, it waits for music to come back on.
  void PlayMusic(Ref<SoundEntry> entry, bool sync);
  void StopMusic();
  /// Ignored while music is off.
  void SetMusicVolumeScale(float scale);
  /// Ignored while music is off. Hushes the music until it is over.
  void PlayJingle(Ref<SoundEntry> entry, bool loop);
  /// Stops the jingle, or only that entry's.
  void StopJingle(Ref<SoundEntry> entry = nullptr);
  bool IsJinglePlaying() const;
  /// Current takes next's place, next spare's, and spare the old current's.
  void RotateMusic();

  void SetSoundEnabled(bool on);
  void SetMusicEnabled(bool on);
  bool IsSoundEnabled() const { return soundEnabled; }
  bool IsMusicEnabled() const { return musicEnabled; }

  /// Lowers the parameter to `level` (0..1) for the requester; the lowest request wins.
  void SetLevelRequest(int32_t parameterId, int32_t requester, float level);
  /// Muffles while any requester asks; `immediate` moves the cutoff there at once.
  void SetMuffleRequest(int32_t requester, bool on, bool immediate);
  /// An exposed mixer parameter; 0, with a warning, for an unknown name.
  float GetMixerFloat(std::string_view name) const;
  void SetMixerFloat(std::string_view name, float value) const;

  // The payloads of the first entry of a table with the id; null for none.
  Ref<SoundEntry> GetTableAFirst(int32_t id) const;
  Ref<SoundEntry> GetTableASecond(int32_t id) const;
  Ref<SoundEntry> GetTableBFirst(int32_t id) const;
  Ref<SoundEntry> GetTableBSecond(int32_t id) const;

  /// False when the key was claimed already in this frame. The claims end with the frame.
  bool TryClaim(std::string_view key);
  void ClearClaims();
  void StopAllEmitters();

  Ref<AudioSourceFader> CurrentMusic() const { return currentMusic; }
  Ref<AudioSourceFader> NextMusic() const { return nextMusic; }
  Ref<AudioSourceFader> SpareMusic() const { return spareMusic; }
  Ref<AudioSourceFader> Jingle() const { return jingle; }
  const std::vector<MixerParamState>& MixerStates() const { return mixerStates; }
  float CurrentCutoff() const { return currentCutoff; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  AudioSource* ChannelSource(int32_t channel) const;
  void PlayOnChannel(Ref<AudioClip> clip, int32_t channel);
  AudioSourceFader& MakeFader(std::string name);
  void StartPreparedTrack();
  int InStepSample(const AudioClip& next) const;
  void ProcessMusic();
  void RecomputeMixerTargets();
  void UpdateMixerLevels(float deltaTime);
  void RecomputeMuffle(bool immediate);
  void UpdateCutoff(float deltaTime);
  float MusicTrackVolume() const { return musicVolumeScale * musicVolume; }

  OrderedMap<int32_t, ChannelEntry> channels;
  bool soundEnabled = true;
  bool musicEnabled = true;
  Ref<AudioSourceFader> currentMusic;
  Ref<AudioSourceFader> nextMusic;
  Ref<AudioSourceFader> spareMusic;
  bool syncNextToCurrent = false;
  float musicVolumeScale = 1;
  bool muffled = false;
  float currentCutoff = 0;
  Ref<AudioClip> pendingMusic;
  std::vector<std::string> claimedKeys;
  Ref<AudioSourceFader> jingle;
  std::vector<MixerParamState> mixerStates;
  OrderedMap<int32_t, bool> muffleRequests;
};

}  // namespace util
