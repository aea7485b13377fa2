#pragma once

#include <string>
#include <utility>

#include "base/Callback.h"

namespace util {

/// A value that is also the event which announces each write to it.
template <class T>
class EventValue : public base::Event<const T&> {
 public:
  EventValue() = default;
  explicit EventValue(T initial) : value(std::move(initial)) {}

  const T& GetValue() const { return value; }

  /// Raises the event even when the value stays the same.
  void SetValue(const T& newValue) {
    value = newValue;
    this->Invoke(T(value));
  }

  void SetValueWithoutNotify(T newValue) { value = std::move(newValue); }

 private:
  T value{};
};

using ObservableBool = EventValue<bool>;
using ObservableInt = EventValue<int>;
using ObservableFloat = EventValue<float>;
using ObservableString = EventValue<std::string>;

}  // namespace util
