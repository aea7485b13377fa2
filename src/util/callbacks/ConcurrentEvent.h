#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Callback.h"

namespace util {

/// Handlers that may be added and removed from any thread; an invocation calls the handlers of its moment,
/// in order. A handler whose owner is gone is skipped.
template <class... Args>
class ConcurrentEvent {
 public:
  using Handler = base::Callback<Args...>;

  void Add(const Handler& handler) {
    Update([&](List& list) { list.push_back(handler); });
  }
  /// Takes out the last equal handler; one never added leaves the list as it was.
  void Remove(const Handler& handler) {
    Update([&](List& list) {
      for (size_t i = list.size(); i-- > 0;) {
        if (list[i] == handler) {
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          return;
        }
      }
    });
  }
  void Invoke(const Args&... args) const {
    if (const auto snapshot = Snapshot()) {
      for (const Handler& handler : *snapshot) handler(args...);
    }
  }
  int Count() const {
    const auto snapshot = Snapshot();
    return snapshot ? static_cast<int>(snapshot->size()) : 0;
  }
  explicit operator bool() const { return Count() != 0; }

 private:
  using List = std::vector<Handler>;

  /// Copies the list, changes the copy and puts it in place, so that an invocation in progress keeps its own.
  template <class Change>
  void Update(Change change) {
    const std::lock_guard guard(listLock);
    auto next = handlers ? std::make_shared<List>(*handlers) : std::make_shared<List>();
    change(*next);
    handlers = std::move(next);
  }
  std::shared_ptr<const List> Snapshot() const {
    const std::lock_guard guard(listLock);
    return handlers;
  }

  mutable std::mutex listLock;
  std::shared_ptr<const List> handlers;
};

}  // namespace util
