#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
namespace detail {

size_t NextStateIndex();
void* FindState(size_t index);
void* AddState(size_t index, std::shared_ptr<void> state);

/// The running world's states by index, null while none runs: a manager asks for its state at nearly every
/// call, so finding one that is there is inline.
inline constinit const std::vector<std::shared_ptr<void>>* runningStates = nullptr;

}  // namespace detail

namespace detail {

/// The slow half of `WorldState`, apart so that the look-up itself stays small enough to inline.
template <class T>
[[gnu::noinline]] T& FindOrAddState(size_t index) {
  void* state = FindState(index);
  return *static_cast<T*>(state ? state : AddState(index, std::shared_ptr<T>(new T())));
}

}  // namespace detail

/// The running world's one `T`, made on first use and destroyed with the world, after all its objects. This
/// is where class-wide state lives, so that a world that starts later in the same process finds none of it.
template <class T>
T& WorldState() {
  static const size_t index = detail::NextStateIndex();
  if (const auto* states = detail::runningStates; states && index < states->size()) [[likely]] {
    if (void* state = (*states)[index].get()) return *static_cast<T*>(state);
  }
  return detail::FindOrAddState<T>(index);
}

}  // namespace engine
