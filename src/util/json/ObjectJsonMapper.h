#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/json/JsonMarks.h"
#include "util/json/JsonTokenCodec.h"

namespace util {

/// Reads a value of the given type from a JSON value.
using JsonConverter = std::function<base::Value(const base::Type& type, const base::Value& json)>;

/// One mapped field of a class.
struct JsonMemberInfo {
  JsonConverter converter;
  bool conditional = false;
  const base::Field* field = nullptr;
  std::string key;
  std::optional<JsonOptionalAttribute> optionalMark;

  bool IsOptional() const { return optionalMark.has_value(); }
  bool AcceptsNull() const { return optionalMark && !optionalMark->rejectNull; }
  bool CreatesWhenMissing() const { return optionalMark && optionalMark->createWhenMissing; }
};

/// Whether conditional members are written. Scopes nest; the innermost is current.
class JsonWriteScope {
 public:
  explicit JsonWriteScope(bool flag);
  JsonWriteScope(const JsonWriteScope&) = delete;
  JsonWriteScope& operator=(const JsonWriteScope&) = delete;
  ~JsonWriteScope();

  /// With no scope open, a default one with the flag false.
  static const JsonWriteScope& Current();

  bool Flag() const { return flag; }

 private:
  struct Default {};
  explicit JsonWriteScope(Default) {}

  bool flag = false;
};

/// Between described classes and the value trees of the token codec. Only fields that carry a
/// `JsonMemberAttribute` take part. Reflection over a class runs once.
namespace ObjectJsonMapper {

/// `declared` is the type of the field that holds the value, or null.
base::Value ToJsonValue(const base::Value& value, const base::Type* declared);
/// Throws `NullError` for null.
JsonMap ToJsonObject(const base::Value& object);

/// An object of the type, or null. A failure logs the context stack, empties it, and passes on: a missing
/// required key throws `RangeError`, a value that does not convert `CastError` or `FormatError`.
base::Value FromJsonValue(const base::Type& type, const base::Value& json);
template <class T>
T FromJsonValueOf(const base::Value& json) {
  return FromJsonValue(base::TypeOf<T>(), json).template As<T>();
}

JsonConverter GetConverter(const base::Type& type);
const std::vector<JsonMemberInfo>& GetMembers(const base::Type& type);
std::vector<JsonMemberInfo> ScanMembers(const base::Type& type);
/// The class that a family's type key in the map names; the declared type when it has no type key. Null,
/// with an error logged, when no class carries the tag.
const base::Type* ResolveConcreteType(const base::Type& declared, const JsonMap& map);
/// The enumerator of that exact name, else the first in the order of their values taken as unsigned.
std::int64_t ParseEnumName(const base::Type& enumType, std::string_view name);

void PushContext(base::Value value);
/// Null when the stack is empty.
base::Value PopContext();

}  // namespace ObjectJsonMapper

/// The concrete classes of the families, by tag. Built from the described types on first use.
namespace JsonTypeTagMap {

/// Null, with an error logged, when no class has the tag.
const base::Type* Resolve(const JsonTypeKeyAttribute& key, std::int64_t tag);
/// Throws `RangeError` when no class has the tag.
const base::Type& Find(const base::Type& tagType, std::int64_t tag);
std::vector<const base::Type*> ClassesOf(const base::Type& tagType);

}  // namespace JsonTypeTagMap
}  // namespace util
