#pragma once

#include "cutscene/camera/DirectorCamera.h"
#include "cutscene/core/CutsceneTrack.h"

namespace cutscene {

class CameraShotClip;

/// Holds the shots, and has the director camera show them in place of the game's camera. Only one such track
/// does so at a time: the first to be entered.
class CameraTrack : public CutsceneTrack {
 public:
  static void Describe(TypeBuilder<CameraTrack>& type);
  /// The track that drives the director, or null.
  static Ref<CameraTrack> Current();

  /// The track can give up at most half of its group at either end.
  float StartTime() const override { return startOffset; }
  void SetStartTime(float value) override;
  float EndTime() const override { return CutsceneTrack::EndTime() - endOffset; }
  void SetEndTime(float value) override;
  /// The camera travels over from the game's view until the first shot is the set time under way; 0 cuts.
  float BlendIn() const override;
  void SetBlendIn(float value) override { blendIn = value; }
  /// Likewise back, from the set time before the last shot ends.
  float BlendOut() const override;
  void SetBlendOut(float value) override { blendOut = value; }
  std::string Info() const override;

  EaseType ease = EaseType::QuartInOut;
  /// Seconds in which the letterbox comes and goes; 0 for none.
  float letterboxBlend = 0.5f;
  float damping = 0;
  /// If set, the camera that gets the picture at the end, in place of the one that had it.
  Ref<Camera> exitCamera;
  /// The clips set it as they are entered and reversed.
  Ref<CameraShotClip> currentShot;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override;
  void OnReverseEnter() override;
  void OnReverse() override { OnExit(); }

  void FindOuterShots();
  void UpdateExitCamera(float time);

  float startOffset = 0;
  float endOffset = 0;
  float blendIn = 0;
  float blendOut = 0;

  Ref<GameCameraProxy> savedGameCamera;
  Ref<CameraShotClip> firstShot;
  Ref<CameraShotClip> lastShot;
};

}  // namespace cutscene
