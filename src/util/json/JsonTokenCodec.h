#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Value.h"

/// JSON text to a tree of plain values and back. An object is a `JsonMap`, an array a `JsonList`, a string a
/// text, a number an `int64_t` or a `double`, and true, false and null are a bool and null. Texts are UTF-8.
namespace util {

/// Keeps the keys in the order they came; a repeated key keeps its last value at its first place.
using JsonMap = base::OrderedMap<std::string, base::Value>;
using JsonList = std::vector<base::Value>;

/// The lenient codec of the object mapper: missing or extra commas are fine, a broken structure or an unknown
/// word reads as null, and what follows the first value is ignored. Past 512 nested levels the whole value is
/// null.
namespace JsonTokenCodec {

/// Null for a null or empty text. Throws `FormatError` for a `\u` escape whose four characters are no hex
/// digits.
base::Value Deserialize(std::optional<std::string_view> text);
/// Without any white space. Every character outside printable ASCII is escaped; NaN and the infinities are
/// written as null.
std::string Serialize(const base::Value& value);

}  // namespace JsonTokenCodec
}  // namespace util
