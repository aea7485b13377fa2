#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/Shared.h"
#include "base/Text.h"
#include "engine/scene/WorldState.h"
#include "util/json/ObjectJsonMapper.h"

namespace util {

/// Reads objects from JSON text and writes them as JSON text.
class JsonBackend {
 public:
  virtual ~JsonBackend() = default;

  /// Null for a null text.
  virtual base::Value Read(std::optional<std::string_view> text, const base::Type& type) const = 0;
  /// Null where the backend writes nothing.
  virtual std::optional<std::string> Write(const base::Value& object) const = 0;

  template <class T>
  T ReadAs(std::optional<std::string_view> text) const {
    return Read(text, base::TypeOf<T>()).template As<T>();
  }
};

/// The token codec under the object mapper.
class MapperJsonBackend final : public JsonBackend {
 public:
  base::Value Read(std::optional<std::string_view> text, const base::Type& type) const override;
  std::optional<std::string> Write(const base::Value& object) const override;
};

/// Gives null for everything.
class NullJsonBackend final : public JsonBackend {
 public:
  base::Value Read(std::optional<std::string_view>, const base::Type&) const override { return {}; }
  std::optional<std::string> Write(const base::Value&) const override { return std::nullopt; }
};

/// The three backends that callers go through: slot 1 maps objects, slots 0 and 2 give null. Stored
/// content read through slot 2 therefore always reads as null.
namespace JsonMappingCache {

inline constexpr int kMapperSlot = 1;
inline constexpr int kContentSlot = 2;

/// Throws `RangeError` outside 0 to 2.
const JsonBackend& Slot(int index);

/// These go through slot 0.
base::Value Read(std::optional<std::string_view> text, const base::Type& type);
std::optional<std::string> Write(const base::Value& object);
template <class T>
T ReadAs(std::optional<std::string_view> text) {
  return Slot(0).ReadAs<T>(text);
}

}  // namespace JsonMappingCache

/// Base of the records that are read from JSON text assets by key.
class JsonResource : public base::SharedObject {
 public:
  JsonResource() = default;
  explicit JsonResource(std::string key) : key(std::move(key)) {}

  /// "Banner (Lion)": the class and the key.
  std::string ToString() const;

  std::string key;
};

/// A resource record of the class `T`, which derives from it.
template <class T>
class JsonResourceOf : public JsonResource {
 public:
  using JsonResource::JsonResource;

  /// Whether the text asset of this record's key is there.
  bool Exists() const;
};

namespace detail {
std::optional<base::Bytes> LoadResourceBytes(std::string_view path);
}

/// The records of one resource class `T`, by key, kept while someone holds them. `T` derives from
/// `JsonResourceOf<T>`, is described, and has `static std::string ResourcePath(std::string_view key)`, the
/// name of its text asset in the resources.
template <class T>
class JsonResourceCache {
 public:
  /// Null for an empty key, a missing asset, or a text that reads as null.
  static base::Shared<T> Get(std::string_view key);
  /// The asset's bytes; none when there is no such text asset.
  static std::optional<base::Bytes> LoadBytes(std::string_view key) {
    return detail::LoadResourceBytes(T::ResourcePath(key));
  }
  static bool Exists(std::string_view key) { return LoadBytes(key).has_value(); }
  static void Clear() { Entries().Clear(); }

 private:
  static base::OrderedMap<std::string, base::Weak<T>>& Entries() {
    return engine::WorldState<Holder>().entries;
  }
  struct Holder {
    base::OrderedMap<std::string, base::Weak<T>> entries;
  };
};

template <class T>
base::Shared<T> JsonResourceCache<T>::Get(std::string_view key) {
  if (key.empty()) return nullptr;
  if (const base::Weak<T>* cached = Entries().Find(key)) {
    if (base::Shared<T> alive = cached->Lock()) return alive;
    Entries().Remove(key);
  }
  const std::optional<base::Bytes> bytes = LoadBytes(key);
  if (!bytes) return nullptr;
  const base::Value read = JsonMappingCache::Slot(JsonMappingCache::kMapperSlot)
                               .Read(base::WithoutByteOrderMark(*bytes), base::TypeOf<base::Shared<T>>());
  base::Shared<T> record = read.template As<base::Shared<T>>();
  if (!record) return nullptr;
  record->key = std::string(key);
  Entries().Set(key, base::Weak<T>(record));
  return record;
}

template <class T>
bool JsonResourceOf<T>::Exists() const {
  return JsonResourceCache<T>::Exists(key);
}

/// A developer's check that sample records survive the way through text and value trees. It logs what it
/// wrote at each step.
namespace JsonRoundTripCheck {
void Run();
}

}  // namespace util
