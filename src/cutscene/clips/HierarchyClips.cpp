/*
 * Changes the object hierarchy as time crosses a clip: it hangs, copies, re-parents, destroys and
 * switches objects. The temporary clips do their work in Apply, which also stores what Undo needs,
 * so Apply has to run before Undo. Attaching and copying share FindHost and PlaceUnder, and the
 * two re-parenting clips share HangUnder and ParentRecord. The other clips act straight from the
 * enter, update, exit and reverse callbacks and keep the copy or the former states that going back
 * needs.
 */
#include "cutscene/clips/HierarchyClips.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "base/Log.h"
#include "cutscene/core/SequencerUtil.h"
#include "engine/application/Application.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneManager.h"

namespace cutscene {
namespace {

/// The actor or its child of that name; logs and answers null when there is none.
Ref<Transform> FindHost(const CutsceneClip& clip, const std::string& childName) {
  const Ref<GameObject> actor = clip.Actor();
  Ref<Transform> host =
      actor ? SequencerTransformUtil::FindChildByName(&actor->GetTransform(), childName, true) : nullptr;
  if (!host) {
    Log::Error("{}: {} has no child named \"{}\" to hang an object under", clip.Name(),
               actor ? actor->Name() : "no actor", childName);
  }
  return host;
}

// The parent is set first, because the three local values count relative to it and overwrite
// whatever pose the re-parenting left.
void PlaceUnder(Transform& object, Transform& host, Vector3 position, Vector3 angles, Vector3 scale) {
  object.SetParent(&host, true);
  object.SetLocalPosition(position);
  object.SetLocalRotation(Quaternion::Euler(angles));
  object.SetLocalScale(scale);
}

// Each reset flag clears one part of the local pose after the parent has changed; a part without
// its flag keeps what SetParent left. Scale resets to one, since zero would shrink the actor to
// nothing.
void HangUnder(Transform& actor, const Ref<Transform>& parent, bool resetPosition, bool resetRotation,
               bool resetScale) {
  actor.SetParent(parent, true);
  if (resetPosition) actor.SetLocalPosition({});
  if (resetRotation) actor.SetLocalEulerAngles({});
  if (resetScale) actor.SetLocalScale(Vector3::One());
}

}  // namespace

void AttachObjectClip::Describe(TypeBuilder<AttachObjectClip>& type) {
  type.Base<TemporaryChangeClip>()
      .Field("target", &AttachObjectClip::target)
      .Field("childName", &AttachObjectClip::childName)
      .Field("localPosition", &AttachObjectClip::localPosition)
      .Field("localEulerAngles", &AttachObjectClip::localEulerAngles)
      .Field("localScale", &AttachObjectClip::localScale);
}

void AttachObjectClip::Apply() {
  // The snapshot comes before the search for a host, so Undo has a state to restore even when no
  // host is found and the target has not moved.
  snapshot.Capture(&target->GetGameObject(), TransformSnapshotMode::RootOnly);
  const Ref<Transform> host = FindHost(*this, childName);
  if (host) PlaceUnder(*target, *host, localPosition, localEulerAngles, localScale);
}

void InstantiateObjectClip::Describe(TypeBuilder<InstantiateObjectClip>& type) {
  type.Base<TemporaryChangeClip>()
      .Field("prefab", &InstantiateObjectClip::prefab)
      .Field("childName", &InstantiateObjectClip::childName)
      .Field("localPosition", &InstantiateObjectClip::localPosition)
      .Field("localEulerAngles", &InstantiateObjectClip::localEulerAngles)
      .Field("localScale", &InstantiateObjectClip::localScale);
}

void InstantiateObjectClip::Apply() {
  // The copy is made before the host is looked up. Without a host it stays where Instantiate put
  // it, and Undo still destroys it. The field holds a single copy, so Undo has to come before the
  // next Apply.
  instance = &Instantiate(*prefab);
  const Ref<Transform> host = FindHost(*this, childName);
  if (host) PlaceUnder(*instance, *host, localPosition, localEulerAngles, localScale);
}

void InstantiateObjectClip::Undo() {
  if (instance) DestroyImmediate(&instance->GetGameObject());
  // With the reference cleared, a second Undo does nothing and Instance() answers null.
  instance = nullptr;
}

void SpawnPrefabClip::Describe(TypeBuilder<SpawnPrefabClip>& type) {
  type.Base<BlendedClip>()
      .Field("prefab", &SpawnPrefabClip::prefab)
      .Field("parent", &SpawnPrefabClip::parent)
      .Field("position", &SpawnPrefabClip::position)
      .Field("eulerAngles", &SpawnPrefabClip::eulerAngles)
      .Field("space", &SpawnPrefabClip::space)
      .Field("easeType", &SpawnPrefabClip::easeType);
}

void SpawnPrefabClip::OnEnter() {
  // Taken from the prefab because OnUpdate keeps changing the scale of the copy.
  prefabScale = prefab->GetTransform().LocalScale();
  instance = &Instantiate(*prefab);
  const GameObject& host = parent ? parent->GetGameObject() : Cutscene()->Context();
  const Scene scene = SceneManager::SceneOf(host);
  // The move comes before SetParent, while the copy is not yet hung under the parent. The scene is
  // that of the parent, or of the cutscene's context when there is none.
  if (scene.IsLoaded()) SceneManager::MoveGameObjectToScene(*instance, scene);
  Transform& copy = instance->GetTransform();
  copy.SetParent(parent, true);
  const Ref<Transform> frame = GetSpaceTransform(space, instance);
  const Quaternion turn = Quaternion::Euler(eulerAngles);
  // Position and angles are read in the chosen space; without a frame they are world values. With
  // an unrotated, unscaled frame at (10, 0, 0), a position of (1, 0, 0) puts the copy at (11, 0,
  // 0).
  copy.SetPosition(frame ? frame->TransformPoint(position) : position);
  copy.SetRotation(frame ? frame->Rotation() * turn : turn);
}

void SpawnPrefabClip::OnUpdate(float time) {
  if (instance) {
    // The scale runs from zero at clip weight 0 to the prefab's own at weight 1, so a prefab
    // scaled to 2 ends at 2 and not at 1.
    instance->GetTransform().SetLocalScale(
        Easing::Ease(easeType, Vector3(), prefabScale, GetClipWeight(time)));
  }
}

void SpawnPrefabClip::OnExit() {
  if (BlendOut() > 0) DestroyInstance();
}

void SpawnPrefabClip::OnReverseEnter() {
  // Only a clip with a blend-out has lost its copy in OnExit. Without one the copy is still there,
  // and OnEnter would add a second.
  if (BlendOut() > 0) OnEnter();
}

void SpawnPrefabClip::DestroyInstance() {
  if (instance) DestroyImmediate(instance);
  instance = nullptr;
}

void ParentRecord::Record(const Transform& transform) {
  parent = transform.Parent();
  localPosition = transform.LocalPosition();
  localRotation = transform.LocalRotation();
  localScale = transform.LocalScale();
}

// The parent goes first, so the local values count relative to it. If the old parent has moved
// since Record, the actor comes back at its old offset from it and not at its old place in the
// world.
void ParentRecord::Restore(Transform& transform) const {
  transform.SetParent(parent, true);
  transform.SetLocalPosition(localPosition);
  transform.SetLocalRotation(localRotation);
  transform.SetLocalScale(localScale);
}

void SetParentClip::Describe(TypeBuilder<SetParentClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &SetParentClip::length)
      .Field("newParent", &SetParentClip::newParent)
      .Field("resetPosition", &SetParentClip::resetPosition)
      .Field("resetRotation", &SetParentClip::resetRotation)
      .Field("resetScale", &SetParentClip::resetScale);
}

// The hanging is repeated at every update inside the clip, so a part with a reset flag is held at
// its reset value. With a length of 1, time 0.99 still hangs the actor under the new parent and
// time 1 gives it back.
void SetParentClip::OnUpdate(float time) {
  Transform& actor = Actor()->GetTransform();
  if (time < Length()) {
    HangUnder(actor, newParent, resetPosition, resetRotation, resetScale);
  } else {
    // Only the parent is given back here; the recorded local pose returns in OnReverse.
    actor.SetParent(original.parent, true);
  }
}

void TemporaryParentClip::Describe(TypeBuilder<TemporaryParentClip>& type) {
  type.Base<TemporaryChangeClip>()
      .Field("newParent", &TemporaryParentClip::newParent)
      .Field("resetPosition", &TemporaryParentClip::resetPosition)
      .Field("resetRotation", &TemporaryParentClip::resetRotation)
      .Field("resetScale", &TemporaryParentClip::resetScale);
}

void TemporaryParentClip::Apply() {
  Transform& actor = Actor()->GetTransform();
  // Recording has to come first, or the new parent would be stored as the one to go back to.
  original.Record(actor);
  HangUnder(actor, newParent, resetPosition, resetRotation, resetScale);
}

void DestroyObjectsClip::Describe(TypeBuilder<DestroyObjectsClip>& type) {
  type.Base<CutsceneClip>().Field("objects", &DestroyObjectsClip::objects);
}

std::string DestroyObjectsClip::Info() const { return fmt::format("Destroy {} objects", objects.size()); }

void DestroyObjectsClip::OnEnter() {
  // Outside play the listed objects are left alone, so moving through the cutscene there does not
  // remove them.
  if (!Application::IsPlaying()) return;
  for (const Ref<GameObject>& object : objects) {
    if (object) Destroy(object);
  }
}

void ObjectsActivityClip::Describe(TypeBuilder<ObjectsActivityClip>& type) {
  type.Base<CutsceneClip>().Field("objects", &ObjectsActivityClip::objects);
}

void ObjectsActivityClip::OnEnter() {
  // States from an earlier pass are dropped, so OnReverse restores only what this entry changed.
  previousStates.Clear();
  for (const Ref<GameObject>& object : objects) {
    if (!object) continue;
    // The object's own flag is read before it is switched; afterwards the former state would be
    // lost.
    previousStates.Set(object, object->ActiveSelf());
    object->SetActive(active);
  }
}

// Gives each object its own former state and not simply the opposite of active: one that was
// already on before an activating clip stays on. Objects that are gone by now are skipped.
void ObjectsActivityClip::OnReverse() {
  for (const auto& [object, wasActive] : previousStates) {
    if (object) object->SetActive(wasActive);
  }
}

void DeactivateObjectsClip::Describe(TypeBuilder<DeactivateObjectsClip>& type) {
  type.Base<ObjectsActivityClip>();
}

std::string DeactivateObjectsClip::Info() const {
  return fmt::format("Switch off {} objects", objects.size());
}

void ActivateObjectsClip::Describe(TypeBuilder<ActivateObjectsClip>& type) {
  type.Base<ObjectsActivityClip>();
}

std::string ActivateObjectsClip::Info() const { return fmt::format("Switch on {} objects", objects.size()); }

}  // namespace cutscene
