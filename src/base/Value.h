#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Shared.h"

namespace base {
namespace detail {

// The standard containers claim to be comparable whatever they hold.
template <class T>
constexpr bool IsComparable() {
  if constexpr (!std::equality_comparable<T>) {
    return false;
  } else if constexpr (InstanceOf<T, std::pair>) {
    return IsComparable<typename T::first_type>() && IsComparable<typename T::second_type>();
  } else if constexpr (requires { typename T::value_type; }) {
    return IsComparable<typename T::value_type>();
  } else {
    return true;
  }
}

// Were the class only declared, one file would box it as an object and another as a plain value.
template <class T>
struct IsSharedObject : std::is_base_of<SharedObject, T> {
  static_assert(sizeof(T) > 0, "Include the class's header to put a Shared of it in a Value");
};

template <class T>
concept SharedTracked = InstanceOf<T, Shared> && IsSharedObject<typename T::Element>::value;

}  // namespace detail

/// A boxed value of any copyable type: an event's payload, a message's argument, a blackboard's content.
///
/// Types are tested exactly (an int is not a float, nor an enum an int), except that an object answers to
/// its bases and interfaces too. A scene object is held as a `Ref`, a shared object as a `Shared`; either may
/// be put in as a pointer or reference. Any text is held as a `std::string`. An empty optional, `Ref`,
/// `Shared` or callback is null.
class Value {
 public:
  Value() = default;

  template <class T, class Plain = std::decay_t<T>>
    requires(!std::same_as<Plain, Value> && !std::same_as<Plain, std::vector<Value>> &&
             (std::derived_from<Plain, Tracked> || std::is_copy_constructible_v<Plain>))
  Value(T&& value) {
    Put<Plain>(std::forward<T>(value));
  }

  /// Explicit, so that a payload handed on is not taken for its own first argument.
  explicit Value(std::vector<Value> list);

  bool IsNull() const { return kind == nullptr; }
  /// The content's exact type, for an object its class. Null for null and for a dead object.
  const Type* GetType() const;

  /// False for null.
  template <class T>
  bool Is() const {
    if constexpr (std::same_as<T, Value>) {
      return !IsNull();
    } else if constexpr (std::derived_from<T, Handle> || detail::SharedTracked<T>) {
      return dynamic_cast<typename T::Element*>(AsHandle().Target()) != nullptr;
    } else {
      return kind && *kind->type == typeid(T);
    }
  }

  /// Throws `CastError` for another type. Null gives an empty text, optional, `Ref`, `Shared` or callback.
  template <class T>
  T As() const {
    if constexpr (std::same_as<T, Value>) {
      return *this;
    } else if constexpr (InstanceOf<T, std::optional>) {
      return IsNull() ? T() : T(As<typename T::value_type>());
    } else if constexpr (std::derived_from<T, Handle>) {
      const T ref = Ref<typename T::Element>::FromHandle(AsHandle());
      if (!IsNull() && !ref.IsSet()) ThrowCast(typeid(T));
      return ref;
    } else if constexpr (detail::SharedTracked<T>) {
      return As<Weak<typename T::Element>>().Lock();
    } else {
      if constexpr (IsNullable<T> || std::same_as<T, std::string>) {
        if (IsNull()) return T();
      }
      if (!Is<T>()) ThrowCast(typeid(T));
      return *static_cast<const T*>(Address());
    }
  }

  template <class T>
  std::optional<T> TryAs() const {
    return Is<T>() ? std::optional<T>(As<T>()) : std::nullopt;
  }

  /// The object inside; none for any other content.
  Handle AsHandle() const;
  /// Any number or enumerator as a double.
  std::optional<double> AsNumber() const;
  /// The content where it lies, for reflection. Not for objects.
  const void* Address() const { return large ? large.get() : small; }

  /// Empty for null; "True" or "False"; the shortest form of a number; an enumerator's name.
  std::string ToString() const;

  /// Same type and equal content; objects by identity.
  friend bool operator==(const std::same_as<Value> auto& a, const Value& b) { return a.Equals(b); }

 private:
  struct Kind {
    const std::type_info* type;
    bool (*equals)(const void*, const void*);
    double (*toNumber)(const void*);
    std::string (*toText)(const void*);
  };

  template <class T>
  static constexpr Kind MakeKind() {
    Kind made{&typeid(T), nullptr, nullptr, nullptr};
    if constexpr (detail::IsComparable<T>()) {
      made.equals = [](const void* a, const void* b) -> bool { return *(const T*)a == *(const T*)b; };
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      made.toNumber = [](const void* a) { return static_cast<double>(*(const T*)a); };
    }
    if constexpr (std::is_integral_v<T>) {
      made.toText = [](const void* a) { return std::to_string(*(const T*)a); };
    } else if constexpr (requires(const T& a) { std::string(a.ToString()); }) {
      made.toText = [](const void* a) { return std::string(((const T*)a)->ToString()); };
    }
    return made;
  }
  template <class T>
  static constexpr Kind kKindOf = MakeKind<T>();

  template <class T>
  static constexpr bool IsNullable = InstanceOf<T, Shared> || InstanceOf<T, Delegate> || std::is_pointer_v<T>;

  template <class Plain, class T>
  void Put([[maybe_unused]] T&& value) {
    if constexpr (std::is_null_pointer_v<Plain> || std::same_as<Plain, std::nullopt_t>) {
    } else if constexpr (InstanceOf<Plain, std::optional>) {
      if (value) *this = Value(*std::forward<T>(value));
    } else if constexpr (std::derived_from<Plain, Handle>) {
      PutObject(value);
    } else if constexpr (std::derived_from<Plain, Tracked>) {
      PutObject(value.GetHandle());
    } else if constexpr (std::convertible_to<Plain, const Tracked*> || detail::SharedTracked<Plain>) {
      if (value != nullptr) PutObject(value->GetHandle());
    } else if constexpr (std::convertible_to<Plain, std::string_view>) {
      Store<std::string>(std::forward<T>(value));
    } else if constexpr (IsNullable<Plain>) {
      if (value) Store<Plain>(std::forward<T>(value));
    } else {
      static_assert(!std::is_empty_v<Plain> || std::is_aggregate_v<Plain>,
                    "Wrap a lambda in a Callback first");
      Store<Plain>(std::forward<T>(value));
    }
  }

  template <class Plain, class T>
  void Store(T&& value) {
    kind = &kKindOf<Plain>;
    if constexpr (std::is_trivially_copyable_v<Plain> && sizeof(Plain) <= sizeof(small) &&
                  alignof(Plain) <= 8) {
      new (small) Plain(std::forward<T>(value));
    } else {
      large = std::make_shared<Plain>(std::forward<T>(value));
    }
  }

  void PutObject(const Handle& object);
  bool Equals(const Value& other) const;
  [[noreturn]] void ThrowCast(const std::type_info& wanted) const;

  const Kind* kind = nullptr;
  alignas(8) std::byte small[16]{};
  std::shared_ptr<const void> large;
};

}  // namespace base
