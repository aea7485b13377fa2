/*
 * Looks up enumerator values by name in a type's description; an unknown name yields a fallback in
 * one lookup and an exception in the other.
 */
#include "util/reflection/EnumUtil.h"

#include <fmt/format.h>

#include "base/Collections.h"

namespace util {

using namespace base;

std::int64_t EnumUtil::ParseOrFirst(const Type& enumeration, std::string_view name) {
  if (const auto value = enumeration.FindEnumerator(name)) return *value;
  const auto unsignedValue = [](const Type::Enumerator& each) {
    // Negative values become huge and sort last: among -1, 0 and 3 the fallback is 0.
    return static_cast<std::uint64_t>(each.value);
  };
  return At(OrderBy(enumeration.enumerators, unsignedValue), 0).value;
}

std::int64_t PluginEnumUtil::Parse(const Type& enumeration, std::string_view name) {
  if (const auto value = enumeration.FindEnumerator(name, true)) return *value;
  throw ArgumentError(fmt::format("{} has no value \"{}\"", enumeration.name, name));
}

}  // namespace util
