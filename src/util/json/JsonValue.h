#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Value.h"

namespace util {

/// The kinds of token that `JsonValueReader` tells apart.
enum class JsonToken {
  None,
  ObjectStart,
  ObjectEnd,
  ArrayStart,
  ArrayEnd,
  Colon,
  Comma,
  String,
  Number,
  True,
  False,
  Null,
};

/// A JSON object as `JsonValue` reads and writes it: keys in the order written.
using JsonDictionary = base::OrderedMap<std::string, base::Value>;
/// A JSON array.
using JsonList = std::vector<base::Value>;

/// A lenient reader of JSON text into value trees: objects become `JsonDictionary`, arrays `JsonList`,
/// strings texts, numbers `std::int64_t` or, with a point or an exponent, `double`, and true, false and null
/// booleans and the null value. Malformed input ends the enclosing object or array as null rather than
/// throwing.
class JsonValueReader {
 public:
  /// Deeper objects and arrays make the whole value null.
  static constexpr int kMaxDepth = 512;

  explicit JsonValueReader(std::string_view text);

  base::Value ReadValue();
  /// The texts of the top-level objects in the rest of the input.
  std::vector<std::string> ReadObjectList();

 private:
  int Peek() const;
  int Read();
  JsonToken NextToken();
  std::u32string ReadWord();
  base::Value ValueFor(JsonToken token);
  base::Value ReadObject();
  base::Value ReadArray();
  std::string ReadString();
  base::Value ReadNumber();
  std::optional<char32_t> ReadEscapedUnit();

  std::u32string input;
  std::size_t at = 0;
  int depth = 0;
};

namespace JsonValue {

/// Null for nothing, for the empty text and for nesting deeper than `JsonValueReader::kMaxDepth`.
base::Value Parse(std::optional<std::string_view> text);
/// Without white space. Characters outside printable ASCII are written as \u escapes, those beyond the
/// basic plane as two. A double is written so that it reads back as the same double.
std::string Stringify(const base::Value& value);
/// The texts of the top-level objects of a text of several, braces inside strings not counted. Nothing
/// for nothing.
std::optional<std::vector<std::string>> SplitObjects(std::optional<std::string_view> text);

}  // namespace JsonValue
}  // namespace util
