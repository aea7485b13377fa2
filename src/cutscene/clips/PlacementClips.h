#pragma once

// Clips that turn or place the actor relative to something else. Each records what it changes on entering
// and gives it back when the time goes back before the clip; leaving forward keeps the last state.

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/Easing.h"
#include "cutscene/core/PositionParameter.h"
#include "cutscene/core/Snapshots.h"

namespace cutscene {

/// Turns the actor towards a point as it blends in, and back as it blends out.
class LookAtClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<LookAtClip>& type);

  LookAtClip() : BlendedClip(1, 0.2f) {}

  std::string Info() const override { return "Look at " + targetPosition.ToString(); }

  /// The point looked at. It can be animated while it is not a transform.
  Vector3 TargetPoint() const { return targetPosition.GetValue(); }
  void SetTargetPoint(Vector3 value) { targetPosition.vector = value; }

  /// Turns about the vertical only.
  bool horizontalOnly = false;
  EaseType easeType = EaseType::QuadInOut;
  PositionParameter targetPosition;

 private:
  void OnAfterValidate() override;
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  Quaternion originalRotation;
};

/// Blends the actor onto another transform, with offsets, keeps it there, and blends it back.
class FollowTransformClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<FollowTransformClip>& type);

  FollowTransformClip() : BlendedClip(2, 0.8f) {}

  bool IsValid() const override { return static_cast<bool>(target); }
  std::string Info() const override { return "Follow " + (target ? target->Name() : "nothing"); }

  Ref<Transform> target;
  EaseType easeType = EaseType::QuadInOut;
  bool followPosition = true;
  Vector3 positionOffset;
  bool followRotation = true;
  /// Euler degrees.
  Vector3 rotationOffset;
  bool followScale = false;
  Vector3 scaleOffset;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  Vector3 originalPosition;
  Quaternion originalRotation;
  Vector3 originalScale;
};

/// Places the actor at once when the time passes it; going back before it gives back its parent and pose.
class SetTransformClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<SetTransformClip>& type);

  TransformSpace space = TransformSpace::CutsceneSpace;
  bool setPosition = true;
  Vector3 position;
  bool setRotation = false;
  Vector3 eulerAngles;
  bool setScale = false;
  Vector3 scale = Vector3::One();

 private:
  void OnEnter() override;
  void OnReverse() override { snapshot.Restore(); }

  TransformSnapshot snapshot;
};

/// Keeps the actor standing on the first collider below it.
class SnapToGroundClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<SnapToGroundClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }

  /// How far above the actor the ground is looked for; it is looked for as far below.
  float rayHeight = 10;
  /// The gap left between feet and ground.
  float groundOffset = 0.01f;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  float length = 1;
  Vector3 originalPosition;
};

}  // namespace cutscene
