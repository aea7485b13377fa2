/*
 * Walks the scene for component look-ups and hands each component it reaches to a visitor, whose
 * true answer ends the walk. The templates in the header enter through `VisitComponents` with a
 * typed visitor. Look-ups by a run-time `Type` gather every component in scope through that same
 * path and then filter the list.
 */
#include "engine/scene/ComponentSearch.h"

#include "base/Type.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace detail {
namespace {

bool VisitOwn(const GameObject& object, ComponentVisitor visitor) {
  for (Component* component : object.Components()) {
    if (visitor.visit(visitor.context, *component)) return true;
  }
  return false;
}

// Parents come before their children. The activity of `object` itself is not tested here, so a
// caller that cares must test it first; an inactive child is left out with its whole subtree.
bool VisitTree(const GameObject& object, bool includeInactive, ComponentVisitor visitor) {
  if (VisitOwn(object, visitor)) return true;
  for (const Transform* child : object.GetTransform().ChildSpan()) {
    const GameObject& childObject = child->GetGameObject();
    if ((includeInactive || childObject.ActiveSelf()) && VisitTree(childObject, includeInactive, visitor)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void VisitComponents(const GameObject* start, SearchScope scope, bool includeInactive,
                     ComponentVisitor visitor) {
  switch (scope) {
    case SearchScope::Self: VisitOwn(*start, visitor); return;
    case SearchScope::Children: VisitTree(*start, includeInactive, visitor); return;
    case SearchScope::Parents:
      for (const Transform* level = &start->GetTransform(); level; level = level->Parent().Get()) {
        const GameObject& object = level->GetGameObject();
        // An inactive ancestor is passed over but the climb goes on: with an inactive parent under
        // an active grandparent, the grandparent is still visited.
        if ((includeInactive || &object == start || object.ActiveSelf()) && VisitOwn(object, visitor)) return;
      }
      return;
    // `start` is not read in this scope, so it may be null here, and only here.
    case SearchScope::World:
      for (const Transform* root : World::Current().Roots()) {
        const GameObject& object = root->GetGameObject();
        if ((includeInactive || object.ActiveSelf()) && VisitTree(object, includeInactive, visitor)) return;
      }
      return;
  }
}

Ref<Component> FindFirst(const Type& type, const GameObject* start, SearchScope scope, bool includeInactive) {
  // Costs a full search even when the first component matches.
  const std::vector<Ref<Component>> found = FindAll(type, start, scope, includeInactive);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Component>> FindAll(const Type& type, const GameObject* start, SearchScope scope,
                                    bool includeInactive) {
  std::vector<Ref<Component>> found = FindAll<Component>(start, scope, includeInactive);
  // For this one class `IsInstance` is not enough: `Match` also requires `AsRect` to give a
  // rectangle.
  const bool wantsRect = *type.info == typeid(RectTransform);
  // Erasing keeps the order of the walk, which `FindFirst` relies on.
  std::erase_if(found, [&](const Ref<Component>& component) {
    return wantsRect ? !Match<RectTransform>(*component) : !type.IsInstance(*component);
  });
  return found;
}

}  // namespace detail

Ref<Component> FindObjectOfType(const Type& type, bool includeInactive) {
  return detail::FindFirst(type, nullptr, detail::SearchScope::World, includeInactive);
}

std::vector<Ref<Component>> FindObjectsOfType(const Type& type, bool includeInactive) {
  return detail::FindAll(type, nullptr, detail::SearchScope::World, includeInactive);
}

}  // namespace engine
