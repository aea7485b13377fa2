#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"

namespace engine {

/// Plays a clip once into a render texture, in unscaled time. Disabling the player stops it.
class VideoPlayer : public Behaviour {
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

  void Prepare();
  /// Prepares first, if need be.
  void Play();
  /// No further events come, and the player is no longer prepared.
  void Stop();
  bool IsPrepared() const { return phase == Phase::Prepared || phase == Phase::Playing; }
  bool IsPlaying() const { return phase == Phase::Playing; }

 private:
  enum class Phase { Idle, Preparing, Prepared, Playing };

  void OnEnable() override;
  void OnDisable() override;
  void Step();
  void Enter(Phase next);
  void ShowPicture() const;

  Ref<VideoClip> clip;
  Ref<RenderTexture> targetTexture;
  bool playOnAwake = true;

  Phase phase = Phase::Idle;
  bool playWanted = false;
  int lastRequestFrame = 0;
  double time = 0;
};

}  // namespace engine
