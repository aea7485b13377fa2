/*
 * Lends each owner a video player from a shared pool and keeps it close to the timeline's time.
 * `Sample` finds or makes the owner's player and passes it to `SamplePlayer`, which either holds a
 * picture or hands over the settings, starts the player and corrects its drift. A player and its
 * audio source stay until `ReleasePlayer` is called for that owner.
 */
#include "cutscene/tracks/VideoSampler.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/Describe.h"
#include "cutscene/camera/DirectorCamera.h"
#include "cutscene/tracks/AudioSampler.h"
#include "engine/scene/Time.h"

namespace cutscene {

void Describe(TypeBuilder<VideoSampleSettings>& type) {
  type.Field("renderMode", &VideoSampleSettings::renderMode)
      .Field("playbackSpeed", &VideoSampleSettings::playbackSpeed)
      .Field("targetCameraAlpha", &VideoSampleSettings::targetCameraAlpha)
      .Field("aspectRatio", &VideoSampleSettings::aspectRatio)
      .Field("volume", &VideoSampleSettings::volume);
}

namespace VideoSampler {
namespace {

constexpr char kRootName[] = "CutsceneVideos";
constexpr char kPlayerName[] = "VideoPlayer";
/// A smaller drift is left alone, since a jump shows.
constexpr float kDriftTolerance = 0.1f;
/// Keeps a wrapped time off the very end, where the video would be over.
constexpr float kEndMargin = 0.001f;

struct Pool {
  Ref<GameObject> root;
  std::unordered_map<Ref<const Object>, Ref<VideoPlayer>> players;
};

/// The time wrapped into the clip; 0 for a clip too short to wrap into.
double Wrapped(float time, float length) {
  const double span = static_cast<double>(length) - kEndMargin;
  if (span <= 0) return 0;
  // With a length of 10 the span is 9.999, so time 12 gives 2.001. The floor also brings times
  // before 0 into the clip: -1 gives 8.999.
  const double wrapped = time - std::floor(time / span) * span;
  return std::clamp(wrapped, 0.0, span);
}

}  // namespace

VideoPlayer& GetPlayer(const Object& owner) {
  Pool& pool = WorldState<Pool>();
  // A reference into the map: the first call files an empty entry here, and assigning `player`
  // below fills it.
  Ref<VideoPlayer>& player = pool.players[owner];
  if (player) return *player;

  // A root already in the scene is taken over before a new one is made.
  if (!pool.root) pool.root = GameObject::Find(kRootName);
  if (!pool.root) pool.root = GameObject::Create(kRootName);
  GameObject& object = GameObject::Create(kPlayerName);
  object.GetTransform().SetParent(&pool.root->GetTransform(), true);
  player = object.AddComponent<VideoPlayer>();
  player->SetPlayOnAwake(false);
  player->SetTargetCamera(&DirectorCamera::RenderCamera());
  player->SetAudioOutputMode(VideoAudioOutputMode::AudioSource);
  player->SetTargetAudioSource(0, &AudioSampler::GetSourceFor(*player));
  return *player;
}

void ReleasePlayer(const Object& owner) {
  Pool& pool = WorldState<Pool>();
  const auto found = pool.players.find(owner);
  if (found == pool.players.end()) return;
  if (const Ref<VideoPlayer> player = found->second) {
    // Goes before the player is destroyed, because the source is looked up by its player.
    AudioSampler::ReleaseSourceFor(*player);
    DestroyImmediate(&player->GetGameObject());
  }
  pool.players.erase(found);
  if (pool.players.empty() && pool.root) {
    DestroyImmediate(pool.root);
    pool.root = nullptr;
  }
}

void Sample(const Object& owner, Ref<VideoClip> clip, float time, float previousTime,
            const VideoSampleSettings& settings) {
  SamplePlayer(&GetPlayer(owner), clip, time, previousTime, settings);
}

void SamplePlayer(const Ref<VideoPlayer>& player, Ref<VideoClip> clip, float time, float previousTime,
                  const VideoSampleSettings& settings) {
  if (!player) return;
  if (time == previousTime) {
    // Held where a playing video would be, so that a paused cutscene shows what it showed.
    player->SetTime(clip ? Wrapped(time, clip->Length()) : time);
    player->Pause();
    return;
  }
  player->SetClip(clip);
  player->SetRenderMode(settings.renderMode);
  // A negative speed becomes 0; the drift check below then moves the picture instead.
  player->SetPlaybackSpeed(std::max(settings.playbackSpeed, 0.f));
  player->SetTargetCameraAlpha(settings.targetCameraAlpha);
  player->SetAspectRatio(settings.aspectRatio);
  if (const Ref<AudioSource> source = player->GetTargetAudioSource(0)) source->SetVolume(settings.volume);
  // The settings and the empty clip have been handed over by now, and without a clip there is no
  // length to wrap by.
  if (!clip) return;

  const double wanted = Wrapped(time, clip->Length());
  if (!player->IsPlaying()) {
    player->Play();
    player->SetTime(wanted);
  }
  // At a time scale of 1, a player at 2.05 is left alone when 2 is wanted, and one at 2.2 jumps.
  // The tolerance grows with the scale, to 0.2 at a scale of 2.
  if (std::abs(player->GetTime() - wanted) > kDriftTolerance * Time::TimeScale()) player->SetTime(wanted);
}

}  // namespace VideoSampler
}  // namespace cutscene
