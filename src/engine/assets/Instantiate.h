#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "engine/Engine.h"

namespace engine {

/// What `Instantiate` appends to the name of a copy.
inline constexpr char kCloneSuffix[] = "(Clone)";

namespace detail {

struct Placement {
  Ref<Transform> parent;
  bool keepWorldPose = false;
  std::optional<Vector3> position;
  std::optional<Quaternion> rotation;
};

Object& Instantiate(const Object& original, const Placement& placement);

}  // namespace detail

/// Copies a prefab, a live object or an asset; of a component, its whole object, and returns the component's
/// copy.
///
/// Only stored fields are copied, and references into the copied tree point into the copy. The copy is
/// complete and in place before its `Awake` and `OnEnable` run, which they do inside the call. Under a parent
/// it keeps the original's local pose, unless `keepWorldPose` is set.
template <std::derived_from<Object> T>
T& Instantiate(const T& original, Ref<Transform> parent = nullptr, bool keepWorldPose = false) {
  return static_cast<T&>(detail::Instantiate(original, {parent, keepWorldPose}));
}

/// At a pose in world space.
template <std::derived_from<Object> T>
T& Instantiate(const T& original, Vector3 position, Quaternion rotation, Ref<Transform> parent = nullptr) {
  return static_cast<T&>(detail::Instantiate(original, {parent, false, position, rotation}));
}

/// Throws when the original is gone.
template <class T, class... Where>
T& Instantiate(const Ref<T>& original, Where&&... where) {
  return Instantiate(*original, std::forward<Where>(where)...);
}

/// A copy at the root of the scene, under the same name. Call it under a `WakeHold`, and `Wake` the copy
/// afterwards.
GameObject& CopyTree(const GameObject& original);

/// Copies of the object's children, as one set, each at the root of the scene, added to `roots`; the object
/// itself is left out, and references to it come out empty. Call it under a `WakeHold`, as `CopyTree`.
void CopyChildren(const GameObject& original, std::vector<Ref<Transform>>& roots);

}  // namespace engine
