/*
 * Drives a face from the timeline: single blend shapes, groups of a rig, and a neck and head that
 * turn to a point. Each clip captures the present state in OnEnter, writes a weighted result in
 * OnUpdate and puts the captured state back in OnReverse, so OnEnter has to run first. The two
 * blend shape clips ease from the captured value, whereas the head look starts from the rotation
 * its bones have at that update.
 */
#include "cutscene/clips/FaceClips.h"

#include <fmt/format.h>

#include <utility>

#include "base/Describe.h"
#include "base/Log.h"
#include "cutscene/core/SequencerUtil.h"
#include "cutscene/parameters/Attributes.h"
#include "engine/render/Mesh.h"

namespace cutscene {
namespace {

constexpr char kPosition[] = "Position";
constexpr float kFullShape = 100;

}  // namespace

void FaceClipLog::LogInvalidOnce(const Component& clip, std::string_view why) const {
  // The exchange sets the flag and returns its former value, so the first failure is logged and
  // later ones stay silent, even when their reason differs.
  if (!std::exchange(logged, true)) Log::Warning("{} is left out: {}", clip.GetGameObject().Path(), why);
}

// One blend shape.

void BlendShapeWeightClip::Describe(TypeBuilder<BlendShapeWeightClip>& type) {
  type.Base<BlendedClip>()
      .Field("meshName", &BlendShapeWeightClip::meshName)
      .Field("shapeName", &BlendShapeWeightClip::shapeName)
      .Field("weight", &BlendShapeWeightClip::weight);
}

void BlendShapeWeightClip::SetMeshName(std::string value) {
  meshName = std::move(value);
  // The cached mesh belongs to the old name; without this, GetSkinnedMesh would go on returning
  // it.
  skinnedMesh = nullptr;
}

Ref<SkinnedMeshRenderer> BlendShapeWeightClip::GetSkinnedMesh() const {
  const Ref<GameObject> actor = Actor();
  // Without an actor there is nothing to search, so the cache is returned as it stands, null or
  // not.
  if (!actor || skinnedMesh) return skinnedMesh;
  for (const Ref<SkinnedMeshRenderer>& mesh : actor->GetComponentsInChildren<SkinnedMeshRenderer>()) {
    // The assignment fills the cache. A miss is not remembered, so the search runs again on the
    // next call.
    if (mesh->GetGameObject().Name() == meshName) return skinnedMesh = mesh;
  }
  return nullptr;
}

bool BlendShapeWeightClip::IsValid() const {
  // A missing actor fails without a message, which leaves the one log line for a missing mesh or
  // shape.
  if (!Actor()) return false;
  const Ref<SkinnedMeshRenderer> mesh = GetSkinnedMesh();
  if (!mesh) {
    LogInvalidOnce(*this, fmt::format("no mesh named \"{}\"", meshName));
    return false;
  }
  if (SequencerTransformUtil::GetBlendShapeIndex(mesh, shapeName) == -1) {
    LogInvalidOnce(*this, fmt::format("the mesh has no blend shape \"{}\"", shapeName));
    return false;
  }
  return true;
}

void BlendShapeWeightClip::OnEnter() {
  const Ref<SkinnedMeshRenderer> mesh = GetSkinnedMesh();
  // The index is looked up once per entry; at -1, OnUpdate and OnReverse do nothing.
  shapeIndex = SequencerTransformUtil::GetBlendShapeIndex(mesh, shapeName);
  if (shapeIndex != -1) capturedWeight = mesh->GetBlendShapeWeight(shapeIndex);
}

void BlendShapeWeightClip::OnUpdate(float time) {
  if (shapeIndex == -1) return;
  // The captured weight is brought to the clip's scale of 0 to 1 and the result taken back to the
  // engine's. Captured at 20 with a target of 1, the ease runs from 0.2 to 1: clip weight 0 writes
  // 20 and clip weight 1 writes 100.
  const float eased =
      Easing::Ease(EaseType::QuadInOut, capturedWeight / kFullShape, weight, GetClipWeight(time));
  GetSkinnedMesh()->SetBlendShapeWeight(shapeIndex, eased * kFullShape);
}

void BlendShapeWeightClip::OnReverse() {
  if (shapeIndex != -1) GetSkinnedMesh()->SetBlendShapeWeight(shapeIndex, capturedWeight);
}

// Blend-shape groups.

void BlendShapeGroupClip::Describe(TypeBuilder<BlendShapeGroupClip>& type) {
  type.Base<BlendedClip>()
      .Field("groupName", &BlendShapeGroupClip::groupName)
      .Field("groupId", &BlendShapeGroupClip::groupId)
      .Field("weight", &BlendShapeGroupClip::weight);
}

BlendShapeGroup* BlendShapeGroupClip::FindGroup() const {
  const Ref<BlendShapeRig> rig = GetActorComponent();
  if (!rig) return nullptr;
  // A set id decides alone: when the rig does not know it, the answer is null even if the name
  // would match.
  return groupId.empty() ? rig->FindGroupByName(groupName) : rig->FindGroupById(groupId);
}

// Finds the group afresh by the id taken on entry, so a change to groupName or groupId inside the
// clip does not move the effect to another group.
BlendShapeGroup* BlendShapeGroupClip::Group() const {
  const Ref<BlendShapeRig> rig = GetActorComponent();
  return rig && !enteredId.empty() ? rig->FindGroupById(enteredId) : nullptr;
}

std::string BlendShapeGroupClip::Info() const {
  const BlendShapeGroup* group = FindGroup();
  return "Blend shapes " + (group ? group->name : std::string("(none)"));
}

bool BlendShapeGroupClip::IsValid() const {
  if (!ActorComponentClip::IsValid()) return false;
  if (FindGroup()) return true;
  LogInvalidOnce(*this, fmt::format("the rig has no group \"{}\"", groupId.empty() ? groupName : groupId));
  return false;
}

void BlendShapeGroupClip::OnEnter() {
  const BlendShapeGroup* group = FindGroup();
  // Without a group the id becomes empty, Group() answers null, and updates and reversing leave
  // the rig alone.
  enteredId = group ? group->id : std::string();
  if (group) capturedWeight = group->Weight();
}

void BlendShapeGroupClip::OnUpdate(float time) {
  if (BlendShapeGroup* group = Group())
    group->SetWeight(Easing::Ease(EaseType::QuadInOut, capturedWeight, weight, GetClipWeight(time)));
}

void BlendShapeGroupClip::OnReverse() {
  if (BlendShapeGroup* group = Group()) group->SetWeight(capturedWeight);
  // The id goes last, because Group() needs it to put the weight back.
  enteredId.clear();
}

// Head looks.

void HeadLookClip::Describe(TypeBuilder<HeadLookClip>& type) {
  type.Base<BlendedClip>()
      .Field("easeType", &HeadLookClip::easeType)
      .Field("weight", &HeadLookClip::weight)
      .Field("target", &HeadLookClip::target)
      .Property(kPosition, &HeadLookClip::Position, &HeadLookClip::SetPosition)
      .With(AnimatableAttribute());
}

std::string HeadLookClip::Info() const {
  return "Look at " + (target.transform ? target.transform->Name() : std::string("a point"));
}

bool HeadLookClip::IsValid() const {
  const Ref<BlendShapeRig> rig = GetActorComponent();
  return rig && rig->neckBone && rig->headBone;
}

void HeadLookClip::OnCreate() {
  if (IsValid()) {
    // Starts the point at the head bone, converted from world space into the space the target
    // uses.
    target.vector = InverseTransformPointToSpace(GetActorComponent()->headBone->Position(), target.Space());
  }
}

// The position can be animated only while the target takes its point from the vector.
void HeadLookClip::OnAfterValidate() { SetParameterEnabled(kPosition, target.UsesVector()); }

void HeadLookClip::OnEnter() {
  const BlendShapeRig& rig = *GetActorComponent();
  capturedNeckRotation = rig.neckBone->Rotation();
  capturedHeadRotation = rig.headBone->Rotation();
}

// Turns a bone from its present rotation towards the point. A share of 0 or less leaves it alone
// and 1 or more sets the full look; between them the share is eased first. As it starts from the
// present rotation, repeated calls add up unless the pose is set anew in between.
void HeadLookClip::Turn(Transform& bone, Vector3 point, float share) const {
  const BlendShapeRig& rig = *GetActorComponent();
  if (share <= 0) return;
  const Quaternion look = Quaternion::LookRotation(point - bone.Position(), rig.lookUp) *
                          Quaternion::Euler(rig.lookRotationOffset);
  if (share >= 1) return bone.SetRotation(look);
  bone.SetRotation(Quaternion::LerpUnclamped(bone.Rotation(), look, Easing::Ease(easeType, 0, 1, share)));
}

void HeadLookClip::OnUpdate(float time) {
  const BlendShapeRig& rig = *GetActorComponent();
  const Vector3 point = target.InWorld(*this);
  const float share = GetClipWeight(time) * weight;
  // At a share of 0.5 the neck gets 0.25 and the head 0.5. The neck goes first, so that a head
  // hanging below it is aimed from the place the neck has moved it to.
  Turn(*rig.neckBone, point, share / 2);
  Turn(*rig.headBone, point, share);
}

void HeadLookClip::OnReverse() {
  const BlendShapeRig& rig = *GetActorComponent();
  // These are world rotations, so the neck goes back first: turning it after the head would also
  // turn a head that hangs below it.
  rig.neckBone->SetRotation(capturedNeckRotation);
  rig.headBone->SetRotation(capturedHeadRotation);
}

}  // namespace cutscene
