#pragma once

#include <concepts>
#include <string>

#include "base/Format.h"
#include "base/Value.h"

namespace util {

/// Anything's own text form. A null reference throws, as following it would.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::constructible_from<base::FormatArg, T>) {
    return base::ToText(value);
  } else if constexpr (requires { value->ToString(); }) {
    return value->ToString();
  } else if constexpr (requires { ToString(value); }) {
    return ToString(value);
  } else {
    return base::Value(value).ToString();
  }
}

}  // namespace util
