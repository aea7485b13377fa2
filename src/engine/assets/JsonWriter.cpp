/*
 * Turns described values into JSON that `JsonReader` can read back. `Write` picks the form by the
 * kind of the type and is called again by the helpers for nested parts, counting its own depth on
 * the way. Class names are added where the declared type would not tell the reader which class to
 * make, and objects that the holder does not own shrink to an instance id.
 */
#include "engine/assets/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "base/ScopeGuard.h"
#include "engine/assets/JsonReader.h"

namespace engine {
namespace {

/// Only shared objects that hold each other in a circle get this deep.
constexpr int kMaxDepth = 64;

Json WriteReal(Place place) {
  const double value = place.type->ops.readReal(place.address);
  // JSON has no words for these.
  if (std::isnan(value)) return 0;
  // Infinity becomes the largest float, about 3.4e38 with the sign kept, for a double as well.
  if (std::isinf(value)) return std::copysign(std::numeric_limits<float>::max(), static_cast<float>(value));
  return *place.type->info == typeid(float) ? Json(static_cast<float>(value)) : Json(value);
}

}  // namespace

Json JsonWriter::WriteFields(Place owner, Json object) {
  for (const Field& field : owner.type->fields) {
    // Opaque fields are left out here, because `Write` would throw on them.
    if (field.stored && field.type->kind != TypeKind::Opaque) object.Set(field.name, Write(field.In(owner)));
  }
  return object;
}

/// `owned` is the class that the holder declares, when the object is its own and so is written in full.
Json JsonWriter::WriteObject(const Handle& handle, const Type* owned) {
  if (!handle) return {};
  if (!owned) return handle.InstanceId();
  Tracked& target = *handle.Target();
  // Comes before the fields are read, so that what the object changes here is written too.
  target.BeforeStore();
  Json object = Json::Object();
  // Without this key `ReadNewObject` makes the declared class, so a subclass has to be named.
  if (target.GetType() != *owned) object.Set(kTypeKey, target.GetType().fullName);
  return WriteFields(target, std::move(object));
}

Json JsonWriter::WriteList(Place place) {
  const Type& type = *place.type;
  Json list = Json::Array();
  for (size_t i = 0; i < type.ops.size(place.address); ++i) {
    list.Add(Write({type.ops.at(place.address, i), *type.element}));
  }
  return list;
}

/// An object where the keys can be texts, else a list of pairs.
Json JsonWriter::WriteMap(Place place) {
  const Type& type = *place.type;
  const TypeKind keyKind = type.key->kind;
  const bool plainKeys =
      keyKind == TypeKind::Text || keyKind == TypeKind::Integer || keyKind == TypeKind::Enum;
  Json map = plainKeys ? Json::Object() : Json::Array();
  type.ops.forEachEntry(place.address, [&](const void* keyAddress, void* valueAddress) {
    Json key = Write({const_cast<void*>(keyAddress), *type.key});
    Json value = Write({valueAddress, *type.element});
    if (plainKeys) {
      // An enum key with the value 3 becomes the text "3", which `KeyAsValue` turns back into a
      // number.
      map.Set(key.IsText() ? key.AsText() : key.ToString(), std::move(value));
    } else {
      Json& pair = map.Add(Json::Array());
      pair.Add(std::move(key));
      pair.Add(std::move(value));
    }
  });
  return map;
}

Json JsonWriter::WriteBoxed(const Value& value) {
  const Type* type = value.GetType();
  if (!type) return {};
  // These four can be told apart by their bare JSON form; other types, such as a double, need
  // their name beside the value.
  if (value.Is<bool>() || value.Is<int>() || value.Is<float>() || value.Is<std::string>()) {
    return Write(Place::In(value));
  }
  Json boxed;
  boxed.Set(kTypeKey, type->fullName);
  // A shared object is written in full, an object of any other class as its instance id.
  boxed.Set("value", type->kind == TypeKind::Class
                         ? WriteObject(value.AsHandle(), type->isShared ? type : nullptr)
                         : Write(Place::In(value)));
  return boxed;
}

Json JsonWriter::Write(Place place) {
  const Type& type = *place.type;
  // Made before the count goes up, so that the throw below is evened out too. From a `depth` of 0,
  // 64 nested calls pass and the 65th throws.
  const ScopeGuard leave([this] { --depth; });
  if (++depth > kMaxDepth)
    throw StateError(fmt::format("A {} contains itself and cannot be written", type.name));
  switch (type.kind) {
    case TypeKind::Bool: return *static_cast<bool*>(place.address);
    case TypeKind::Integer:
    case TypeKind::Enum: return type.ops.readInteger(place.address);
    case TypeKind::Real: return WriteReal(place);
    case TypeKind::Text: return *static_cast<std::string*>(place.address);
    case TypeKind::Record:
    case TypeKind::Class: return WriteFields(place, Json::Object());
    case TypeKind::Reference:
      // A null class tells `WriteObject` that the holder does not own the object.
      return WriteObject(place.Get().AsHandle(), type.isShared ? type.element : nullptr);
    case TypeKind::List: return WriteList(place);
    case TypeKind::Optional:
      return type.ops.size(place.address) ? Write({type.ops.at(place.address, 0), *type.element}) : Json();
    case TypeKind::Map: return WriteMap(place);
    case TypeKind::Boxed: return WriteBoxed(*static_cast<Value*>(place.address));
    case TypeKind::TypeName: {
      const Type* named = *static_cast<const Type**>(place.address);
      return named ? Json(named->fullName) : Json();
    }
    case TypeKind::Opaque: break;
  }
  throw CastError(fmt::format("A {} cannot be written as JSON", type.name));
}

}  // namespace engine
