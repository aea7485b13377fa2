#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace base {

/// Something is wrong at a known place of a document. Its text is one line: "file:line: reason".
class JsonError : public FormatError {
 public:
  using FormatError::FormatError;
};

/// A JSON value that remembers where it was read. Objects keep their keys in order. Asking for what a value
/// is not (`AsInt` of a text, a missing key) throws a `JsonError` that names its file and line.
class Json {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, Array, Object };
  enum class Layout { Compact, Indented };
  struct Member;

  Json();
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(double value);
  /// Keeps the shortest decimal form that reads back as the same float: 0.1f is written 0.1.
  Json(float value);
  template <std::integral T>
  Json(T value) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Integer, static_cast<int64_t>(value)) {}

  static Json Array();
  static Json Object();

  /// Comments are allowed; a key that occurs twice in an object is not. `file` is only used in messages.
  static Json Parse(std::string_view text, std::string_view file = "JSON text");
  static Json ParseFile(const std::filesystem::path& file);
  std::string ToString(Layout layout = Layout::Compact) const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsInteger() const { return kind == Kind::Integer; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;

  /// The number of items of an array or members of an object; 0 for anything else.
  size_t Size() const;

  const std::vector<Json>& Items() const;
  std::vector<Json>& Items();
  const Json& At(size_t index) const;
  /// Appends an item and returns it. Null becomes an array first.
  Json& Add(Json item);

  /// Walk them with `for (const auto& [key, value] : json.Members())`.
  const std::vector<Member>& Members() const;
  std::vector<Member>& Members();
  const Json& At(std::string_view key) const;
  /// Null when this is no object or lacks the key.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// Replaces a member in its place or appends one, and returns it. Null becomes an object first.
  Json& Set(std::string_view key, Json value);
  bool Remove(std::string_view key);

  /// The member's value, or the fallback when the key is absent.
  bool Get(std::string_view key, bool fallback) const;
  int Get(std::string_view key, int fallback) const;
  float Get(std::string_view key, float fallback) const;
  std::string Get(std::string_view key, const char* fallback) const;

  /// Fails at the first member whose key is not among those given.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// "file:line", or the empty text for a value that was made in code.
  std::string Place() const;
  /// Makes errors about this value point to where another was read.
  Json& PlaceAt(const Json& other);
  [[noreturn]] void Fail(std::string_view reason) const;

  /// Compares values only: not places, and 1 equals 1.0.
  bool operator==(const Json& other) const;

 private:
  class Reader;

  Json(Kind kind, int64_t integer);
  void Expect(Kind wanted) const;

  Kind kind = Kind::Null;
  int line = 0;
  int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
  std::shared_ptr<const std::string> file;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace base
