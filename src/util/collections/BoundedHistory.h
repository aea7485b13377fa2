#pragma once

#include <deque>
#include <utility>

#include "base/Collections.h"
#include "base/Errors.h"

namespace util {

/// A stack whose oldest entry falls out when it is full. It is walked from the newest entry to the oldest.
template <class T>
class BoundedHistory {
 public:
  /// A negative capacity means no bound.
  explicit BoundedHistory(int capacity) : capacity(capacity) {}

  void Push(T item) {
    if (Count() == capacity) {
      RequireEntries();
      entries.pop_back();
    }
    entries.push_front(std::move(item));
  }

  /// These two throw `StateError` when the history is empty.
  const T& Peek() const {
    RequireEntries();
    return entries.front();
  }
  T Pop() {
    T newest = Peek();
    entries.pop_front();
    return newest;
  }

  void Clear() { entries.clear(); }
  int Count() const { return base::Count(entries); }
  bool IsTop(const T& item) const { return !entries.empty() && entries.front() == item; }
  bool Contains(const T& item) const { return base::Contains(entries, item); }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  void RequireEntries() const {
    if (entries.empty()) throw base::StateError("The history is empty");
  }

  int capacity;
  std::deque<T> entries;
};

}  // namespace util
