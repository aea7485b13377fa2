#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graph/Framework.h"
#include "graph/reflection/Attributes.h"

/// The framework's view of the type registry. The *value type* of a variable or a parameter is the type of
/// what it holds: `Camera` for a `Ref<Camera>`. `Value` is the type that holds anything.
namespace graph::ReflectionUtil {

using Types = std::vector<const Type*>;
using Methods = std::vector<const Method*>;

// --- Types by name

/// Also finds a type that was renamed, and with `fallback` one that was moved to another namespace. An
/// unknown name gives null and is reported the first time.
const Type* ResolveType(std::string_view name, bool fallback = false, const Type* baseType = nullptr);
/// The same without the report.
const Type* TryResolveType(std::string_view name, bool fallback = false, const Type* baseType = nullptr);
/// "List<OldName>": the arguments are resolved one by one.
const Type* ResolveGenericTypeName(std::string_view name, bool fallback = false);
const Type* FindTypeByPreviousName(std::string_view name);
const Type* FindTypeByShortName(std::string_view name, const Type* baseType = nullptr);
/// The name that files keep.
const std::string& StoredName(const Type& type);

/// A template's instance exists only if the program uses it; null otherwise.
const Type* MakeGenericType(std::string_view templateName, const Types& arguments);
bool CanMakeGenericType(std::string_view templateName, const Type& argument);

// --- Listings

/// By namespace, then by name. Unless `includeAll`, without those that are excluded from listings.
Types GetAllTypes(bool includeAll);
/// The concrete listed types that are a `type`.
Types GetImplementations(const Type& type);
Methods GetExtensionMethods(const Type& type);

// --- Members, inherited ones included. A look-up gives null when there is none.

inline const Field* GetField(const Type& type, std::string_view name) { return type.FindField(name); }
inline const Property* GetProperty(const Type& type, std::string_view name) {
  return type.FindProperty(name);
}
inline const EventField* GetEvent(const Type& type, std::string_view name) { return type.FindEvent(name); }
/// An overloaded name is an `ArgumentError`.
const Method* GetMethod(const Type& type, std::string_view name);
const Method* GetMethodBySignature(const Type& type, std::string_view name, const Types& parameterTypes);
const Method* GetConstructor(const Type& type, const Types& parameterTypes);
inline const Method* GetDefaultConstructor(const Type& type) { return GetConstructor(type, {}); }

inline std::span<const Field> GetFields(const Type& type) { return type.fields; }
inline std::span<const Property> GetProperties(const Type& type) { return type.properties; }
inline std::span<const EventField> GetEvents(const Type& type) { return type.events; }
/// The subclass's first. A property adds the methods "get_name" and "set_name".
const Methods& GetMethods(const Type& type);
/// As static methods that give the new object.
const Methods& GetConstructors(const Type& type);

inline const Type& GetOwnerType(const Member& member) { return *member.declaringType; }
/// As value types.
Types GetParameterTypes(const Method& method);
/// The value type of the result; null for none.
const Type* GetReturnType(const Method& method);

inline constexpr std::string_view kGetterPrefix = "get_";
inline constexpr std::string_view kSetterPrefix = "set_";

bool IsPropertyAccessor(const Method& method);
const Property* GetPropertyForAccessor(const Method& method);
const Method* GetGetter(const Property& property);
const Method* GetSetter(const Property& property);
/// The property of that name in the most distant ancestor that has one.
const Property& GetBaseProperty(const Property& property);
const Field* GetFieldInDeclaringType(const Member& member);

/// Whether the member is excluded from listings. An accessor carries the marks of its property.
inline bool IsDefinedOnMemberOrProperty(const Member& member) {
  return member.HasMark<ListingExcludedAttribute>();
}
inline bool IsExtensionMethod(const Method& method) { return method.HasMark<ExtensionAttribute>(); }
inline bool IsReadOnlyField(const Field& field) { return field.readOnly; }
inline bool IsConstantField(const Field& field) { return field.readOnly && field.isStatic; }
inline bool IsStaticEvent(const EventField& event) { return event.isStatic; }
inline bool IsByRef(const Method::Parameter& parameter) { return parameter.byReference; }

// --- Types

/// What a field or a parameter of this type holds.
const Type& ValueTypeOf(const Type& type);
template <class T>
const Type& ValueTypeOf() {
  return ValueTypeOf(TypeOf<base::detail::Carrier<T>>());
}

bool IsAssignableFrom(const Type& type, const Type& other);
inline bool IsSubclassOf(const Type& type, const Type& other) {
  return type != other && IsAssignableFrom(other, type);
}
inline bool IsAbstractType(const Type& type) { return type.isAbstract || type.isInterface; }
bool IsComponentType(const Type& type);
bool IsEnumerableCollection(const Type& type);
/// A list's elements, a map's values; null for any other type.
const Type* GetCollectionElementType(const Type& type);

// --- Values

/// Null for an object or a text, else what the default constructor gives.
Value DefaultValue(const Type& type);
/// Checks that a variable of that value type can hold it: else a `CastError`, or for null a `NullError`.
Value CastValue(const Value& value, const Type& type);
inline Value CreateInstance(const Type* type) { return type ? type->Create() : Value(); }

/// 0 for anything but a boxed list.
int ListLength(const Value& list);
Value ListElement(const Value& list, int index);
/// A list of the same type, cut or filled up with default elements. Null stays null.
Value ResizeArray(const Value& list, int length);

// --- Calls

/// A method together with the object that it is called on.
using BoundMethod = std::function<Value(std::span<Value> arguments)>;
/// `target` is null for a static method. Throws when the method cannot be called on it.
BoundMethod BindMethodDelegate(const Method& method, Ref<Tracked> target);

/// Throws `ArgumentError` unless the method takes exactly `Arguments`. The callback ends with its target.
template <class Result, class... Arguments>
Delegate<Result(Arguments...)> BindMethodDelegateOf(const Method& method, Ref<Tracked> target) {
  if (GetParameterTypes(method) != Types{&ValueTypeOf<Arguments>()...}) {
    throw ArgumentError(fmt::format("{} does not take the callback's arguments", method.name));
  }
  const auto call = [bound = BindMethodDelegate(method, target)](Arguments... arguments) {
    std::array<Value, sizeof...(Arguments)> boxed{Value(arguments)...};
    [[maybe_unused]] const Value result = bound(boxed);
    if constexpr (!std::is_void_v<Result>) return result.template As<Result>();
  };
  if (method.isStatic) return ValuesOnly(call);
  return {target, call};
}

// --- Marks

/// The marks that a type was given itself, without those of its ancestors.
std::span<const Marks::Entry> OwnMarks(const Type& type);

template <class Mark>
const Mark* GetTypeAttribute(const Type& type, bool inherit) {
  if (inherit) return type.FindMark<Mark>();
  for (const Marks::Entry& entry : OwnMarks(type)) {
    if (const Mark* mark = std::any_cast<Mark>(&entry.mark)) return mark;
  }
  return nullptr;
}

template <class Mark>
const Mark* GetAttribute(const Member& member) {
  return member.FindMark<Mark>();
}

/// The subclass's first.
template <class Mark>
std::vector<const Mark*> GetAttributesInHierarchy(const Type& type) {
  std::vector<const Mark*> marks;
  for (const Type* level = &type; level; level = level->base) {
    if (const Mark* mark = GetTypeAttribute<Mark>(*level, false)) marks.push_back(mark);
  }
  return marks;
}

template <class Mark>
bool HasAttributeOnType(const Type& type, bool inherit) {
  return GetTypeAttribute<Mark>(type, inherit) != nullptr;
}

template <class Mark>
bool HasAttributeOnMember(const Member& member) {
  return member.HasMark<Mark>();
}

}  // namespace graph::ReflectionUtil
