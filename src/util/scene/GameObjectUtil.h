#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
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

namespace detail {
void LogMissingComponent(const Component& component, const Type& type);
}

/// Logs an error, with the object as its context, when there is none.
template <class T>
Ref<T> GetComponentOrLog(const Component& component) {
  const Ref<T> found = component.GetComponent<T>();
  if (!found) detail::LogMissingComponent(component, TypeOf<T>());
  return found;
}

template <class T>
Ref<T> GetComponentAs(const Component& component) {
  return component.GetComponent(TypeOf<T>()).template As<T>();
}

/// Level by level from the component's own object: a nearer `T` always wins over a deeper one.
template <class T>
Ref<T> FindComponentInDescendants(const Component& component) {
  for (const Ref<Transform>& transform : TransformUtil::EnumerateBreadthFirst(component.GetTransform())) {
    if (const Ref<T> found = transform->GetComponent<T>()) return found;
  }
  return nullptr;
}

/// One entry for each active behaviour of the scene whose object has a `T`: the same component comes once
/// for each behaviour beside it.
template <class T>
std::vector<Ref<T>> FindAllInScene() {
  std::vector<Ref<T>> found;
  for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
    if (const Ref<T> typed = behaviour->GetGameObject().GetComponent(TypeOf<T>()).template As<T>()) {
      found.push_back(typed);
    }
  }
  return found;
}

}  // namespace ComponentUtil

namespace GameObjectExtensions {

/// Adds the component when the object has none.
template <class T>
T& GetComponentOf(const Component& neighbour) {
  return neighbour.GetGameObject().GetOrAddComponent<T>();
}

template <class T>
T& AddComponentOf(const Component& neighbour) {
  return neighbour.GetGameObject().AddComponent<T>();
}

template <class T>
T& EnsureComponent(GameObject& object) {
  return object.GetOrAddComponent<T>();
}

/// The new component, or null when the object had one already and nothing was added.
template <class T>
Ref<T> AddIfMissing(GameObject& object) {
  if (object.GetComponent<T>()) return nullptr;
  return &object.AddComponent<T>();
}
template <class T>
Ref<T> AddIfMissing(const Component& neighbour) {
  return AddIfMissing<T>(neighbour.GetGameObject());
}

/// Over a copy of the object's components of that class, in their order. An empty action is an error only
/// when there is a component to call it with.
template <class T, class... Extra>
void ForEachComponent(const GameObject& object,
                      const std::type_identity_t<std::function<void(T&, Extra...)>>& action,
                      std::type_identity_t<Extra>... extra) {
  for (const Ref<T>& component : object.GetComponents<T>()) {
    if (!action) throw NullError("ForEachComponent needs an action");
    if (component) action(*component, extra...);
  }
}
template <class T, class... Extra>
void ForEachComponent(const Component& neighbour,
                      const std::type_identity_t<std::function<void(T&, Extra...)>>& action,
                      std::type_identity_t<Extra>... extra) {
  ForEachComponent<T, Extra...>(neighbour.GetGameObject(), action, extra...);
}

template <class T>
Ref<T> GetParentComponentOf(const Component& component, bool includeInactive) {
  return component.GetGameObject().GetComponentInParent<T>(includeInactive);
}

/// The first active `T` of the loaded scenes, or a new one on `object`, which is needed only then.
template <class T>
T& FindOrAddComponent(Ref<GameObject> object) {
  if (const Ref<T> found = FindObjectOfType<T>()) return *found;
  return object->template AddComponent<T>();
}

/// Copies the stored fields, and with `includeUnstored` the others too, from one object of the class to
/// another. Nothing happens when either is null or gone.
template <class T>
void CopyFields(Ref<T> target, Ref<T> source, bool includeUnstored) {
  if (!target || !source) return;
  const Type& type = TypeOf<T>();
  for (const base::Field& field : type.fields) {
    if (field.isStatic || field.readOnly || (!field.stored && !includeUnstored)) continue;
    field.Set(Place(*target), field.Get(Place(*source)));
  }
}

/// The look-ups by the class's type, whose results are tested for `T`.
template <class T>
Ref<T> GetComponentByType(const GameObject& object) {
  return object.GetComponent(TypeOf<T>()).template As<T>();
}
template <class T>
Ref<T> GetComponentByType(const Component& neighbour) {
  return GetComponentByType<T>(neighbour.GetGameObject());
}
template <class T>
Ref<T> GetChildComponentByType(const GameObject& object) {
  return object.GetComponentInChildren(TypeOf<T>(), false).template As<T>();
}
template <class T>
Ref<T> GetChildComponentByType(const Component& neighbour) {
  return GetChildComponentByType<T>(neighbour.GetGameObject());
}
template <class T>
std::vector<Ref<T>> GetComponentsByType(const GameObject& object) {
  std::vector<Ref<T>> found;
  for (const Ref<Component>& component : object.GetComponents(TypeOf<T>())) {
    if (const Ref<T> typed = component.template As<T>()) found.push_back(typed);
  }
  return found;
}
template <class T>
std::vector<Ref<T>> GetComponentsByType(const Component& neighbour) {
  return GetComponentsByType<T>(neighbour.GetGameObject());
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
