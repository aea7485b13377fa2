/*
 * Runs the game's shared sound: channels for short effects, three rotating music faders, a jingle
 * that takes precedence over music, and mixer levels. Public calls mostly record a wish, such as a
 * prepared track, a switch or a level request, and Update carries it out frame by frame. Music
 * passes from the next fader to the current one and then to the spare, where the old track
 * finishes fading. Awake must build the faders and mixer states before Start reads the saved
 * switches and applies them.
 */
#include "util/audio/SoundManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "util/audio/AudioSourceFader.h"

namespace util {
namespace {

constexpr char kChannelPrefix[] = "Channel ";
// Both keys store "off" as 1, so a player with nothing saved has sound and music on.
constexpr char kSoundOffKey[] = "SoundManager.SoundOff";
constexpr char kMusicOffKey[] = "SoundManager.MusicOff";
constexpr char kMixerWarning[] = "The sound mixer has no parameter ";
// Indexed by channel number, so the order of the names must follow the channel numbers.
constexpr std::array<std::string_view, 4> kChannelNames = {"Effects", "Interface", "Voice", "Ambience"};
/// The quietest level the mixer is told of: -80 dB.
constexpr float kSilentLevel = 0.0001f;

// The event sits beside the instance, not inside the manager, so emitters can subscribe and
// unsubscribe while there is no manager.
struct ManagerState {
  Ref<SoundManager> instance;
  Event<> stopAll;
};

ManagerState& State() { return WorldState<ManagerState>(); }

// Stops exactly on the target, as 0.9 towards 1 by 0.25 gives 1, which lets callers test with ==
// whether they have arrived. The step must not be negative.
float MoveTowards(float current, float target, float step) {
  return current < target ? std::min(current + step, target) : std::max(current - step, target);
}

// Takes the first row with the id, so later duplicates are ignored; an unknown id gives null.
Ref<SoundEntry> FindPayload(const std::vector<SoundTableEntry>& table, int32_t id, bool first) {
  const auto found = std::ranges::find(table, id, &SoundTableEntry::id);
  if (found == table.end()) return nullptr;
  return first ? found->firstPayload : found->secondPayload;
}

}  // namespace

void Describe(TypeBuilder<SoundChannel>& type) {
  type.Enumerator("Effects", SoundChannel::Effects)
      .Enumerator("Interface", SoundChannel::Interface)
      .Enumerator("Voice", SoundChannel::Voice)
      .Enumerator("Ambience", SoundChannel::Ambience);
}

std::string_view ChannelName(int32_t channel) {
  return channel >= 0 && channel < static_cast<int32_t>(kChannelNames.size()) ? kChannelNames[channel]
                                                                              : "Unknown";
}

void SoundEntry::Describe(TypeBuilder<SoundEntry>& type) {
  type.Base<ScriptableObject>().Field("clip", &SoundEntry::clip);
}

void Describe(TypeBuilder<MixerParameter>& type) {
  type.Field("id", &MixerParameter::id).Field("exposedName", &MixerParameter::exposedName);
}

void Describe(TypeBuilder<SoundTableEntry>& type) {
  type.Field("id", &SoundTableEntry::id)
      .Field("firstPayload", &SoundTableEntry::firstPayload)
      .Field("secondPayload", &SoundTableEntry::secondPayload);
}

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
  type.Base<Behaviour>()
      .Field("mixer", &SoundManager::mixer)
      .Field("channelSettings", &SoundManager::channelSettings)
      .Field("mixerParameters", &SoundManager::mixerParameters)
      .Field("mixerFadeTime", &SoundManager::mixerFadeTime)
      .Field("confirmSound", &SoundManager::confirmSound)
      .Field("musicVolume", &SoundManager::musicVolume)
      .Field("jingleVolume", &SoundManager::jingleVolume)
      .Field("musicFadeInTime", &SoundManager::musicFadeInTime)
      .Field("musicFadeOutTime", &SoundManager::musicFadeOutTime)
      .Field("crossfadeTime", &SoundManager::crossfadeTime)
      .Field("jingleFadeOutTime", &SoundManager::jingleFadeOutTime)
      .Field("faderPrefab", &SoundManager::faderPrefab)
      .Field("syncOffsetSamples", &SoundManager::syncOffsetSamples)
      .Field("entryTableA", &SoundManager::entryTableA)
      .Field("entryTableB", &SoundManager::entryTableB)
      .Field("cutoffParameter", &SoundManager::cutoffParameter)
      .Field("cutoffNormal", &SoundManager::cutoffNormal)
      .Field("cutoffMuffled", &SoundManager::cutoffMuffled)
      .Field("cutoffTransitionTime", &SoundManager::cutoffTransitionTime)
      .Method("StopMusic", &SoundManager::StopMusic)
      .Method("StopAllEmitters", &SoundManager::StopAllEmitters);
}

Ref<SoundManager> SoundManager::Instance() { return State().instance; }
Event<>& SoundManager::StopAll() { return State().stopAll; }

void SoundManager::Awake() {
  State().instance = GetComponent<SoundManager>();
  for (const Ref<AudioSourceSettings>& settings : channelSettings) {
    GameObject& holder = GameObject::Create(
        fmt::format("{}{}", kChannelPrefix, ChannelName(settings->channel)), GetTransform());
    // If two settings name the same channel, the later one takes its place in the map.
    channels.GetOrAdd(settings->channel) = {settings->CreateSource(holder), settings};
  }
  for (const MixerParameter& parameter : mixerParameters) mixerStates.push_back({.descriptor = parameter});
  jingle = MakeFader("Jingle");
  currentMusic = MakeFader("Music A");
  nextMusic = MakeFader("Music B");
  spareMusic = MakeFader("Music C");
  // Both stay off until Start has read the preferences. A PlayMusic call before then is kept in
  // pendingMusic and starts later.
  soundEnabled = false;
  musicEnabled = false;
}

AudioSourceFader& SoundManager::MakeFader(std::string name) {
  AudioSourceFader& fader = Instantiate(faderPrefab);
  fader.GetGameObject().SetName(std::move(name));
  return fader;
}

void SoundManager::Start() {
  Transform& camera = Camera::Main()->GetTransform();
  // The faders were not created under the manager, so they are moved one by one; the channel
  // holders are its children and follow it.
  for (const Ref<AudioSourceFader>& fader : {jingle, currentMusic, nextMusic, spareMusic}) {
    fader->GetTransform().SetParent(camera);
  }
  GetTransform().SetParent(camera);
  soundEnabled = PlayerPrefs::GetInt(kSoundOffKey, 0) == 0;
  musicEnabled = PlayerPrefs::GetInt(kMusicOffKey, 0) == 0;
  RecomputeMixerTargets();
  // Passing the whole fade time makes the step 1, the full range, so the levels are right at once
  // instead of gliding in.
  UpdateMixerLevels(mixerFadeTime);
  RecomputeMuffle(false);
  // The cutoff starts at its normal value even if a muffle request is already on; Update then
  // glides down from there.
  currentCutoff = cutoffNormal;
}

AudioSource* SoundManager::ChannelSource(int32_t channel) const {
  const ChannelEntry* entry = GetChannel(channel);
  if (!entry || !entry->source) {
    Log::Warning("No sound channel {} is set up", ChannelName(channel));
    return nullptr;
  }
  return &*entry->source;
}

void SoundManager::PlayOnChannel(Ref<AudioClip> clip, int32_t channel) {
  AudioSource* source = ChannelSource(channel);
  if (!source || !clip) return;
  // Clears a loop setting left on the shared source. One-shots then overlap, so a new effect does
  // not cut off the one before.
  source->SetLoop(false);
  source->PlayOneShot(clip, 1);
}

void SoundManager::PlayEntry(Ref<SoundEntry> entry, int32_t channel) {
  PlayOnChannel(entry ? entry->clip : nullptr, channel);
}

void SoundManager::PlayClip(Ref<AudioClip> clip, int32_t channel) {
  if (clip) Log::Warning("Playing the bare clip {}", clip->Name());
  PlayOnChannel(clip, channel);
}

void SoundManager::PlayRandomClip(const std::vector<Ref<AudioClip>>& clips, int32_t channel) {
  Log::Warning("Playing a random bare clip");
  PlayOnChannel(clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))], channel);
}

void SoundManager::PlayRandomEntry(const std::vector<Ref<SoundEntry>>& entries, int32_t channel) {
  PlayEntry(entries.empty() ? nullptr : entries[Random::Range(0, static_cast<int>(entries.size()))], channel);
}

const ChannelEntry* SoundManager::GetChannel(int32_t channel) const { return channels.Find(channel); }

void SoundManager::PlayMusic(Ref<SoundEntry> entry, bool sync) {
  const Ref<AudioClip> clip = entry ? entry->clip : nullptr;
  if (!musicEnabled) {
    // Only the last request is kept, and one without a clip clears what was waiting.
    pendingMusic = clip;
    return;
  }
  // Asking again for the track being heard does not restart it; only its volume is brought up to
  // date.
  if (currentMusic->IsAudible() && currentMusic->GetClip() == clip) {
    Log::Info("The music {} plays already", clip ? clip->Name() : "(none)");
    currentMusic->SetVolume(MusicTrackVolume());
    return;
  }
  Log::Info("Music {} prepared, in step: {}, the current track inactive: {}", clip ? clip->Name() : "(none)",
            sync, currentMusic->IsInactive());
  // The track runs silently until ProcessMusic fades it in. A second request before that replaces
  // the first on the same fader.
  nextMusic->Play(clip, true, MusicTrackVolume());
  const FaderState current = currentMusic->State();
  // Keeping step makes sense only with a track that is still wanted; one that is fading out or
  // stopped gives no position to follow.
  syncNextToCurrent = sync && (current == FaderState::Ready || current == FaderState::FadingIn ||
                               current == FaderState::Playing);
}

void SoundManager::StopMusic() {
  // This also takes a prepared track out of Ready, so that ProcessMusic does not start it after
  // the stop. The checks allow a call before Awake has made the faders.
  if (nextMusic) nextMusic->FadeOut(musicFadeOutTime);
  if (currentMusic) currentMusic->FadeOut(musicFadeOutTime);
  pendingMusic = nullptr;
}

void SoundManager::SetMusicVolumeScale(float scale) {
  // With music off the new scale is dropped, not kept for later.
  if (!musicEnabled) return;
  musicVolumeScale = scale;
  for (const Ref<AudioSourceFader>& fader : {currentMusic, nextMusic, spareMusic})
    fader->SetVolume(MusicTrackVolume());
}

void SoundManager::PlayJingle(Ref<SoundEntry> entry, bool loop) {
  if (!musicEnabled) return;
  // Only prepares the jingle at volume 0; the next Update finds it Ready, hushes the music and
  // lets it in.
  jingle->Play(entry ? entry->clip : nullptr, loop, jingleVolume);
}

void SoundManager::StopJingle(Ref<SoundEntry> entry) {
  if (!jingle) return;
  // An entry without a clip stops whatever jingle is on, while one with a clip stops only its own,
  // so a late stop cannot end a newer jingle.
  if (!entry || !entry->clip || jingle->GetClip() == entry->clip) jingle->FadeOut(jingleFadeOutTime);
}

bool SoundManager::IsJinglePlaying() const { return jingle && (jingle->IsAudible() || jingle->IsReady()); }

// With A current, B next and C spare, this leaves B current, C next and A spare. A goes on with
// its fade-out there while C is free for another track.
void SoundManager::RotateMusic() {
  const Ref<AudioSourceFader> oldCurrent = currentMusic;
  currentMusic = nextMusic;
  nextMusic = spareMusic;
  spareMusic = oldCurrent;
  // A track silenced by a jingle is still running at 0; once replaced it has to be ended, or it
  // would play on unheard.
  if (spareMusic->IsReady()) spareMusic->FadeOut(0);
}

void SoundManager::SetSoundEnabled(bool on) {
  PlayerPrefs::SetInt(kSoundOffKey, on ? 0 : 1);
  const bool wasOn = soundEnabled;
  soundEnabled = on;
  RecomputeMixerTargets();
  if (on && !wasOn) {
    // Brings the levels up in one step, since the confirming sound would otherwise play while the
    // mixer is still nearly silent. Turning sound off has no such step and glides down in Update.
    UpdateMixerLevels(mixerFadeTime);
    PlayEntry(confirmSound, static_cast<int32_t>(SoundChannel::Interface));
  }
}

void SoundManager::SetMusicEnabled(bool on) {
  PlayerPrefs::SetInt(kMusicOffKey, on ? 0 : 1);
  // Only the switch changes here; Update fades the music or jingle out, or starts the waiting
  // track.
  musicEnabled = on;
}

void SoundManager::Update() {
  const AudioSource& jingleSource = *jingle->GetComponent<AudioSource>();
  if (jingleSource.IsPlaying() && jingle->State() == FaderState::Ready) {
    // The jingle was just prepared: hush the music, and let the jingle in at full volume at once.
    for (const Ref<AudioSourceFader>& fader : {currentMusic, nextMusic}) {
      // Ends in Ready rather than Stopped, so ProcessMusic can bring the track back once the
      // jingle is no longer audible.
      if (fader->IsAudible()) fader->FadeToSilence(0);
    }
    spareMusic->Silence();
    jingle->FadeInFromSample(0, 0);
  } else if (!jingle->IsAudible()) {
    // A jingle that is fading out no longer counts as audible, so the music returns underneath its
    // tail. While it is audible, a newly prepared track has to wait.
    ProcessMusic();
  } else if (!musicEnabled) {
    jingle->FadeOut(musicFadeOutTime);
  }
  // Unscaled time keeps the levels and the cutoff moving while the game is paused or slowed.
  UpdateMixerLevels(Time::UnscaledDeltaTime());
  UpdateCutoff(Time::UnscaledDeltaTime());
}

// Frees the keys after the frame's updates, so each key can be claimed once more in the next
// frame.
void SoundManager::LateUpdate() { ClearClaims(); }

// The new track takes up where the old one is, a little ahead for the time it takes to start.
int SoundManager::InStepSample(const AudioClip& next) const {
  const Ref<AudioClip> current = currentMusic->GetClip();
  if (!syncNextToCurrent || !current) return 0;
  int sample = currentMusic->GetComponent<AudioSource>()->TimeSamples() + syncOffsetSamples;
  // A negative offset near the start wraps to the end of the old clip: 500 - 2000 in 100000
  // samples gives 98500.
  if (sample < 0) sample += current->Samples();
  const int length = next.Samples();
  while (length > 0 && sample > length) sample -= length;
  // At 92000 with a new clip of 40000 samples, the loop above takes off two lengths and leaves
  // 12000. A sample equal to the length gets through and is wrapped to 0 by FadeInFromSample.
  return sample;
}

void SoundManager::StartPreparedTrack() {
  // Has to come first, while currentMusic still means the old track; RotateMusic changes that at
  // the end.
  const int sample = InStepSample(*nextMusic->GetClip());
  float seconds = musicFadeInTime;
  if (currentMusic->IsAudible()) {
    // Both tracks fade over the same time, so one falls while the other rises.
    seconds = crossfadeTime;
    currentMusic->FadeOut(seconds);
  }
  Log::Info("Music {} starts at sample {}", nextMusic->GetClip()->Name(), sample);
  nextMusic->FadeInFromSample(seconds, sample);
  RotateMusic();
}

void SoundManager::ProcessMusic() {
  if (!musicEnabled) {
    if (currentMusic->IsAudible()) {
      // Remembers the clip so that switching music back on starts it again, from its beginning.
      pendingMusic = currentMusic->GetClip();
      currentMusic->FadeOut(musicFadeOutTime);
    }
    return;
  }
  // One step is taken a frame, in this order: a prepared track, then the current one left waiting
  // by a jingle, then the one kept while music was off. The last is only prepared here and fades
  // in on a later frame.
  if (nextMusic->IsReady() && nextMusic->GetClip()) {
    StartPreparedTrack();
  } else if (currentMusic->IsReady()) {
    currentMusic->FadeInFromSample(musicFadeInTime, 0);
  } else if (pendingMusic) {
    nextMusic->Play(std::exchange(pendingMusic, nullptr), true, MusicTrackVolume());
  }
}

void SoundManager::RecomputeMixerTargets() {
  for (MixerParamState& state : mixerStates) {
    state.target = 1;
    if (!soundEnabled) {
      state.target = 0;
      continue;
    }
    // The lowest request wins, so 0.5 and 0.3 give 0.3; without requests the level is 1.
    for (const auto& [requester, level] : state.requests) state.target = std::min(state.target, level);
  }
}

void SoundManager::UpdateMixerLevels(float deltaTime) {
  for (MixerParamState& state : mixerStates) {
    if (state.current == state.target) continue;
    // mixerFadeTime is the time for the whole way from 0 to 1: with 0.5 seconds, a frame of 0.1
    // moves the level by 0.2.
    state.current = MoveTowards(state.current, state.target, deltaTime / mixerFadeTime);
    SetMixerFloat(state.descriptor.exposedName,
                  20 * std::log10(std::clamp(state.current, kSilentLevel, 1.f)));
  }
}

void SoundManager::RecomputeMuffle(bool immediate) {
  muffled = std::ranges::any_of(muffleRequests, [](const auto& request) { return request.second; });
  // The whole transition time makes a step as wide as the range, so the cutoff arrives in this one
  // call.
  if (immediate) UpdateCutoff(cutoffTransitionTime);
}

void SoundManager::UpdateCutoff(float deltaTime) {
  const float goal = muffled ? cutoffMuffled : cutoffNormal;
  if (currentCutoff == goal) return;
  currentCutoff =
      MoveTowards(currentCutoff, goal, (cutoffNormal - cutoffMuffled) * deltaTime / cutoffTransitionTime);
  SetMixerFloat(cutoffParameter, currentCutoff);
}

void SoundManager::SetLevelRequest(int32_t parameterId, int32_t requester, float level) {
  const auto found =
      std::ranges::find(mixerStates, parameterId, [](const MixerParamState& s) { return s.descriptor.id; });
  if (found == mixerStates.end()) return;
  // A requester has one level per parameter, and a new one replaces it. Nothing is erased, so
  // asking for 1 is the way to withdraw. An unknown parameter was ignored above.
  found->requests.GetOrAdd(requester) = level;
  RecomputeMixerTargets();
}

void SoundManager::SetMuffleRequest(int32_t requester, bool on, bool immediate) {
  // Switching off stores false for this requester alone; the sound stays muffled while another
  // still asks for it.
  muffleRequests.GetOrAdd(requester) = on;
  RecomputeMuffle(immediate);
}

float SoundManager::GetMixerFloat(std::string_view name) const {
  float value = 0;
  if (!mixer || !mixer->GetFloat(name, value)) {
    Log::Warning("{}{}", kMixerWarning, name);
    // A failed read gives 0, which the caller cannot tell from a real value of 0.
    return 0;
  }
  return value;
}

void SoundManager::SetMixerFloat(std::string_view name, float value) const {
  if (!mixer || !mixer->SetFloat(name, value)) Log::Warning("{}{}", kMixerWarning, name);
}

Ref<SoundEntry> SoundManager::GetTableAFirst(int32_t id) const { return FindPayload(entryTableA, id, true); }
Ref<SoundEntry> SoundManager::GetTableASecond(int32_t id) const {
  return FindPayload(entryTableA, id, false);
}
Ref<SoundEntry> SoundManager::GetTableBFirst(int32_t id) const { return FindPayload(entryTableB, id, true); }
Ref<SoundEntry> SoundManager::GetTableBSecond(int32_t id) const {
  return FindPayload(entryTableB, id, false);
}

// The first caller with a key in a frame gets it, and later ones are refused until ClearClaims
// runs.
bool SoundManager::TryClaim(std::string_view key) {
  if (std::ranges::find(claimedKeys, key) != claimedKeys.end()) return false;
  claimedKeys.emplace_back(key);
  return true;
}

void SoundManager::ClearClaims() { claimedKeys.clear(); }

void SoundManager::StopAllEmitters() {
  // Reaches the emitters that are enabled, since they subscribe in OnEnable and leave in
  // OnDisable; music and channel sources are not touched.
  if (StopAll()) StopAll().Invoke();
}

}  // namespace util
