#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A small, lenient JSON reader and writer: commas are optional and may repeat, text after the first value
/// is not looked at, and every number is a double.
namespace xcode {

enum class JsonKind { Null, Boolean, Number, Text, List, Table, TextMap };

/// A decoded value. A table keeps its members in the order they first appeared; a later member of the same
/// name replaces the value in its place. A text map is a table whose values are all written as texts.
class JsonValue {
 public:
  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool value) : kind(JsonKind::Boolean), boolean(value) {}
  JsonValue(double value) : kind(JsonKind::Number), number(value) {}
  JsonValue(int value) : JsonValue(static_cast<double>(value)) {}
  JsonValue(long long value) : JsonValue(static_cast<double>(value)) {}
  JsonValue(std::string value) : kind(JsonKind::Text), text(std::move(value)) {}
  JsonValue(const char* value) : JsonValue(std::string(value)) {}
  static JsonValue List(std::vector<JsonValue> items = {});
  static JsonValue Table();
  static JsonValue TextMap();

  JsonKind Kind() const { return kind; }
  bool Is(JsonKind wanted) const { return kind == wanted; }
  bool IsNull() const { return kind == JsonKind::Null; }

  /// Each throws `CastError` for a value of another kind.
  bool AsBoolean() const;
  double AsNumber() const;
  const std::string& AsText() const;
  /// The items of a list, or the values of a table or text map in member order.
  const std::vector<JsonValue>& Items() const;
  std::vector<JsonValue>& Items();
  const std::vector<std::string>& Keys() const;

  void Append(JsonValue item);
  /// Null when the table lacks the member.
  const JsonValue* Find(std::string_view key) const;
  /// Replaces the member's value in its place, or adds the member at the end.
  void Set(std::string_view key, JsonValue value);

  friend bool operator==(const JsonValue& a, const JsonValue& b);

 private:
  friend class JsonReader;
  void Expect(JsonKind wanted) const;
  bool IsKeyed() const { return kind == JsonKind::Table || kind == JsonKind::TextMap; }

  JsonKind kind = JsonKind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<std::string> keys;
  std::vector<JsonValue> items;
};

std::string_view KindName(JsonKind kind);

/// The error record of the last decode belongs to the calling thread.
namespace TokenJsonCodec {

constexpr int kMaxDepth = 512;

/// The first value of the text. On failure the result is null and `ErrorPosition` is the byte where
/// reading failed. A number that does not parse throws `FormatError`, one out of range `RangeError`.
JsonValue Decode(std::string_view text);
/// None when the value is nested more than 512 deep.
std::optional<std::string> Encode(const JsonValue& value);

bool DecodeSucceeded();
/// -1 after a decode that succeeded.
int ErrorPosition();
/// Up to 21 bytes of the last decoded text around the error, or the empty text.
std::string ErrorExcerpt();

}  // namespace TokenJsonCodec

namespace TokenJsonExtensions {

/// None unless the text decodes to a list, or to a table.
std::optional<JsonValue> ParseList(std::string_view text);
std::optional<JsonValue> ParseTable(std::string_view text);
/// None unless the value is a list, a table or a text map, and could be written.
std::optional<std::string> ToJsonText(const JsonValue& container);

}  // namespace TokenJsonExtensions

}  // namespace xcode
