#pragma once

#include <cstddef>
#include <memory>

namespace engine {
namespace detail {

size_t NextStateIndex();
void* FindState(size_t index);
void* AddState(size_t index, std::shared_ptr<void> state);

}  // namespace detail

/// The running world's one `T`, made on first use and destroyed with the world, after all its objects. This
/// is where class-wide state lives, so that a world that starts later in the same process finds none of it.
template <class T>
T& WorldState() {
  static const size_t index = detail::NextStateIndex();
  void* state = detail::FindState(index);
  return *static_cast<T*>(state ? state : detail::AddState(index, std::shared_ptr<T>(new T())));
}

}  // namespace engine
