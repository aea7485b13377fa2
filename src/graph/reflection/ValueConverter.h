#pragma once

#include <functional>

#include "graph/Framework.h"

/// What lets a parameter be bound to a variable of another type: anything serves as a text, numbers as each
/// other, an object as one of its components, its position, its rotation or the fact that it exists.
namespace graph::ValueConverter {

/// Throws for a value that cannot be converted, such as a text that is no number.
using Converter = std::function<Value(const Value&)>;

/// Empty when there is no way from the one value type to the other.
Converter GetConverter(const Type& source, const Type& target);
inline bool CanConvert(const Type& source, const Type& target) {
  return GetConverter(source, target) != nullptr;
}

}  // namespace graph::ValueConverter
