#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Type.h"
#include "cutscene/Cutscene.h"

namespace cutscene {

/// A field, a property, or neither.
struct MemberInfo {
  const Member* Get() const { return property ? static_cast<const Member*>(property) : field; }
  const Member* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  const Field* field = nullptr;
  const Property* property = nullptr;
};

/// Where a member's owner lies. It may be a record inside a tracked object, and then lasts as long as that.
struct MemberOwner {
  explicit operator bool() const { return holder && place; }

  Handle holder;
  Place place;
};

/// Finds described types and members by the names that cutscenes give. A member path is "a.b.c".
namespace ReflectionTools {

/// By full or short name. Logs an error and gives null for an unknown one.
const Type* GetType(std::string_view name);
inline const std::vector<const Type*>& GetAllTypes() { return Type::All(); }
/// The known classes that are a `baseType` and are not abstract.
std::vector<const Type*> GetDerivedTypesOf(const Type& baseType);
std::string FriendlyTypeName(const Type* type);
/// The class that a reference refers to; any other type itself.
inline const Type& Referred(const Type& type) {
  return type.kind == TypeKind::Reference ? *type.element : type;
}

/// Where a class has both under one name, the property: the field is only its storage, and writing that would
/// go behind the object's back.
MemberInfo GetFieldOrProperty(const Type& type, std::string_view name);
/// The fields first.
std::vector<MemberInfo> GetFieldsAndProperties(const Type& type);
inline const Type* GetMemberType(MemberInfo member) { return member ? member->type : nullptr; }
inline bool IsStaticProperty(const Property& property) { return property.isStatic; }

/// These two do nothing without a member.
Value GetMemberValue(MemberInfo member, Place target);
void SetMemberValue(MemberInfo member, Place target, const Value& value);

MemberInfo GetMemberByPath(const Type* type, std::string_view path);
MemberInfo GetMemberByPath(const Handle& object, std::string_view path);
/// What holds the path's last member. None when a step is missing or null, or is a property that answers with
/// a copy, in which nothing written would last.
MemberOwner GetOwnerByPath(const Handle& root, std::string_view path);

using TypeTest = std::function<bool(const Type&)>;
/// The paths of the writable members whose types are leaves, properties first. Each container type is
/// searched once.
std::vector<std::string> CollectMemberPaths(const Type& type, const TypeTest& isLeaf,
                                            const TypeTest& isContainer, const std::string& prefix = {},
                                            std::set<const Type*>* visited = nullptr);

/// The name of the described field that lies at `address` in `owner`. Throws `ArgumentError` when there is
/// none.
std::string FieldNameAt(const Tracked& owner, const void* address);

template <class Class, class T>
std::string GetMemberPathFromExpression(const Class& owner, T Class::* field) {
  return FieldNameAt(owner, &(owner.*field));
}

/// A member's mark, or null.
template <class T>
const T* GetAttribute(MemberInfo member) {
  return member ? member->FindMark<T>() : nullptr;
}

template <class T>
bool HasAttribute(MemberInfo member) {
  return GetAttribute<T>(member) != nullptr;
}

template <class T>
const T* GetTypeAttribute(const Type& type) {
  return type.FindMark<T>();
}

/// A described method as a callback that `target` owns.
template <class... Args>
Callback<Args...> CreateDelegate(const Tracked& target, const Method& method) {
  return {target, [place = Place(target), method = &method](Args... args) {
            std::vector<Value> arguments{Value(args)...};
            method->Invoke(place, arguments);
          }};
}

template <class T>
auto CreateSetter(MemberInfo member) {
  return [member](Place target, const T& value) { SetMemberValue(member, target, value); };
}

}  // namespace ReflectionTools
}  // namespace cutscene
