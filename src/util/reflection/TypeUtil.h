#pragma once

#include <any>
#include <span>
#include <string>
#include <vector>

#include "base/Type.h"

namespace util {

/// The mark that `TypeUtil::HasMarkerAttribute` looks for.
struct MarkerAttribute {};

/// Questions about described types and their members. A member's marks are all its own.
namespace TypeUtil {

using MarkList = std::span<const base::Marks::Entry>;

/// The type's own marks; with `inherit`, followed by those that it has from its ancestors.
MarkList GetAttributes(const base::Type& type, bool inherit);
inline MarkList GetAttributes(const base::Member& member, bool /*inherit*/) { return member.marks; }

template <class Mark, class Described>
bool IsDefined(const Described& described, bool inherit) {
  for (const auto& entry : GetAttributes(described, inherit)) {
    if (entry.mark.type() == typeid(Mark)) return true;
  }
  return false;
}

inline bool HasMarkerAttribute(const base::Marks& described) { return described.HasMark<MarkerAttribute>(); }
inline bool IsInterface(const base::Type& type) { return type.isInterface; }
inline const base::Type* GetBaseType(const base::Type& type) { return type.base; }

/// The stored fields that carry the mark: the type's own first, then those of each base in turn.
template <class Mark>
std::vector<const base::Field*> FindFieldsWithAttribute(const base::Type& type) {
  std::vector<const base::Field*> found;
  for (const base::Type* owner = &type; owner; owner = owner->base) {
    for (const base::Field& field : owner->fields) {
      if (field.declaringType == owner && field.stored && field.HasMark<Mark>()) found.push_back(&field);
    }
  }
  return found;
}

}  // namespace TypeUtil

/// Typed queries over the marks of a type or a member, inherited ones included. The type registry gathers
/// them once, when the type is described. A mark matches its exact struct only.
namespace ValueCache {

inline TypeUtil::MarkList GetOrCompute(const base::Marks& described) { return described.marks; }

/// Null when there is none.
template <class Mark>
const Mark* GetFirstOfType(const base::Marks& described) {
  return described.FindMark<Mark>();
}

template <class Mark>
const Mark* QueryFirstOfType(const base::Marks& described) {
  return described.FindMark<Mark>();
}

template <class Mark>
std::vector<const Mark*> GetAllOfType(const base::Marks& described) {
  std::vector<const Mark*> found;
  for (const auto& entry : GetOrCompute(described)) {
    if (const Mark* mark = std::any_cast<Mark>(&entry.mark)) found.push_back(mark);
  }
  return found;
}

/// False for a type that is an interface itself.
template <class Interface>
bool ImplementsInterface(const base::Type& type) {
  const base::Type& wanted = base::Type::Of(typeid(Interface));
  return !type.isInterface && wanted.isInterface && wanted.IsAssignableFrom(type);
}

/// Like "ui.Outer/Inner": a dot after a namespace, and a slash after a described class.
std::string GetMetadataTypeName(const base::Type& type);

}  // namespace ValueCache
}  // namespace util
