#pragma once

#include <string>
#include <string_view>

#include "cutscene/core/AnimatorIKForwarder.h"
#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/PositionParameter.h"
#include "engine/animation/Animator.h"

namespace cutscene {

/// Base of the clips that work on the actor's animator directly, without a graph: parameters, layer
/// weights, cross-fades and the inverse-kinematics pass. They sit on any track.
class AnimatorActionClip : public ActorComponentClip<Animator> {
 public:
  static void Describe(TypeBuilder<AnimatorActionClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }

  bool HasAnimatorController() const;
  /// True for any name while the animator has not taken in its controller: there is nothing to check yet.
  bool HasParameter(std::string_view name) const;

  float length = 1;

 protected:
  /// Valid with an animator whose controller has the parameter; a name it lacks is logged once.
  bool IsValidWithParameter(std::string_view name) const;
  /// One line, the first time the clip finds itself unable to play.
  void LogInvalidOnce(std::string_view why) const;
  /// The clip's weight at a local time, within 0 and 1.
  float Weight(float time) const { return Mathf::Clamp01(GetClipWeight(time)); }

 private:
  mutable bool invalidLogged = false;
};

/// An action clip with blends of its own.
class AnimatorBlendedActionClip : public AnimatorActionClip {
 public:
  static void Describe(TypeBuilder<AnimatorBlendedActionClip>& type);

  float BlendIn() const override { return blendIn; }
  void SetBlendIn(float value) override { blendIn = value; }
  float BlendOut() const override { return blendOut; }
  void SetBlendOut(float value) override { blendOut = value; }

  float blendIn = 0.2f;
  float blendOut = 0.2f;
};

/// Sets a bool for the clip's length; one of length 0 sets it for good.
class AnimatorBoolClip : public AnimatorActionClip {
 public:
  static void Describe(TypeBuilder<AnimatorBoolClip>& type);
  bool IsValid() const override { return IsValidWithParameter(parameterName); }
  std::string Info() const override { return "Bool " + parameterName; }

  std::string parameterName;
  bool value = true;

 private:
  void OnEnter() override { savedBool = GetActorComponent()->GetBool(parameterName); }
  void OnUpdate(float /*time*/) override { GetActorComponent()->SetBool(parameterName, value); }
  void OnExit() override;
  void OnReverse() override;

  bool savedBool = false;
};

/// Blends a float from what it was towards `value` and back.
class AnimatorFloatClip : public AnimatorBlendedActionClip {
 public:
  static void Describe(TypeBuilder<AnimatorFloatClip>& type);
  bool IsValid() const override { return IsValidWithParameter(parameterName); }
  std::string Info() const override { return "Float " + parameterName; }

  std::string parameterName;
  float value = 1;

 private:
  void OnEnter() override { savedFloat = GetActorComponent()->GetFloat(parameterName); }
  void OnUpdate(float time) override;
  void OnReverse() override;

  float savedFloat = 0;
};

/// The same for an integer, cut towards zero.
class AnimatorIntClip : public AnimatorBlendedActionClip {
 public:
  static void Describe(TypeBuilder<AnimatorIntClip>& type);
  bool IsValid() const override { return IsValidWithParameter(parameterName); }
  std::string Info() const override { return "Int " + parameterName; }

  std::string parameterName;
  int value = 0;

 private:
  void OnEnter() override { savedInt = GetActorComponent()->GetInteger(parameterName); }
  void OnUpdate(float time) override;
  void OnReverse() override;

  int savedInt = 0;
};

/// Blends a layer's weight.
class AnimatorLayerWeightClip : public AnimatorBlendedActionClip {
 public:
  static void Describe(TypeBuilder<AnimatorLayerWeightClip>& type);
  std::string Info() const override;

  int layer = 0;
  float value = 1;

 private:
  void OnEnter() override { savedFloat = GetActorComponent()->GetLayerWeight(layer); }
  void OnUpdate(float time) override;
  void OnReverse() override;

  float savedFloat = 0;
};

/// Sets or, by default, resets a trigger as it is entered.
class AnimatorTriggerClip : public AnimatorActionClip {
 public:
  static void Describe(TypeBuilder<AnimatorTriggerClip>& type);
  bool IsValid() const override { return IsValidWithParameter(parameterName); }
  std::string Info() const override { return "Trigger " + parameterName; }

  std::string parameterName;
  bool setTrigger = false;

 private:
  void OnEnter() override;
};

/// Cross-fades to a state over the clip's length, in the current state's lengths.
class AnimatorCrossFadeClip : public AnimatorActionClip {
 public:
  static void Describe(TypeBuilder<AnimatorCrossFadeClip>& type);
  float BlendIn() const override { return Length(); }
  /// Also needs the state, once the animator has its controller.
  bool IsValid() const override;
  std::string Info() const override { return "Cross-fade to " + stateName; }

  std::string stateName;

 private:
  void OnEnter() override { GetActorComponent()->CrossFade(stateName, Length()); }
};

/// Listens to the animator's inverse-kinematics pass while it runs, through a forwarder on the animator's
/// object, which goes when the time leaves the timeline.
class AnimatorIKClip : public AnimatorBlendedActionClip {
 public:
  static void Describe(TypeBuilder<AnimatorIKClip>& type);

 protected:
  /// With the layer whose pass it is.
  virtual void OnAnimatorIK(int layer) = 0;

 private:
  void OnEnter() override { Listen(); }
  void OnReverseEnter() override { Listen(); }
  void OnExit() override { StopListening(); }
  void OnReverse() override { StopListening(); }
  void OnTimelineExited() override;

  void Listen();
  void StopListening();

  Ref<AnimatorIKForwarder> relay;
};

/// Holds an inverse-kinematics goal at a target during the animator's IK pass.
class AnimatorIKGoalClip : public AnimatorIKClip {
 public:
  static void Describe(TypeBuilder<AnimatorIKGoalClip>& type);
  std::string Info() const override;

  /// What its animated parameters drive while the target is no transform.
  Vector3 Position() const { return target.Position(); }
  void SetPosition(Vector3 value) { target.position = value; }
  Vector3 Rotation() const { return target.Rotation(); }
  void SetRotation(Vector3 value) { target.rotation = value; }

  AvatarIKGoal goal = AvatarIKGoal::RightHand;
  float weight = 1;
  TransformationParameter target;

 private:
  void OnCreate() override { target.position = GetActorPositionInSpace(target.space); }
  void OnAfterValidate() override;
  void OnAnimatorIK(int layer) override;
};

/// Turns the actor's look towards a target during the animator's IK pass.
class AnimatorLookAtClip : public AnimatorIKClip {
 public:
  static void Describe(TypeBuilder<AnimatorLookAtClip>& type);
  std::string Info() const override { return "Look at"; }

  Vector3 TargetPosition() const { return target.GetValue(); }
  void SetTargetPosition(Vector3 value) { target.vector = value; }

  float weight = 1;
  float bodyWeight = 0.25f;
  float headWeight = 0.95f;
  float eyesWeight = 1;
  PositionParameter target;

 private:
  void OnCreate() override { target.vector = GetActorPositionInSpace(target.space); }
  void OnAfterValidate() override;
  void OnAnimatorIK(int layer) override;
};

}  // namespace cutscene
