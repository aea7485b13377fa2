#pragma once

#include "cutscene/camera/ShotCamera.h"
#include "cutscene/core/CutsceneClip.h"

namespace cutscene {

/// How a shot begins or ends. Only a fade works at the end.
enum class ShotTransition {
  None,
  /// From or to a colour.
  Fade,
  /// The picture of the shot before fades away.
  Dissolve,
  /// The camera travels over from the shot before.
  CameraBlend,
};
void Describe(TypeBuilder<ShotTransition>& type);

/// On a camera track: shows a shot, from its start until the next one's. Its parameters move the shot's
/// camera.
class CameraShotClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<CameraShotClip>& type);

  CameraShotClip() : BlendedClip(5, 0) {}

  Ref<ShotCamera> TargetShot() const { return targetShot; }
  /// The keys were made for the old shot, so they go.
  void SetTargetShot(Ref<ShotCamera> shot);
  CameraTrack& Track() const;

  // The shot's own, relative to its parent. They can be animated.
  Vector3 Position() const { return targetShot ? targetShot->LocalPosition() : Vector3(); }
  void SetPosition(Vector3 value);
  Vector3 Rotation() const { return targetShot ? targetShot->LocalEulerAngles() : Vector3(); }
  void SetRotation(Vector3 value);
  float FieldOfView() const { return targetShot ? targetShot->FieldOfView() : 60; }
  void SetFieldOfView(float value);
  float ExtraValueA() const { return targetShot ? targetShot->ExtraValueA() : 10; }
  void SetExtraValueA(float value);
  float ExtraValueB() const { return targetShot ? targetShot->ExtraValueB() : 15; }
  void SetExtraValueB(float value);

  std::string Info() const override { return targetShot ? targetShot->Name() : "No shot"; }
  bool IsValid() const override { return static_cast<bool>(targetShot); }
  bool CanCrossBlend() const override { return blendInEffect != ShotTransition::None; }
  Ref<GameObject> Actor() const override {
    return targetShot ? targetShot->GetGameObject() : BlendedClip::Actor();
  }

  ShotTransition blendInEffect = ShotTransition::None;
  ShotTransition blendOutEffect = ShotTransition::None;
  /// From 0, steady, to 1.
  float shakeIntensity = 0;
  Color fadeOutColor = Color::Black();
  Color fadeInColor = Color::Black();
  /// The track's shot when this one was entered.
  Ref<CameraShotClip> previousClip;

 private:
  void OnAfterValidate() override;
  void OnTimelineEntered() override;
  void OnTimelineExited() override { OnTimelineEntered(); }
  void OnTimelineSampled(float time, float previousTime) override;
  void OnEnter() override;
  void OnUpdate(float time, float previousTime) override;
  void OnReverse() override;

  bool CanFrame() const { return targetShot && !Cutscene()->IsReSampling(); }
  void UpdateFades(float time) const;
  void UpdateDissolve(float time) const;

  Ref<ShotCamera> targetShot;
  Color savedFadeColor;
};

}  // namespace cutscene
