/*
 * Turns, places or grounds the actor. The clips that blend record the actor's pose in OnEnter, and
 * OnUpdate eases from that record to the goal by the clip's weight, so the change does not build
 * up from one update to the next. OnReverse writes the record back. SetTransformClip places the
 * actor in OnEnter alone, with a snapshot as its record, and SnapToGroundClip looks for ground
 * anew on each update.
 */
#include "cutscene/clips/PlacementClips.h"

#include "base/Describe.h"
#include "cutscene/parameters/Attributes.h"
#include "engine/physics/Physics.h"

namespace cutscene {
namespace {

// Describe and OnAfterValidate must use the same name, or the enabling would miss the property.
constexpr char kTargetPoint[] = "targetPoint";
/// Closer than this, a point gives no direction to look in.
constexpr float kLookDistance = 0.001f;

}  // namespace

void LookAtClip::Describe(TypeBuilder<LookAtClip>& type) {
  type.Base<BlendedClip>()
      .Field("horizontalOnly", &LookAtClip::horizontalOnly)
      .Field("easeType", &LookAtClip::easeType)
      .Field("targetPosition", &LookAtClip::targetPosition)
      .Property(kTargetPoint, &LookAtClip::TargetPoint, &LookAtClip::SetTargetPoint)
      .With(AnimatableAttribute());
}

void LookAtClip::OnAfterValidate() { SetParameterEnabled(kTargetPoint, targetPosition.UsesVector()); }

void LookAtClip::OnEnter() { originalRotation = Actor()->GetTransform().Rotation(); }

void LookAtClip::OnUpdate(float time) {
  Transform& actor = Actor()->GetTransform();
  Vector3 point = targetPosition.InWorld(*this);
  // At the actor's own height the direction has no vertical part.
  if (horizontalOnly) point.y = actor.Position().y;
  const Vector3 direction = point - actor.Position();
  // A point straight above the actor also ends here when horizontalOnly is set; the rotation then
  // stays as it was.
  if (direction.Magnitude() <= kLookDistance) return;
  actor.SetRotation(
      Easing::Ease(easeType, originalRotation, Quaternion::LookRotation(direction), GetClipWeight(time)));
}

void LookAtClip::OnReverse() { Actor()->GetTransform().SetRotation(originalRotation); }

void FollowTransformClip::Describe(TypeBuilder<FollowTransformClip>& type) {
  type.Base<BlendedClip>()
      .Field("target", &FollowTransformClip::target)
      .Field("easeType", &FollowTransformClip::easeType)
      .Field("followPosition", &FollowTransformClip::followPosition)
      .Field("positionOffset", &FollowTransformClip::positionOffset)
      .Field("followRotation", &FollowTransformClip::followRotation)
      .Field("rotationOffset", &FollowTransformClip::rotationOffset)
      .Field("followScale", &FollowTransformClip::followScale)
      .Field("scaleOffset", &FollowTransformClip::scaleOffset);
}

void FollowTransformClip::OnEnter() {
  // All three are recorded whatever the follow flags say, because OnReverse writes all three back.
  const Transform& actor = Actor()->GetTransform();
  originalPosition = actor.Position();
  originalRotation = actor.Rotation();
  originalScale = actor.LocalScale();
}

void FollowTransformClip::OnUpdate(float time) {
  Transform& actor = Actor()->GetTransform();
  const float weight = GetClipWeight(time);
  // Without a length there is no span to blend over, so the actor goes straight to the end pose.
  const bool blends = Length() > 0;
  if (followPosition) {
    const Vector3 end = target->Position() + positionOffset;
    actor.SetPosition(blends ? Easing::Ease(easeType, originalPosition, end, weight) : end);
  }
  if (followRotation) {
    // Multiplied on the right, the offset turns about the target's own axes, while positionOffset
    // is added without being turned.
    const Quaternion end = target->Rotation() * Quaternion::Euler(rotationOffset);
    actor.SetRotation(blends ? Easing::Ease(easeType, originalRotation, end, weight) : end);
  }
  if (followScale) {
    // The offset is added, not multiplied: a target scale of 2 and an offset of 0.5 give 2.5.
    const Vector3 end = target->LocalScale() + scaleOffset;
    actor.SetLocalScale(blends ? Easing::Ease(easeType, originalScale, end, weight) : end);
  }
}

void FollowTransformClip::OnReverse() {
  Transform& actor = Actor()->GetTransform();
  actor.SetPosition(originalPosition);
  actor.SetRotation(originalRotation);
  actor.SetLocalScale(originalScale);
}

void SetTransformClip::Describe(TypeBuilder<SetTransformClip>& type) {
  type.Base<CutsceneClip>()
      .Field("space", &SetTransformClip::space)
      .Field("setPosition", &SetTransformClip::setPosition)
      .Field("position", &SetTransformClip::position)
      .Field("setRotation", &SetTransformClip::setRotation)
      .Field("eulerAngles", &SetTransformClip::eulerAngles)
      .Field("setScale", &SetTransformClip::setScale)
      .Field("scale", &SetTransformClip::scale);
}

void SetTransformClip::OnEnter() {
  const Ref<GameObject> actor = Actor();
  // Captured before the first change, or Restore would bring back the new pose.
  snapshot.Capture(actor, TransformSnapshotMode::RootOnly);
  Transform& transform = actor->GetTransform();
  if (setPosition) transform.SetPosition(TransformPointFromSpace(position, space));
  if (setRotation) transform.SetRotation(TransformRotationFromSpace(eulerAngles, space));
  if (setScale) transform.SetLocalScale(scale);
}

void SnapToGroundClip::Describe(TypeBuilder<SnapToGroundClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &SnapToGroundClip::length)
      .Field("rayHeight", &SnapToGroundClip::rayHeight)
      .Field("groundOffset", &SnapToGroundClip::groundOffset);
}

void SnapToGroundClip::OnEnter() { originalPosition = Actor()->GetTransform().Position(); }

void SnapToGroundClip::OnUpdate(float /*time*/) {
  Transform& actor = Actor()->GetTransform();
  const Vector3 position = actor.Position();
  const Ray ray{position + Vector3(0, rayHeight, 0), Vector3::Down()};
  // The ray starts rayHeight above the actor and is twice as long, so a height of 10 covers 10
  // above to 10 below, on every layer.
  for (const RaycastHit& hit : Physics::RaycastAll(ray, 2 * rayHeight, ~0)) {
    // What lies level with the actor or above it is no ground to stand on, and nor is the actor itself.
    if (hit.distance <= rayHeight || &hit.collider->GetTransform() == &actor) continue;
    // A positive groundOffset keeps level ground just beyond rayHeight for the next update: with
    // 10 and 0.01 it is hit at about 10.01, while at exactly 10 it would be skipped. With no
    // fitting hit the actor is not moved.
    actor.SetPosition({position.x, hit.point.y + groundOffset, position.z});
    return;
  }
}

void SnapToGroundClip::OnReverse() { Actor()->GetTransform().SetPosition(originalPosition); }

}  // namespace cutscene
