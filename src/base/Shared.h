#pragma once

#include <memory>
#include <utility>

#include "base/Ref.h"

namespace base {

template <class T>
class Shared;

/// Base of the shared classes that hand themselves out, own callbacks, run routines or travel in a `Value`
/// under a base class: models, rows, graph nodes. Make them with `MakeShared`.
class SharedObject : public Tracked {
 public:
  SharedObject() = default;
  SharedObject(const SharedObject& other) : Tracked(other) {}
  SharedObject& operator=(const SharedObject&) { return *this; }

  std::shared_ptr<Tracked> KeepAlive() const final { return self.lock(); }

 private:
  template <class T, class... Args>
  friend Shared<T> MakeShared(Args&&... args);

  static void Delete(SharedObject* object) {
    // First, so that no back link reaches a half-destroyed object.
    object->Expire();
    delete object;
  }

  std::weak_ptr<SharedObject> self;
};

/// Shared ownership of any type. Following null throws.
template <class T>
class Shared {
 public:
  using Element = T;

  Shared() = default;
  Shared(std::nullptr_t) {}
  explicit Shared(std::shared_ptr<T> pointer) : pointer(std::move(pointer)) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Shared(const Shared<U>& other) : pointer(other.Pointer()) {}

  explicit operator bool() const { return pointer != nullptr; }
  T* Get() const { return pointer.get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!pointer) [[unlikely]]
      detail::ThrowNull(typeid(T*), false);
    return pointer.get();
  }

  /// The same object as a `U`; null when it is no `U`.
  template <class U>
  Shared<U> As() const {
    return Shared<U>(std::dynamic_pointer_cast<U>(pointer));
  }

  const std::shared_ptr<T>& Pointer() const { return pointer; }

  template <class U>
  bool operator==(const Shared<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  if constexpr (std::derived_from<T, SharedObject>) {
    T* object = new T(std::forward<Args>(args)...);
    std::shared_ptr<SharedObject> owner(static_cast<SharedObject*>(object), &SharedObject::Delete);
    owner->self = owner;
    return Shared<T>(std::shared_ptr<T>(std::move(owner), object));
  } else {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
  }
}

namespace detail {
[[noreturn]] void ThrowNotShared(const Tracked& object);
}

/// A share in an object that is already shared: `SharedFrom(*this)`. Throws inside its constructor.
template <std::derived_from<SharedObject> T>
Shared<T> SharedFrom(T& object) {
  std::shared_ptr<Tracked> owner = object.KeepAlive();
  if (!owner) detail::ThrowNotShared(object);
  return Shared<T>(std::shared_ptr<T>(std::move(owner), &object));
}

/// A back link to a `SharedObject`. It can be made from `this`, also in a constructor, tests false once the
/// object is gone, and keeps the object alive for the length of a call made through it.
template <class T>
class Weak : public Ref<T> {
 public:
  using Ref<T>::Ref;
  Weak() = default;
  Weak(const Ref<T>& ref) : Ref<T>(ref) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Weak(const Shared<U>& shared) : Ref<T>(shared.Get()) {}

  /// Null when the object is gone.
  Shared<T> Lock() const {
    if (!*this) return nullptr;
    std::shared_ptr<Tracked> owner = this->Target()->KeepAlive();
    if (!owner) detail::ThrowNotShared(*this->Target());
    return Shared<T>(std::shared_ptr<T>(std::move(owner), this->Get()));
  }

  std::shared_ptr<T> operator->() const {
    T* object = Ref<T>::operator->();
    return std::shared_ptr<T>(this->Target()->KeepAlive(), object);
  }

  template <class U>
  bool operator==(const Shared<U>& other) const {
    return this->Get() == other.Get();
  }
};

/// Whether `T` is an instance of a class template: `InstanceOf<Ref<Camera>, Ref>`.
template <class T, template <class...> class Template>
inline constexpr bool InstanceOf = false;
template <class... Args, template <class...> class Template>
inline constexpr bool InstanceOf<Template<Args...>, Template> = true;

}  // namespace base

template <class T>
struct std::hash<base::Shared<T>> {
  size_t operator()(const base::Shared<T>& shared) const noexcept { return std::hash<T*>()(shared.Get()); }
};

template <class T>
struct std::hash<base::Weak<T>> : std::hash<base::Ref<T>> {};
