/*
 * Tweens an actor's position, rotation or scale from the values found on entry to a goal. Each
 * update turns the local time into a weight, and Apply eases from the recorded start by that
 * weight, without building on the previous frame's result. Relative clips take the recorded start
 * plus an amount as their goal. Restore needs that record too, so entry has to come before any
 * update or reversal.
 */
#include "cutscene/clips/TransformClips.h"

#include "base/Describe.h"

namespace cutscene {
namespace {

constexpr char kTargetPoint[] = "targetPoint";

}  // namespace

void TransformTweenClip::Describe(TypeBuilder<TransformTweenClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &TransformTweenClip::length)
      .Field("easeType", &TransformTweenClip::easeType);
}

void TransformTweenClip::OnUpdate(float time) {
  if (const Ref<GameObject> actor = Actor()) Apply(actor->GetTransform(), GetClipWeight(time));
}

void TransformTweenClip::OnReverse() {
  if (const Ref<GameObject> actor = Actor()) Restore(actor->GetTransform());
}

void MoveToClip::Describe(TypeBuilder<MoveToClip>& type) {
  type.Base<TransformTweenClip>().Field("position", &MoveToClip::position).Field("space", &MoveToClip::space);
}

void MoveToClip::Apply(Transform& actor, float progress) const {
  // The goal is converted from its space on each update, so it follows a space that moves, while
  // the start stays the recorded world position.
  actor.SetPosition(Eased(originalPosition, TransformPointFromSpace(position, space), progress));
}

void RotateToClip::Describe(TypeBuilder<RotateToClip>& type) {
  type.Base<TransformTweenClip>().Field("angles", &RotateToClip::angles);
}

void RotateToClip::Apply(Transform& actor, float progress) const {
  actor.SetEulerAngles(Eased(originalAngles, angles, progress));
}

void ScaleToClip::Describe(TypeBuilder<ScaleToClip>& type) {
  type.Base<TransformTweenClip>().Field("scale", &ScaleToClip::scale);
}

void ScaleToClip::Apply(Transform& actor, float progress) const {
  actor.SetLocalScale(Eased(originalScale, scale, progress));
}

void RelativeTweenClip::Describe(TypeBuilder<RelativeTweenClip>& type) {
  type.Base<TransformTweenClip>().Field("perSecond", &RelativeTweenClip::perSecond);
}

Vector3 RelativeTweenClip::EasedBy(Vector3 from, Vector3 amount, float progress) const {
  // With perSecond the amount is multiplied by the clip's length: (0, 0, 2) over 3 seconds adds
  // (0, 0, 6), so a longer clip goes further, not slower.
  return Eased(from, from + amount * (perSecond ? Length() : 1), progress);
}

std::string RelativeTweenClip::InfoFor(std::string_view action, Vector3 amount) const {
  return fmt::format("{} by {}{}", action, engine::ToString(amount), perSecond ? " a second" : "");
}

void MoveLocalByClip::Describe(TypeBuilder<MoveLocalByClip>& type) {
  type.Base<RelativeTweenClip>().Field("offset", &MoveLocalByClip::offset);
}

void MoveLocalByClip::Apply(Transform& actor, float progress) const {
  actor.SetLocalPosition(EasedBy(originalPosition, offset, progress));
}

void RotateLocalByClip::Describe(TypeBuilder<RotateLocalByClip>& type) {
  type.Base<RelativeTweenClip>().Field("angles", &RotateLocalByClip::angles);
}

void RotateLocalByClip::Apply(Transform& actor, float progress) const {
  actor.SetLocalEulerAngles(EasedBy(originalAngles, angles, progress));
}

void ScaleByClip::Describe(TypeBuilder<ScaleByClip>& type) {
  type.Base<RelativeTweenClip>().Field("amount", &ScaleByClip::amount);
}

void ScaleByClip::Apply(Transform& actor, float progress) const {
  // The amount is added, not multiplied: scale 2 with amount 1 ends at 3.
  actor.SetLocalScale(EasedBy(originalScale, amount, progress));
}

void OrbitClip::Describe(TypeBuilder<OrbitClip>& type) {
  type.Base<RelativeTweenClip>()
      .Field("angles", &OrbitClip::angles)
      .Field("facePivot", &OrbitClip::facePivot)
      .Field("targetPosition", &OrbitClip::targetPosition)
      .Property(kTargetPoint, &OrbitClip::TargetPoint, &OrbitClip::SetTargetPoint)
      .With(AnimatableAttribute());
}

std::string OrbitClip::Info() const {
  return InfoFor("Orbit", angles) +
         (targetPosition.UsesVector() ? "" : " round " + targetPosition.ToString());
}

void OrbitClip::OnAfterValidate() { SetParameterEnabled(kTargetPoint, targetPosition.UsesVector()); }

void OrbitClip::Record(const Transform& actor) {
  originalPosition = actor.Position();
  originalRotation = actor.Rotation();
  // The arm is measured from the pivot as it stood on entry. Measured from the current one, it
  // would change whenever the pivot moved.
  pivotAtEnter = targetPosition.InWorld(*this);
}

void OrbitClip::Apply(Transform& actor, float progress) const {
  const Vector3 pivot = targetPosition.InWorld(*this);
  // With the default angles, an eased progress of 0.5 turns the arm by 180 degrees about y: (0, 0,
  // 5) becomes (0, 0, -5), and a pivot now at (1, 0, 0) puts the actor at (1, 0, -5).
  const Vector3 arm = Quaternion::Euler(EasedBy({}, angles, progress)) * (originalPosition - pivotAtEnter);
  actor.SetPosition(pivot + arm);
  if (facePivot) actor.SetRotation(Quaternion::LookRotation(-arm));
}

// Apply at 0 would not do here: a pivot that has moved would shift the actor, and facePivot would
// replace the recorded rotation.
void OrbitClip::Restore(Transform& actor) const {
  actor.SetPosition(originalPosition);
  actor.SetRotation(originalRotation);
}

}  // namespace cutscene
