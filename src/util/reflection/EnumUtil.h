#pragma once

#include <cstdint>
#include <string_view>

#include "base/Describe.h"

// Both need an enumeration that is described.
namespace util {

namespace EnumUtil {

/// The enumerator of exactly that name, or else the one with the lowest number, read as unsigned.
std::int64_t ParseOrFirst(const base::Type& enumeration, std::string_view name);

template <class Enum>
Enum ParseOrFirst(std::string_view name) {
  return static_cast<Enum>(ParseOrFirst(base::TypeOf<Enum>(), name));
}

}  // namespace EnumUtil

namespace PluginEnumUtil {

/// The enumerator of that name in any letter case. Throws `ArgumentError` when there is none.
std::int64_t Parse(const base::Type& enumeration, std::string_view name);

template <class Enum>
Enum Parse(std::string_view name) {
  return static_cast<Enum>(Parse(base::TypeOf<Enum>(), name));
}

}  // namespace PluginEnumUtil
}  // namespace util
