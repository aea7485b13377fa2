/*
 * Looks up described types and members by name, reads and writes them, and follows dotted paths.
 * Paths are followed in two ways: `GetMemberByPath` walks over types alone and needs no object,
 * while `GetOwnerByPath` walks through live objects to the place that holds the last member.
 * `CollectMemberPaths` goes the other way and produces the paths. Failed lookups mostly come back
 * as null or empty results, which the later steps accept.
 */
#include "cutscene/parameters/ReflectionTools.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Text.h"
#include "engine/application/Debug.h"

namespace cutscene::ReflectionTools {
namespace {

constexpr char kPathSeparator = '.';

MemberOwner WholeObject(const Handle& object) {
  return object ? MemberOwner{object, Place(*object.Target())} : MemberOwner();
}

// A reference leads to another object, which becomes the new holder. A record field keeps the
// present holder and only moves the place further into it.
MemberOwner StepInto(const MemberOwner& owner, MemberInfo member) {
  if (!member) return {};
  if (member->type->kind == TypeKind::Reference)
    return WholeObject(GetMemberValue(member, owner.place).AsHandle());
  return member.field ? MemberOwner{owner.holder, member.field->In(owner.place)} : MemberOwner();
}

}  // namespace

const Type* GetType(std::string_view name) {
  const Type* type = Type::Find(name);
  if (!type) Debug::LogError(fmt::format("There is no type named \"{}\"", name));
  return type;
}

std::vector<const Type*> GetDerivedTypesOf(const Type& baseType) {
  // A base type that is not abstract can be part of its own result.
  return Where(GetAllTypes(),
               [&](const Type* type) { return !type->isAbstract && baseType.IsAssignableFrom(*type); });
}

std::string FriendlyTypeName(const Type* type) {
  if (!type) return "None";
  if (*type == TypeOf<int>()) return "Integer";
  return *type == TypeOf<float>() ? "Float" : type->name;
}

MemberInfo GetFieldOrProperty(const Type& type, std::string_view name) {
  if (const Property* property = type.FindProperty(name)) return {.property = property};
  return {.field = type.FindField(name)};
}

std::vector<MemberInfo> GetFieldsAndProperties(const Type& type) {
  std::vector<MemberInfo> members;
  for (const Field& field : type.fields) members.push_back({.field = &field});
  for (const Property& property : type.properties) members.push_back({.property = &property});
  return members;
}

Value GetMemberValue(MemberInfo member, Place target) {
  if (member.property) return member.property->Get(target);
  return member.field ? member.field->Get(target) : Value();
}

void SetMemberValue(MemberInfo member, Place target, const Value& value) {
  if (member.property) {
    member.property->Set(target, value);
  } else if (member.field) {
    member.field->Set(target, value);
  }
}

MemberInfo GetMemberByPath(const Type* type, std::string_view path) {
  MemberInfo member;
  for (const std::string& name : Split(path, kPathSeparator)) {
    if (!type) return {};
    // `Referred` lets a path pass through a reference to the members of its class. A name that is
    // not found makes `type` null, so any further name ends in an empty result.
    member = GetFieldOrProperty(Referred(*type), name);
    type = GetMemberType(member);
  }
  return member;
}

MemberInfo GetMemberByPath(const Handle& object, std::string_view path) {
  return GetMemberByPath(object ? &object.Target()->GetType() : nullptr, path);
}

MemberOwner GetOwnerByPath(const Handle& root, std::string_view path) {
  if (path.empty()) return {};
  const std::vector<std::string> names = Split(path, kPathSeparator);
  MemberOwner owner = WholeObject(root);
  // Stops before the last name, which is never looked up. For "a.b.c" it steps through a and b;
  // for "a" the owner is the root object itself.
  for (size_t i = 0; owner && i + 1 < names.size(); ++i) {
    owner = StepInto(owner, GetFieldOrProperty(*owner.place.type, names[i]));
  }
  return owner;
}

std::vector<std::string> CollectMemberPaths(const Type& type, const TypeTest& isLeaf,
                                            const TypeTest& isContainer, const std::string& prefix,
                                            std::set<const Type*>* visited) {
  std::set<const Type*> ownVisited;
  if (!visited) visited = &ownVisited;
  // The set is shared by the whole search, not copied for each branch. When two members have the
  // same container type, only the first one reached contributes its inner paths.
  if (!visited->insert(&type).second) return {};

  std::vector<std::string> paths;
  const auto collect = [&](const Member& member, bool writable) {
    const Type& memberType = Referred(*member.type);
    // A writable leaf is listed and not searched further, even if its type is a container too.
    if (writable && isLeaf(memberType)) {
      paths.push_back(prefix + member.name);
    } else if (isContainer(memberType)) {
      const std::string inner = prefix + member.name + kPathSeparator;
      AddRange(paths, CollectMemberPaths(memberType, isLeaf, isContainer, inner, visited));
    }
  };
  for (const Property& property : type.properties) collect(property, property.setter != nullptr);
  for (const Field& field : type.fields) {
    // A property hides the field of the same name even when the property has no setter, in keeping
    // with `GetFieldOrProperty`.
    if (!type.FindProperty(field.name)) collect(field, true);
  }
  return paths;
}

std::string FieldNameAt(const Tracked& owner, const void* address) {
  for (const Field& field : owner.GetType().fields) {
    // Compares addresses within this very `owner`, so `address` must point into the same object
    // and not into another of its class.
    if (field.In(owner).address == address) return field.name;
  }
  throw ArgumentError(fmt::format("{} does not describe that field", owner.GetType().name));
}

}  // namespace cutscene::ReflectionTools
