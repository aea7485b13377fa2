#pragma once

#include <utility>

#include "base/Callback.h"
#include "base/Shared.h"
#include "base/Value.h"

namespace util {

/// Makes objects of the asked-for class and reports each new one.
class ObjectFactory {
 public:
  ObjectFactory() = default;
  explicit ObjectFactory(base::Callback<const base::Value&> onCreated) : onCreated(std::move(onCreated)) {}

  template <class T>
  base::Shared<T> Create() {
    base::Shared<T> created = base::MakeShared<T>();
    NotifyCreated(created);
    return created;
  }
  /// With the constructor that takes the one argument.
  template <class T, class A>
    requires std::constructible_from<T, A>
  base::Shared<T> Create(A argument) {
    base::Shared<T> created = base::MakeShared<T>(std::move(argument));
    NotifyCreated(created);
    return created;
  }

  /// Nothing without a callback.
  void NotifyCreated(const base::Value& created) const { onCreated(created); }

 private:
  base::Callback<const base::Value&> onCreated;
};

}  // namespace util
