/*
 * Fills values in memory from parsed JSON, steered by the type description that travels with each
 * address. `Read` picks a routine by the kind of the target, and the routines for records, lists,
 * optionals and maps call `Read` again for what they hold. Where there is no address to fill, as
 * for a property or a boxed value, a temporary or a new shared object is filled first and then
 * handed over. Targets are written as the reading goes, so a failure leaves in place what was read
 * before it.
 */
#include "engine/assets/JsonReader.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "base/Parse.h"
#include "engine/assets/AssetLibrary.h"

namespace engine {
namespace {

template <class T>
T& At(Place place) {
  return *static_cast<T*>(place.address);
}

void ReadInteger(const Json& json, Place place) {
  const int64_t value = json.AsInt64();
  // The value is written first and read back to see whether it fits: 300 in an unsigned 8-bit
  // field comes back as 44 and fails.
  place.type->ops.writeInteger(place.address, value);
  if (place.type->ops.readInteger(place.address) != value) {
    json.Fail(fmt::format("{} is out of range for {}", value, place.type->name));
  }
}

void ReadEnumerator(const Json& json, Place place) {
  // A number is taken without a look at the enumerators; it is also the form in which `JsonWriter`
  // stores an enum.
  if (!json.IsText()) return ReadInteger(json, place);
  const Type& type = *place.type;
  const std::optional<int64_t> value = type.FindEnumerator(json.AsText());
  if (!value) {
    std::vector<std::string_view> names;
    for (const auto& enumerator : type.enumerators) names.push_back(enumerator.name);
    json.Fail(fmt::format("\"{}\" is no {} (known: {})", json.AsText(), type.name, fmt::join(names, ", ")));
  }
  type.ops.writeInteger(place.address, *value);
}

Color ReadColor(const Json& json) {
  if (json.IsArray() && (json.Size() == 3 || json.Size() == 4)) {
    const float alpha = json.Size() == 4 ? json.At(3).AsFloat() : 1;
    return {json.At(0).AsFloat(), json.At(1).AsFloat(), json.At(2).AsFloat(), alpha};
  }
  const std::optional<Color> color = json.IsText() ? Color::Parse(json.AsText()) : std::nullopt;
  if (!color) json.Fail(fmt::format("{} is no colour", json.ToString()));
  return *color;
}

bool ReadShortForm(const Json& json, Place place) {
  const std::type_info& type = *place.type->info;
  if (type == typeid(Color)) {
    At<Color>(place) = ReadColor(json);
  } else if (type == typeid(Color32)) {
    At<Color32>(place) = ReadColor(json);
  } else if (type == typeid(Quaternion) && json.IsNumber()) {
    // A lone number turns about the z axis, and fewer than four parts are Euler angles. Four parts
    // match neither case, so that `ReadRecord` can take them as the stored fields in order.
    At<Quaternion>(place) = Quaternion::Euler(0, 0, json.AsFloat());
  } else if (type == typeid(Quaternion) && json.Size() < 4) {
    At<Quaternion>(place) = Quaternion::Euler(ReadJson<Vector3>(json));
  } else {
    const ShortForm* shortForm = place.type->FindMark<ShortForm>();
    return shortForm && shortForm->read(json, place);
  }
  return true;
}

/// The keys of a JSON object are all texts, also where the map's are numbers.
Json KeyAsValue(const std::string& key, const Type& keyType) {
  // A key such as "12" becomes the number 12 for `ReadInteger`, while one that is no number, such
  // as an enumerator's name, stays text for `ReadEnumerator`.
  if (keyType.kind == TypeKind::Text) return key;
  const std::optional<int64_t> number = TryParseLong(key);
  return number ? Json(*number) : Json(key);
}

std::shared_ptr<void> MakeScratch(const Type& type, const Json& place) {
  if (!type.ops.makeScratch) place.Fail(fmt::format("a {} cannot be written in a file", type.name));
  return type.ops.makeScratch();
}

[[noreturn]] void FailUnknownField(std::string_view name, const Json& value, const Type& type) {
  std::vector<std::string_view> names;
  for (const Field& field : type.fields) {
    if (field.stored) names.push_back(field.name);
  }
  value.Fail(fmt::format("{} has no field \"{}\" (known: {})", type.name, name, fmt::join(names, ", ")));
}

}  // namespace

const Type& TypeNamed(std::string_view name, const Json& place, const Type* ancestor) {
  const Type* type = Type::Find(name);
  if (!type) place.Fail(fmt::format("unknown class \"{}\"", name));
  if (ancestor && !ancestor->IsAssignableFrom(*type)) {
    place.Fail(fmt::format("{} is no {}", name, ancestor->name));
  }
  return *type;
}

void JsonReader::Read(const Json& json, Place place) {
  const Type& type = *place.type;
  switch (type.kind) {
    case TypeKind::Bool: At<bool>(place) = json.AsBool(); break;
    case TypeKind::Integer: ReadInteger(json, place); break;
    case TypeKind::Real: type.ops.writeReal(place.address, json.AsDouble()); break;
    case TypeKind::Text: At<std::string>(place) = json.IsNull() ? "" : json.AsText(); break;
    case TypeKind::Enum: ReadEnumerator(json, place); break;
    case TypeKind::Record:
    case TypeKind::Class: ReadRecord(json, place); break;
    case TypeKind::Reference: ReadReference(json, place); break;
    case TypeKind::List: ReadList(json, place); break;
    case TypeKind::Optional: ReadOptional(json, place); break;
    case TypeKind::Map: ReadMap(json, place); break;
    case TypeKind::Boxed: At<Value>(place) = ReadBoxed(json); break;
    case TypeKind::TypeName:
      At<const Type*>(place) = json.IsNull() ? nullptr : &TypeNamed(json.AsText(), json);
      break;
    case TypeKind::Opaque: json.Fail(fmt::format("a {} cannot be written in a file", type.name));
  }
}

void JsonReader::ReadMember(std::string_view name, const Json& value, Place owner) {
  if (const Field* field = owner.type->FindField(name); field && field->stored) {
    Read(value, field->In(owner));
  } else if (const Property* property = owner.type->FindProperty(name); property && property->setter) {
    // A property has no address to write to, so its setter gets a finished value. That value
    // starts fresh: parts that the text leaves out do not keep what the property held.
    property->Set(owner, ReadNewValue(value, *property->type));
  } else if (unknownFields == UnknownFields::Refuse) {
    FailUnknownField(name, value, *owner.type);
  }
}

Value JsonReader::Resolve(const Json& reference, const Type& wanted) {
  // The empty answer tells `ReadReference` to leave the target alone, which is what keeps
  // references written as instance ids unchanged.
  return reference.IsText() ? Value(AssetLibrary::Current().Require(reference, wanted)) : Value();
}

void JsonReader::ReadRecord(const Json& json, Place place) {
  if (!json.IsObject()) {
    if (ReadShortForm(json, place)) return;
    if (json.IsArray() && place.type->kind == TypeKind::Record) return ReadFieldsInOrder(json, place);
  }
  for (const auto& [name, value] : json.Members()) {
    // `ReadNewObject` has already used this key to choose the class; passed on, it would count as
    // an unknown field.
    if (name != kTypeKey) ReadMember(name, value, place);
  }
}

void JsonReader::ReadFieldsInOrder(const Json& json, Place place) {
  size_t next = 0;
  for (const Field& field : place.type->fields) {
    // A short array leaves the remaining fields as they are. With three stored fields, [1, 2] sets
    // two, and [1, 2, 3, 4] sets three and then fails below.
    if (field.stored && next < json.Size()) Read(json.At(next++), field.In(place));
  }
  if (next < json.Size()) json.Fail(fmt::format("a {} has only {} parts", place.type->name, next));
}

void JsonReader::ReadReference(const Json& json, Place place) {
  const Type& wanted = *place.type->element;
  if (json.IsNull()) {
    place.Set({});
  } else if (place.type->isShared) {
    // A shared object is written in full where it is held, so it is built anew from the text and
    // replaces the one held before.
    place.Set(ReadNewObject(json, wanted));
  } else if (const Value target = Resolve(json, wanted); !target.IsNull()) {
    place.Set(target);
  }
}

// Elements already there are read over, not made anew, so that what the text leaves out, such as the
// references it only names by instance id, stays as it was.
void JsonReader::ReadList(const Json& json, Place place) {
  const Type& type = *place.type;
  if (json.IsNull()) return type.ops.clear(place.address);
  const std::vector<Json>& items = json.Items();
  // Comes before any element's address is taken, and drops the surplus: three elements held and
  // two in the text leave two.
  type.ops.resize(place.address, items.size());
  for (size_t i = 0; i < items.size(); ++i) Read(items[i], {type.ops.at(place.address, i), *type.element});
}

void JsonReader::ReadOptional(const Json& json, Place place) {
  const Type& type = *place.type;
  // Cleared first, so unlike a list element the old content is not read over but replaced by a new
  // one.
  type.ops.clear(place.address);
  if (json.IsNull()) return;
  if (!type.ops.resize) json.Fail(fmt::format("a {} cannot be written in a file", type.element->name));
  type.ops.resize(place.address, 1);
  Read(json, {type.ops.at(place.address, 0), *type.element});
}

void JsonReader::ReadMap(const Json& json, Place place) {
  const Type& type = *place.type;
  const auto readEntry = [&](const Json& keyJson, const Json& value) {
    // The key has to be complete before `entry` can give the place for its value, so it is read
    // into a temporary; the value is then read straight into the map.
    const std::shared_ptr<void> key = MakeScratch(*type.key, keyJson);
    Read(keyJson, {key.get(), *type.key});
    Read(value, {type.ops.entry(place.address, key.get()), *type.element});
  };

  // Entries that the text lacks do not survive, unlike the fields of a record.
  type.ops.clear(place.address);
  if (json.IsArray()) {
    for (const Json& pair : json.Items()) readEntry(pair.At(0), pair.At(1));
  } else if (!json.IsNull()) {
    for (const auto& [key, value] : json.Members())
      readEntry(KeyAsValue(key, *type.key).PlaceAt(value), value);
  }
}

Value JsonReader::ReadBoxed(const Json& json) {
  switch (json.GetKind()) {
    case Json::Kind::Null: return {};
    case Json::Kind::Bool: return json.AsBool();
    // Bare numbers come back as int or float, the number types that `JsonWriter::WriteBoxed`
    // writes bare; a boxed double needs the form with a class name to keep its type.
    case Json::Kind::Integer: return json.AsInt();
    case Json::Kind::Real: return json.AsFloat();
    case Json::Kind::Text: return json.AsText();
    default: break;
  }
  const Type& type = TypeNamed(json.At(kTypeKey).AsText(), json);
  const Json& content = json.At("value");
  if (type.kind != TypeKind::Class) return ReadNewValue(content, type);
  return type.isShared ? ReadNewObject(content, type) : Resolve(content, type);
}

Value JsonReader::ReadNewObject(const Json& json, const Type& declared) {
  const Json* typeName = json.Find(kTypeKey);
  const Type& type = typeName ? TypeNamed(typeName->AsText(), *typeName, &declared) : declared;
  if (!type.ops.makeShared) {
    json.Fail(fmt::format("a {} cannot be made; name a subclass in \"{}\"", type.name, kTypeKey));
  }
  const Value object = type.ops.makeShared();
  ReadRecord(json, Place::In(object));
  // Runs after the fields are read, so the object sees its loaded values; shared objects read into
  // those fields have had their own call by then.
  object.AsHandle().Target()->AfterLoad();
  return object;
}

Value JsonReader::ReadNewValue(const Json& json, const Type& type) {
  const std::shared_ptr<void> scratch = MakeScratch(type, json);
  const Place place(scratch.get(), type);
  Read(json, place);
  return place.Get();
}

}  // namespace engine
