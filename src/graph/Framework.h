#pragma once

// What every header of the node-graph framework needs.

#include <memory>
#include <vector>

#include "base/Describe.h"
#include "base/Json.h"
#include "engine/Engine.h"

namespace graph {

using namespace engine;

/// The state of a task, a node or a connection. Tasks use only the first four.
enum class Status {
  Failure,
  Success,
  /// Not finished: it wants further ticks.
  Running,
  /// Not run since the last reset, or interrupted.
  Resting,
  Error,
  /// There was nothing to run. Counts as neither success nor failure.
  Optional,
};
void Describe(TypeBuilder<Status>& type);

constexpr Status StatusOf(bool success) { return success ? Status::Success : Status::Failure; }
constexpr bool HasResult(Status status) { return status == Status::Success || status == Status::Failure; }

/// The engine objects that a stored text refers to by index.
using ObjectReferences = std::vector<Ref<Object>>;

/// A reference to an interface that components and shared objects both implement. It keeps a shared object
/// alive, and merely watches a component.
template <class T>
class Held : public Ref<T> {
 public:
  Held() = default;
  Held(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Held(const Ref<U>& ref) : Ref<T>(ref), share(ref ? ref.Target()->KeepAlive() : nullptr) {}
  template <std::derived_from<T> U>
  Held(U& object) : Held(Ref<T>(object)) {}
  template <std::derived_from<T> U>
  Held(const Shared<U>& object) : Held(Ref<T>(object.Get())) {}

 private:
  std::shared_ptr<Tracked> share;
};

/// The elements of a list of `Shared` that are a `T`.
template <class T, class List>
std::vector<Shared<T>> OfType(const List& list) {
  std::vector<Shared<T>> matches;
  for (const auto& element : list) {
    if (Shared<T> match = element.template As<T>()) matches.push_back(std::move(match));
  }
  return matches;
}

/// The same object as a `T`. Null stays null; an object of another class is a `CastError`.
template <class T, class U>
Shared<T> CastTo(const Shared<U>& object) {
  return Value(object).As<Shared<T>>();
}

}  // namespace graph
