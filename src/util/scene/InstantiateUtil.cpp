/*
 * Copies objects and prefabs, with forms that differ in where the copy goes and in what a null
 * argument does. The forms taking a `Ref` deal with null and then pass on to the plain ones, which
 * end in the engine's own call. `PrefabRegistry` adds a table by key: `Register` has to fill an
 * entry before `Spawn` can copy from it.
 */
#include "util/scene/InstantiateUtil.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "util/scene/TransformUtil.h"

namespace util {
namespace InstantiateUtil {

GameObject& Instantiate(const GameObject& original) { return engine::Instantiate(original); }

GameObject& InstantiateAt(const GameObject& original, Vector3 position, Quaternion rotation) {
  return engine::Instantiate(original, position, rotation);
}

Ref<GameObject> InstantiateOrNull(Ref<GameObject> original) {
  return original ? &Instantiate(*original) : nullptr;
}

GameObject& InstantiateAsChild(const GameObject& original, GameObject& parent, Vector3 position,
                               Quaternion rotation) {
  GameObject& copy = Instantiate(original);
  // Attaching resets the local pose, so the wanted position and rotation must be set after it or
  // they would be lost.
  TransformUtil::AttachObjectToObject(copy, parent, AttachMode::ResetLocalPose);
  copy.GetTransform().SetLocalPosition(position);
  copy.GetTransform().SetLocalRotation(rotation);
  return copy;
}

Ref<GameObject> InstantiateUnder(Ref<GameObject> original, Ref<GameObject> parent) {
  return original && parent ? InstantiateAsChild(*original, *parent) : InstantiateOrNull(original);
}

Ref<GameObject> InstantiateUnder(Ref<GameObject> original, Ref<Component> parent) {
  // A null component becomes a null object, which leads to a copy without a parent.
  return InstantiateUnder(original, parent ? &parent->GetGameObject() : nullptr);
}

GameObject& InstantiateFromResources(std::string_view name) {
  const auto prefab = Resources::Load<GameObject>(name);
  // Thrown before any copy is made, so a failed load leaves nothing in the scene.
  if (!prefab) throw ArgumentError(fmt::format("The resources have no prefab {}", name));
  return Instantiate(*prefab);
}

void detail::ThrowMissingParent() { throw NullError("There is no parent to put the copy under"); }

void detail::ThrowMissingComponent(std::string_view path, const Type& type) {
  throw StateError(fmt::format("The copy of {} has no component {}", path, type.name));
}

}  // namespace InstantiateUtil

void PrefabRegistry::Register(GameObject& prefab, std::string_view key, Ref<GameObject> parent) {
  entries.Add(key, {prefab, parent});
}

GameObject& PrefabRegistry::Spawn(std::string_view key) {
  const Entry entry = entries.Get(key);
  // Inside the class this name means the virtual member, so a subclass can change how copies are
  // made while the look-up and the parenting stay the same.
  GameObject& copy = Instantiate(*entry.prefab);
  if (entry.parent) {
    entry.parent->SetActive(true);
    // With `false` the local values are kept: a prefab at x = 2 under an unturned, unscaled parent
    // at x = 10 appears at 12.
    copy.GetTransform().SetParent(entry.parent->GetTransform(), false);
  }
  return copy;
}

GameObject& PrefabRegistry::Instantiate(const GameObject& prefab) { return engine::Instantiate(prefab); }

}  // namespace util
