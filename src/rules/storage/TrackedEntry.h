#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "base/Text.h"

namespace rules {

/// A row of an account table. Its fields report their own changes, so nothing is ever compared with a saved
/// copy.
template <class KeyType>
struct TrackedEntry {
  using Key = KeyType;

  TrackedEntry() = default;
  TrackedEntry(const TrackedEntry&) = delete;
  TrackedEntry& operator=(const TrackedEntry&) = delete;

  Key key{};
  std::function<void(const Key&)> onChanged;  ///< Set by the row's table.

  void NotifyChanged() const {
    if (onChanged) onChanged(key);
  }

  /// A field that reads and assigns like a `T`, and notifies after it has taken a different value.
  template <class T>
  class Notifying {
   public:
    using Wrapped = T;

    explicit Notifying(const TrackedEntry* row) : row(row) {}
    Notifying(const Notifying&) = delete;

    const T& Get() const { return value; }
    operator const T&() const { return value; }

    Notifying& operator=(const Notifying& other) { return *this = other.value; }
    Notifying& operator=(T newValue) {
      if (newValue == value) return *this;
      value = std::move(newValue);
      row->NotifyChanged();
      return *this;
    }
    Notifying& operator+=(T amount) { return *this = value + amount; }
    Notifying& operator|=(T bits) { return *this = value | bits; }

   protected:
    const TrackedEntry* row;
    T value{};
  };

  /// Notifies at every assignment.
  class NotifyingBytes : public Notifying<base::Bytes> {
   public:
    using Notifying<base::Bytes>::Notifying;

    NotifyingBytes& operator=(base::Bytes bytes) {
      this->value = std::move(bytes);
      this->row->NotifyChanged();
      return *this;
    }
  };
};

}  // namespace rules
