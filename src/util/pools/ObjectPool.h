#pragma once

#include <utility>
#include <vector>

#include "util/Util.h"

namespace util {

/// Keeps up to `capacity` free objects for reuse, the newest on top.
template <class T>
class ObjectPool {
 public:
  ObjectPool() = default;
  /// Without `create` a new object is a default one. `release` sees every object that comes back.
  explicit ObjectPool(int capacity, Delegate<T()> create = {}, Callback<T&> release = {})
      : capacity(capacity), create(std::move(create)), release(std::move(release)) {}

  T Get() {
    ++activeCount;
    if (free.empty()) return create();
    T item = std::move(free.back());
    free.pop_back();
    return item;
  }

  /// False when the pool is full and has dropped the object.
  bool Release(T item) {
    release(item);
    --activeCount;
    if (FreeCount() >= capacity) return false;
    free.push_back(std::move(item));
    return true;
  }

  int ActiveCount() const { return activeCount; }
  int FreeCount() const { return static_cast<int>(free.size()); }

 private:
  int capacity = 0;
  Delegate<T()> create;
  Callback<T&> release;
  std::vector<T> free;
  int activeCount = 0;
};

}  // namespace util
