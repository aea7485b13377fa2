#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"

namespace engine {

class AudioSource;
class Camera;

/// Where the pictures go.
enum class VideoRenderMode {
  /// Behind everything the target camera draws.
  CameraFarPlane = 0,
  /// Over everything the target camera draws.
  CameraNearPlane = 1,
  RenderTexture = 2,
};

/// How a picture is fitted to the target camera's view.
enum class VideoAspectRatio {
  /// Its own pixels, centred.
  NoScaling = 0,
  FitVertically = 1,
  FitHorizontally = 2,
  /// All of it shows.
  FitInside = 3,
  /// It covers the whole view.
  FitOutside = 4,
  Stretch = 5,
};

enum class VideoAudioOutputMode { None = 0, AudioSource = 1 };

void Describe(TypeBuilder<VideoRenderMode>& type);
void Describe(TypeBuilder<VideoAspectRatio>& type);
void Describe(TypeBuilder<VideoAudioOutputMode>& type);

/// Plays a clip once, in unscaled time, into a render texture or onto a camera's view. At any time it shows
/// the still that the clip has for that time. Disabling the player stops it.
class VideoPlayer : public Behaviour, public Drawable {
 public:
  static void Describe(TypeBuilder<VideoPlayer>& type);

  // These come in this order, each in a later frame than the one before and than the call that asked for it.
  Event<VideoPlayer&> prepareCompleted;
  /// The first picture is in the texture.
  Event<VideoPlayer&> started;
  /// The clip has ended. Its last picture stays in the texture.
  Event<VideoPlayer&> loopPointReached;
  /// In place of the others, when there is nothing to play.
  Event<VideoPlayer&, const std::string&> errorReceived;

  Ref<VideoClip> Clip() const { return clip; }
  /// Another clip than the present one stops that.
  void SetClip(Ref<VideoClip> value);
  Ref<RenderTexture> TargetTexture() const { return targetTexture; }
  void SetTargetTexture(Ref<RenderTexture> value) { targetTexture = value; }
  /// Whether the clip starts whenever the player is enabled.
  bool PlayOnAwake() const { return playOnAwake; }
  void SetPlayOnAwake(bool value) { playOnAwake = value; }

  VideoRenderMode RenderMode() const { return renderMode; }
  void SetRenderMode(VideoRenderMode value) { renderMode = value; }
  Ref<Camera> TargetCamera() const { return targetCamera; }
  void SetTargetCamera(Ref<Camera> value) { targetCamera = value; }
  /// How opaque the pictures are on the camera's view.
  float TargetCameraAlpha() const { return targetCameraAlpha; }
  void SetTargetCameraAlpha(float value) { targetCameraAlpha = Mathf::Clamp01(value); }
  VideoAspectRatio AspectRatio() const { return aspectRatio; }
  void SetAspectRatio(VideoAspectRatio value) { aspectRatio = value; }

  /// The clip's sound goes to the source of track 0, which then sets its volume.
  VideoAudioOutputMode AudioOutputMode() const { return audioOutputMode; }
  void SetAudioOutputMode(VideoAudioOutputMode value) { audioOutputMode = value; }
  Ref<AudioSource> GetTargetAudioSource(int track) const { return track == 0 ? audioSource : nullptr; }
  /// There is one track; another one is an `ArgumentError`.
  void SetTargetAudioSource(int track, Ref<AudioSource> source);

  /// Seconds of clip time for each second of real time; 0 holds the picture. Below 0 is an `ArgumentError`.
  float PlaybackSpeed() const { return playbackSpeed; }
  void SetPlaybackSpeed(float value);
  /// In seconds from the clip's start. Setting it shows the still of that time at once, playing or not.
  double GetTime() const { return time; }
  void SetTime(double value);
  /// The clip's length in seconds; 0 without a clip.
  double Length() const { return clip ? clip->Length() : 0; }
  /// The index of the still shown; setting it goes to that still's start.
  int Frame() const;
  void SetFrame(int value);
  int FrameCount() const { return clip ? static_cast<int>(clip->Stills().size()) : 0; }

  void Prepare();
  /// Prepares first, if need be. After `Pause` it goes on from where it was.
  void Play();
  /// Holds the picture; the player stays prepared.
  void Pause();
  /// No further events come, and the player is no longer prepared. The time goes back to 0.
  void Stop();
  bool IsPrepared() const { return phase == Phase::Prepared || phase == Phase::Playing; }
  bool IsPlaying() const { return phase == Phase::Playing && !paused; }
  bool IsPaused() const { return paused; }

  std::optional<DrawOrder> OrderIn(const Camera* camera) override;
  void Draw(DrawContext& context) override;

 private:
  enum class Phase { Idle, Preparing, Prepared, Playing };

  void OnEnable() override;
  void OnDisable() override;
  void Step();
  void Enter(Phase next);
  void ShowPicture() const;
  void SyncSound(bool playing) const;

  Ref<VideoClip> clip;
  Ref<RenderTexture> targetTexture;
  bool playOnAwake = true;
  VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
  Ref<Camera> targetCamera;
  float targetCameraAlpha = 1;
  VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;
  VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::None;
  Ref<AudioSource> audioSource;
  float playbackSpeed = 1;

  Phase phase = Phase::Idle;
  bool playWanted = false;
  bool paused = false;
  int lastRequestFrame = 0;
  double time = 0;
};

}  // namespace engine
