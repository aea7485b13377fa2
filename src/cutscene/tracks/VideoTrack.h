#pragma once

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/CutsceneTrack.h"
#include "cutscene/tracks/VideoSampler.h"

namespace cutscene {

/// Shows its clips on one video player, which it holds from when the cutscene or the track is entered.
class VideoTrack : public CutsceneTrack {
 public:
  static void Describe(TypeBuilder<VideoTrack>& type);

  std::string Info() const override;

  /// Null while the track holds none.
  Ref<VideoPlayer> Player() const { return player; }
  void SetPlayer(Ref<VideoPlayer> value) { player = value; }

  VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
  VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;

 private:
  void OnEnter() override { Obtain(); }
  void OnReverseEnter() override { Obtain(); }
  void OnTimelineEntered() override { Obtain(); }
  void OnExit() override { Release(); }
  void OnReverse() override { Release(); }
  void OnTimelineExited() override { Release(); }

  void Obtain();
  void Release();

  Ref<VideoPlayer> player;
};

/// On a video track: a video, which repeats if the clip is longer. Its picture and sound fade with its
/// blends.
class VideoClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<VideoClip>& type);

  VideoClip() : BlendedClip(2, 0.2f) {}

  /// Throws `CastError` on another kind of track.
  VideoTrack& Track() const { return *DirectableExtensions::Cast<VideoTrack>(Parent()); }
  bool IsValid() const override { return static_cast<bool>(videoClip); }
  std::string Info() const override { return videoClip ? videoClip->Name() : "Choose a video"; }
  /// As last handed to the player.
  const VideoSampleSettings& Settings() const { return settings; }

  Ref<engine::VideoClip> videoClip;

 private:
  void OnEnter() override { StartVideo(); }
  void OnReverseEnter() override { StartVideo(); }
  void OnUpdate(float time, float previousTime) override;
  void OnExit() override { Halt(); }
  void OnReverse() override { Halt(); }

  void StartVideo();
  void Halt() const;

  VideoSampleSettings settings;
};

}  // namespace cutscene
