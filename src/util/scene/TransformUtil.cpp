/*
 * Attaches, searches, walks, sorts and destroys parts of a transform hierarchy. The attach and
 * detach functions all reduce their arguments to transforms and end in Attach, where the mode
 * decides what happens to the pose. Callbacks and destruction can change the hierarchy in the
 * middle of a loop, so several loops test each child again before using it. The KeepChildren
 * setters take the children off, change the transform and put them back.
 */
#include "util/scene/TransformUtil.h"

#include <ranges>

#include "util/text/StringUtil.h"

namespace util::TransformUtil {
namespace {

// Serves game objects and components alike. An empty holder gives null, which Attach passes on as
// the scene's root.
template <class Holder>
Ref<Transform> TransformOf(const Ref<Holder>& holder) {
  return holder ? &holder->GetTransform() : nullptr;
}

Ref<GameObject> ObjectOf(const Ref<Transform>& transform) {
  return transform ? &transform->GetGameObject() : nullptr;
}

void Attach(Transform& child, Ref<Transform> parent, AttachMode mode) {
  switch (mode) {
    case AttachMode::KeepWorldPose: child.SetParent(parent, true); break;
    case AttachMode::KeepLocalValues: child.SetParent(parent, false); break;
    case AttachMode::ResetLocalPose:
      child.SetParent(parent, true);
      // Must follow SetParent: local values count from the parent, and attaching with the world
      // pose kept would recompute values that were reset before.
      ResetLocal(child);
      break;
  }
}

void WithChildrenDetached(Transform& transform, const std::function<void()>& change) {
  // Taken before the detach, after which the transform no longer knows its children.
  const auto children = transform.Children();
  transform.DetachChildren();
  change();
  for (const auto& child : children) {
    // The change may have destroyed a child, so each one is tested before it goes back.
    if (child) child->SetParent(transform);
  }
}

}  // namespace

void AttachObjectToObject(GameObject& child, Ref<GameObject> parent, AttachMode mode) {
  Attach(child.GetTransform(), TransformOf(parent), mode);
}

void AttachObjectToComponent(GameObject& child, Ref<Component> parent, AttachMode mode) {
  Attach(child.GetTransform(), TransformOf(parent), mode);
}

void AttachComponentToObject(Component& child, Ref<GameObject> parent, AttachMode mode) {
  Attach(child.GetTransform(), TransformOf(parent), mode);
}

void AttachComponentToComponent(Component& child, Ref<Component> parent, AttachMode mode) {
  Attach(child.GetTransform(), TransformOf(parent), mode);
}

void DetachObject(GameObject& child, AttachMode mode) { Attach(child.GetTransform(), nullptr, mode); }
void DetachComponent(Component& child, AttachMode mode) { Attach(child.GetTransform(), nullptr, mode); }

void MoveChildren(GameObject& source, Ref<Component> newParent, AttachMode mode) {
  // Attaching takes a child away from the source, so the loop needs a list that doesn't shrink
  // along with it.
  for (const auto& child : source.GetTransform().Children()) {
    if (child) Attach(*child, TransformOf(newParent), mode);
  }
}

Ref<Transform> FindDeep(Transform& root, std::string_view name) {
  if (root.Name() == name) return root;
  // A child's whole tree is searched before its next sibling: if the first child A holds an X and
  // the second child is itself named X, the one inside A is returned.
  for (Transform* child : root.ChildSpan()) {
    if (const auto found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

Ref<GameObject> FindObjectDeep(Transform& root, std::string_view name) {
  return ObjectOf(FindDeep(root, name));
}

// The recursive search tests the root too, so it can return the root's own object.
Ref<GameObject> FindChild(const Component& root, std::string_view name, bool recursive) {
  return recursive ? FindObjectDeep(root.GetTransform(), name) : FindChildByPath(root, name);
}

Ref<GameObject> FindChildByPath(const Component& root, std::string_view path) {
  return ObjectOf(root.GetTransform().Find(path));
}

std::string GetPath(const Transform& transform, char separator) {
  // The recursion climbs to the topmost parent first, so names are added from the top down: "/A",
  // then "/A/B", then "/A/B/C".
  return (transform.Parent() ? GetPath(*transform.Parent(), separator) : "") + separator + transform.Name();
}

void VisitDepthFirst(Transform& root, const std::function<void(Transform&)>& visit) {
  visit(root);
  // Read after the visit, so children that the visitor adds to this transform are visited too.
  for (const auto& child : root.Children()) {
    if (child) VisitDepthFirst(*child, visit);
  }
}

BreadthFirstWalk& BreadthFirstWalk::operator++() {
  // Children join at the back of the queue, which makes the walk go level by level. An entry
  // destroyed since it was queued adds none. The walk must not be at its end here, as front()
  // needs an entry.
  if (queue.front()) AddRange(queue, queue.front()->Children());
  queue.pop_front();
  return *this;
}

void SetLayerRecursive(Transform& root, int layer) {
  VisitDepthFirst(root, [layer](Transform& each) { each.GetGameObject().SetLayer(layer); });
}

void SortChildrenByName(Transform& parent) {
  SortChildren(parent, [](const Transform& child) { return StringUtil::DictionaryKey(child.Name()); });
}

void DestroyChildren(Transform& parent) {
  // A dying child may add another; one that is already on its way out does not leave before its time.
  for (std::vector<Ref<Transform>> before; before != parent.Children();) {
    // The loop stops once a pass leaves the list as it found it. If destroying A adds B, the list
    // [B] differs from [A] and another pass runs; a child that stays listed ends the loop instead
    // of repeating it forever.
    before = parent.Children();
    DestroyChildrenListed(parent);
  }
}

void DestroyChildrenWhere(Transform& parent, const std::function<bool(Transform&)>& test) {
  const auto children = parent.Children();
  for (const auto& child : children | std::views::reverse) {
    // The test or an earlier destruction may have removed this child already.
    if (child && test(*child)) DestroyImmediate(ObjectOf(child));
  }
}

void DestroyChildrenListed(Transform& parent) {
  for (const auto& child : parent.Children()) DestroyImmediate(ObjectOf(child));
}

void SnapToParent(Transform& child, Transform& parent) {
  // The world pose is set before attaching, which then keeps it, so the child's size survives,
  // unlike with AttachMode::ResetLocalPose.
  child.SetPosition(parent.Position());
  child.SetRotation(parent.Rotation());
  child.SetParent(parent);
}

void SetPositionKeepChildren(Transform& transform, Vector3 position) {
  WithChildrenDetached(transform, [&] { transform.SetPosition(position); });
}

void SetRotationKeepChildren(Transform& transform, Quaternion rotation) {
  WithChildrenDetached(transform, [&] { transform.SetRotation(rotation); });
}

}  // namespace util::TransformUtil
