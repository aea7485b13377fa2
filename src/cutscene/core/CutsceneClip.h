#pragma once

#include <string_view>

#include "cutscene/core/DirectableExtensions.h"
#include "cutscene/parameters/AnimatedParameterSet.h"

namespace cutscene {

/// A timed piece of work, as a component on its track's object. Without a length it is an instant.
///
/// A kind that changes the scene records what it finds in `OnEnter` and puts that back in `OnReverse`.
class CutsceneClip : public ChildDirectable, public IAnimatedParameterOwner {
 public:
  static void Describe(TypeBuilder<CutsceneClip>& type);

  virtual float Length() const { return 0; }
  virtual void SetLength(float /*value*/) {}
  /// An invalid clip is left out of playback. Unless overridden, all it needs is an actor.
  virtual bool IsValid() const { return static_cast<bool>(Actor()); }
  /// Unless overridden, the class's display name.
  std::string Info() const override;

  float StartTime() const final { return startTime; }
  float EndTime() const final { return startTime + Length(); }
  /// These two shorten the blends where they no longer fit.
  void SetStartTime(float value) final;
  void SetEndTime(float value) final;

  /// Rises from 0 to 1 over the blend-in and falls back over the blend-out. `time` is local.
  float GetClipWeight(float time) const { return GetClipWeight(time, BlendIn(), BlendOut()); }
  float GetClipWeight(float time, float blend) const { return GetClipWeight(time, blend, blend); }
  float GetClipWeight(float time, float blendIn, float blendOut) const {
    return DirectableExtensions::GetWeight(*this, time, blendIn, blendOut);
  }
  float GetCurrentClipWeight() const { return DirectableExtensions::GetWeight(*this); }
  bool IsCurrentTimeWithin() const { return DirectableExtensions::IsCurrentTimeWithin(*this); }

  template <class T = CutsceneClip>
  Ref<T> GetPreviousSibling() const {
    return DirectableExtensions::GetPreviousSibling<T>(*this);
  }
  template <class T = CutsceneClip>
  Ref<T> GetNextSibling() const {
    return DirectableExtensions::GetNextSibling<T>(*this);
  }

  Ref<Transform> GetSpaceTransform(TransformSpace space,
                                   const Ref<GameObject>& actorOverride = nullptr) const;
  Vector3 TransformPointFromSpace(Vector3 point, TransformSpace space) const;
  Vector3 InverseTransformPointToSpace(Vector3 point, TransformSpace space) const;
  Quaternion TransformRotationFromSpace(Vector3 eulerAngles, TransformSpace space) const;
  Vector3 InverseTransformRotationToSpace(Quaternion rotation, TransformSpace space) const;
  Vector3 GetActorPositionInSpace(TransformSpace space) const;

  /// For a clip that is made in code: gives it its track and its parameters.
  void AttachToParent(IDirectable& track);
  /// Lets the clip follow a change of its fields.
  void Refresh() { OnAfterValidate(); }

  // Animated parameters: curves that drive members of `ParametersTarget` ahead of each hook.

  /// Unless overridden, the clip itself.
  Ref<Object> ParametersTarget() const override { return const_cast<CutsceneClip*>(this); }
  virtual TransformSpace ParametersSpace() const { return TransformSpace::CutsceneSpace; }
  /// Whether they blend in and out with the clip.
  virtual bool WeightsParameters() const { return false; }

  AnimatedParameterSet& AnimationData() { return animationData; }
  const AnimatedParameterSet& AnimationData() const { return animationData; }
  bool HasParameters() const { return animationData.HasParameters(); }
  bool HasActiveParameters() const;
  Shared<AnimatedParameter> GetParameter(std::string_view name) const {
    return animationData.GetParameter(name);
  }
  void SetParameterEnabled(std::string_view name, bool enabled);
  void ResetParameters() { animationData.ResetCurves(); }
  /// One parameter, without keys, for each member that the class marks as animatable.
  void CreateParameters();
  void ValidateParameters();
  void SnapshotParameters();
  void EvaluateParameters(float time, float previousTime);
  void RestoreParameters() { animationData.RestoreSnapshots(); }

  /// The same by a described field in place of its name: `GetParameterPath(&ShakeClip::strength)`.
  template <class Field, class Clip>
  std::string GetParameterPath(Field Clip::* field) const {
    return ReflectionTools::GetMemberPathFromExpression(dynamic_cast<const Clip&>(*this), field);
  }
  Shared<AnimatedParameter> GetParameterByExpression(auto field) const {
    return GetParameter(GetParameterPath(field));
  }
  void SetParameterEnabledByExpression(auto field, bool enabled) {
    SetParameterEnabled(GetParameterPath(field), enabled);
  }

  std::vector<Ref<IDirectable>> Children() const final { return {}; }
  std::string DirectableName() const final { return Name(); }
  bool IsActive() const final { return parent && parent->IsActive() && IsValid(); }
  bool IsLocked() const final { return parent && parent->IsLocked(); }

  void Validate(ICutscene& cutscene, Ref<IDirectable> track) final;
  void Enter() final;
  void Update(float time, float previousTime) final;
  void Reverse() final;

 private:
  bool AnimatesItself() const { return ParametersTarget() == GetHandle(); }
  void FitBlendIn() { SetBlendIn(Clamp(BlendIn(), 0, std::max(Length() - BlendOut(), 0.f))); }
  void FitBlendOut() { SetBlendOut(Clamp(BlendOut(), 0, std::max(Length() - BlendIn(), 0.f))); }

  float startTime = 0;
  AnimatedParameterSet animationData;
};

/// A clip with a length and two blend times of its own.
class BlendedClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<BlendedClip>& type);

  float Length() const final { return length; }
  void SetLength(float value) final { length = value; }
  float BlendIn() const final { return blendIn; }
  void SetBlendIn(float value) final { blendIn = value; }
  float BlendOut() const final { return blendOut; }
  void SetBlendOut(float value) final { blendOut = value; }

 protected:
  BlendedClip(float length, float blend) : length(length), blendIn(blend), blendOut(blend) {}

 private:
  float length;
  float blendIn;
  float blendOut;
};

/// Base of the clips that work on one component of their actor, and are valid only while it has one.
template <class T, class Base = CutsceneClip>
class ActorComponentClip : public Base {
 public:
  /// Follows a change of actor.
  Ref<T> GetActorComponent() const {
    const Ref<GameObject> actor = this->Actor();
    if (!cachedComponent || actor != cachedComponent->GetGameObject()) {
      cachedComponent = actor ? actor->GetComponent<T>() : nullptr;
    }
    return cachedComponent;
  }

  bool IsValid() const override { return static_cast<bool>(GetActorComponent()); }

 protected:
  using Base::Base;

 private:
  mutable Ref<T> cachedComponent;
};

}  // namespace cutscene
