#pragma once

#include "cutscene/Cutscene.h"
#include "engine/video/VideoPlayer.h"

namespace cutscene {

/// The player settings that a video clip hands the sampler.
struct VideoSampleSettings {
  static constexpr VideoSampleSettings Default() { return {}; }

  VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
  float playbackSpeed = 1;
  float targetCameraAlpha = 1;
  VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;
  float volume = 1;
};

void Describe(TypeBuilder<VideoSampleSettings>& type);

/// Keeps one video player for each owner, and a video in step with a timeline that plays, pauses and jumps.
namespace VideoSampler {

/// The owner's player, made on first use: it shows on the director's camera and sounds through a source of
/// its own.
VideoPlayer& GetPlayer(const Object& owner);
/// Destroys the owner's player and its source; the last one takes the players' root object along.
void ReleasePlayer(const Object& owner);
void Sample(const Object& owner, Ref<VideoClip> clip, float time, float previousTime,
            const VideoSampleSettings& settings);
/// Shows the clip at `time`, which wraps round. Where the time stands still, the player holds that picture.
void SamplePlayer(const Ref<VideoPlayer>& player, Ref<VideoClip> clip, float time, float previousTime,
                  const VideoSampleSettings& settings);

}  // namespace VideoSampler
}  // namespace cutscene
