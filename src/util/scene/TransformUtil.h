#pragma once

#include <deque>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/Collections.h"
#include "util/Util.h"
#include "util/scene/TransformPose.h"

namespace util {

enum class AttachMode {
  KeepWorldPose,
  KeepLocalValues,
  /// At the parent's origin, unturned and at scale 1.
  ResetLocalPose,
};

namespace TransformUtil {

/// A parent that is null or gone means the scene's root.
void AttachObjectToObject(GameObject& child, Ref<GameObject> parent, AttachMode mode);
void AttachObjectToComponent(GameObject& child, Ref<Component> parent, AttachMode mode);
void AttachComponentToObject(Component& child, Ref<GameObject> parent, AttachMode mode);
void AttachComponentToComponent(Component& child, Ref<Component> parent, AttachMode mode);
void DetachObject(GameObject& child, AttachMode mode);
void DetachComponent(Component& child, AttachMode mode);
void MoveChildren(GameObject& source, Ref<Component> newParent, AttachMode mode);

/// The first of that name, depth first and beginning with `root` itself, active or not; else null.
Ref<Transform> FindDeep(Transform& root, std::string_view name);
Ref<GameObject> FindObjectDeep(Transform& root, std::string_view name);
/// Without `recursive`, the name is a path of direct children.
Ref<GameObject> FindChild(const Component& root, std::string_view name, bool recursive = true);
Ref<GameObject> FindChildByPath(const Component& root, std::string_view path);

/// Like "/A/B/C".
std::string GetPath(const Transform& transform, char separator = '/');

inline std::vector<Ref<Transform>> GetChildren(const Transform& transform) { return transform.Children(); }
/// Visits `root`, then each child's whole tree in turn. The visitor may change the hierarchy.
void VisitDepthFirst(Transform& root, const std::function<void(Transform&)>& visit);

/// A walk that reads a transform's children only when it moves on from it.
class BreadthFirstWalk {
 public:
  using value_type = Ref<Transform>;
  using difference_type = std::ptrdiff_t;

  explicit BreadthFirstWalk(Transform& root) : queue{root} {}

  BreadthFirstWalk begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }
  Ref<Transform> operator*() const { return queue.front(); }
  BreadthFirstWalk& operator++();
  void operator++(int) { ++*this; }
  bool operator==(std::default_sentinel_t) const { return queue.empty(); }

 private:
  std::deque<Ref<Transform>> queue;
};

inline BreadthFirstWalk EnumerateBreadthFirst(Transform& root) { return BreadthFirstWalk(root); }

void SetLayerRecursive(Transform& root, int layer);

/// Stable, by rising key.
template <class Key>
void SortChildren(Transform& parent, Key key) {
  int index = 0;
  for (const auto& child :
       OrderBy(parent.Children(), [&](const auto& each) { return std::invoke(key, *each); })) {
    child->SetSiblingIndex(index++);
  }
}
void SortChildrenByName(Transform& parent);

/// These destroy inside the call.
void DestroyChildren(Transform& parent);
/// Asks from the last child to the first.
void DestroyChildrenWhere(Transform& parent, const std::function<bool(Transform&)>& test);
/// Only the children that are there when it is called.
void DestroyChildrenListed(Transform& parent);

/// Attaches the child at the parent's position and rotation; it keeps its size in the world.
void SnapToParent(Transform& child, Transform& parent);
inline void SnapChild(Transform& parent, Transform& child) { SnapToParent(child, parent); }
/// The children stay where they are in the world.
void SetPositionKeepChildren(Transform& transform, Vector3 position);
void SetRotationKeepChildren(Transform& transform, Quaternion rotation);

}  // namespace TransformUtil
}  // namespace util
