/*
 * Ties the track and its clips to the sampler. The track obtains a player under its own identity,
 * and its clips start it, feed it settings and time, and stop it. A clip that finds no player on
 * the track does nothing to it.
 */
#include "cutscene/tracks/VideoTrack.h"

#include "base/Describe.h"

namespace cutscene {

void VideoTrack::Describe(TypeBuilder<VideoTrack>& type) {
  type.Base<CutsceneTrack>()
      .Field("renderMode", &VideoTrack::renderMode)
      .Field("aspectRatio", &VideoTrack::aspectRatio);
}

std::string VideoTrack::Info() const {
  return TypeOf<VideoRenderMode>().EnumeratorName(ToUnderlying(renderMode));
}

void VideoTrack::Obtain() {
  // The pool goes by owner, so obtaining again, for the cutscene and then for the track, gives the
  // same player.
  player = &VideoSampler::GetPlayer(*this);
  player->Prepare();
}

void VideoTrack::Release() {
  VideoSampler::ReleasePlayer(*this);
  player = nullptr;
}

void VideoClip::Describe(TypeBuilder<VideoClip>& type) {
  type.Base<BlendedClip>().Field("videoClip", &VideoClip::videoClip);
}

void VideoClip::StartVideo() {
  settings = VideoSampleSettings::Default();
  settings.renderMode = Track().renderMode;
  settings.aspectRatio = Track().aspectRatio;
  if (const Ref<VideoPlayer> player = Track().Player()) player->Play();
}

void VideoClip::OnUpdate(float time, float previousTime) {
  const float weight = GetClipWeight(time);
  // Read at each update, so that a change of the cutscene's speed reaches the player.
  settings.playbackSpeed = Cutscene()->PlaybackSpeed();
  settings.targetCameraAlpha = weight;
  settings.volume = weight;
  VideoSampler::SamplePlayer(Track().Player(), videoClip, time, previousTime, settings);
}

void VideoClip::Halt() const {
  if (const Ref<VideoPlayer> player = Track().Player()) player->Stop();
}

}  // namespace cutscene
