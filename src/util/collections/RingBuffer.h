#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include "base/Errors.h"
#include "util/collections/CollectionErrors.h"

namespace util {

namespace detail {

inline int CheckedRingCapacity(int capacity) {
  if (capacity < 1)
    throw base::RangeError(fmt::format("A ring needs a capacity of at least 1, not {}", capacity));
  return capacity;
}

}  // namespace detail

/// The newest `capacity` values: when it is full, a new value takes the place of the oldest. Element 0 is the
/// oldest. `Get` and `Set` wrap any position round the capacity without looking at the count, so a position
/// past the count reads what the slot last held.
template <class T>
class RingBuffer {
 public:
  explicit RingBuffer(int capacity) : items(detail::CheckedRingCapacity(capacity)) {}

  void Add(T value) {
    items[Slot(count)] = std::move(value);
    if (count != Capacity()) {
      ++count;
    } else {
      start = (start + 1) % Capacity();
    }
  }
  const T& Get(int i) const { return items[Slot(i)]; }
  void Set(int i, T value) { items[Slot(i)] = std::move(value); }
  /// The slots keep their values.
  void Clear() {
    start = 0;
    count = 0;
  }

  int Count() const { return count; }
  int Capacity() const { return static_cast<int>(items.size()); }

 private:
  int Slot(int i) const {
    if (i < 0) throw base::RangeError(fmt::format("A ring has no position {}", i));
    return static_cast<int>((static_cast<long long>(start) + i) % Capacity());
  }

  int start = 0;
  int count = 0;
  std::vector<T> items;
};

/// A dictionary of at most `capacity` entries in two circular arrays: a new key, when it is full, overwrites
/// the oldest entry. Keys compare with their own `==`. The members of a full dictionary interface that a ring
/// cannot answer cheaply throw `NotImplementedError`.
template <class K, class V>
class RingDictionary {
 public:
  explicit RingDictionary(int capacity) : keys(detail::CheckedRingCapacity(capacity)), values(capacity) {}

  /// The backing arrays, in storage order and not from the oldest entry; unused slots hold defaults.
  std::span<const K> Keys() const { return keys; }
  std::span<const V> Values() const { return values; }

  /// Replaces the value of a present key.
  void Add(const K& key, V value) {
    if (const auto found = Find(key)) {
      values[*found] = std::move(value);
      return;
    }
    const bool wasFull = IsFull();
    keys[tail] = key;
    values[tail] = std::move(value);
    tail = Next(tail);
    if (wasFull) {
      head = Next(head);
    } else {
      ++count;
    }
  }
  void Add(const std::pair<K, V>& pair) { Add(pair.first, pair.second); }

  /// Throws `RangeError` for a missing key.
  const V& Get(const K& key) const { return values[Require(key)]; }
  /// Only for a present key; throws `RangeError` and adds nothing otherwise.
  void Set(const K& key, V value) { values[Require(key)] = std::move(value); }
  bool ContainsKey(const K& key) const { return Find(key).has_value(); }
  bool TryGetValue(const K& key, V& value) const {
    value = V();
    const auto found = Find(key);
    if (found) value = values[*found];
    return found.has_value();
  }

  int Next(int position) const { return (position + 1) % Capacity(); }
  bool IsFull() const { return count == Capacity(); }
  int Capacity() const { return static_cast<int>(keys.size()); }

  [[noreturn]] int Count() const { Unsupported("Count"); }
  [[noreturn]] bool IsReadOnly() const { Unsupported("IsReadOnly"); }
  [[noreturn]] bool Remove(const K&) { Unsupported("Remove"); }
  [[noreturn]] bool Remove(const std::pair<K, V>&) { Unsupported("Remove"); }
  [[noreturn]] void Clear() { Unsupported("Clear"); }
  [[noreturn]] bool Contains(const std::pair<K, V>&) const { Unsupported("Contains"); }
  [[noreturn]] void CopyTo(std::span<std::pair<K, V>>, int) const { Unsupported("CopyTo"); }
  [[noreturn]] void GetEnumerator() const { Unsupported("GetEnumerator"); }

 private:
  [[noreturn]] static void Unsupported(const char* member) {
    throw NotImplementedError(fmt::format("A ring dictionary has no {}", member));
  }

  std::optional<int> Find(const K& key) const {
    for (int position = head, step = 0; step < count; ++step, position = Next(position)) {
      if (keys[position] == key) return position;
    }
    return std::nullopt;
  }
  int Require(const K& key) const {
    const auto found = Find(key);
    if (!found) throw base::RangeError("The ring dictionary has no such key");
    return *found;
  }

  std::vector<K> keys;
  std::vector<V> values;
  int head = 0;
  int tail = 0;
  int count = 0;
};

}  // namespace util
