/*
 * Plays music and sound from two sources on a child object made at start, and spawns further
 * sounds on objects of their own. The per-frame update starts a source's clip once its ready flag
 * is up and the clip can play, and it moves the music's fade level. Asking for other music records
 * the name and begins the fade-out; the waiting routine compares names to see whether it has been
 * replaced. In the bank, the spawning methods lead to `SpawnAt`, which selects a variant, picks a
 * clip and sets up a source. The selection and the last clip carry over to later calls.
 */
#include "util/audio/AudioChannelManager.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"

namespace util {
namespace {

constexpr char kListenerName[] = "Listener";
constexpr char kSoundObjectName[] = "Sound";
constexpr char kNameSeparator[] = " - ";
constexpr char kNoObjectName[] = "nowhere";
/// The variants played for an object that is pointed at and for one that is chosen.
constexpr char kObjectSoundVariant[] = "ObjectSound";
constexpr char kSelectSoundVariant[] = "SelectSound";

// A missing key reads as 0, so sound and music are on until a nonzero value is stored.
bool IsSwitchedOff(std::string_view key) { return AudioChannelManager::GetIntPref(key) != 0; }

}  // namespace

void AudioChannelManager::Describe(TypeBuilder<AudioChannelManager>& type) {
  type.Base<SingletonBehaviour>()
      .Field("soundVolume", &AudioChannelManager::soundVolume)
      .Field("musicVolume", &AudioChannelManager::musicVolume)
      .Field("fadeInSpeed", &AudioChannelManager::fadeInSpeed)
      .Field("fadeOutSpeed", &AudioChannelManager::fadeOutSpeed)
      .Field("followTarget", &AudioChannelManager::followTarget)
      .Method("StopMusic", &AudioChannelManager::StopMusic);
}

void AudioChannelManager::Start() {
  // Has to come before the sources are set up, since they take their first volumes from these
  // fields.
  if (IsSwitchedOff(kMusicOffKey)) musicVolume = 0;
  if (IsSwitchedOff(kSoundOffKey)) soundVolume = 0;
  // A child of its own lets the listener follow a target without moving the manager.
  GameObject& anchor = GameObject::Create(kListenerName, GetTransform());
  anchor.AddComponent<AudioListener>();
  musicSource = anchor.AddComponent<AudioSource>();
  musicSource->SetSpatialBlend(0);
  musicSource->SetVolume(musicLevel * musicVolume);
  soundSource = anchor.AddComponent<AudioSource>();
  soundSource->SetSpatialBlend(0);
  soundSource->SetVolume(soundVolume);
  listenerAnchor = anchor.GetTransform();
  soundBank = GetComponent<SoundBank>();
}

void AudioChannelManager::Update() {
  if (followTarget) {
    listenerAnchor->SetPosition(followTarget->Position());
    listenerAnchor->SetRotation(followTarget->Rotation());
  }
  // The level stands still while no music plays, so music that starts after a finished fade-out
  // rises from 0.
  if (musicSource->IsPlaying()) FadeMusicLevel();
  if (playSoundWhenReady && !soundSource->IsPlaying() && soundSource->Clip() &&
      soundSource->Clip()->IsReadyToPlay()) {
    soundSource->Play();
    playSoundWhenReady = false;
  }
  if (playMusicWhenReady && !musicSource->IsPlaying() && musicSource->Clip() &&
      musicSource->Clip()->IsReadyToPlay()) {
    musicSource->Play();
    playMusicWhenReady = false;
  }
}

void AudioChannelManager::FadeMusicLevel() {
  if (musicFadingOut) {
    if (musicLevel > 0) {
      musicLevel -= Time::DeltaTime() * fadeOutSpeed;
      if (musicLevel < 0) {
        musicLevel = 0;
        musicSource->Stop();
        musicFadingOut = false;
      }
    }
  } else if (musicLevel < 1) {
    // With `fadeInSpeed` 2 and a frame of 0.1 s the level gains 0.2; from 0.9 it would reach 1.1
    // and is held at 1.
    musicLevel = std::min(musicLevel + Time::DeltaTime() * fadeInSpeed, 1.f);
  }
  // A level of 0.5 and a `musicVolume` of 0.6 give 0.3. With `musicVolume` 0 the level still
  // moves, only unheard.
  musicSource->SetVolume(musicLevel * musicVolume);
  soundSource->SetVolume(soundVolume);
}

bool AudioChannelManager::PlayMusic(std::string name) {
  if (name == musicName) return false;
  musicFadingOut = musicSource->IsPlaying();
  musicName = name;
  StartCoroutine(SwitchMusic(std::move(name)));
  return true;
}

// Starts nothing itself: whoever loads the named music starts it once the old one has gone.
Routine AudioChannelManager::SwitchMusic(std::string name) {
  playMusicWhenReady = false;
  while (musicSource && musicSource->IsPlaying() && musicName == name) co_await NextFrame{};
}

void AudioChannelManager::StopMusic() {
  // Ends the wait in `SwitchMusic`, and lets `PlayMusic` accept the same name again.
  musicName.clear();
  if (musicSource->IsPlaying()) musicFadingOut = true;
}

void AudioChannelManager::FadeSource(Ref<AudioSource> source, bool fadeIn, float seconds) {
  StartCoroutine(Fade(source, fadeIn, seconds));
}

Routine AudioChannelManager::Fade(Ref<AudioSource> source, bool fadeIn, float seconds) {
  // The volume found here counts as full for the whole fade, so before a fade in the source must
  // already be set to the volume it should reach.
  const float volume = source->Volume();
  if (fadeIn) source->SetVolume(0);
  for (float t = 0; t < 1;) {
    co_await NextFrame{};
    // The source may have been destroyed during the wait.
    if (!source) co_return;
    // For a fade out over 2 s from volume 0.8, a frame of 0.5 s brings `t` to 0.25 and the volume
    // to 0.6. A duration of 0 or less finishes in the first frame after the call.
    t = seconds > 0 ? std::min(t + Time::DeltaTime() / seconds, 1.f) : 1;
    source->SetVolume(fadeIn ? t * volume : (1 - t) * volume);
  }
}

int AudioChannelManager::GetIntPref(std::string_view key) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
  return PlayerPrefs::GetInt(key, 0);
}

std::string AudioChannelManager::GetStringPref(std::string_view key) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, "");
  return PlayerPrefs::GetString(key);
}

void AudioChannelManager::SetCurrentObject(Ref<Object> object, bool on) {
  if (!on) {
    // Clears the current object whichever object was passed.
    currentObject = nullptr;
  } else if (object != currentObject) {
    currentObject = object;
  }
}

void AudioChannelManager::PlayObjectSound(Ref<Object> object) {
  currentObject = object;
  // The object is only remembered; the sound is placed on the manager's own object.
  if (soundBank) soundBank->PlayAttached(kObjectSoundVariant, GetGameObject());
}

void AudioChannelManager::SelectObject(Ref<Object> object, bool play) {
  currentObject = object;
  if (play && soundBank) soundBank->PlayAttached(kSelectSoundVariant, GetGameObject());
}

void Describe(TypeBuilder<SoundVariant>& type) {
  type.Field("name", &SoundVariant::name)
      .Field("clips", &SoundVariant::clips)
      .Field("volume", &SoundVariant::volume);
}

void SoundBank::Describe(TypeBuilder<SoundBank>& type) {
  type.Base<Behaviour>()
      .Field("variants", &SoundBank::variants)
      .Field("pitchRange", &SoundBank::pitchRange)
      .Field("distanceRange", &SoundBank::distanceRange)
      .Field("rolloffMode", &SoundBank::rolloffMode);
}

void SoundBank::Awake() { current = variants.empty() ? -1 : 0; }

const SoundVariant* SoundBank::Current() const {
  // The range check matters because `variants` is public and may have shrunk since the selection.
  return current >= 0 && current < static_cast<int>(variants.size()) ? &variants[current] : nullptr;
}

bool SoundBank::Select(std::string_view name) {
  // The first of several variants with the same name wins; an unknown name leaves the selection as
  // it was.
  const auto found = std::ranges::find(variants, name, &SoundVariant::name);
  if (found == variants.end()) return false;
  current = static_cast<int>(found - variants.begin());
  return true;
}

Ref<AudioClip> SoundBank::PickClip() {
  std::vector<Ref<AudioClip>> candidates;
  if (const SoundVariant* variant = Current()) {
    // Only clips that exist count: a variant of one clip and a gap plays that clip every time.
    const bool avoidLast =
        std::ranges::count_if(variant->clips, [](const Ref<AudioClip>& clip) { return bool(clip); }) > 1;
    for (const Ref<AudioClip>& clip : variant->clips) {
      if (clip && !(avoidLast && clip == lastClip)) candidates.push_back(clip);
    }
  }
  // With clips A, B and C and A played last, the candidates are B and C and the index drawn is 0
  // or 1. Without candidates the memory of the last clip is cleared as well.
  lastClip = candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  return lastClip;
}

bool SoundBank::Configure(Ref<AudioSource> source, float volume) {
  if (!source || variants.empty()) return false;
  source->SetClip(PickClip());
  if (!source->Clip()) return false;
  // A `volume` of 0.5 and a variant's 0.8 give 0.4.
  source->SetVolume(volume * (Current() ? Current()->volume : 1));
  source->SetPitch(pitchRange.Random());
  source->SetDopplerLevel(0);
  source->SetMinDistance(distanceRange.min);
  source->SetMaxDistance(distanceRange.max);
  source->SetRolloffMode(rolloffMode);
  source->SetPlayOnAwake(false);
  return true;
}

void SoundBank::PlayOn(Ref<AudioSource> source, float volume) {
  if (Configure(source, volume)) source->Play();
}

void SoundBank::PlayOneShotOn(Ref<AudioSource> source, float volume) {
  if (Configure(source, volume)) source->PlayOneShot(source->Clip());
}

Ref<AudioSource> SoundBank::SpawnAt(std::string_view name, Vector3 position, float volume, bool loop) {
  if (variants.empty() || !Select(name)) return nullptr;
  GameObject& object = GameObject::Create(kSoundObjectName);
  object.GetTransform().SetPosition(position);
  AudioSource& source = object.AddComponent<AudioSource>();
  if (Configure(source, volume)) source.Play();
  const Ref<AudioClip> clip = source.Clip();
  // A clip called Step that does not loop gives "Sound - once - Step sound".
  object.SetName(fmt::format("{}{}{}{}{}", object.Name(), kNameSeparator, loop ? "looping" : "once",
                             kNameSeparator, clip ? clip->Name() + " sound" : "no clip"));
  // The source exists and there are variants, so `Configure` can only have failed for want of a
  // clip, and this one test covers it.
  if (!clip) {
    Destroy(object);
    return nullptr;
  }
  if (loop) {
    source.SetLoop(true);
  } else {
    Destroy(object, clip->Length());
  }
  return source;
}

float SoundBank::ManagerVolume() {
  // Asking `Instance` straight away could create a manager just to read its volume; without one,
  // sounds play at full volume.
  return AudioChannelManager::HasInstance() ? AudioChannelManager::Instance()->soundVolume : 1;
}

Ref<AudioSource> SoundBank::PlayAt(std::string_view name, Vector3 position) {
  return SpawnAt(name, position, ManagerVolume(), false);
}

Ref<AudioSource> SoundBank::PlayAt(std::string_view name, Vector3 position, float volume) {
  return SpawnAt(name, position, volume, false);
}

Ref<AudioSource> SoundBank::PlayAttached(std::string_view name, Ref<GameObject> object, float volume,
                                         bool loop, bool attach) {
  // The position is read once; without an object the sound plays at the origin.
  const Ref<AudioSource> source =
      SpawnAt(name, object ? object->GetTransform().Position() : Vector3{}, volume, loop);
  if (!source) return nullptr;
  GameObject& sound = source->GetGameObject();
  if (attach && object) sound.GetTransform().SetParent(object->GetTransform());
  // Appends the object to the name from `SpawnAt`, as in "Sound - once - Step sound - Player".
  sound.SetName(sound.Name() + kNameSeparator + (object ? object->Name() : kNoObjectName));
  return source;
}

Ref<AudioSource> SoundBank::PlayAttached(std::string_view name, Ref<GameObject> object) {
  return PlayAttached(name, object, ManagerVolume(), false, true);
}

Ref<AudioSource> SoundBank::PlayLoopAttached(std::string_view name, Ref<GameObject> object) {
  return PlayAttached(name, object, ManagerVolume(), true, true);
}

Ref<AudioSource> SoundBank::PlayNear(std::string_view name, Ref<GameObject> object, bool attach) {
  // Without `attach` the sound stays where the object was when it began.
  return PlayAttached(name, object, ManagerVolume(), false, attach);
}

Ref<AudioSource> SoundBank::PlayAttachedAtVolume(std::string_view name, Ref<GameObject> object,
                                                 float volume) {
  // The given volume replaces the manager's, so a caller that wants the sound switch to count has
  // to work it into `volume`.
  return PlayAttached(name, object, volume, false, true);
}

}  // namespace util
