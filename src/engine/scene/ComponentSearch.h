#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Component;
class GameObject;
class RectTransform;

namespace detail {

/// Answers true to end a search.
struct ComponentVisitor {
  bool (*visit)(void* context, Component& component);
  void* context;
};

enum class SearchScope { Self, Children, Parents, World };

void VisitComponents(const GameObject* start, SearchScope scope, bool includeInactive,
                     ComponentVisitor visitor);

/// `dynamic_cast<T*>` of a component. Its result depends on the component's class alone, and a cast that
/// fails compares type names, which searches through many components make costly; so the last few classes
/// seen are kept with where their `T` lies, or that they have none. Each thread keeps its own, since a
/// world may run on any thread.
template <class T, class AnyComponent>
T* CastByClass(AnyComponent& component) {
  struct Known {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool matches = false;
  };
  constexpr size_t kKept = 8;
  thread_local Known known[kKept];
  thread_local size_t next = 0;
  const std::type_info* type = &typeid(component);
  auto* const bytes = reinterpret_cast<const char*>(&component);
  for (const Known& entry : known) {
    if (entry.type != type) continue;
    return entry.matches ? reinterpret_cast<T*>(const_cast<char*>(bytes + entry.offset)) : nullptr;
  }
  T* match = dynamic_cast<T*>(&component);
  known[next++ % kKept] = {type, match ? reinterpret_cast<const char*>(match) - bytes : 0, match != nullptr};
  return match;
}

template <class T, class AnyComponent>
T* Match(AnyComponent& component) {
  T* match = CastByClass<T>(component);
  if constexpr (std::same_as<T, RectTransform>) {
    if (match && !match->AsRect()) return nullptr;
  }
  return match;
}

template <class T>
Ref<T> FindFirst(const GameObject* start, SearchScope scope, bool includeInactive) {
  Ref<T> found;
  const auto visit = [](void* result, auto& component) {
    return bool(*static_cast<Ref<T>*>(result) = Match<T>(component));
  };
  VisitComponents(start, scope, includeInactive, {visit, &found});
  return found;
}

template <class T>
std::vector<Ref<T>> FindAll(const GameObject* start, SearchScope scope, bool includeInactive) {
  std::vector<Ref<T>> found;
  const auto visit = [](void* result, auto& component) {
    if (T* match = Match<T>(component)) static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match);
    return false;
  };
  VisitComponents(start, scope, includeInactive, {visit, &found});
  return found;
}

Ref<Component> FindFirst(const Type& type, const GameObject* start, SearchScope scope, bool includeInactive);
std::vector<Ref<Component>> FindAll(const Type& type, const GameObject* start, SearchScope scope,
                                    bool includeInactive);

}  // namespace detail

/// The component look-ups that scene objects and components share. A class matches its subclasses and an
/// interface its implementers. Searches go depth first in sibling order, and the object itself always counts,
/// active or not.
template <class Holder>
class ComponentSearch {
 public:
  template <class T>
  Ref<T> GetComponent() const {
    return detail::FindFirst<T>(Origin(), detail::SearchScope::Self, true);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return detail::FindAll<T>(Origin(), detail::SearchScope::Self, true);
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return detail::FindFirst<T>(Origin(), detail::SearchScope::Children, includeInactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return detail::FindAll<T>(Origin(), detail::SearchScope::Children, includeInactive);
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    return detail::FindFirst<T>(Origin(), detail::SearchScope::Parents, includeInactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
    return detail::FindAll<T>(Origin(), detail::SearchScope::Parents, includeInactive);
  }

  Ref<Component> GetComponent(const Type& type) const {
    return detail::FindFirst(type, Origin(), detail::SearchScope::Self, true);
  }
  std::vector<Ref<Component>> GetComponents(const Type& type) const {
    return detail::FindAll(type, Origin(), detail::SearchScope::Self, true);
  }
  Ref<Component> GetComponentInChildren(const Type& type, bool includeInactive = false) const {
    return detail::FindFirst(type, Origin(), detail::SearchScope::Children, includeInactive);
  }
  std::vector<Ref<Component>> GetComponentsInChildren(const Type& type, bool includeInactive = false) const {
    return detail::FindAll(type, Origin(), detail::SearchScope::Children, includeInactive);
  }
  Ref<Component> GetComponentInParent(const Type& type, bool includeInactive = false) const {
    return detail::FindFirst(type, Origin(), detail::SearchScope::Parents, includeInactive);
  }

 private:
  const GameObject* Origin() const { return &static_cast<const Holder*>(this)->GetGameObject(); }
};

/// These search every tree of the scene, and those that outlive it.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
  return detail::FindFirst<T>(nullptr, detail::SearchScope::World, includeInactive);
}
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  return detail::FindAll<T>(nullptr, detail::SearchScope::World, includeInactive);
}
Ref<Component> FindObjectOfType(const Type& type, bool includeInactive = false);
std::vector<Ref<Component>> FindObjectsOfType(const Type& type, bool includeInactive = false);

}  // namespace engine
