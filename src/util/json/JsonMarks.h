#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "base/Describe.h"
#include "base/Shared.h"
#include "base/Value.h"

// How a class declares its JSON form to the object mapper. The marks go on its `Describe`:
//
//   type.Field("level", &Hero::level).With(JsonMemberAttribute("lv"))
//       .Field("title", &Hero::title).With(JsonMemberAttribute("title")).With(JsonOptionalAttribute{})
//       .Mark(JsonTypeTagAttribute(UnitKind::Hero), false);
//
// Objects are described shared classes held as `Shared<T>`, or described records held by value.
namespace util {

/// Maps a field, under its key.
struct JsonMemberAttribute {
  explicit JsonMemberAttribute(std::string key) : key(std::move(key)) {}
  JsonMemberAttribute(std::string name, std::string key) : name(std::move(name)), key(std::move(key)) {}

  std::string name;
  std::string key;
};

/// The key may be absent. With `rejectNull` a null stands for a missing value; with `createWhenMissing` an
/// absent key gives the field a new default instance.
struct JsonOptionalAttribute {
  bool createWhenMissing = false;
  bool rejectNull = false;
};

/// Written only inside a `JsonWriteScope` whose flag is set.
struct JsonConditionalAttribute {};

/// On the base of a family: the key under which a JSON object names its concrete class, by a value of the
/// tag enumeration.
struct JsonTypeKeyAttribute {
  std::string key;
  const base::Type* tagType = nullptr;
  bool writeAsNumber = false;
};

/// On a concrete class of a family: its tag. Give it with `inherited` false: only a class's own tag files it.
struct JsonTypeTagAttribute {
  template <class Enum>
    requires std::is_enum_v<Enum>
  explicit JsonTypeTagAttribute(Enum tag)
      : tagType(&base::TypeOf<Enum>()), tag(static_cast<std::int64_t>(tag)) {}

  const base::Type* tagType;
  std::int64_t tag;
};

/// A class that reads its own form. Describe it with `.Base<IJsonReadable>()`.
class IJsonReadable {
 public:
  virtual ~IJsonReadable() = default;
  virtual void ReadJson(const base::Value& json) = 0;
};

/// A class that writes its own form. Describe it with `.Base<IJsonWritable>()`.
class IJsonWritable {
 public:
  virtual ~IJsonWritable() = default;
  virtual base::Value WriteJson() const = 0;
};

/// Told once an object has been read. Describe it with `.Base<IJsonReadCallback>()`.
class IJsonReadCallback {
 public:
  virtual ~IJsonReadCallback() = default;
  virtual void OnJsonRead() = 0;
};

/// Number holders whose null is written as 0.
struct MaskedInt : base::SharedObject {
  static void Describe(base::TypeBuilder<MaskedInt>& type);
  int value = 0;
};

struct MaskedValue : base::SharedObject {
  static void Describe(base::TypeBuilder<MaskedValue>& type);
  double value = 0;
};

/// A text with its alternatives. Plain, it is written as its main text alone.
struct TextVariants : IJsonReadable, IJsonWritable {
  static void Describe(base::TypeBuilder<TextVariants>& type);

  /// A text sets all four and makes it plain; a map needs the "text" and "first" keys, and may have
  /// "second" and "third".
  void ReadJson(const base::Value& json) override;
  base::Value WriteJson() const override;

  bool operator==(const TextVariants& other) const {
    return std::tie(second, text, plain, first, third) ==
           std::tie(other.second, other.text, other.plain, other.first, other.third);
  }

  std::string second;
  std::string text;
  bool plain = false;
  std::string first;
  std::string third;
};

}  // namespace util
