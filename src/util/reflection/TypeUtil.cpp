/*
 * Derives a type's own marks and its metadata name from its registered description.
 */
#include "util/reflection/TypeUtil.h"

#include <algorithm>

#include "base/Text.h"

namespace util {

using namespace base;

TypeUtil::MarkList TypeUtil::GetAttributes(const Type& type, bool inherit) {
  const MarkList marks = type.marks;
  if (inherit || !type.base) return marks;
  // Relies on inherited marks standing at the end of the list. With 5 marks and a base that has 2
  // inheritable ones, the first 3 are the type's own.
  return marks.first(marks.size() - std::ranges::count_if(type.base->marks, &Marks::Entry::inherited));
}

std::string ValueCache::GetMetadataTypeName(const Type& type) {
  const size_t cut = type.fullName.rfind("::");
  // A registered prefix is an enclosing type, otherwise a namespace. If a::B is registered,
  // a::B::C becomes a.B/C, and deeper nesting recurses.
  const Type* outer = cut == std::string::npos ? nullptr : Type::Find(type.fullName.substr(0, cut));
  return outer ? GetMetadataTypeName(*outer) + "/" + type.fullName.substr(cut + 2)
               : Replace(type.fullName, "::", ".");
}

}  // namespace util
