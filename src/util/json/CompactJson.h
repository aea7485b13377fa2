#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/json/JsonTokenCodec.h"

/// The JSON codec of the platform-service layer: the token codec's value tree and leniencies, with only the
/// four JSON white-space characters between tokens, and the compact writer.
namespace util::CompactJson {

/// Null for a null or empty text. Throws `FormatError` for a `\u` escape without four hex digits.
base::Value Deserialize(std::optional<std::string_view> text);
std::string Serialize(const base::Value& value);

}  // namespace util::CompactJson
