#pragma once

#include <type_traits>
#include <utility>

#include "engine/Engine.h"

namespace engine {

/// Base of the components that live on a rectangle. Waking gives the object a `RectTransform` if it has none.
class UIBehaviour : public Behaviour {
 public:
  static void Describe(TypeBuilder<UIBehaviour>& type);

  virtual bool IsActive() const { return IsActiveAndEnabled(); }

 protected:
  void Awake() override { GetRectTransform(); }
};

/// Stores a value and tells whether that changed anything; for setters that mark something dirty.
template <class T>
bool Assign(T& field, std::type_identity_t<T> value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

/// Visits the object's components that are a `T` and are not disabled, in order. `visit` may add components.
template <class T>
void ForEachEnabled(const GameObject& object, auto visit) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    auto* match = dynamic_cast<T*>(&component);
    if (!match) continue;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    if (!behaviour || behaviour->Enabled()) visit(*match);
  }
}

/// The first component that `ForEachEnabled` would visit, or null.
template <class T>
T* FindEnabled(const GameObject& object) {
  T* first = nullptr;
  ForEachEnabled<T>(object, [&](T& match) { first = first ? first : &match; });
  return first;
}

}  // namespace engine
