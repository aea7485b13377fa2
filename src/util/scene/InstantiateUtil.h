#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "util/Util.h"

namespace util {

namespace InstantiateUtil {

GameObject& Instantiate(const GameObject& original);
GameObject& InstantiateAt(const GameObject& original, Vector3 position, Quaternion rotation);
Ref<GameObject> InstantiateOrNull(Ref<GameObject> original);

/// With that local pose, and at scale 1.
GameObject& InstantiateAsChild(const GameObject& original, GameObject& parent, Vector3 position = {},
                               Quaternion rotation = {});
/// Null for a null original. Under a parent the local pose is reset; without one the copy stays as it was
/// made.
Ref<GameObject> InstantiateUnder(Ref<GameObject> original, Ref<GameObject> parent);
Ref<GameObject> InstantiateUnder(Ref<GameObject> original, Ref<Component> parent);

/// Throws `ArgumentError` when there is no such prefab.
GameObject& InstantiateFromResources(std::string_view name);

// The typed forms. Each copies the whole object of a component template, through the forms above, and
// returns the copy's counterpart of the template.

namespace detail {

/// The component of the copy that stands where the original stands on its own object.
template <class T>
T& CounterpartIn(const T& original, GameObject& copy) {
  if constexpr (std::same_as<T, GameObject>) {
    return copy;
  } else {
    const auto originals = original.GetGameObject().template GetComponents<T>();
    const auto copies = copy.GetComponents<T>();
    const int index = base::IndexOf(originals, Ref<T>(const_cast<T*>(&original)));
    return *base::At(copies, index);
  }
}

template <class T>
GameObject& ObjectOf(const T& original) {
  if constexpr (std::same_as<T, GameObject>) {
    return const_cast<GameObject&>(original);
  } else {
    return original.GetGameObject();
  }
}

[[noreturn]] void ThrowMissingParent();
[[noreturn]] void ThrowMissingComponent(std::string_view path, const Type& type);

}  // namespace detail

template <class T>
T& Clone(const T& original) {
  return detail::CounterpartIn(original, Instantiate(detail::ObjectOf(original)));
}
template <class T>
T& CloneAt(const T& original, Vector3 position, Quaternion rotation) {
  return detail::CounterpartIn(original, InstantiateAt(detail::ObjectOf(original), position, rotation));
}
template <class T>
T& CloneUnderAt(const T& original, Ref<GameObject> parent, Vector3 localPosition, Quaternion localRotation) {
  if (!parent) {
    Instantiate(detail::ObjectOf(original));
    detail::ThrowMissingParent();
  }
  return detail::CounterpartIn(
      original, InstantiateAsChild(detail::ObjectOf(original), *parent, localPosition, localRotation));
}
/// Under the parent, at its origin, unturned and at scale 1. Without a parent the copy is still made, at the
/// scene's root, and then `NullError` is thrown.
template <class T>
T& CloneUnder(const T& original, Ref<GameObject> parent) {
  return CloneUnderAt(original, parent, {}, {});
}
/// None for a count below 1.
template <class T>
std::vector<Ref<T>> CloneMany(const T& original, int count) {
  std::vector<Ref<T>> copies;
  for (int i = 0; i < count; ++i) copies.push_back(&Clone(original));
  return copies;
}
template <class T>
Ref<T> CloneOrNull(Ref<T> original) {
  return original ? &Clone(*original) : nullptr;
}
/// Null for a null original; without a parent the copy stays at the scene's root.
template <class T>
Ref<T> CloneUnderObject(Ref<T> original, Ref<GameObject> parent) {
  if (!original) return nullptr;
  return &detail::CounterpartIn(*original, *InstantiateUnder(&detail::ObjectOf(*original), parent));
}
template <class T>
Ref<T> CloneUnderComponent(Ref<T> original, Ref<Component> parent) {
  if (!original) return nullptr;
  return &detail::CounterpartIn(*original, *InstantiateUnder(&detail::ObjectOf(*original), parent));
}
/// Throws `StateError` when the copy has no `T`; the copy stays in the scene.
template <class T>
T& LoadComponent(std::string_view path) {
  GameObject& copy = InstantiateFromResources(path);
  const Ref<T> component = copy.GetComponent<T>();
  if (!component) detail::ThrowMissingComponent(path, TypeOf<T>());
  return *component;
}

}  // namespace InstantiateUtil

/// Prefabs under keys, each with the parent that its copies go to.
class PrefabRegistry {
 public:
  virtual ~PrefabRegistry() = default;

  /// Throws for a key that is taken.
  void Register(GameObject& prefab, std::string_view key, Ref<GameObject> parent = nullptr);
  /// Activates the parent; the copy keeps the prefab's local pose. Throws for an unknown key.
  GameObject& Spawn(std::string_view key);

 protected:
  virtual GameObject& Instantiate(const GameObject& prefab);

 private:
  struct Entry {
    Ref<GameObject> prefab;
    Ref<GameObject> parent;
  };
  OrderedMap<std::string, Entry> entries;
};

}  // namespace util
