/*
 * Gives each owner an audio source of its own and steers it from timeline times. The `Sample`
 * overloads fetch the source from the world's pool and hand it to `SampleSource`, which stops it,
 * starts it or moves its playback place to match the timeline. A source stays in the pool between
 * calls, until a release finds that its owner is the one named or has gone.
 */
#include "cutscene/tracks/AudioSampler.h"

#include <cmath>
#include <unordered_map>

#include "base/Describe.h"
#include "engine/audio/AudioClip.h"

namespace cutscene {

void Describe(TypeBuilder<AudioSampleSettings>& type) {
  type.Field("volume", &AudioSampleSettings::volume)
      .Field("pitch", &AudioSampleSettings::pitch)
      .Field("stereoPan", &AudioSampleSettings::stereoPan)
      .Field("reserved", &AudioSampleSettings::reserved)
      .Field("ignoreTimeScale", &AudioSampleSettings::ignoreTimeScale);
}

namespace AudioSampler {
namespace {

constexpr char kRootName[] = "CutsceneSounds";
constexpr char kSourceName[] = "Source";
constexpr float kPitchLimit = 3;
/// A smaller drift is left alone, since a correction can be heard.
constexpr float kDriftTolerance = 0.1f;
/// Keeps a wrapped time off the very end, where the sound would be over.
constexpr float kEndMargin = 0.001f;

struct Pool {
  Ref<GameObject> sourcesRoot;
  std::unordered_map<Ref<const Object>, Ref<AudioSource>> sources;
};

}  // namespace

AudioSource& GetSourceFor(const Object& owner) {
  Pool& pool = WorldState<Pool>();
  // The lookup adds an empty entry for a new owner, and the reference lets the source made below
  // be stored straight into it.
  Ref<AudioSource>& source = pool.sources[owner];
  if (source) return *source;

  if (!pool.sourcesRoot) pool.sourcesRoot = GameObject::Find(kRootName);
  if (!pool.sourcesRoot) pool.sourcesRoot = GameObject::Create(kRootName);
  source = GameObject::Create(kSourceName, pool.sourcesRoot->GetTransform()).AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  return *source;
}

void ReleaseSourceFor(const Object& owner) {
  Pool& pool = WorldState<Pool>();
  // Entries whose owner no longer exists are swept out along with this owner's.
  std::erase_if(pool.sources, [&](const auto& entry) {
    const auto& [user, source] = entry;
    if (user && user != owner) return false;
    if (source) DestroyImmediate(source->GetGameObject());
    return true;
  });
  if (pool.sources.empty()) DestroyImmediate(pool.sourcesRoot);
}

void SampleSource(const Ref<AudioSource>& source, Ref<engine::AudioClip> clip, float time, float previousTime,
                  const AudioSampleSettings& settings) {
  if (!source) return;
  // The wrap below needs a length above zero once the margin is taken off, hence the length check.
  if (time == previousTime || !clip || clip->Length() <= kEndMargin) return source->Stop();

  source->SetClip(clip);
  source->SetVolume(settings.volume);
  // Pitch 1.5 at time scale 0.5 plays at 0.75, so the sound slows with the timeline.
  const float pitch = settings.ignoreTimeScale ? settings.pitch : settings.pitch * Time::TimeScale();
  source->SetPitch(Clamp(pitch, -kPitchLimit, kPitchLimit));
  source->SetPanStereo(settings.stereoPan);

  // A sound of 2 s wraps every 1.999 s, so time 5 lands at 1.002.
  const float place = Mathf::Repeat(time, clip->Length() - kEndMargin);
  if (!source->IsPlaying()) {
    source->SetPlaybackTime(place);
    source->Play();
  }
  // The tolerance grows with the time scale: 0.2 s at double speed. A sound that ignores the scale
  // runs at another pace than a scaled timeline, and correcting it would make it jump.
  if (!settings.ignoreTimeScale &&
      std::abs(source->PlaybackTime() - place) > Time::TimeScale() * kDriftTolerance) {
    source->SetPlaybackTime(place);
  }
}

void SampleSource(const Ref<AudioSource>& source, Ref<engine::AudioClip> clip, float time, float previousTime,
                  float volume) {
  SampleSource(source, clip, time, previousTime, AudioSampleSettings{.volume = volume});
}

void Sample(const Object& owner, Ref<engine::AudioClip> clip, float time, float previousTime,
            const AudioSampleSettings& settings) {
  SampleSource(GetSourceFor(owner), clip, time, previousTime, settings);
}

void Sample(const Object& owner, Ref<engine::AudioClip> clip, float time, float previousTime, float volume) {
  SampleSource(GetSourceFor(owner), clip, time, previousTime, volume);
}

}  // namespace AudioSampler
}  // namespace cutscene
