#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace base {

class Tracked;
class Type;
template <class T>
class TypeBuilder;

namespace detail {

struct TrackingSlot {
  Tracked* object;
  uint32_t id;
  bool silenced;
};
extern TrackingSlot* trackingSlots;

/// Who holds which slot: the slots themselves, the vacant ones to hand out again, and the last id given.
struct TrackingTable {
  /// Slot 0 is the null handle's, vacant for ever; it is made along with the first object's.
  std::vector<TrackingSlot> slots;
  std::vector<uint32_t> vacancies;
  uint32_t lastId = 0;
};
// Never destroyed: a reference may be tested by the last destructor of the process. Built before any code
// runs, so that making an object need not ask whether it is there yet.
union LastingTrackingTable {
  constexpr LastingTrackingTable() : table() {}
  ~LastingTrackingTable() {}
  TrackingTable table;
};
extern constinit LastingTrackingTable trackingTable;

/// A slot at the end of the table, which grows for it.
uint32_t AddTrackingSlot();

[[noreturn]] void ThrowNull(const std::type_info& pointerType, bool wasSet);

}  // namespace detail

/// Names one tracked object for ever and knows whether it still lives. The untyped half of `Ref`.
class Handle {
 public:
  /// True while the object lives.
  explicit operator bool() const { return Slot().id == id; }
  /// Tells "none" (false) from "gone" (true).
  bool IsSet() const { return id != 0; }
  /// Above 0 and never reused; 0 for none. It outlasts the object.
  int InstanceId() const { return static_cast<int>(id); }
  Tracked* Target() const { return *this ? Slot().object : nullptr; }
  /// Whether callbacks that the object owns should still run.
  bool IsListening() const { return *this && !Slot().silenced; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.id == b.id; }
  /// A handle to a dead object equals null.
  friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }
  friend bool operator==(const Handle& a, const Tracked* b) { return a.Target() == b; }
  friend bool operator==(const Handle& a, const Tracked& b) { return a.Target() == &b; }

 private:
  friend class Tracked;
  detail::TrackingSlot& Slot() const { return detail::trackingSlots[slot]; }

  uint32_t slot = 0;
  uint32_t id = 0;
};

/// Base of whatever can be held by a `Ref`, own a callback or run a member routine. Main thread only.
class Tracked {
 public:
  // Every object of the engine is made through here, and a slot is nearly always free again, so that path
  // is inline.
  Tracked() {
    detail::TrackingTable& table = detail::trackingTable.table;
    if (table.vacancies.empty()) [[unlikely]] {
      handle.slot = detail::AddTrackingSlot();
    } else {
      handle.slot = table.vacancies.back();
      table.vacancies.pop_back();
    }
    handle.id = ++table.lastId;
    handle.Slot() = {this, handle.id, false};
  }
  /// A copy is a new object: references to the original do not follow it.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { Expire(); }

  const Handle& GetHandle() const { return handle; }
  int InstanceId() const { return handle.InstanceId(); }

  /// The object's exact class.
  virtual const Type& GetType() const;
  /// What logs and formatted texts show: the class's name unless overridden.
  virtual std::string ToString() const;
  /// A share in the object's ownership, if it is the kind that is shared.
  virtual std::shared_ptr<Tracked> KeepAlive() const { return nullptr; }

  /// Runs before the stored fields are written or copied.
  virtual void BeforeStore() {}
  /// Runs after the stored fields were filled from a file or from an original.
  virtual void AfterLoad() {}

 protected:
  /// From here on every reference tests false, although the memory may stay a while.
  void Expire();
  /// From here on the callbacks that the object owns are skipped.
  void SilenceCallbacks();

 private:
  Handle handle;
};

/// A weak, checked reference: it tests false once the object is gone, and following it then throws.
/// `T` is a tracked class or an interface of one, and need only be declared where the `Ref` is merely kept.
template <class T>
class Ref : public Handle {
 public:
  using Element = T;

  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : Handle(HandleOf(object)), object(object) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Handle(other), object(other.Get()) {}

  /// Null when `handle` names an object of another class. A dead handle stays the same dead handle.
  static Ref FromHandle(const Handle& handle) {
    T* object = dynamic_cast<T*>(handle.Target());
    return object || !handle ? Ref(handle, object) : Ref();
  }

  T* Get() const { return *this ? object : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) [[unlikely]]
      detail::ThrowNull(typeid(T*), IsSet());
    return object;
  }

  /// The same object as a `U`; null when it is gone or is no `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Target());
  }

 private:
  Ref(const Handle& handle, T* object) : Handle(handle), object(object) {}

  template <class U>
  static Handle HandleOf(U* object) {
    if (!object) return {};
    if constexpr (std::derived_from<U, Tracked>) {
      return object->GetHandle();
    } else {
      return dynamic_cast<const Tracked&>(*object).GetHandle();
    }
  }

  T* object = nullptr;
};

template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace base

template <class T>
struct std::hash<base::Ref<T>> {
  size_t operator()(const base::Handle& ref) const noexcept { return static_cast<size_t>(ref.InstanceId()); }
};
