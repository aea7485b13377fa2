#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "core/GameBehaviour.h"

namespace engine {
class AudioSource;
}

namespace util {
class AudioFader;
}

namespace game {

/// The channels that behave in a way of their own. Any other plays one clip at a time, once.
namespace AudioChannel {
/// Stands for every channel but the music in volumes and mutes.
inline constexpr int Effects = 1;
/// The sounds of the channels from 0 to this one overlap.
inline constexpr int LastOneShot = 2;
inline constexpr int Music = 3;
inline constexpr int Voice = 5;
inline constexpr int Ambience = 6;  ///< Loops.
/// From this one on, a new sound cuts the old one off at once.
inline constexpr int FirstExclusive = 101;
}  // namespace AudioChannel

/// Plays `SoundRow`s, with one source for each channel, and keeps the player's volumes in the preferences.
/// See `GameRoot::GetAudioManager` and `GameBehaviour::PlaySound`.
class AudioManager : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<AudioManager>& type);

  /// The sounds to follow the present voice. `EventName::VoiceQueueFinishedEvent` comes after the last.
  std::vector<int> voiceQueue;
  /// The volume of the row that last started on the music channel.
  float musicRowVolume = 1;

  /// A clip that is playing on its channel already goes on.
  void PlaySound(int soundId);
  /// Only if its channel holds that clip.
  void StopSound(int soundId);
  void StopAll();

  /// Only `AudioChannel::Effects` and `Music` are ever read back. Effects take a new volume with their next
  /// sound.
  void SetChannelVolume(int channel, float volume);
  void SetChannelMute(int channel, bool muted);
  float GetChannelVolume(int channel);
  bool IsChannelMuted(int channel);
  /// Made on first use.
  AudioSource& GetChannelSource(int channel);

  /// Fades the music in again, unless it plays.
  bool ResumeMusic();
  /// Both fade the music out; the first stops it at once should the fader be gone.
  void StopMusic();
  void FadeMusic();
  /// These two store nothing.
  void MuteMusic();
  void UnmuteMusic();
  void RewindMusic();
  /// The player's volume times the row's.
  float GetMusicVolume();

  /// Stops the channel and lets its clip go. For the voice it also drops the queue.
  void UnloadChannelClip(int channel);
  void UnloadVoice() { UnloadChannelClip(AudioChannel::Voice); }
  /// Stops all channels and lets their clips go.
  void ReleaseAll();

 protected:
  void OnDestroy() override;

 private:
  AudioSource& CreateChannelSource(int channel);
  /// Null when the channel was never used or its object is gone.
  Ref<AudioSource> FindSource(int channel) const;
  void ApplyVolume(const SoundRow& sound);
  /// False when the channel does not hold the sound's clip.
  bool ReplayHeldClip(const SoundRow& sound);
  void OnOneShotClipLoaded(const SoundRow& sound, AssetRequest& request);
  void OnChannelClipLoaded(const SoundRow& sound, AssetRequest& request);
  void PlayChannel(int channel);
  Routine WaitVoiceClip(float seconds);
  /// The first also ends the wait for a voice; both keep the queue.
  void ReleaseClip(int channel);
  void DropClip(int channel);

  Ref<GameObject> root;
  Ref<AudioFader> musicFader;
  OrderedMap<int, Ref<AudioSource>> sources;
  OrderedMap<int, Shared<ContentTask>> clipTasks;  ///< The clips that it owns, by channel.
  OrderedMap<int, bool> mutes;
  OrderedMap<int, float> volumes;
  Coroutine voiceWait;
};

}  // namespace game
