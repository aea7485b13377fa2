/*
 * Drives an actor's animator from timeline clips: parameters, layer weights, triggers, cross-fades
 * and the inverse-kinematics pass. The value clips read the animator's present value on entry,
 * write their own or a mix of both on each update, and while the application plays put the
 * recorded value back when reversed past their start, so entry has to come first. The
 * inverse-kinematics clips write nothing on update; they register with a forwarder and act when it
 * calls them. Name checks pass while the animator is uninitialized.
 */
#include "cutscene/clips/AnimatorClips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Describe.h"
#include "base/Log.h"
#include "cutscene/core/SequencerUtil.h"
#include "cutscene/parameters/Attributes.h"
#include "engine/application/Application.h"

namespace cutscene {
namespace {

// Shared by Describe and OnAfterValidate, so that the parameter switched on or off is the one
// registered under that name.
constexpr char kPosition[] = "Position";
constexpr char kRotation[] = "Rotation";
constexpr char kTargetPosition[] = "TargetPosition";

/// Where a value goes from what the clip found towards its own, by the clip's weight.
float Towards(float saved, float value, float weight) { return saved + (value - saved) * weight; }

}  // namespace

void AnimatorActionClip::Describe(TypeBuilder<AnimatorActionClip>& type) {
  type.Base<CutsceneClip>().Field("length", &AnimatorActionClip::length);
}

bool AnimatorActionClip::HasAnimatorController() const {
  const Ref<Animator> animator = GetActorComponent();
  return animator && animator->runtimeAnimatorController;
}

bool AnimatorActionClip::HasParameter(std::string_view name) const {
  const Ref<Animator> animator = GetActorComponent();
  if (!animator) return false;
  if (!animator->IsInitialized()) return true;
  return std::ranges::any_of(animator->Parameters(),
                             [&](const auto& parameter) { return parameter.name == name; });
}

// The controller is checked first and its absence is not logged, so the warning appears only when
// a controller is there but lacks the name.
bool AnimatorActionClip::IsValidWithParameter(std::string_view name) const {
  if (!HasAnimatorController()) return false;
  if (HasParameter(name)) return true;
  LogInvalidOnce(fmt::format("its animator has no parameter \"{}\"", name));
  return false;
}

// The exchange sets the flag and returns its old value, so the first call logs and later ones
// return early. One flag serves all reasons: once a missing parameter has been logged, a different
// one stays silent too.
void AnimatorActionClip::LogInvalidOnce(std::string_view why) const {
  if (std::exchange(invalidLogged, true)) return;
  Log::Warning("{} is left out: {}", GetGameObject().Path(), why);
}

void AnimatorBlendedActionClip::Describe(TypeBuilder<AnimatorBlendedActionClip>& type) {
  type.Base<AnimatorActionClip>()
      .Field("blendIn", &AnimatorBlendedActionClip::blendIn)
      .Field("blendOut", &AnimatorBlendedActionClip::blendOut);
}

// Bools.

void AnimatorBoolClip::Describe(TypeBuilder<AnimatorBoolClip>& type) {
  type.Base<AnimatorActionClip>()
      .Field("parameterName", &AnimatorBoolClip::parameterName)
      .Field("value", &AnimatorBoolClip::value);
}

// A clip of length 0 skips the restore, which is what makes its value last; a longer one puts back
// what OnEnter read.
void AnimatorBoolClip::OnExit() {
  if (Length() > 0) GetActorComponent()->SetBool(parameterName, savedBool);
}

// Restores whatever the length, unlike OnExit, but only while the application plays.
void AnimatorBoolClip::OnReverse() {
  if (Application::IsPlaying()) GetActorComponent()->SetBool(parameterName, savedBool);
}

// Floats, integers and layer weights.

void AnimatorFloatClip::Describe(TypeBuilder<AnimatorFloatClip>& type) {
  type.Base<AnimatorBlendedActionClip>()
      .Field("parameterName", &AnimatorFloatClip::parameterName)
      .Field("value", &AnimatorFloatClip::value);
}

// Mixes from the recorded value, not the animator's present one, so repeated updates don't pile
// up. From 2 to 5 at weight 0.5 gives 3.5; at weight 0 the recorded value returns.
void AnimatorFloatClip::OnUpdate(float time) {
  GetActorComponent()->SetFloat(parameterName, Towards(savedFloat, value, Weight(time)));
}

void AnimatorFloatClip::OnReverse() {
  if (Application::IsPlaying()) GetActorComponent()->SetFloat(parameterName, savedFloat);
}

void AnimatorIntClip::Describe(TypeBuilder<AnimatorIntClip>& type) {
  type.Base<AnimatorBlendedActionClip>()
      .Field("parameterName", &AnimatorIntClip::parameterName)
      .Field("value", &AnimatorIntClip::value);
}

// Blends as floats and drops the fraction only at the end. From 2 to 5 at weight 0.5 gives 3.5,
// set as 3; from 0 to -3 it gives -1.5, set as -1.
void AnimatorIntClip::OnUpdate(float time) {
  const float blended = Towards(static_cast<float>(savedInt), static_cast<float>(value), Weight(time));
  GetActorComponent()->SetInteger(parameterName, static_cast<int>(std::trunc(blended)));
}

void AnimatorIntClip::OnReverse() {
  if (Application::IsPlaying()) GetActorComponent()->SetInteger(parameterName, savedInt);
}

void AnimatorLayerWeightClip::Describe(TypeBuilder<AnimatorLayerWeightClip>& type) {
  type.Base<AnimatorBlendedActionClip>()
      .Field("layer", &AnimatorLayerWeightClip::layer)
      .Field("value", &AnimatorLayerWeightClip::value);
}

std::string AnimatorLayerWeightClip::Info() const { return fmt::format("Layer {} weight", layer); }

void AnimatorLayerWeightClip::OnUpdate(float time) {
  GetActorComponent()->SetLayerWeight(layer, Towards(savedFloat, value, Weight(time)));
}

void AnimatorLayerWeightClip::OnReverse() {
  if (Application::IsPlaying()) GetActorComponent()->SetLayerWeight(layer, savedFloat);
}

// Triggers and cross-fades.

void AnimatorTriggerClip::Describe(TypeBuilder<AnimatorTriggerClip>& type) {
  type.Base<AnimatorActionClip>()
      .Field("parameterName", &AnimatorTriggerClip::parameterName)
      .Field("setTrigger", &AnimatorTriggerClip::setTrigger);
}

void AnimatorTriggerClip::OnEnter() {
  Animator& animator = *GetActorComponent();
  if (setTrigger) {
    animator.SetTrigger(parameterName);
  } else {
    animator.ResetTrigger(parameterName);
  }
}

void AnimatorCrossFadeClip::Describe(TypeBuilder<AnimatorCrossFadeClip>& type) {
  type.Base<AnimatorActionClip>().Field("stateName", &AnimatorCrossFadeClip::stateName);
}

// A missing animator fails silently, a missing state is logged once. The state is looked up only
// on an initialized animator, as the || stops at the first true operand.
bool AnimatorCrossFadeClip::IsValid() const {
  const Ref<Animator> animator = GetActorComponent();
  if (!animator) return false;
  if (!animator->IsInitialized() || animator->HasState(-1, Animator::StringToHash(stateName))) return true;
  LogInvalidOnce(fmt::format("its animator has no state \"{}\"", stateName));
  return false;
}

// The inverse-kinematics pass.

void AnimatorIKClip::Describe(TypeBuilder<AnimatorIKClip>& type) { type.Base<AnimatorBlendedActionClip>(); }

// Reuses a forwarder already on the animator's object, so several clips can share one. The handler
// is the pair of this clip and the method, and StopListening must pass the same pair to take it
// off.
void AnimatorIKClip::Listen() {
  relay = SequencerTransformUtil::GetOrAddComponent<AnimatorIKForwarder>(*GetActorComponent());
  relay->AddHandler({this, &AnimatorIKClip::OnAnimatorIK});
}

void AnimatorIKClip::StopListening() {
  if (relay) relay->RemoveHandler({this, &AnimatorIKClip::OnAnimatorIK});
}

void AnimatorIKClip::OnTimelineExited() {
  if (relay) DestroyImmediate(relay);
}

void AnimatorIKGoalClip::Describe(TypeBuilder<AnimatorIKGoalClip>& type) {
  type.Base<AnimatorIKClip>()
      .Field("goal", &AnimatorIKGoalClip::goal)
      .Field("weight", &AnimatorIKGoalClip::weight)
      .Field("target", &AnimatorIKGoalClip::target)
      .Property(kPosition, &AnimatorIKGoalClip::Position, &AnimatorIKGoalClip::SetPosition)
      .With(AnimatableAttribute())
      .Property(kRotation, &AnimatorIKGoalClip::Rotation, &AnimatorIKGoalClip::SetRotation)
      .With(AnimatableAttribute());
}

std::string AnimatorIKGoalClip::Info() const { return fmt::format("IK goal {}", static_cast<int>(goal)); }

// The two vectors matter only while the target uses them, so their animated parameters are
// switched off otherwise.
void AnimatorIKGoalClip::OnAfterValidate() {
  SetParameterEnabled(kPosition, target.UsesVectors());
  SetParameterEnabled(kRotation, target.UsesVectors());
}

void AnimatorIKGoalClip::OnAnimatorIK(int /*layer*/) {
  Animator& animator = *GetActorComponent();
  // The pass brings no clip time, so the current weight is asked for. A clip weight of 0.5 and a
  // goal weight of 0.8 give 0.4, for position and rotation alike.
  const float share = GetCurrentClipWeight() * weight;
  animator.SetIKPosition(goal, TransformPointFromSpace(target.Position(), target.Space()));
  animator.SetIKRotation(goal, TransformRotationFromSpace(target.Rotation(), target.Space()));
  animator.SetIKPositionWeight(goal, share);
  animator.SetIKRotationWeight(goal, share);
}

void AnimatorLookAtClip::Describe(TypeBuilder<AnimatorLookAtClip>& type) {
  type.Base<AnimatorIKClip>()
      .Field("weight", &AnimatorLookAtClip::weight)
      .Field("bodyWeight", &AnimatorLookAtClip::bodyWeight)
      .Field("headWeight", &AnimatorLookAtClip::headWeight)
      .Field("eyesWeight", &AnimatorLookAtClip::eyesWeight)
      .Field("target", &AnimatorLookAtClip::target)
      .Property(kTargetPosition, &AnimatorLookAtClip::TargetPosition, &AnimatorLookAtClip::SetTargetPosition)
      .With(AnimatableAttribute());
}

void AnimatorLookAtClip::OnAfterValidate() { SetParameterEnabled(kTargetPosition, target.UsesVector()); }

void AnimatorLookAtClip::OnAnimatorIK(int /*layer*/) {
  Animator& animator = *GetActorComponent();
  animator.SetLookAtPosition(target.InWorld(*this));
  // Only the overall weight fades with the clip; the body, head and eyes weights are passed on
  // unchanged.
  animator.SetLookAtWeight(GetCurrentClipWeight() * weight, bodyWeight, headWeight, eyesWeight, 0.5f);
}

}  // namespace cutscene
