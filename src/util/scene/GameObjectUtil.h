#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "util/Util.h"
#include "util/scene/TransformUtil.h"

namespace util {

namespace GameObjectUtil {

/// Like "/A/B/C".
inline std::string GetPath(const GameObject& object) { return TransformUtil::GetPath(object.GetTransform()); }

/// These two destroy inside the call.
inline void DestroyChildren(GameObject& object) { TransformUtil::DestroyChildren(object.GetTransform()); }
inline void DestroyChildrenWhere(GameObject& object, const std::function<bool(Transform&)>& test) {
  TransformUtil::DestroyChildrenWhere(object.GetTransform(), test);
}

inline void SetLayerRecursive(GameObject& object, int layer) {
  TransformUtil::SetLayerRecursive(object.GetTransform(), layer);
}
/// These two reach the object and its active descendants.
void SetCollidersEnabled(GameObject& object, bool enabled);
void SetRenderersEnabled(GameObject& object, bool enabled);
void SetActiveIfChanged(GameObject& object, bool active);

/// The layers that a layer collides with; -1 stands for the object's own.
int GetCollisionMask(const GameObject& object, int layer = -1);

/// The box around the enabled renderers of an active tree, if it has any. An object's colliders stand in only
/// where it has no such renderer. An object with the excluded tag is left out with all below it.
std::optional<Bounds> CalculateBounds(const Transform& root, bool includeColliders,
                                      std::string_view excludedTag = {});
inline std::optional<Bounds> GetBounds(const GameObject& object, bool includeColliders,
                                       std::string_view excludedTag = {}) {
  return CalculateBounds(object.GetTransform(), includeColliders, excludedTag);
}

// World position.
inline void SetPosition(GameObject& object, Vector3 position) { object.GetTransform().SetPosition(position); }
inline void SetPosition(GameObject& object, float x, float y, float z) { SetPosition(object, {x, y, z}); }
inline void SetPositionX(GameObject& object, float x) {
  TransformUtil::SetPositionX(object.GetTransform(), x);
}
inline void SetPositionY(GameObject& object, float y) {
  TransformUtil::SetPositionY(object.GetTransform(), y);
}
inline void SetPositionZ(GameObject& object, float z) {
  TransformUtil::SetPositionZ(object.GetTransform(), z);
}
inline void AddPositionX(GameObject& object, float x) {
  TransformUtil::AddPositionX(object.GetTransform(), x);
}
inline void AddPositionY(GameObject& object, float y) {
  TransformUtil::AddPositionY(object.GetTransform(), y);
}
inline void AddPositionZ(GameObject& object, float z) {
  TransformUtil::AddPositionZ(object.GetTransform(), z);
}

/// What a clone does not take from its source.
struct CloneOptions {
  std::optional<Vector3> position;
  std::optional<Quaternion> rotation;
  std::optional<std::string> name;
  std::optional<Ref<Transform>> parent;
  /// Without it, the world position and rotation become local values under the parent.
  bool worldPositionStays = false;
};

GameObject& Clone(const GameObject& source, const CloneOptions& options);
/// With `keep`, under the source's name and parent; else the engine's plain copy.
GameObject& Clone(const GameObject& source, bool keep);

}  // namespace GameObjectUtil

namespace ComponentUtil {

inline std::string GetPath(const Component& component) {
  return GameObjectUtil::GetPath(component.GetGameObject());
}
inline void DestroyChildren(Component& component) {
  GameObjectUtil::DestroyChildren(component.GetGameObject());
}
inline void DestroyChildrenWhere(Component& component, const std::function<bool(Transform&)>& test) {
  GameObjectUtil::DestroyChildrenWhere(component.GetGameObject(), test);
}

}  // namespace ComponentUtil

namespace GameObjectExtensions {

/// Adds the component when the object has none.
template <class T>
T& GetComponentOf(const Component& neighbour) {
  return neighbour.GetGameObject().GetOrAddComponent<T>();
}

}  // namespace GameObjectExtensions

/// Walks an object's direct children by index, so it sees the children that come and go meanwhile.
class SequenceIterator {
 public:
  using value_type = Ref<Transform>;
  using difference_type = std::ptrdiff_t;

  static SequenceIterator Create(const GameObject& object) { return SequenceIterator(object.GetTransform()); }
  static SequenceIterator CreateForComponent(const Component& component) {
    return Create(component.GetGameObject());
  }

  SequenceIterator begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }
  Ref<Transform> operator*() const { return parent->GetChild(index); }
  SequenceIterator& operator++() {
    ++index;
    return *this;
  }
  void operator++(int) { ++index; }
  bool operator==(std::default_sentinel_t) const { return !parent || index >= parent->ChildCount(); }

 private:
  explicit SequenceIterator(Transform& parent) : parent(parent) {}

  Ref<Transform> parent;
  int index = 0;
};

}  // namespace util
