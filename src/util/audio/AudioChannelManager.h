#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "util/Singletons.h"
#include "util/math/ValueRange.h"

namespace util {

class SoundBank;

/// One music source and one sound source, on a child that also carries the listener and can follow a
/// target. Music fades in and out frame by frame; clips start as soon as they are ready. Keeps the player's
/// sound and music switches, which silence without stopping anything.
class AudioChannelManager : public MonoSingleton<AudioChannelManager> {
 public:
  static void Describe(TypeBuilder<AudioChannelManager>& type);

  /// Of the sound source and the bank's sounds; 0 while sound is off.
  float soundVolume = 1;
  /// Of the music before its fade level; 0 while music is off.
  float musicVolume = 1;
  bool playMusicWhenReady = false;
  bool playSoundWhenReady = false;
  bool musicFadingOut = false;
  /// From 0 to 1.
  float musicLevel = 0;
  /// Levels a second.
  float fadeInSpeed = 1;
  float fadeOutSpeed = 1;
  /// When set, the listener takes its place and turn every frame.
  Ref<Transform> followTarget;

  /// False when that music was asked for already. Fades out what plays, and waits for it to end.
  bool PlayMusic(std::string name);
  void StopMusic();
  /// Fades the source's volume in from 0 or out to 0 over `seconds` of game time.
  void FadeSource(Ref<AudioSource> source, bool fadeIn, float seconds);
  /// The stored value; an absent one is stored as 0.
  static int GetIntPref(std::string_view key);
  /// The stored text; an absent one is stored as empty.
  static std::string GetStringPref(std::string_view key);
  void SetCurrentObject(Ref<Object> object, bool on);
  void PlayObjectSound(Ref<Object> object);
  void SelectObject(Ref<Object> object, bool play);

  Ref<AudioSource> MusicSource() const { return musicSource; }
  Ref<AudioSource> SoundSource() const { return soundSource; }
  Ref<Transform> ListenerAnchor() const { return listenerAnchor; }
  const std::string& MusicName() const { return musicName; }
  Ref<Object> CurrentObject() const { return currentObject; }

  static constexpr char kSoundOffKey[] = "AudioChannels.SoundOff";
  static constexpr char kMusicOffKey[] = "AudioChannels.MusicOff";

 private:
  void Start() override;
  void Update() override;

  Routine SwitchMusic(std::string name);
  Routine Fade(Ref<AudioSource> source, bool fadeIn, float seconds);
  void FadeMusicLevel();

  Ref<AudioSource> musicSource;
  Ref<AudioSource> soundSource;
  Ref<Transform> listenerAnchor;
  std::string musicName;
  Ref<SoundBank> soundBank;
  Ref<Object> currentObject;
};

/// A named set of clips and the volume they play at.
struct SoundVariant {
  std::string name;
  std::vector<Ref<AudioClip>> clips;
  float volume = 1;
};
void Describe(TypeBuilder<SoundVariant>& type);

/// Named sound variants. Plays one on a source, or from a sound object of its own at a place or on an
/// object, with a random clip that differs from the one before where it can.
class SoundBank : public Behaviour {
 public:
  static void Describe(TypeBuilder<SoundBank>& type);

  std::vector<SoundVariant> variants;
  FloatRange pitchRange = {1, 1};
  /// The sources' minimum and maximum distance.
  FloatRange distanceRange = {1, 100};
  AudioRolloffMode rolloffMode = AudioRolloffMode::Linear;

  bool HasVariants() const { return !variants.empty(); }
  /// False for none of that name.
  bool Select(std::string_view name);
  /// Null when the selected variant has no clip.
  Ref<AudioClip> PickClip();
  /// Sets the source up with a picked clip; false without source, variants or clip.
  bool Configure(Ref<AudioSource> source, float volume);
  void PlayOn(Ref<AudioSource> source, float volume);
  void PlayOneShotOn(Ref<AudioSource> source, float volume);
  /// A new sound object at the place; null, and none made, for an unknown variant or no clip. One that does
  /// not loop ends itself after its clip; the caller ends one that loops.
  Ref<AudioSource> SpawnAt(std::string_view name, Vector3 position, float volume, bool loop);
  /// At the sound manager's volume.
  Ref<AudioSource> PlayAt(std::string_view name, Vector3 position);
  Ref<AudioSource> PlayAt(std::string_view name, Vector3 position, float volume);
  /// At the object's place, and on it with `attach`. Null as `SpawnAt` is.
  Ref<AudioSource> PlayAttached(std::string_view name, Ref<GameObject> object, float volume, bool loop,
                                bool attach);
  /// At the sound manager's volume, once, on the object.
  Ref<AudioSource> PlayAttached(std::string_view name, Ref<GameObject> object);
  /// At the sound manager's volume, looping, on the object.
  Ref<AudioSource> PlayLoopAttached(std::string_view name, Ref<GameObject> object);
  /// At the sound manager's volume, once, on the object or only beside it.
  Ref<AudioSource> PlayNear(std::string_view name, Ref<GameObject> object, bool attach);
  /// Once, on the object.
  Ref<AudioSource> PlayAttachedAtVolume(std::string_view name, Ref<GameObject> object, float volume);

  Ref<AudioClip> LastClip() const { return lastClip; }

 private:
  void Awake() override;
  static float ManagerVolume();
  const SoundVariant* Current() const;

  Ref<AudioClip> lastClip;
  /// The selected variant, by index; -1 for none.
  int current = -1;
};

}  // namespace util
