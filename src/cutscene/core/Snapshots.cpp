/*
 * Records the state of live objects and writes it back to those same objects later.
 * `TransformSnapshot` keeps parents and local poses, while `ObjectSnapshot` keeps one JSON text
 * for each script or data asset. Restoring leaves the records untouched, so a snapshot can be
 * applied more than once.
 */
#include "cutscene/core/Snapshots.h"

#include "base/Describe.h"
#include "engine/assets/JsonUtility.h"

namespace cutscene {
namespace {

bool IsScript(const Object& object) {
  return dynamic_cast<const Behaviour*>(&object) && !object.GetType().fullName.starts_with("engine::");
}

/// Whether a component runs is the engine's to say, so that switch is left out.
std::string ScriptedState(Object& object) {
  // Comes first, so that whatever it changes in the object is part of the document.
  object.BeforeStore();
  const Json document = JsonUtility::ToDocument(object);
  Json state = Json::Object();
  for (const auto& [name, value] : document.Members()) {
    if (object.GetType().FindField(name)->declaringType != &TypeOf<Behaviour>()) state.Set(name, value);
  }
  return state.ToString();
}

}  // namespace

void TransformSnapshot::Capture(const Ref<GameObject>& object, TransformSnapshotMode mode) {
  if (!object) return;
  // Cleared only after the null check, so a null object leaves the earlier records in place.
  records.clear();
  for (const Ref<Transform>& transform : object->GetComponentsInChildren<Transform>(true)) {
    const bool isRoot = transform == object->GetTransform();
    // The inner choice is the one mode that leaves this transform out: `DescendantsOnly` for the
    // root, `RootOnly` for the others. `All` equals neither, so it skips nothing.
    if (mode == (isRoot ? TransformSnapshotMode::DescendantsOnly : TransformSnapshotMode::RootOnly)) continue;
    records.push_back({transform, transform->Parent(), transform->LocalPosition(), transform->LocalRotation(),
                       transform->LocalScale()});
  }
}

void TransformSnapshot::Restore() const {
  for (const TransformData& record : records) {
    if (!record.transform) continue;
    Transform& transform = *record.transform;
    // Parenting anew would move it to the end of its siblings.
    if (transform.Parent() != record.parent) transform.SetParent(record.parent, !transform.AsRect());
    // The pose follows the parent because it was captured relative to that parent.
    transform.SetLocalPosition(record.localPosition);
    transform.SetLocalRotation(record.localRotation);
    transform.SetLocalScale(record.localScale);
  }
}

ObjectSnapshot::ObjectSnapshot(const Ref<Object>& target, bool includeChildren) {
  if (const Ref<GameObject> object = target.As<GameObject>()) {
    for (const Ref<Behaviour>& component : includeChildren ? object->GetComponentsInChildren<Behaviour>(true)
                                                           : object->GetComponents<Behaviour>()) {
      Record(*component);
    }
  } else if (target) {
    Record(*target);
  }
}

void ObjectSnapshot::Record(Object& object) {
  // Other objects are passed over silently, so a snapshot of an engine component restores nothing.
  if (IsScript(object) || dynamic_cast<ScriptableObject*>(&object))
    states.emplace_back(object, ScriptedState(object));
}

void ObjectSnapshot::Restore() const {
  for (const auto& [object, state] : states) {
    if (object) JsonUtility::FromJsonOverwrite(state, *object);
  }
}

}  // namespace cutscene
