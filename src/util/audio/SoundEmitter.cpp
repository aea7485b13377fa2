/*
 * Gives an object its own audio source and decides how each request to play reaches it. Awake
 * builds the source from the settings, and Play then layers the clip over a running loop, hands it
 * to a coroutine that waits for the exclusive key, or starts it directly. The manager empties its
 * list of claimed keys once a frame, which is what spreads emitters with the same key over
 * successive frames.
 */
#include "util/audio/SoundEmitter.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "util/audio/AudioSourceFader.h"
#include "util/audio/SoundManager.h"

namespace util {
namespace {

/// How many frames an exclusive start waits for its key before it gives up.
constexpr int kClaimAttempts = 200;

}  // namespace

void SoundEmitter::Describe(TypeBuilder<SoundEmitter>& type) {
  type.Base<Behaviour>()
      .Field("settings", &SoundEmitter::settings)
      .Field("defaultEntry", &SoundEmitter::defaultEntry)
      .Field("playOnEnable", &SoundEmitter::playOnEnable)
      .Field("loop", &SoundEmitter::loop)
      .Field("randomStart", &SoundEmitter::randomStart)
      .Field("volumeScale", &SoundEmitter::volumeScale)
      .Field("exclusiveKey", &SoundEmitter::exclusiveKey)
      .Method("Stop", &SoundEmitter::Stop)
      .Method("PlayDefault", &SoundEmitter::PlayDefault);
}

void SoundEmitter::Awake() {
  source = settings->CreateSource(GetGameObject());
  source->SetLoop(loop);
  // Scales what the settings gave: 0.8 with a scale of 0.5 becomes 0.4.
  source->SetVolume(source->Volume() * volumeScale);
}

void SoundEmitter::OnEnable() {
  if (playOnEnable) Invoke({this, &SoundEmitter::PlayOnEnable}, 0);
  SoundManager::StopAll().Add({this, &SoundEmitter::Stop});
}

void SoundEmitter::OnDisable() {
  // Undoes the subscription made in OnEnable, so that the event no longer calls a disabled
  // emitter.
  SoundManager::StopAll().Remove({this, &SoundEmitter::Stop});
  CancelInvoke();
  if (exclusiveRoutine) StopCoroutine(std::exchange(exclusiveRoutine, {}));
}

void SoundEmitter::Stop() { source->Stop(); }

bool SoundEmitter::PlayDefault() { return defaultEntry && Play(defaultEntry); }

void SoundEmitter::PlayRandom(const std::vector<Ref<SoundEntry>>& entries) {
  if (!entries.empty()) Play(entries[Random::Range(0, static_cast<int>(entries.size()))]);
}

bool SoundEmitter::Play(Ref<SoundEntry> entry) {
  if (!SoundManager::Instance()) return false;
  // Comes before the key check, so a sound laid over a running loop needs no key and leaves the
  // loop's clip in place.
  if (source->Loop() && source->IsPlaying()) {
    source->PlayOneShot(entry->clip);
    return true;
  }
  if (!exclusiveKey.empty()) {
    exclusiveRoutine = StartCoroutine(ExclusivePlay(entry));
    // True means only that the wait has begun; the clip may still go unplayed if the key never
    // comes free.
    return true;
  }
  source->SetClip(entry->clip);
  if (randomStart && entry->clip) source->SetTimeSamples(Random::Range(0, entry->clip->Samples()));
  source->Play();
  return true;
}

// The entry comes by value because the coroutine keeps its own copy while it is suspended.
Routine SoundEmitter::ExclusivePlay(Ref<SoundEntry> entry) {
  for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
    const Ref<SoundManager> manager = SoundManager::Instance();
    // Without a manager there is nobody to ask, and the sound starts unclaimed. Of five emitters
    // that want one key in the same frame, the first starts now and the last four frames later.
    if (manager && !manager->TryClaim(exclusiveKey)) {
      co_await NextFrame{};
      continue;
    }
    if (source->Loop() || source->IsPlaying()) {
      Log::Warning("The emitter of {} cuts its sound short for key {}", DefaultName(), exclusiveKey);
      source->SetLoop(false);
      source->Stop();
    }
    source->SetClip(entry->clip);
    source->Play();
    co_return;
  }
  Log::Warning("The emitter of {} never got key {} and plays nothing", DefaultName(), exclusiveKey);
}

std::string SoundEmitter::DefaultName() const { return defaultEntry ? defaultEntry->Name() : "(no default)"; }

}  // namespace util
