#pragma once

// What is known of a type at run time. To describe a type, or to get one with `TypeOf`, see Describe.h.

#include <any>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace base {

/// A class's name as the source writes it, with its namespace.
std::string ReadableName(const std::type_info& type);

/// Where a value or an object lies, with its exact type. As short-lived as a reference.
struct Place {
  void* address = nullptr;
  const Type* type = nullptr;

  Place() = default;
  Place(void* address, const Type& type) : address(address), type(&type) {}
  Place(const Tracked& object);
  /// The object that a value refers to, or, only for reading, the value's own content.
  static Place In(const Value& value);

  explicit operator bool() const { return address != nullptr; }

  Value Get() const;
  /// Throws `CastError` for a value of another type.
  void Set(const Value& value) const;

  /// Null when what lies here is no `T`.
  template <class T>
  T* As() const;
};

/// Annotations on a type or a member: any small struct, found again by its type.
class Marks {
 public:
  template <class Mark>
  const Mark* FindMark() const {
    for (const Entry& entry : marks) {
      if (const Mark* mark = std::any_cast<Mark>(&entry.mark)) return mark;
    }
    return nullptr;
  }

  template <class Mark>
  bool HasMark() const {
    return FindMark<Mark>() != nullptr;
  }

  struct Entry {
    std::any mark;
    /// Whether subclasses get the mark too, after their own.
    bool inherited;
  };
  std::vector<Entry> marks;
};

struct Member : Marks {
  std::string name;
  const Type* declaringType = nullptr;
  /// The field's or property's type, or the method's result (null for none).
  const Type* type = nullptr;
  bool isStatic = false;
};

struct Field : Member {
  /// Whether files hold it and copies take it over.
  bool stored = true;
  bool readOnly = false;
  std::function<void*(void*)> locate;

  Place In(Place owner) const;
  Value Get(Place owner) const { return In(owner).Get(); }
  void Set(Place owner, const Value& value) const;
};

/// A getter, with or without a setter. It can be animated and bound, but is never stored.
struct Property : Member {
  std::function<Value(void*)> getter;
  std::function<void(void*, const Value&)> setter;

  Value Get(Place owner) const;
  void Set(Place owner, const Value& value) const;
};

struct Method : Member {
  struct Parameter {
    const Type* type;
    /// The method may change it, and `Invoke` writes the change back.
    bool byReference;
  };
  std::vector<Parameter> parameters;
  std::function<Value(void*, std::span<Value>)> call;

  /// `owner` is ignored for a static method. A result that cannot be copied comes as a `Shared`.
  Value Invoke(Place owner, std::span<Value> arguments = {}) const;
};

/// A field that is an `Event`.
struct EventField : Member {
  using Listener = Callback<const std::vector<Value>&>;

  std::vector<const Type*> parameters;
  std::function<Value(void*, Listener)> add;
  std::function<void(void*, const Value&)> remove;

  /// Returns the token that `Unsubscribe` takes.
  Value Subscribe(Place owner, Listener listener) const;
  void Unsubscribe(Place owner, const Value& token) const;
};

enum class TypeKind {
  Opaque,  ///< Can be boxed and copied, but has no parts.
  Bool,
  Integer,
  Real,
  Text,
  Enum,
  Record,     ///< A described struct, held by value.
  Class,      ///< A tracked class, or an interface.
  Reference,  ///< `Ref`, `Weak` or `Shared` of the class `element`; read and written as a `Value`.
  List,       ///< `std::vector` of `element`.
  Optional,   ///< `std::optional`, or `Shared` of an untracked type: a list of at most one `element`.
  Map,        ///< From `key` to `element`.
  Boxed,      ///< `Value`.
  TypeName,   ///< `const Type*`.
};

/// There is one `Type` for each C++ type, for the life of the process: compare and hash them by address.
class Type : public Marks {
 public:
  /// A type that was never described has only its names.
  static const Type& Of(const std::type_info& info);
  /// By full name, else by short name, where the latest registered wins. Null for an unknown name.
  static const Type* Find(std::string_view name);
  /// The described classes, records and enumerations and the plain types, in the order they became known.
  static const std::vector<const Type*>& All();

  bool operator==(const Type& other) const { return this == &other; }

  /// Whether `other` is this type, derives from it or implements it.
  bool IsAssignableFrom(const Type& other) const;
  bool IsInstance(const Tracked& object) const;
  /// `address`, where one of this type lies, as the address of its `ancestor` part; null when it has none.
  void* Upcast(void* address, const Type& ancestor) const;

  /// These find inherited members too; of two with one name, the subclass's. Null when there is none.
  const Field* FindField(std::string_view fieldName) const;
  const Property* FindProperty(std::string_view propertyName) const;
  const Method* FindMethod(std::string_view methodName) const;
  const EventField* FindEvent(std::string_view eventName) const;

  /// The number itself, as a text, when it has no name.
  std::string EnumeratorName(int64_t value) const;
  std::optional<int64_t> FindEnumerator(std::string_view enumeratorName, bool ignoreCase = false) const;

  /// A default-constructed value, or a new `SharedObject`. Throws for any other class.
  Value Create() const;

  std::string name;      ///< "Camera"
  std::string fullName;  ///< "engine::Camera"
  const std::type_info* info = nullptr;
  TypeKind kind = TypeKind::Opaque;
  bool isAbstract = false;
  bool isInterface = false;
  /// A class that derives from `SharedObject`, or a reference that is a `Shared`.
  bool isShared = false;

  const Type* base = nullptr;
  const Type* element = nullptr;
  const Type* key = nullptr;

  /// The base class and the interfaces that this class names itself.
  struct Parent {
    const Type* type;
    void* (*upcast)(void*);
  };
  std::vector<Parent> parents;

  /// Inherited members first, then the type's own, each in the order described.
  std::vector<Field> fields;
  std::vector<Property> properties;
  std::vector<Method> methods;
  std::vector<EventField> events;

  struct Enumerator {
    std::string name;
    int64_t value;
  };
  std::vector<Enumerator> enumerators;

  /// Untyped operations on addresses. Those that do not apply to the type are null.
  struct Operations {
    Value (*box)(const void*);
    void (*unbox)(void*, const Value&);
    void (*copy)(void* to, const void* from);
    /// A default-constructed one that can be filled in place; not for classes.
    std::shared_ptr<void> (*makeScratch)();
    Value (*makeShared)();
    /// For the engine, which owns the objects of the tracked classes that are not shared.
    std::unique_ptr<Tracked> (*makeOwned)();
    bool (*isInstance)(const Tracked&);

    // Integers and enumerations; reals.
    int64_t (*readInteger)(const void*);
    void (*writeInteger)(void*, int64_t);
    double (*readReal)(const void*);
    void (*writeReal)(void*, double);

    // Lists and optionals; `size` and `clear` also maps.
    size_t (*size)(const void*);
    void (*clear)(void*);
    void (*resize)(void*, size_t);
    void* (*at)(void*, size_t);

    // Maps. `entry` gives the value under a key, made if need be.
    void* (*entry)(void*, const void* key);
    void (*forEachEntry)(void*, const std::function<void(const void* key, void* value)>&);
  };
  Operations ops{};
};

template <class T>
T* Place::As() const {
  return address ? static_cast<T*>(type->Upcast(address, Type::Of(typeid(T)))) : nullptr;
}

}  // namespace base
