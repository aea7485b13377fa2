#pragma once

#include "base/Ref.h"

namespace util {

/// A slot for a service that may come and go. It does not keep its target alive.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  explicit WeakRef(base::Ref<T> target) : target(target) {}

  /// Null once the target is gone.
  base::Ref<T> Target() const { return target ? target : nullptr; }
  void SetTarget(base::Ref<T> value) { target = value; }
  bool HasTarget() const { return bool(target); }

 private:
  base::Ref<T> target;
};

}  // namespace util
