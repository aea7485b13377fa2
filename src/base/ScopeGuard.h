#pragma once

#include <utility>

namespace base {

/// Runs an action when its scope ends, however it ends: also when a routine is stopped. The action must not
/// throw.
template <class Action>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Action action) : action(std::move(action)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (armed) action();
  }

  void Dismiss() { armed = false; }

 private:
  Action action;
  bool armed = true;
};

}  // namespace base
