#pragma once

// How a type makes itself known at run time. Include this in source files; headers need only Ref.h.
//
//   class Door : public Behaviour {
//    public:
//     static void Describe(TypeBuilder<Door>& type);
//
//   void Door::Describe(TypeBuilder<Door>& type) {
//     type.Base<Behaviour>().Field("speed", &Door::speed).Method("Open", &Door::Open);
//   }
//
// A class that adds nothing to describe may leave `Describe` out: it counts as a subclass of its nearest
// described ancestor. An enumeration or a plain struct has a free `void Describe(TypeBuilder<Mode>&)`, which
// must be declared in the same header as the type.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/Errors.h"
#include "base/Type.h"

namespace base {

template <class T>
const Type& TypeOf();

namespace detail {

Type& EditableType(const std::type_info& info);
void AddParent(Type& type, Type::Parent parent);
void FinishType(Type& type);
void PreferName(const Type& type);
void RunWhenOutermost(void (*describe)());

template <class T>
Type& DescribedNow();

template <class T>
concept TrackedClass = std::derived_from<T, Tracked>;

// How a parameter or a result travels in a `Value`.
template <class P, class T = std::remove_cvref_t<P>,
          class Pointee = std::remove_cv_t<std::remove_pointer_t<T>>>
using Carrier =
    std::conditional_t<TrackedClass<Pointee>, Ref<Pointee>,
                       std::conditional_t<std::same_as<T, std::string_view>, std::string,
                                          std::conditional_t<std::same_as<T, std::optional<std::string_view>>,
                                                             std::optional<std::string>, T>>>;

template <class P>
constexpr bool IsWrittenBack = std::same_as<P, Carrier<P>&>;

// A parameter that only reads a text: a view, an optional view or a constant string. A string taken by value
// is the callee's own, a non-constant reference is written back, and a constant optional string cannot be
// lent (a string is not one), so these take a converted copy as before.
template <class P, class T = std::remove_cvref_t<P>>
constexpr bool ReadsText =
    (!std::is_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>) &&
    (std::same_as<T, std::string_view> || std::same_as<T, std::optional<std::string_view>> ||
     (std::is_reference_v<P> && std::same_as<T, std::string>));

// The argument of a parameter that only reads a text. An argument that holds a string lends it for the call:
// nothing else writes the arguments while the method runs, and a written-back one only after it. Any other
// argument (null, or another kind, which throws as before) is converted into a copy of its own.
template <class P>
struct BorrowedText {
  static BorrowedText Of(const Value& argument) {
    if (argument.Is<std::string>()) return {static_cast<const std::string*>(argument.Address()), {}};
    return {nullptr, argument.As<Carrier<P>>()};
  }

  const std::string* text;
  Carrier<P> converted;
};

template <class P>
using Held = std::conditional_t<ReadsText<P>, BorrowedText<P>, Carrier<P>>;

// What a borrowed text hands to a parameter that reads it.
template <class P>
decltype(auto) PassText(const BorrowedText<P>& held) {
  using T = std::remove_cvref_t<P>;
  if constexpr (std::same_as<T, std::string_view>) {
    return held.text ? std::string_view(*held.text) : std::string_view(held.converted);
  } else if constexpr (std::same_as<T, std::string>) {
    return static_cast<const std::string&>(held.text ? *held.text : held.converted);
  } else {
    if (held.text) return std::optional<std::string_view>(*held.text);
    return held.converted ? std::optional<std::string_view>(*held.converted) : std::nullopt;
  }
}

template <class P>
decltype(auto) Pass(Held<P>& carried) {
  if constexpr (ReadsText<P>) {
    return PassText<P>(carried);
  } else if constexpr (TrackedClass<std::remove_cvref_t<P>>) {
    return *carried;
  } else if constexpr (std::is_pointer_v<P> && !std::is_pointer_v<Carrier<P>>) {
    return carried.Get();
  } else {
    return (carried);
  }
}

template <class Call>
Value BoxResult(Call call) {
  using Result = decltype(call());
  if constexpr (std::is_void_v<Result>) {
    call();
    return {};
  } else if constexpr (std::is_constructible_v<Value, Result>) {
    return Value(call());
  } else {
    return MakeShared<Result>(call());
  }
}

template <class R, class... Ps>
struct Signature {
  using Result = R;

  static std::vector<Method::Parameter> Parameters() {
    return {{&TypeOf<Carrier<Ps>>(), IsWrittenBack<Ps>}...};
  }

  template <class T, class F>
  static Value Call(F function, [[maybe_unused]] void* owner, std::span<Value> arguments) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      [[maybe_unused]] std::tuple<Held<Ps>...> carried{Take<Ps>(arguments[I])...};
      Value result = BoxResult([&]() -> R {
        if constexpr (std::is_member_function_pointer_v<F>) {
          return (static_cast<T*>(owner)->*function)(Pass<Ps>(std::get<I>(carried))...);
        } else {
          return function(Pass<Ps>(std::get<I>(carried))...);
        }
      });
      (WriteBack<Ps>(arguments[I], std::get<I>(carried)), ...);
      return result;
    }(std::index_sequence_for<Ps...>());
  }

  template <class P>
  static Held<P> Take(const Value& argument) {
    if constexpr (ReadsText<P>) {
      return BorrowedText<P>::Of(argument);
    } else {
      return IsWrittenBack<P> && argument.IsNull() ? Carrier<P>() : argument.As<Carrier<P>>();
    }
  }

  template <class P>
  static void WriteBack([[maybe_unused]] Value& argument, [[maybe_unused]] const Held<P>& carried) {
    if constexpr (IsWrittenBack<P>) argument = Value(carried);
  }
};

template <class R, class C, class... Ps>
Signature<R, Ps...> SignatureOf(R (C::*)(Ps...));
template <class R, class C, class... Ps>
Signature<R, Ps...> SignatureOf(R (C::*)(Ps...) const);
template <class R, class... Ps>
Signature<R, Ps...> SignatureOf(R (*)(Ps...));

}  // namespace detail

/// Handed to a type's `Describe`. Every call returns the builder.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(Type& type) : type(type) {}

  /// The base class, whose members this type inherits, or an interface that it implements.
  template <class Parent>
  TypeBuilder& Base() {
    const auto upcast = [](void* address) -> void* { return static_cast<Parent*>(static_cast<T*>(address)); };
    detail::AddParent(type, {&detail::DescribedNow<Parent>(), upcast});
    return *this;
  }

  /// A stored field: files hold it and copies take it over.
  template <class F, class Class>
  TypeBuilder& Field(std::string name, F Class::* field) {
    Add(type.fields, std::move(name), &TypeOf<F>()).locate = [field](void* owner) -> void* {
      return &(static_cast<T*>(owner)->*field);
    };
    return *this;
  }

  /// A field that can be bound or animated but is not stored.
  template <class F, class Class>
  TypeBuilder& TransientField(std::string name, F Class::* field) {
    Field(std::move(name), field);
    type.fields.back().stored = false;
    return *this;
  }

  /// `getter` and `setter` are methods, or functions that take the object first.
  template <class Getter, class Setter = std::nullptr_t>
  TypeBuilder& Property(std::string name, Getter getter, [[maybe_unused]] Setter setter = nullptr) {
    using Result = std::invoke_result_t<Getter, T&>;
    base::Property& property = Add(type.properties, std::move(name), &TypeOf<detail::Carrier<Result>>());
    property.getter = [getter](void* owner) { return Value(std::invoke(getter, *static_cast<T*>(owner))); };
    if constexpr (!std::is_null_pointer_v<Setter>) {
      property.setter = [setter](void* owner, const Value& value) {
        std::invoke(setter, *static_cast<T*>(owner), value.As<detail::Carrier<Result>>());
      };
    }
    return *this;
  }

  /// A property of the class itself: `getter` takes nothing, and `setter` only the value.
  template <class Getter, class Setter = std::nullptr_t>
  TypeBuilder& StaticProperty(std::string name, Getter getter, [[maybe_unused]] Setter setter = nullptr) {
    using Held = detail::Carrier<std::invoke_result_t<Getter>>;
    base::Property& property = Add(type.properties, std::move(name), &TypeOf<Held>());
    property.isStatic = true;
    property.getter = [getter](void*) { return Value(getter()); };
    if constexpr (!std::is_null_pointer_v<Setter>) {
      property.setter = [setter](void*, const Value& value) { setter(value.As<Held>()); };
    }
    return *this;
  }

  /// A static field that can only be read.
  template <class F>
  TypeBuilder& Constant(std::string name, const F* constant) {
    base::Field& field = Add(type.fields, std::move(name), &TypeOf<F>());
    field.isStatic = field.readOnly = true;
    field.stored = false;
    field.locate = [constant](void*) -> void* { return const_cast<F*>(constant); };
    return *this;
  }

  /// A member function, or a static one.
  template <class F>
  TypeBuilder& Method(std::string name, F function) {
    using Signature = decltype(detail::SignatureOf(function));
    base::Method& method = Add(type.methods, std::move(name), nullptr);
    if constexpr (!std::is_void_v<typename Signature::Result>) {
      method.type = &TypeOf<detail::Carrier<typename Signature::Result>>();
    }
    method.isStatic = !std::is_member_function_pointer_v<F>;
    method.parameters = Signature::Parameters();
    method.call = [function](void* owner, std::span<Value> arguments) {
      return Signature::template Call<T>(function, owner, arguments);
    };
    return *this;
  }

  template <class Class, class... Args>
  TypeBuilder& EventField(std::string name, Event<Args...> Class::* field) {
    base::EventField& event = Add(type.events, std::move(name), nullptr);
    event.parameters = {&TypeOf<detail::Carrier<Args>>()...};
    event.add = [field](void* owner, base::EventField::Listener listener) {
      const Callback<Args...> handler = ValuesOnly([listener](Args... args) { listener({Value(args)...}); });
      (static_cast<T*>(owner)->*field).Add(handler);
      return Value(handler);
    };
    event.remove = [field](void* owner, const Value& token) {
      (static_cast<T*>(owner)->*field).Remove(token.As<Callback<Args...>>());
    };
    return *this;
  }

  template <std::same_as<T> Enum>
  TypeBuilder& Enumerator(std::string name, Enum value) {
    type.enumerators.push_back({std::move(name), static_cast<int64_t>(value)});
    return *this;
  }

  /// Marks the member described last.
  TypeBuilder& With(std::any mark) {
    lastMember->marks.push_back({std::move(mark), true});
    return *this;
  }

  /// Marks the type.
  TypeBuilder& Mark(std::any mark, bool inherited = true) {
    type.marks.push_back({std::move(mark), inherited});
    return *this;
  }

  /// The short name that files use, where it is not the C++ name.
  TypeBuilder& Named(std::string name) {
    type.name = std::move(name);
    return *this;
  }

 private:
  template <class M>
  M& Add(std::vector<M>& members, std::string name, const Type* memberType) {
    M& member = members.emplace_back();
    member.name = std::move(name);
    member.declaringType = &type;
    member.type = memberType;
    lastMember = &member;
    return member;
  }

  Type& type;
  Member* lastMember = nullptr;
};

namespace detail {

template <class T>
concept DescribesItself = requires(TypeBuilder<T>& builder) { T::Describe(builder); };
template <class T>
concept DescribedBeside = requires(TypeBuilder<T>& builder) { Describe(builder); };

template <class Ancestor>
Ancestor* DescribedAncestor(void (*)(TypeBuilder<Ancestor>&));

// The standard containers claim to be copyable whatever they hold.
template <class T>
constexpr bool IsCopyable() {
  if constexpr (InstanceOf<T, std::vector>) {
    return IsCopyable<typename T::value_type>();
  } else {
    return std::copyable<T>;
  }
}

template <class T>
T& Deref(const void* address) {
  return *static_cast<T*>(const_cast<void*>(address));
}

template <class T>
void SetUpClass(Type& type) {
  type.kind = TypeKind::Class;
  type.isAbstract = std::is_abstract_v<T>;
  type.isInterface = !TrackedClass<T>;
  type.isShared = std::derived_from<T, SharedObject>;
  type.ops.isInstance = [](const Tracked& object) { return dynamic_cast<const T*>(&object) != nullptr; };
  type.ops.box = [](const void* a) { return Value(Ref<T>(Deref<T>(a))); };
  if constexpr (std::is_default_constructible_v<T> && std::derived_from<T, SharedObject>) {
    type.ops.makeShared = [] { return Value(MakeShared<T>()); };
  } else if constexpr (std::is_default_constructible_v<T> && TrackedClass<T>) {
    type.ops.makeOwned = [] { return std::unique_ptr<Tracked>(new T()); };
  }
}

template <class T>
void SetUpContainer(Type& type) {
  Type::Operations& ops = type.ops;
  ops.clear = [](void* a) { Deref<T>(a) = T(); };
  if constexpr (InstanceOf<T, std::vector>) {
    type.kind = TypeKind::List;
    type.element = &TypeOf<typename T::value_type>();
    ops.size = [](const void* a) { return Deref<T>(a).size(); };
    ops.resize = [](void* a, size_t size) { Deref<T>(a).resize(size); };
    ops.at = [](void* a, size_t index) -> void* { return &Deref<T>(a).at(index); };
  } else if constexpr (requires { typename T::mapped_type; }) {
    using Key = typename T::key_type;
    type.kind = TypeKind::Map;
    type.key = &TypeOf<Key>();
    type.element = &TypeOf<typename T::mapped_type>();
    ops.size = [](const void* a) -> size_t { return Deref<T>(a).size(); };
    ops.entry = [](void* a, const void* key) -> void* {
      if constexpr (requires(T& map, const Key& wanted) { map[wanted]; }) {
        return &Deref<T>(a)[Deref<const Key>(key)];
      } else {
        return &Deref<T>(a).GetOrAdd(Deref<const Key>(key));
      }
    };
    ops.forEachEntry = [](void* a, const std::function<void(const void*, void*)>& visit) {
      for (const auto& [key, value] : Deref<T>(a)) visit(&key, const_cast<typename T::mapped_type*>(&value));
    };
  } else {
    using Element = std::remove_cvref_t<decltype(*std::declval<T>())>;
    type.kind = TypeKind::Optional;
    type.isShared = InstanceOf<T, Shared>;
    type.element = &TypeOf<Element>();
    ops.size = [](const void* a) -> size_t { return Deref<T>(a) ? 1 : 0; };
    ops.at = [](void* a, size_t) -> void* { return const_cast<Element*>(&*Deref<T>(a)); };
    if constexpr (std::is_default_constructible_v<Element>) {
      ops.resize = [](void* a, size_t size) {
        if (size == 0) Deref<T>(a) = T();
        if (size == 0 || Deref<T>(a)) return;
        if constexpr (InstanceOf<T, Shared>) {
          Deref<T>(a) = MakeShared<Element>();
        } else {
          Deref<T>(a).emplace();
        }
      };
    }
  }
}

template <class T>
void SetUpValue(Type& type) {
  Type::Operations& ops = type.ops;
  if constexpr (IsCopyable<T>()) {
    ops.box = [](const void* a) { return Value(Deref<const T>(a)); };
    ops.unbox = [](void* a, const Value& value) { Deref<T>(a) = value.As<T>(); };
    ops.copy = [](void* to, const void* from) { Deref<T>(to) = Deref<const T>(from); };
  }
  if constexpr (std::is_default_constructible_v<T>) {
    ops.makeScratch = [] {
      return std::shared_ptr<void>(new T(), +[](void* a) { delete static_cast<T*>(a); });
    };
  }

  if constexpr (std::same_as<T, bool>) {
    type.kind = TypeKind::Bool;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    type.kind = std::is_enum_v<T> ? TypeKind::Enum : TypeKind::Integer;
    ops.readInteger = [](const void* a) { return static_cast<int64_t>(Deref<T>(a)); };
    ops.writeInteger = [](void* a, int64_t value) { Deref<T>(a) = static_cast<T>(value); };
  } else if constexpr (std::is_floating_point_v<T>) {
    type.kind = TypeKind::Real;
    ops.readReal = [](const void* a) { return static_cast<double>(Deref<T>(a)); };
    ops.writeReal = [](void* a, double value) { Deref<T>(a) = static_cast<T>(value); };
  } else if constexpr (std::same_as<T, std::string>) {
    type.kind = TypeKind::Text;
  } else if constexpr (std::same_as<T, Value>) {
    type.kind = TypeKind::Boxed;
  } else if constexpr (std::same_as<T, const Type*>) {
    type.kind = TypeKind::TypeName;
  } else if constexpr (InstanceOf<T, Ref> || InstanceOf<T, Weak> || SharedTracked<T>) {
    type.kind = TypeKind::Reference;
    type.isShared = InstanceOf<T, Shared>;
    type.element = &TypeOf<std::remove_const_t<typename T::Element>>();
  } else if constexpr (DescribesItself<T> || DescribedBeside<T> || requires { &T::Describe; }) {
    type.kind = TypeKind::Record;
  } else if constexpr ((InstanceOf<T, std::vector> && !std::same_as<T, std::vector<bool>>) ||
                       InstanceOf<T, std::optional> || InstanceOf<T, Shared> ||
                       requires { typename T::mapped_type; }) {
    SetUpContainer<T>(type);
  }
}

template <class T>
Type& DescribedNow() {
  static Type* known = nullptr;
  if (known) return *known;
  Type& type = *(known = &EditableType(typeid(T)));

  if constexpr (TrackedClass<T> || std::is_abstract_v<T>) {
    SetUpClass<T>(type);
  } else {
    SetUpValue<T>(type);
  }

  [[maybe_unused]] TypeBuilder<T> builder(type);
  if constexpr (DescribesItself<T>) {
    T::Describe(builder);
  } else if constexpr (DescribedBeside<T>) {
    Describe(builder);
  } else if constexpr (requires { DescribedAncestor(&T::Describe); }) {
    builder.template Base<std::remove_pointer_t<decltype(DescribedAncestor(&T::Describe))>>();
  }
  FinishType(type);
  return type;
}

}  // namespace detail

/// The run-time type of `T`, described on first use.
template <class T>
const Type& TypeOf() {
  static const Type* known = nullptr;
  if (!known) {
    known = &detail::EditableType(typeid(T));
    if constexpr (detail::TrackedClass<T>) {
      // A class may name its own subclass in a field. That one waits until its base is complete.
      detail::RunWhenOutermost([] { detail::DescribedNow<std::remove_cv_t<T>>(); });
    } else {
      detail::DescribedNow<std::remove_cv_t<T>>();
    }
  }
  return *known;
}

/// Makes types known by name, so that files can ask for them before any code has.
template <class... Types>
void RegisterTypes() {
  (detail::PreferName(TypeOf<Types>()), ...);
}

}  // namespace base
