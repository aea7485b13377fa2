#pragma once

#include <string>
#include <string_view>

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
