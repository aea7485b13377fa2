#pragma once

// Clips that drive other cutscene content in step with their own.

#include "cutscene/core/CutsceneClip.h"

namespace cutscene {

class CutscenePlayer;

/// Plays another cutscene of the scene over and over for the clip's length, only by seeking it, and keeps its
/// camera track quiet meanwhile so that the outer cutscene keeps the camera. Outside the clip the nested
/// cutscene rests at its start or its end.
class SubCutsceneClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<SubCutsceneClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }
  /// Refuses a nested cutscene that leads back, through its own nested cutscenes, to this clip's.
  bool IsValid() const override;
  std::string Info() const override;
  /// The nested cutscene's object, when valid.
  Ref<GameObject> Actor() const override;

  /// 0 when the clip is not valid.
  float NestedLength() const;
  float NestedPlaybackSpeed() const;

  Ref<CutscenePlayer> cutscene;
  /// Seconds of the clip before the nested cutscene's start.
  float delay = 0;

 private:
  void OnAfterValidate() override;
  void OnEnter() override;
  void OnReverseEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override;
  void OnReverse() override;

  bool LeadsBackToOwner() const;
  /// A seek that the nested cutscene would send back up the chain is ignored, with a line in the log.
  void SeekNested(float time);
  void SilenceCamera();
  void RestoreCamera();

  float length = 1;
  bool cameraTrackWasActive = false;
};

}  // namespace cutscene
