#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "util/json/JsonTokenParser.h"
#include "util/json/JsonTokenWriter.h"

// The service layer's JSON: the platform layer's lenient reader and compact writer. An object reads as a
// `util::JsonMap`, an array as a `util::JsonList`, a number as an `int64_t` when it is whole and fits, else
// as a double. A broken structure, an unknown word or a nesting past 512 levels reads as null; text after the
// first value is ignored.
namespace mobile {

/// The reader's token kinds.
using JsonToken = util::JsonTokenKinds::Token;

namespace ServiceJson {

/// Null for no text. Throws `FormatError` for a `\u` escape without four hex digits, also where the text
/// ends before them.
base::Value Deserialize(std::optional<std::string_view> text);
/// Without white space; every character outside printable ASCII escaped with lower-case hex digits.
std::string Serialize(const base::Value& value);

}  // namespace ServiceJson

/// The platform layer's reader, but for a `\u` escape that the end of the text cuts short: that is an error
/// here, not the end of the string.
class ServiceJsonParser : public util::CompactJsonParser {
 public:
  explicit ServiceJsonParser(std::string_view text) : CompactJsonParser(text, CutEscape::Fails) {}

  /// A new parser reads one value and is disposed on every path. Throws `ArgumentError` for no text.
  static base::Value Parse(const std::optional<std::string_view>& text);
};

class ServiceJsonWriter : public util::CompactJsonWriter {};

}  // namespace mobile
