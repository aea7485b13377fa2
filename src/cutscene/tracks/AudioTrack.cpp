/*
 * Holds one audio source for a track and lets the track's clips sound on it. Entering the track
 * picks the source and copies the mix settings; a clip then puts its sound on that source and, at
 * each update, combines the copied settings with its own and passes the result to the sampler.
 * Leaving the track drops the source, after which the clips find none and do nothing.
 */
#include "cutscene/tracks/AudioTrack.h"

#include "base/Describe.h"
#include "base/Text.h"
#include "cutscene/camera/CutsceneOverlay.h"
#include "cutscene/core/Easing.h"
#include "cutscene/tracks/Groups.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioClip.h"

namespace cutscene {

void AudioTrack::Describe(TypeBuilder<AudioTrack>& type) {
  type.Base<CutsceneTrack>()
      .Field("mixerGroup", &AudioTrack::mixerGroup)
      .Field("settings", &AudioTrack::settings);
}

void ActorAudioTrack::Describe(TypeBuilder<ActorAudioTrack>& type) {
  type.Base<AudioTrack>().Field("useActorSource", &ActorAudioTrack::useActorSource);
}

std::string AudioTrack::Info() const {
  return fmt::format("Mixer: {}, volume {:.2f}", mixerGroup ? mixerGroup->Name() : "none", settings.volume);
}

// The settings are not sent to the source but copied for the clips to read, so later edits to
// `settings` stay unheard until this runs again.
void AudioTrack::ApplySettings() {
  if (!source) return;
  source->SetOutputAudioMixerGroup(mixerGroup);
  appliedSettings = settings;
}

void AudioTrack::OnEnter() {
  if (UsesActorSource()) source = Actor()->GetComponent<AudioSource>();
  if (!source) source = AudioSampler::GetSourceFor(*this);
  ApplySettings();
}

// A pooled source is not part of the actor, so it has to be carried to the actor's position at
// each update.
void AudioTrack::OnUpdate(float /*time*/) {
  if (UsesActorSource() || !source || Parent().As<DirectorGroup>() || !Actor()) return;
  source->GetTransform().SetPosition(Actor()->GetTransform().Position());
}

void AudioTrack::OnExit() {
  // Also for a track that wanted the actor's source: it got one of the sampler's if the actor had none.
  AudioSampler::ReleaseSourceFor(*this);
  source = nullptr;
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Base<BlendedClip>()
      .Field("audioClip", &AudioClip::audioClip)
      .Field("clipOffset", &AudioClip::clipOffset)
      .Field("subtitle", &AudioClip::subtitle)
      .Field("subtitleColor", &AudioClip::subtitleColor);
  type.Field("volume", &AudioClip::volume).With(AnimatableAttribute{.min = 0, .max = 1});
  type.Field("pitch", &AudioClip::pitch).With(AnimatableAttribute{.min = -3, .max = 3});
  type.Field("stereoPan", &AudioClip::stereoPan).With(AnimatableAttribute{.min = -1, .max = 1});
}

float AudioClip::SourceLength() const { return audioClip ? audioClip->Length() : 0; }

std::string AudioClip::Info() const {
  if (!IsValid()) return BlendedClip::Info();
  return subtitle.empty() ? audioClip->Name() : fmt::format("\"{}\"", subtitle);
}

void AudioClip::SetSourceClip(Ref<engine::AudioClip> sound) const {
  if (const Ref<AudioSource> source = Source()) source->SetClip(sound);
}

void AudioClip::OnUpdate(float time, float previousTime) {
  const Ref<AudioSource> source = Source();
  if (!source) return;

  const float presence = Easing::Ease(EaseType::QuadInOut, 0.f, 1.f, GetClipWeight(time));
  // Volumes and pitches multiply while pans add: track volume 0.8 and clip volume 0.5 at presence
  // 0.5 give 0.2. The sampler clamps the resulting pitch.
  AudioSampleSettings mixed = Track().AppliedSettings();
  mixed.volume *= presence * volume;
  mixed.pitch *= pitch;
  mixed.stereoPan += stereoPan;
  // Both times shift alike, so they stay equal when the timeline stands still, which is how the
  // sampler knows to stop.
  AudioSampler::SampleSource(source, audioClip, time - clipOffset, previousTime - clipOffset, mixed);

  if (!subtitle.empty())
    CutsceneOverlay::SetText(SpeakerPrefix() + subtitle, subtitleColor.WithAlpha(presence));
}

// An actor named Guard gives "Guard: ", with or without the clone suffix on its name.
std::string AudioClip::SpeakerPrefix() const {
  return Parent().As<ActorAudioTrack>() && Actor() ? Replace(Actor()->Name(), kCloneSuffix, "") + ": " : "";
}

}  // namespace cutscene
