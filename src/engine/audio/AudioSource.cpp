/*
 * Keeps what a source is playing and how far each sound has got; the sound itself is made
 * elsewhere. `Play` and `PlayOneShot` create `Playing` records, each with a voice id of its own.
 * The audio system then calls `Advance` to move their times on and drop those that ended, and
 * `AddVoices` to describe the rest to a mixer. While the clip is not playing, `startTime` holds
 * the place where it will begin, and `paused` holds back the clip and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void Describe(TypeBuilder<AudioRolloffMode>& type) {
  type.Enumerator("Logarithmic", AudioRolloffMode::Logarithmic)
      .Enumerator("Linear", AudioRolloffMode::Linear)
      .Enumerator("Custom", AudioRolloffMode::Custom);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Base<Behaviour>()
      .Field("clip", &AudioSource::clip)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("panStereo", &AudioSource::panStereo)
      .Field("rolloffMode", &AudioSource::rolloffMode)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("dopplerLevel", &AudioSource::dopplerLevel)
      .Field("bypassEffects", &AudioSource::bypassEffects)
      .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
      .Field("bypassReverbZones", &AudioSource::bypassReverbZones)
      .Field("reverbZoneMix", &AudioSource::reverbZoneMix)
      .Property("time", &AudioSource::PlaybackTime, &AudioSource::SetPlaybackTime)
      .Property("timeSamples", &AudioSource::TimeSamples, &AudioSource::SetTimeSamples)
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Ref<AudioClip> value) {
  // Setting the same clip again must not interrupt it. A different one ends the clip but leaves
  // the one-shots playing.
  if (value == clip) return;
  clip = value;
  playing.reset();
  startTime = 0;
}

void AudioSource::Play() {
  if (!clip || !CanPlay()) return;
  // A paused clip resumes with its record and voice id. Otherwise a new record begins at
  // `startTime`, which is used up: after a seek to 3 seconds while stopped, the first `Play`
  // begins at 3 and the next at 0.
  if (!paused || !playing) playing = Begin(clip, std::exchange(startTime, 0));
  paused = false;
}

AudioSource& AudioSource::PlayClipAtPoint(AudioClip& clip, Vector3 position, float volume) {
  GameObject& object = GameObject::Create("One shot audio");
  object.GetTransform().SetPosition(position);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.SetClip(clip);
  source.SetVolume(volume);
  source.Play();
  Destroy(object, clip.Length());
  return source;
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return Log::Warning("The audio source {} was given no clip to play", Name());
  // Each one-shot has its own record, so the same clip can overlap itself.
  if (CanPlay()) oneShots.push_back(Begin(oneShot, 0, volumeScale));
}

void AudioSource::Stop() {
  playing.reset();
  oneShots.clear();
  startTime = 0;
  paused = false;
}

void AudioSource::SetPlaybackTime(float seconds) { SetTime(seconds); }

int AudioSource::TimeSamples() const {
  if (!clip) return 0;
  const double time = playing ? playing->time : startTime;
  return static_cast<int>(std::lround(time * clip->Frequency()));
}

void AudioSource::SetTimeSamples(int samples) {
  if (clip) SetTime(static_cast<double>(samples) / clip->Frequency());
}

void AudioSource::SetTime(double seconds) {
  const double time = std::clamp(seconds, 0.0, clip ? static_cast<double>(clip->GetScore()->length) : 0.0);
  if (playing) {
    // A seek needs a new voice id. The mixer keeps its own time for an id it knows and takes only
    // pitch, loop and gains from later updates, so under the old id the sound would go on from the
    // old place.
    playing = Begin(clip, time);
  } else {
    startTime = time;
  }
}

void AudioSource::OnEnable() {
  AudioSystem::Current().Add(*this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // Clears the records as well, since once removed from the system the source is no longer
  // advanced.
  Stop();
  AudioSystem::Current().Remove(*this);
}

bool AudioSource::CanPlay() const {
  if (!IsActiveAndEnabled()) Log::Warning("The audio source {} cannot play while it is disabled", Name());
  return IsActiveAndEnabled();
}

AudioSource::Playing AudioSource::Begin(Ref<AudioClip> sound, double time, float volumeScale) const {
  return {sound, AudioSystem::Current().NewVoiceId(), Time::FrameCount(), time, volumeScale};
}

void AudioSource::Advance() {
  if (paused) return;
  if (playing && !Advance(*playing, loop)) playing.reset();
  for (auto oneShot = oneShots.begin(); oneShot != oneShots.end();) {
    oneShot = Advance(*oneShot, false) ? std::next(oneShot) : oneShots.erase(oneShot);
  }
}

bool AudioSource::Advance(Playing& sound, bool repeats) const {
  if (!sound.clip) return false;
  // The frame's delta covers the time before the sound began; adding it would skip the opening.
  if (sound.firstFrame == Time::FrameCount()) return true;
  const double length = sound.clip->GetScore()->length;
  sound.time += Time::UnscaledDeltaTime() * std::max(pitch, 0.f);
  // In a clip of 2 seconds, 1.9 plus a delta of 0.3 wraps to 0.2. The check on the length keeps
  // `fmod` from dividing by zero, and a clip without length ends even when it loops.
  if (repeats && length > 0) sound.time = std::fmod(sound.time, length);
  return sound.time < length;
}

void AudioSource::AddVoices(std::vector<Voice>& voices) const {
  // A muted source yields no voices, yet `Advance` still moves its time, so unmuting finds it
  // further on. A paused one stays where it was.
  if (paused || mute) return;
  const auto add = [&](const Playing& sound, bool repeats) {
    if (!sound.clip || sound.clip->Length() <= 0) return;
    // Computed afresh on each call, so changes of volume or mixer group also reach sounds that are
    // already playing.
    const float gain =
        volume * sound.volumeScale * (outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f);
    voices.push_back({.id = sound.voiceId,
                      .score = sound.clip->GetScore(),
                      .time = sound.time,
                      .pitch = pitch,
                      .loop = repeats,
                      .leftGain = gain * std::min(1 - panStereo, 1.f),
                      .rightGain = gain * std::min(1 + panStereo, 1.f)});
  };
  if (playing) add(*playing, loop);
  for (const Playing& oneShot : oneShots) add(oneShot, false);
}

}  // namespace engine
