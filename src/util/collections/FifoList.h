#pragma once

#include <deque>
#include <utility>

#include "base/Collections.h"

namespace util {

/// A list that is consumed from the front.
template <class T>
class FifoList : public std::deque<T> {
 public:
  void Add(T item) { this->push_back(std::move(item)); }
  int Count() const { return static_cast<int>(this->size()); }

  /// These two throw `RangeError` when the list is empty.
  const T& PeekFirst() const { return base::At(*this, 0); }
  T TakeFirst() {
    T first = std::move(base::At(*this, 0));
    this->pop_front();
    return first;
  }
};

}  // namespace util
