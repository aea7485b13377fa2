#pragma once

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/Easing.h"
#include "cutscene/core/PositionParameter.h"

namespace cutscene {

/// Moves, turns or scales the actor over the clip's length. The result stays after the clip, and going back
/// before the clip undoes it.
class TransformTweenClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<TransformTweenClip>& type);

  float Length() const final { return length; }
  void SetLength(float value) final { length = value; }
  /// All of it, so that its weight is its progress.
  float BlendIn() const final { return length; }

  EaseType easeType = EaseType::QuadInOut;

 protected:
  virtual void Record(const Transform& actor) = 0;
  /// At progress 0, exactly what was recorded.
  virtual void Apply(Transform& actor, float progress) const = 0;
  virtual void Restore(Transform& actor) const { Apply(actor, 0); }

  Vector3 Eased(Vector3 from, Vector3 to, float progress) const {
    return Easing::Ease(easeType, from, to, progress);
  }

 private:
  void OnEnter() final { Record(Actor()->GetTransform()); }
  void OnUpdate(float time) final;
  void OnReverse() final;

  float length = 1;
};

class MoveToClip : public TransformTweenClip {
 public:
  static void Describe(TypeBuilder<MoveToClip>& type);
  std::string Info() const override { return "Move to " + engine::ToString(position); }

  Vector3 position;
  TransformSpace space = TransformSpace::CutsceneSpace;

 private:
  void Record(const Transform& actor) override { originalPosition = actor.Position(); }
  void Apply(Transform& actor, float progress) const override;

  Vector3 originalPosition;
};

/// Each angle goes its own way as a plain number: from 350 to 10 leads through 180.
class RotateToClip : public TransformTweenClip {
 public:
  static void Describe(TypeBuilder<RotateToClip>& type);
  std::string Info() const override { return "Rotate to " + engine::ToString(angles); }

  /// In the world.
  Vector3 angles;

 private:
  void Record(const Transform& actor) override { originalAngles = actor.EulerAngles(); }
  void Apply(Transform& actor, float progress) const override;

  Vector3 originalAngles;
};

class ScaleToClip : public TransformTweenClip {
 public:
  static void Describe(TypeBuilder<ScaleToClip>& type);
  std::string Info() const override { return "Scale to " + engine::ToString(scale); }

  Vector3 scale;

 private:
  void Record(const Transform& actor) override { originalScale = actor.LocalScale(); }
  void Apply(Transform& actor, float progress) const override;

  Vector3 originalScale;
};

/// Base of the clips that add an amount to what they find.
class RelativeTweenClip : public TransformTweenClip {
 public:
  static void Describe(TypeBuilder<RelativeTweenClip>& type);

  /// The amount is a rate.
  bool perSecond = false;

 protected:
  Vector3 EasedBy(Vector3 from, Vector3 amount, float progress) const;
  std::string InfoFor(std::string_view action, Vector3 amount) const;
};

class MoveLocalByClip : public RelativeTweenClip {
 public:
  static void Describe(TypeBuilder<MoveLocalByClip>& type);
  std::string Info() const override { return InfoFor("Move", offset); }

  Vector3 offset = {0, 0, 2};

 private:
  void Record(const Transform& actor) override { originalPosition = actor.LocalPosition(); }
  void Apply(Transform& actor, float progress) const override;

  Vector3 originalPosition;
};

class RotateLocalByClip : public RelativeTweenClip {
 public:
  static void Describe(TypeBuilder<RotateLocalByClip>& type);
  std::string Info() const override { return InfoFor("Rotate", angles); }

  Vector3 angles = {0, 90, 0};

 private:
  void Record(const Transform& actor) override { originalAngles = actor.LocalEulerAngles(); }
  void Apply(Transform& actor, float progress) const override;

  Vector3 originalAngles;
};

class ScaleByClip : public RelativeTweenClip {
 public:
  static void Describe(TypeBuilder<ScaleByClip>& type);
  std::string Info() const override { return InfoFor("Scale", amount); }

  Vector3 amount = Vector3::One();

 private:
  void Record(const Transform& actor) override { originalScale = actor.LocalScale(); }
  void Apply(Transform& actor, float progress) const override;

  Vector3 originalScale;
};

/// Carries the actor round a pivot, and along with the pivot if that moves.
class OrbitClip : public RelativeTweenClip {
 public:
  static void Describe(TypeBuilder<OrbitClip>& type);
  std::string Info() const override;

  /// The pivot. It can be animated while it is not a transform.
  Vector3 TargetPoint() const { return targetPosition.GetValue(); }
  void SetTargetPoint(Vector3 value) { targetPosition.vector = value; }

  Vector3 angles = {0, 360, 0};
  bool facePivot = false;
  PositionParameter targetPosition;

 private:
  void OnAfterValidate() override;
  void Record(const Transform& actor) override;
  void Apply(Transform& actor, float progress) const override;
  void Restore(Transform& actor) const override;

  Vector3 originalPosition;
  Quaternion originalRotation;
  Vector3 pivotAtEnter;
};

}  // namespace cutscene
