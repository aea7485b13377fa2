#pragma once

#include <string>
#include <string_view>

#include "util/Util.h"
#include "util/scene/TransformUtil.h"

/// What reaches a whole tree visits its root first, then each child's tree in turn.
namespace util::HierarchyUtil {

/// Makes the copy where the prefab's local pose would put it under the parent, attached or not; without a
/// parent, at the origin. Null for a null prefab. A pooled copy comes from the `PrefabSpawner`.
Ref<GameObject> Instantiate(Ref<GameObject> prefab, Ref<Transform> parent, bool attach = true,
                            bool pooled = false);
/// The copy's `T`, or null when there is no copy or it has none. Throws `NullError` for a null template.
template <class T>
Ref<T> InstantiateComponent(Ref<T> original, Ref<Transform> parent, bool attach = true, bool pooled = false) {
  const Ref<GameObject> copy = Instantiate(&original->GetGameObject(), parent, attach, pooled);
  return copy ? copy->GetComponent<T>() : nullptr;
}

/// At the parent's origin, with a scale of 1 in the world.
Transform& CreateChild(std::string name, Transform& parent);

/// Like "A/B/C".
inline std::string GetPath(const Transform& transform) { return transform.GetGameObject().Path(); }
inline Transform& GetRoot(const Transform& transform) { return transform.Root(); }

using TransformUtil::SetLayerRecursive;
void SetHideFlagsRecursive(Transform& root, HideFlags flags);
void SetStaticRecursive(Transform& root, bool isStatic);
/// Grows the bounds over every renderer, enabled or not.
void EncapsulateRendererBounds(Transform& root, Bounds& bounds);
/// No receiver is required.
void SendMessageRecursive(Transform& root, std::string_view method);

/// Moves the children by an offset in world space.
void ShiftChildren(Transform& parent, Vector3 offset);
/// The game is always playing, so this is always at the end of the frame.
inline void DestroySafe(Ref<Object> object) { Destroy(object); }

}  // namespace util::HierarchyUtil
