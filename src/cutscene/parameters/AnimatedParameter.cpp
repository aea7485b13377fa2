/*
 * Plays a set of curves onto one member of a target object. TakeSnapshot records the member's
 * components, Evaluate blends from that record towards the curves and writes the result, and
 * RestoreSnapshot lets the record go; without a snapshot, evaluating does nothing. Reads and
 * writes of the member find it through ResolveTarget and turn values into components through the
 * adapter. The blend buffer keeps the last blend, which later tells whether something else has
 * moved the member.
 */
#include "cutscene/parameters/AnimatedParameter.h"

#include <cmath>

#include "base/Collections.h"
#include "cutscene/core/SequencerUtil.h"
#include "cutscene/parameters/CurveKeyUtil.h"

namespace cutscene {
namespace {

// The largest difference in one component that still counts as unchanged: 2.0005 against 2 is no
// change, 2.01 is one.
constexpr float kChangeTolerance = 0.001f;

struct ParameterEvents {
  Event<AnimatedParameter&> changed;
};

}  // namespace

Event<AnimatedParameter&>& AnimatedParameter::Changed() { return WorldState<ParameterEvents>().changed; }

MemberOwner AnimatedParameter::ResolveTarget() {
  Ref<Object> root = ParametersTarget();
  if (!root || !IsValid()) return {};
  // The cache counts only while a snapshot is held. Without one, each call searches again and
  // refreshes it.
  if (snapshot && cachedTarget) return cachedTarget;

  // From a game object the search goes down the child path to a component of the root type.
  // Another kind of target is used as it is, and the child path plays no part.
  if (const Ref<GameObject> object = root.As<GameObject>()) {
    const Ref<Transform> holder =
        ChildPath().empty() ? Ref(object->GetTransform())
                            : SequencerTransformUtil::FindByPath(object->GetTransform(), ChildPath());
    root = holder ? holder->GetComponent(*RootType()) : nullptr;
  }
  return cachedTarget = ReflectionTools::GetOwnerByPath(root, MemberPath());
}

Ref<Transform> AnimatedParameter::StandInParent(const MemberOwner& target) const {
  const Transform* transform = spaceTransform ? target.place.As<Transform>() : nullptr;
  return transform && !transform->Parent() ? spaceTransform : nullptr;
}

std::optional<Components> AnimatedParameter::ReadComponents() {
  const MemberOwner target = ResolveTarget();
  if (!target) return std::nullopt;
  // Reading undoes what WriteComponents does, so snapshot and curves share one space. With the
  // space turned by 30 degrees about an axis, an angle of 100 reads as 70, and writing 70 sets 100
  // again. Other members, scale included, go straight to the adapter.
  if (const Ref<Transform> space = StandInParent(target)) {
    const Transform& transform = *target.place.As<Transform>();
    if (MemberPath() == TransformMember::kLocalPosition) {
      return adapter->ToComponents(space->InverseTransformPoint(transform.LocalPosition()));
    }
    if (MemberPath() == TransformMember::kLocalEulerAngles) {
      return adapter->ToComponents(transform.LocalEulerAngles() - space->LocalEulerAngles());
    }
  }
  return adapter->ReadValue(target.place, binding.member);
}

void AnimatedParameter::WriteComponents(const Components& components) {
  const MemberOwner target = ResolveTarget();
  if (!target) return;
  if (const Ref<Transform> space = StandInParent(target)) {
    Transform& transform = *target.place.As<Transform>();
    // Converted only inside the two branches below, where the member is known to be a Vector3.
    const auto vector = [&] { return adapter->ToValue(components).As<Vector3>(); };
    if (MemberPath() == TransformMember::kLocalPosition) {
      return transform.SetLocalPosition(space->TransformPoint(vector()));
    }
    // Angles are added axis by axis, not combined as rotations, to match the subtraction in
    // ReadComponents.
    if (MemberPath() == TransformMember::kLocalEulerAngles) {
      return transform.SetLocalEulerAngles(vector() + space->LocalEulerAngles());
    }
  }
  adapter->WriteValue(target.place, binding.member, components);
}

Value AnimatedParameter::GetCurrentValue() {
  const std::optional<Components> components = ReadComponents();
  return components ? adapter->ToValue(*components) : Value();
}

void AnimatedParameter::SetCurrentValue(const Value& value) {
  // The check comes first because an unbound parameter has a null adapter.
  if (IsValid()) WriteComponents(adapter->ToComponents(value));
}

void AnimatedParameter::TakeSnapshot() {
  // Dropped first, so that the target is looked up anew: the actor may have changed since the last play.
  snapshot.reset();
  snapshot = ReadComponents();
  // Starting from the snapshot gives the buffer its size and means no change is reported before
  // the first evaluation.
  blendBuffer = snapshot.value_or(Components());
}

void AnimatedParameter::Evaluate(float time, float previousTime, float weight) {
  if (Enabled() && ParametersTarget()) EvaluateUnchecked(time, previousTime, weight);
}

void AnimatedParameter::EvaluateUnchecked(float time, float /*previousTime*/, float weight) {
  if (!snapshot || !HasKeys()) return;
  for (size_t i = 0; i < blendBuffer.size(); ++i) {
    // Each blend starts from the snapshot and not from the last result, so repeated calls do not
    // drift. Snapshot 2, curve 10 and weight 0.25 give 4.
    blendBuffer[i] = Mathf::Lerp((*snapshot)[i], At(curves, i).Evaluate(time), weight);
  }
  WriteComponents(blendBuffer);
}

bool AnimatedParameter::RestoreSnapshot() {
  if (!IsValid()) return false;
  if (disabled) return true;
  // A marked member is not written back here; it keeps its present value.
  if (snapshot && IsUnmarked()) WriteComponents(*snapshot);
  snapshot.reset();
  blendBuffer.clear();
  return true;
}

void AnimatedParameter::SetEnabled(bool enabled, float localTime) {
  if (Enabled() == enabled) return;
  // Set before evaluating, because Evaluate does nothing while the parameter is disabled.
  disabled = !enabled;
  if (localTime > 0 && snapshot) {
    if (enabled) {
      Evaluate(localTime, 0);
    } else {
      WriteComponents(*snapshot);
    }
  }
  NotifyChanged();
}

bool AnimatedParameter::DiffersFromLastWrite() {
  const std::optional<Components> present = snapshot ? ReadComponents() : std::nullopt;
  // Negated so that a NaN difference counts as close, since comparing NaN with the tolerance gives
  // false.
  const auto isClose = [](float a, float b) { return !(std::abs(a - b) > kChangeTolerance); };
  return present && !std::ranges::equal(*present, blendBuffer, isClose);
}

bool AnimatedParameter::HasPendingChange() {
  // A marked member without keys reports nothing, while an unmarked one does so even before its
  // first key.
  if (HasAuxiliaryText() || disabled || (!HasKeys() && !IsUnmarked())) return false;
  return DiffersFromLastWrite();
}

Components AnimatedParameter::ComponentsAt(float time) const {
  return Select(curves, [time](const AnimationCurve& curve) { return curve.Evaluate(time); });
}

bool AnimatedParameter::HasKeys() const { return CurveKeyUtil::HasAnyKeys(curves); }
bool AnimatedParameter::HasKeyAt(float time) const { return CurveKeyUtil::IsKeyAt(time, curves); }
float AnimatedParameter::GetNextKeyTime(float time) const {
  return CurveKeyUtil::GetNextKeyTime(time, curves);
}
float AnimatedParameter::GetPreviousKeyTime(float time) const {
  return CurveKeyUtil::GetPreviousKeyTime(time, curves);
}

void AnimatedParameter::InitializeCurves() { curves.assign(RequireAdapter().ComponentCount(), {}); }

// The curves must exist already, one for each component, as Bind leaves them. Unlike the other
// edits here, this does not raise Changed.
void AnimatedParameter::AddKey(float time, const Value& value) {
  const Components components = RequireAdapter().ToComponents(value);
  for (size_t i = 0; i < components.size(); ++i) At(curves, i).AddKey(Keyframe{time, components[i]});
}

void AnimatedParameter::SetPreWrapMode(WrapMode mode) {
  for (AnimationCurve& curve : curves) curve.preWrapMode = mode;
  NotifyChanged();
}

void AnimatedParameter::SetPostWrapMode(WrapMode mode) {
  for (AnimationCurve& curve : curves) curve.postWrapMode = mode;
  NotifyChanged();
}

void AnimatedParameter::ShiftValues(const Value& delta) {
  const Components offsets = RequireAdapter().ToComponents(delta);
  for (size_t i = 0; i < offsets.size(); ++i) CurveKeyUtil::OffsetKeyValues(At(curves, i), offsets[i]);
  NotifyChanged();
}

void AnimatedParameter::ResetCurves() {
  auxiliaryText.clear();
  // The number of curves stays the same, as evaluation and keying index them by component.
  std::ranges::fill(curves, AnimationCurve());
  NotifyChanged();
}

}  // namespace cutscene
