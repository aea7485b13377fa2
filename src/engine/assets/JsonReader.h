#pragma once

#include <string_view>

#include "base/Describe.h"
#include "base/Json.h"
#include "engine/Engine.h"

namespace engine {

/// The key that names the class of an object, where it is not the one that the field declares.
inline constexpr std::string_view kTypeKey = "$type";

/// Marks a type that has a shorter way of being written: `type.Mark(ShortForm{&ReadCorners})`. The function
/// answers false for a value that it leaves to the usual rules.
struct ShortForm {
  bool (*read)(const Json& json, Place place);
};

/// Fills described values from JSON, in the forms that docs/content.md lists. What a document leaves out
/// keeps its value. Whatever is wrong is a `JsonError` that points at it.
class JsonReader {
 public:
  enum class UnknownFields { Refuse, Skip };

  explicit JsonReader(UnknownFields unknownFields = UnknownFields::Refuse) : unknownFields(unknownFields) {}
  virtual ~JsonReader() = default;

  virtual void Read(const Json& json, Place place);
  /// `name` is a stored field, or else a property with a setter.
  void ReadMember(std::string_view name, const Json& value, Place owner);

 protected:
  /// The scene object or asset that a reference stands for. Unless overridden, texts are content names and
  /// numbers are ignored.
  virtual Value Resolve(const Json& reference, const Type& wanted);

 private:
  void ReadRecord(const Json& json, Place place);
  void ReadFieldsInOrder(const Json& json, Place place);
  void ReadReference(const Json& json, Place place);
  void ReadList(const Json& json, Place place);
  void ReadOptional(const Json& json, Place place);
  void ReadMap(const Json& json, Place place);
  Value ReadBoxed(const Json& json);
  Value ReadNewObject(const Json& json, const Type& declared);
  Value ReadNewValue(const Json& json, const Type& type);

  UnknownFields unknownFields;
};

/// Reads a value of a described type: `ReadJson<Color>(json.At("tint"))`.
template <class T>
T ReadJson(const Json& json) {
  T value{};
  JsonReader().Read(json, Place(&value, TypeOf<T>()));
  return value;
}

/// The type that a text names; fails at the text when there is none, or when it is no `ancestor`.
const Type& TypeNamed(std::string_view name, const Json& place, const Type* ancestor = nullptr);

}  // namespace engine
