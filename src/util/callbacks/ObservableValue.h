#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Callback.h"

namespace util {

/// A value that announces a change, and only a change: writing what it holds already announces nothing.
/// Handlers may be added and removed from any thread; the value itself belongs to one.
template <class T>
class ObservableValue {
 public:
  using Handler = base::Callback<>;

  ObservableValue() = default;
  explicit ObservableValue(T initial) : value(std::move(initial)) {}

  const T& GetValue() const { return value; }
  void SetValue(T newValue) {
    if (value == newValue) return;
    value = std::move(newValue);
    if (const auto handlers = Snapshot()) {
      for (const Handler& handler : *handlers) handler();
    }
  }
  void SetSilently(T newValue) { value = std::move(newValue); }

  void AddChanged(const Handler& handler) {
    Update([&](List& list) { list.push_back(handler); });
  }
  /// Takes out the last equal handler.
  void RemoveChanged(const Handler& handler) {
    Update([&](List& list) {
      for (size_t i = list.size(); i-- > 0;) {
        if (list[i] == handler) {
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          return;
        }
      }
    });
  }

 private:
  using List = std::vector<Handler>;

  /// Copies the list, changes the copy and swaps it in, again if another thread came first.
  /// Copies the list, changes the copy and puts it in place, so that a raise in progress keeps its own.
  template <class Change>
  void Update(Change change) {
    const std::lock_guard guard(listLock);
    auto next = changed ? std::make_shared<List>(*changed) : std::make_shared<List>();
    change(*next);
    changed = std::move(next);
  }
  std::shared_ptr<const List> Snapshot() const {
    const std::lock_guard guard(listLock);
    return changed;
  }

  T value{};
  mutable std::mutex listLock;
  std::shared_ptr<const List> changed;
};

}  // namespace util
