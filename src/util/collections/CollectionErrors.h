#pragma once

#include "base/Errors.h"

namespace util {

/// A member that a read-only or fixed collection refuses, or a walk that cannot go back.
class NotSupportedError : public base::StateError {
 public:
  using StateError::StateError;
};

/// A member of a collection interface that the collection does not offer at all.
class NotImplementedError : public base::StateError {
 public:
  using StateError::StateError;
};

/// A thread asked again for a collection lock that it already holds; it would wait for itself.
class LockRecursionError : public base::StateError {
 public:
  using StateError::StateError;
};

}  // namespace util
