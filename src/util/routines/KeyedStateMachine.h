#pragma once

#include <unordered_map>
#include <utility>

#include "base/Callback.h"
#include "base/Errors.h"

namespace util {

using StateAction = base::Callback<>;

template <class K>
struct MachineState {
  K key;
  StateAction enter, update, exit;
};

/// States under keys, each with an enter, an update and an exit callback, any of which may be empty.
template <class K>
class KeyedStateMachine {
 public:
  /// Throws `ArgumentError` for a key that is taken.
  void AddState(const K& key, StateAction enter, StateAction update, StateAction exit) {
    if (!states.try_emplace(key, MachineState<K>{key, enter, update, exit}).second) {
      throw base::ArgumentError("The state machine has that state already");
    }
  }

  /// Exits the current state and enters the new one, also when they are the same. Throws `RangeError` for an
  /// unknown key, and changes nothing then or when a callback fails.
  void ChangeState(const K& key) {
    const auto found = states.find(key);
    if (found == states.end()) throw base::RangeError("The state machine has no such state");
    if (current) current->exit();
    found->second.enter();
    current = &found->second;
  }
  void ExitState() {
    if (current) current->exit();
    current = nullptr;
  }
  /// Throws `NullError` when no state with an update callback is current.
  void Update() {
    if (!current || !current->update) throw base::NullError("No state with an update is current");
    current->update();
  }

  /// Null when there is none.
  const K* CurrentKey() const { return current ? &current->key : nullptr; }

 private:
  const MachineState<K>* current = nullptr;
  std::unordered_map<K, MachineState<K>> states;
};

}  // namespace util
