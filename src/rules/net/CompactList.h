#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace rules {

/// A growable array with a count apart from its capacity, for the reliable session's queues. It grows by a
/// fixed step and removes from the front by one block move. Access is bounded by the capacity, not by the
/// count: the slots past the count keep what was there, and the session relies on nothing being cleared.
template <class T>
class CompactList {
 public:
  static constexpr int kGrowth = 32;

  CompactList() : items(kGrowth) {}

  int Count() const { return count; }
  /// Leaves the storage alone.
  void SetCount(int newCount) { count = newCount; }
  int Capacity() const { return static_cast<int>(items.size()); }

  /// Throws `RangeError` past the capacity.
  T& Get(int index) { return items[Checked(index)]; }
  const T& Get(int index) const { return items[Checked(index)]; }
  void Set(int index, T value) { items[Checked(index)] = std::move(value); }

  void Add(T item) {
    EnsureCapacity();
    items[count++] = std::move(item);
  }

  /// The index is clamped to 0 .. Count; returns the index used.
  int Insert(int index, T item) {
    index = std::clamp(index, 0, count);
    EnsureCapacity();
    std::move_backward(items.begin() + index, items.begin() + count, items.begin() + count + 1);
    items[index] = std::move(item);
    ++count;
    return index;
  }

  /// Nothing for an index outside 0 .. Count - 1.
  void RemoveAt(int index) {
    if (index < 0 || index >= count) return;
    std::move(items.begin() + index + 1, items.begin() + count, items.begin() + index);
    --count;
  }

  /// Removes the first n items; n of Count or more empties the list.
  void RemoveFront(int n) {
    if (n < 1) return;
    if (n < count) {
      std::move(items.begin() + n, items.begin() + count, items.begin());
      count -= n;
    } else {
      count = 0;
    }
  }

  void Clear() { count = 0; }

  /// Grows by `kGrowth` once the count has reached the capacity.
  void EnsureCapacity() {
    if (count >= Capacity()) items.resize(static_cast<std::size_t>(count) + kGrowth);
  }

  T* begin() { return items.data(); }
  T* end() { return items.data() + count; }
  const T* begin() const { return items.data(); }
  const T* end() const { return items.data() + count; }

 private:
  std::size_t Checked(int index) const {
    if (index < 0 || index >= Capacity()) throw base::RangeError("The index lies outside the list");
    return static_cast<std::size_t>(index);
  }

  std::vector<T> items;
  int count = 0;
};

}  // namespace rules
