/*
 * Drives an audio source's volume through a small state machine. Play starts a clip at 0 and
 * leaves it Ready; a fade call then stores its start time, length and next state, and Update moves
 * the volume on until StepFade reports the end and a resting state follows. The calls share
 * targetVolume and fromVolume, so the fades away from a playing sound read the present volume
 * before they begin. The settings and replay classes further down set up or restart a source
 * without any fading.
 */
#include "util/audio/AudioSourceFader.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/audio/AudioMixer.h"

namespace util {

void Describe(TypeBuilder<FaderState>& type) {
  type.Enumerator("Stopped", FaderState::Stopped)
      .Enumerator("Ready", FaderState::Ready)
      .Enumerator("FadingIn", FaderState::FadingIn)
      .Enumerator("Playing", FaderState::Playing)
      .Enumerator("FadingOut", FaderState::FadingOut)
      .Enumerator("FadingToSilence", FaderState::FadingToSilence)
      .Enumerator("FadingToVolume", FaderState::FadingToVolume)
      .Enumerator("Silenced", FaderState::Silenced);
}

void AudioSourceFader::Describe(TypeBuilder<AudioSourceFader>& type) {
  type.Base<Behaviour>()
      .Method("FadeIn", &AudioSourceFader::FadeIn)
      .Method("FadeOut", &AudioSourceFader::FadeOut)
      .Method("Silence", &AudioSourceFader::Silence)
      .Property("state", &AudioSourceFader::State)
      .Property("loopCount", &AudioSourceFader::LoopCount);
}

namespace {

float Now() { return static_cast<float>(Time::RealtimeSinceStartup()); }

}  // namespace

AudioSource& AudioSourceFader::Source() const { return *GetComponent<AudioSource>(); }

void AudioSourceFader::Play(Ref<AudioClip> clip, bool loop, float volume) {
  targetVolume = volume;
  fromVolume = 0;
  startedInFirstHalf = false;
  lastTimeSamples = 0;
  AudioSource& source = Source();
  // Goes to 0 before the clip starts, so that nothing is heard at the volume the source had
  // before.
  source.SetVolume(0);
  source.SetClip(clip);
  source.SetLoop(loop);
  source.Play();
  state = FaderState::Ready;
}

// A new fade replaces one in progress: the clock starts again and `next` decides which branch
// Update takes.
void AudioSourceFader::BeginFade(float seconds, FaderState next) {
  fadeDuration = seconds;
  fadeStartTime = Now();
  state = next;
}

void AudioSourceFader::FadeIn(float seconds) { BeginFade(seconds, FaderState::FadingIn); }

void AudioSourceFader::FadeInFromSample(float seconds, int sample) {
  AudioSource& source = Source();
  const int samples = source.Clip()->Samples();
  // Wraps a sample past the end: 50000 in a clip of 44100 samples becomes 5900. A clip of no
  // samples starts at 0, as a remainder by 0 is undefined.
  source.SetTimeSamples(samples > 0 ? sample % samples : 0);
  startedInFirstHalf = sample < samples / 2;
  lastTimeSamples = sample;
  BeginFade(seconds, FaderState::FadingIn);
}

void AudioSourceFader::FadeOut(float seconds) {
  // Starts from the volume heard now rather than from targetVolume, so that cutting into an
  // unfinished fade makes no jump.
  fromVolume = Source().Volume();
  BeginFade(seconds, FaderState::FadingOut);
}

void AudioSourceFader::FadeToSilence(float seconds) {
  // A track that is Ready or Silenced keeps its state and its volume.
  if (!IsAudible()) return;
  fromVolume = Source().Volume();
  BeginFade(seconds, FaderState::FadingToSilence);
}

void AudioSourceFader::FadeToVolume(float seconds, float volume) {
  if (!IsAudible()) return;
  targetVolume = volume;
  fromVolume = Source().Volume();
  BeginFade(seconds, FaderState::FadingToVolume);
}

void AudioSourceFader::SetVolume(float volume) {
  targetVolume = volume;
  // During a fade-in this lasts only until the next StepFade, which sets the volume from the curve
  // again, now bound for the new target.
  if (IsAudible()) Source().SetVolume(volume);
}

// The clip plays on unheard. Update does nothing in this state, so it lasts until another call
// changes it.
void AudioSourceFader::Silence() {
  state = FaderState::Silenced;
  Source().SetVolume(0);
}

Ref<AudioClip> AudioSourceFader::GetClip() const { return Source().Clip(); }

bool AudioSourceFader::IsInactive() const {
  switch (state) {
    case FaderState::Stopped:
    case FaderState::FadingOut:
    case FaderState::FadingToSilence:
    case FaderState::FadingToVolume:
    case FaderState::Silenced: return true;
    default: return false;
  }
}

// The source is asked too because a clip that does not loop can run out while the state still says
// Ready.
bool AudioSourceFader::IsReady() const { return Source().IsPlaying() && state == FaderState::Ready; }

// A fade of no length has nothing to divide by: it is over at once.
bool AudioSourceFader::StepFade(float target) {
  const float elapsed = Now() - fadeStartTime;
  AudioSource& source = Source();
  if (fadeDuration <= 0 || elapsed > fadeDuration) {
    source.SetVolume(target);
    return true;
  }
  const float t = std::clamp(elapsed / fadeDuration, 0.f, 1.f);
  // Halfway, t = 0.5 gives log10(5.5), about 0.74, so a fade from 0.8 to 0 is already down to
  // about 0.21. The ends meet exactly: log10(1) is 0 and log10(10) is 1.
  const float f = std::clamp(std::log10(9 * t + 1), 0.f, 1.f);
  source.SetVolume(fromVolume + (target - fromVolume) * f);
  return false;
}

void AudioSourceFader::Update() {
  switch (state) {
    case FaderState::FadingIn:
      if (StepFade(targetVolume)) state = FaderState::Playing;
      TrackLoops();
      break;
    case FaderState::Playing:
      if (!Source().IsPlaying() && !Source().Loop()) {
        state = FaderState::Stopped;
      } else {
        TrackLoops();
      }
      break;
    case FaderState::FadingOut:
      if (StepFade(0)) {
        Source().Stop();
        // With its clip gone, a finished fader no longer matches a caller that compares GetClip
        // with the clip it wants.
        Source().SetClip(nullptr);
        state = FaderState::Stopped;
      }
      break;
    case FaderState::FadingToSilence:
      // The source is not stopped here, so the same clip can be faded in again later.
      if (StepFade(0)) state = FaderState::Ready;
      break;
    case FaderState::FadingToVolume:
      if (StepFade(targetVolume)) state = FaderState::Ready;
      break;
    default: break;
  }
}

// A position well behind the last one means the clip came round to its start.
void AudioSourceFader::TrackLoops() {
  const AudioSource& source = Source();
  const int position = source.TimeSamples();
  // With 100000 samples, going from 95000 to 2000 counts, since 2000 is below 95000 - 50000;
  // slipping back from 95000 to 94000 does not.
  if (source.Clip() && position < lastTimeSamples - source.Clip()->Samples() / 2) ++loopCount;
  lastTimeSamples = position;
}

void AudioSourceSettings::Describe(TypeBuilder<AudioSourceSettings>& type) {
  type.Base<ScriptableObject>()
      .Field("mixerGroup", &AudioSourceSettings::mixerGroup)
      .Field("rolloffMode", &AudioSourceSettings::rolloffMode)
      .Field("minDistance", &AudioSourceSettings::minDistance)
      .Field("maxDistance", &AudioSourceSettings::maxDistance)
      .Field("is3D", &AudioSourceSettings::is3D)
      .Field("bypassEffects", &AudioSourceSettings::bypassEffects)
      .Field("bypassListenerEffects", &AudioSourceSettings::bypassListenerEffects)
      .Field("bypassReverbZones", &AudioSourceSettings::bypassReverbZones)
      .Field("reverbZoneMix", &AudioSourceSettings::reverbZoneMix)
      .Field("volume", &AudioSourceSettings::volume)
      .Field("channel", &AudioSourceSettings::channel);
}

AudioSource& AudioSourceSettings::CreateSource(GameObject& object) const {
  AudioSource& source = object.AddComponent<AudioSource>();
  Apply(source);
  return source;
}

void AudioSourceSettings::Apply(AudioSource& source) const {
  source.SetPlayOnAwake(false);
  source.SetLoop(false);
  source.SetOutputAudioMixerGroup(mixerGroup);
  source.SetRolloffMode(rolloffMode);
  source.SetMinDistance(minDistance);
  source.SetMaxDistance(maxDistance);
  source.SetDopplerLevel(0);
  // The blend is all or nothing: 1 places the sound in space, 0 leaves it flat.
  source.SetSpatialBlend(is3D ? 1.f : 0.f);
  source.SetBypassEffects(bypassEffects);
  source.SetBypassListenerEffects(bypassListenerEffects);
  source.SetBypassReverbZones(bypassReverbZones);
  source.SetReverbZoneMix(reverbZoneMix);
  source.SetVolume(volume);
}

void SourceReplay::Describe(TypeBuilder<SourceReplay>& type) {
  type.Base<Behaviour>().Method("Replay", &SourceReplay::Replay);
}

void SourceReplay::Awake() {
  AudioSource& source = *GetComponent<AudioSource>();
  // Must be read before the source is muted, or Replay would bring back a volume of 0.
  savedVolume = source.Volume();
  source.SetVolume(0);
}

void SourceReplay::Replay() {
  AudioSource& source = *GetComponent<AudioSource>();
  source.SetPlaybackTime(0);
  source.SetVolume(savedVolume);
  source.Play();
}

}  // namespace util
