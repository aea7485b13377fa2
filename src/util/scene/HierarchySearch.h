#pragma once

#include <string_view>
#include <vector>

#include "util/Util.h"

/// Finds components of a class in a hierarchy: by tag downwards, and upwards through the ancestors.
namespace util::HierarchySearch {

/// Depth first. A tagged object answers for its whole branch, with its `T` or with null, and the search goes
/// on with the next sibling only when that answer is null.
template <class T>
Ref<T> FindTaggedComponent(const GameObject& object, std::string_view tag) {
  if (object.Tag() == tag) return object.GetComponent<T>();
  for (const Ref<Transform>& child : object.GetTransform().Children()) {
    if (const Ref<T> found = FindTaggedComponent<T>(child->GetGameObject(), tag)) return found;
  }
  return nullptr;
}

/// The `T` of every tagged object, in pre-order, a null for one without; below a tagged object too.
template <class T>
std::vector<Ref<T>> FindAllTaggedComponents(const GameObject& object, std::string_view tag) {
  std::vector<Ref<T>> found;
  if (object.Tag() == tag) found.push_back(object.GetComponent<T>());
  for (const Ref<Transform>& child : object.GetTransform().Children()) {
    for (const Ref<T>& below : FindAllTaggedComponents<T>(child->GetGameObject(), tag))
      found.push_back(below);
  }
  return found;
}

/// The nearest `T` on the object or an ancestor.
template <class T>
Ref<T> FindComponentUpwards(const GameObject& object) {
  for (Ref<Transform> at = &object.GetTransform(); at; at = at->Parent()) {
    if (const Ref<T> found = at->GetComponent<T>()) return found;
  }
  return nullptr;
}

/// Nearest first; levels without one are skipped.
template <class T>
std::vector<Ref<T>> CollectComponentsUpwards(const GameObject& object) {
  std::vector<Ref<T>> found;
  for (Ref<Transform> at = &object.GetTransform(); at; at = at->Parent()) {
    if (const Ref<T> component = at->GetComponent<T>()) found.push_back(component);
  }
  return found;
}

/// With `walk`, as `FindComponentUpwards`; else the engine's look-up among active parents.
template <class T>
Ref<T> FindComponentInParents(const GameObject& object, bool walk) {
  return walk ? FindComponentUpwards<T>(object) : object.GetComponentInParent<T>(false);
}

}  // namespace util::HierarchySearch
