/*
 * Plays sounds on one source per channel and manages the clips those sources hold. PlaySound looks
 * up the row, then replays the clip the channel already holds or loads it and finishes in a
 * callback. One-shot clips are simply played; for other channels clipTasks records the owned task
 * and PlayChannel starts the source. Voices chain through WaitVoiceClip, which takes the next
 * sound from voiceQueue and calls PlaySound again. Volumes and mutes are kept for two groups,
 * music and the rest, cached here and stored in PlayerPrefs.
 */
#include "services/AudioManager.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "content/ContentConfigManager.h"
#include "content/ContentTask.h"
#include "core/PrefKey.h"
#include "core/assets/AssetLoader.h"
#include "core/settings/GameSettingsAsset.h"
#include "data/ConfigTables.h"
#include "data/rows/MediaRows.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "util/components/AudioFader.h"

namespace game {
namespace {

using AudioChannel::Ambience, AudioChannel::Effects, AudioChannel::Music, AudioChannel::Voice;

constexpr float kMusicFadeSeconds = 1;

int ChannelOf(const SoundRow& sound) { return sound.typeCode; }
// Channel 6, for example, uses the volume and mute stored for channel 1.
int GroupOf(int channel) { return channel == Music ? Music : Effects; }
bool IsOneShot(int channel) { return channel >= 0 && channel <= AudioChannel::LastOneShot; }

std::string VolumeKey(int channel) { return Format(PrefKey::ChannelVolumeFormat, channel); }
std::string MuteKey(int channel) { return PrefKey::ChannelMutePrefix + std::to_string(channel); }

/// Null for a row that is missing or has no clip.
Shared<SoundRow> FindSound(int soundId) {
  const auto sound = ConfigTables::GetRow<SoundRow>(soundId);
  return sound && !sound->clipName.empty() ? sound : nullptr;
}

bool IsClipOf(const SoundRow& sound, const Ref<Object>& asset) {
  return asset && asset->Name() == sound.clipName;
}

/// Null after a failed load.
Ref<AudioClip> ClipOf(const Shared<ContentTask>& task) {
  if (!task || !task->Asset()) return nullptr;
  const Ref<AudioClip> clip = task->Asset().As<AudioClip>();
  if (!clip) throw CastError(task->Name() + " is no sound");
  return clip;
}

}  // namespace

void AudioManager::Describe(TypeBuilder<AudioManager>& type) { type.Base<GameBehaviour>(); }

void AudioManager::OnDestroy() {
  ReleaseAll();
  GameBehaviour::OnDestroy();
}

// Playing

void AudioManager::PlaySound(int soundId) {
  const Shared<SoundRow> sound = FindSound(soundId);
  if (!sound) return;
  if (!ContentConfigManager::Instance()->TryGetLoaded(sound->clipName)) {
    Log::Error("The sound {} is not among the content", sound->clipName);
    return;
  }

  const int channel = ChannelOf(*sound);
  // PlayChannel fades the music in to GetMusicVolume, which reads this, so it is set before
  // anything plays.
  if (channel == Music) musicRowVolume = sound->volume;
  ApplyVolume(*sound);
  // Has to come before ReplayHeldClip: PlayChannel leaves a playing source alone, so the same
  // sound would not start again.
  if (channel >= AudioChannel::FirstExclusive) GetChannelSource(channel).Stop();
  // A muted one-shot is not even loaded. Other channels go on, as the mute of their source
  // silences them and they can be heard once it is lifted.
  if (IsOneShot(channel) ? IsChannelMuted(channel) : ReplayHeldClip(*sound)) return;

  const auto onLoaded =
      IsOneShot(channel) ? &AudioManager::OnOneShotClipLoaded : &AudioManager::OnChannelClipLoaded;
  Root().GetAssetLoader()->Load(
      sound->clipName, AssetRequest::Completion(this, [this, sound, onLoaded](AssetRequest& request) {
        (this->*onLoaded)(*sound, request);
      }));
}

void AudioManager::ApplyVolume(const SoundRow& sound) {
  GetChannelSource(ChannelOf(sound)).SetVolume(GetChannelVolume(ChannelOf(sound)) * sound.volume);
}

// Saves a load when the channel still owns this sound's clip. The name is compared because the
// task may belong to another sound of the same channel.
bool AudioManager::ReplayHeldClip(const SoundRow& sound) {
  const int channel = ChannelOf(sound);
  const Shared<ContentTask> task = clipTasks.GetOr(channel);
  if (!task || !IsClipOf(sound, task->Asset())) return false;
  GetChannelSource(channel).SetClip(ClipOf(task));
  PlayChannel(channel);
  return true;
}

void AudioManager::OnOneShotClipLoaded(const SoundRow& sound, AssetRequest& request) {
  if (const Ref<AudioClip> clip = ClipOf(request.GetTask()))
    GetChannelSource(ChannelOf(sound)).PlayOneShot(clip, sound.volume);
}

void AudioManager::OnChannelClipLoaded(const SoundRow& sound, AssetRequest& request) {
  const int channel = ChannelOf(sound);
  const Shared<ContentTask> task = request.GetTask();
  const Ref<AudioClip> clip = ClipOf(task);
  // Before the old clip goes, which may be this same one.
  task->AddOwner(this);
  // ReleaseClip, not UnloadChannelClip, so that the queued voices survive the change of clip.
  ReleaseClip(channel);
  clipTasks.Set(channel, task);

  GetChannelSource(channel).SetClip(clip);
  // Another sound may have changed the source's volume while this one loaded.
  ApplyVolume(sound);
  PlayChannel(channel);
}

void AudioManager::PlayChannel(int channel) {
  AudioSource& source = GetChannelSource(channel);
  // A source that fades out still counts as playing. Without the stop, the check below would
  // return and the music would not start again.
  if (channel == Music && musicFader && musicFader->state == FadeState::FadingOut) {
    musicFader->state = FadeState::Idle;
    source.Stop();
  }
  if (!source.Clip() || source.IsPlaying()) return;

  source.SetLoop(channel == Music || channel == Ambience);
  source.Play();
  if (channel == Music && musicFader) musicFader->FadeIn(GetMusicVolume());
  // One wait at a time, so a replaced voice cannot advance the queue as well.
  if (channel == Voice) {
    voiceWait.Stop();
    voiceWait = StartCoroutine(WaitVoiceClip(source.Clip()->Length()));
  }
}

// Waits for the length of the clip, then plays the next voice, whose PlayChannel starts the next
// wait. With 12 and 15 queued, 12 plays, then 15, and the event comes after the wait for 15.
Routine AudioManager::WaitVoiceClip(float seconds) {
  co_await WaitForSeconds(seconds);
  if (voiceQueue.empty()) {
    DispatchEvent(EventName::VoiceQueueFinishedEvent);
    co_return;
  }
  const int next = voiceQueue.front();
  RemoveAt(voiceQueue, 0);
  // In a fast game the clip still sounds, and the same one again would be taken for playing already.
  GetChannelSource(Voice).Stop();
  PlaySound(next);
}

// Stopping

void AudioManager::StopSound(int soundId) {
  const Shared<SoundRow> sound = FindSound(soundId);
  const Ref<AudioSource> source = sound ? FindSource(ChannelOf(*sound)) : nullptr;
  // One-shot channels are given no clip by this class, so this does not stop their sounds.
  if (source && IsClipOf(*sound, source->Clip())) source->Stop();
}

void AudioManager::StopAll() {
  for (const auto& [channel, source] : sources) {
    if (source) source->Stop();
  }
}

void AudioManager::UnloadChannelClip(int channel) {
  if (channel == Voice) voiceQueue.clear();
  ReleaseClip(channel);
}

void AudioManager::ReleaseClip(int channel) {
  if (channel == Voice) voiceWait.Stop();
  DropClip(channel);
}

void AudioManager::DropClip(int channel) {
  if (const Ref<AudioSource> source = FindSource(channel)) {
    source->Stop();
    // The source lets go of the clip before the task loses its owner below.
    source->SetClip(nullptr);
  }
  const Shared<ContentTask> task = clipTasks.GetOr(channel);
  if (clipTasks.Remove(channel)) task->RemoveOwner(this);
}

void AudioManager::ReleaseAll() {
  StopAll();
  for (const int channel : clipTasks.Keys()) DropClip(channel);
}

// Music

bool AudioManager::ResumeMusic() {
  const Ref<AudioSource> music = FindSource(Music);
  if (!music) return false;
  if (music->IsPlaying()) return true;
  if (musicFader) {
    musicFader->FadeIn(GetMusicVolume());
  } else {
    music->Play();
  }
  return true;
}

void AudioManager::StopMusic() {
  if (musicFader) {
    FadeMusic();
  } else if (const Ref<AudioSource> music = FindSource(Music)) {
    music->Stop();
  }
}

void AudioManager::FadeMusic() {
  if (musicFader && GetChannelSource(Music).IsPlaying()) musicFader->FadeOut();
}

void AudioManager::MuteMusic() { GetChannelSource(Music).SetMute(true); }
void AudioManager::UnmuteMusic() { GetChannelSource(Music).SetMute(false); }
void AudioManager::RewindMusic() { GetChannelSource(Music).SetPlaybackTime(0); }
float AudioManager::GetMusicVolume() { return GetChannelVolume(Music) * musicRowVolume; }

// Volumes and mutes

void AudioManager::SetChannelVolume(int channel, float volume) {
  // Stored first, because GetMusicVolume reads it back. A volume of 0.5 and a row volume of 0.8
  // give the source 0.4.
  volumes.Set(channel, volume);
  PlayerPrefs::SetFloat(VolumeKey(channel), volume);
  if (channel == Music) GetChannelSource(Music).SetVolume(GetMusicVolume());
}

void AudioManager::SetChannelMute(int channel, bool muted) {
  mutes.Set(channel, muted);
  // The preference is 1 for audible and 0 for muted, the reverse of the flag. IsChannelMuted reads
  // it the same way and takes a missing one as audible.
  PlayerPrefs::SetInt(MuteKey(channel), muted ? 0 : 1);
  GetChannelSource(channel).SetMute(muted);
  // Muting Effects reaches every existing source but the music, while Music matches only itself.
  for (const auto& [other, source] : sources) {
    if (source && GroupOf(other) == channel) source->SetMute(muted);
  }
}

float AudioManager::GetChannelVolume(int channel) {
  const int group = GroupOf(channel);
  // The preference is read once for each group, as 1 if unset; later calls use the map.
  if (!volumes.ContainsKey(group)) volumes.Add(group, PlayerPrefs::GetFloat(VolumeKey(group), 1));
  return volumes.Get(group);
}

bool AudioManager::IsChannelMuted(int channel) {
  const int group = GroupOf(channel);
  if (!mutes.ContainsKey(group)) mutes.Add(group, PlayerPrefs::GetInt(MuteKey(group), 1) == 0);
  return mutes.Get(group);
}

// Sources

Ref<AudioSource> AudioManager::FindSource(int channel) const { return sources.GetOr(channel); }

AudioSource& AudioManager::GetChannelSource(int channel) {
  const Ref<AudioSource> source = FindSource(channel);
  return source ? *source : CreateChannelSource(channel);
}

// Applies the player's volume and mute at once, so a channel first used after a change follows it
// too. The row's own volume comes later, from ApplyVolume.
AudioSource& AudioManager::CreateChannelSource(int channel) {
  if (!root) root = GameObject::Create("Audio", Root().GetRootObject()->GetTransform());
  GameObject& object = GameObject::Create(fmt::format("Channel{}", channel), root->GetTransform());
  AudioSource& source = object.AddComponent<AudioSource>();
  sources.Set(channel, source);
  source.SetVolume(GetChannelVolume(channel));
  source.SetMute(IsChannelMuted(channel));

  const auto* mixer = FindIf(GameSettingsAsset::Instance().mixerGroups,
                             [&](const ChannelMixerGroup& entry) { return entry.channel == channel; });
  if (mixer) source.SetOutputAudioMixerGroup(mixer->group);

  // The fader is made along with the music source, so it is null until then, and the methods that
  // use it check for that.
  if (channel == Music) {
    musicFader = object.AddComponent<AudioFader>();
    musicFader->fadeInDuration = musicFader->fadeOutDuration = kMusicFadeSeconds;
  }
  return source;
}

}  // namespace game
