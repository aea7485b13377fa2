/*
 * Builds objects from a JSON document in which links may come before the object they mean.
 * ReadDocument first records where each id is defined, then reads from the top: ReadOwned
 * normalizes a definition, ObjectFor makes or finds its object, and Fill sets the fields. ReadLink
 * may make an object early, and `objects` then ensures that its definition fills that same one.
 */
#include "base/Collections.h"
#include "graph/reflection/ReflectionUtil.h"
#include "graph/serializer/MissingTypeProcessor.h"
#include "graph/serializer/ObjectJson.h"

namespace graph {
namespace {

Value Checked(const Value& object, const Type& type, const Json& place) {
  // A null reference passes, whatever the type.
  const Tracked* target = object.AsHandle().Target();
  if (target && !type.IsInstance(*target))
    place.Fail(fmt::format("{} is no {}", target->GetType().name, type.name));
  return object;
}

}  // namespace

ObjectReader::ObjectReader(const ObjectReferences& references, Mode mode, const std::vector<Value>* outsiders)
    : JsonReader(mode == Mode::Strict ? UnknownFields::Refuse : UnknownFields::Skip),
      references(references),
      outsiders(outsiders),
      mode(mode) {}

Value ObjectReader::ReadDocument(const Json& document, const Type& type, const Value& existing) {
  // The map holds pointers into `document`, which must therefore stay in place and unchanged while
  // it is read.
  FindDefinitions(document);
  if (!existing.AsHandle()) return ReadValue(document, type);
  // Registered before filling, so that links to this id inside the document lead to `existing` and
  // not to a second object.
  if (const Json* id = document.Find(kIdKey)) objects[id->AsText()] = existing;
  Fill(document, existing);
  return existing;
}

void ObjectReader::Read(const Json& json, Place place) {
  const Type& type = *place.type;
  if (const JsonConverter* converter = type.FindMark<JsonConverter>())
    return converter->read(*this, json, place);
  switch (type.kind) {
    case TypeKind::Reference:
      // A shared reference owns its object, so the definition is expected here. Any other
      // reference is a link: an id, or the form of an engine object.
      return place.Set(type.isShared ? ReadOwned(json, *type.element) : ReadLink(json, *type.element));
    case TypeKind::Boxed:
      return json.IsObject() ? place.Set(ReadWithType(json)) : JsonReader::Read(json, place);
    case TypeKind::TypeName: return place.Set(json.IsNull() ? nullptr : &ReadType(json));
    default: return JsonReader::Read(json, place);
  }
}

Value ObjectReader::ReadValue(const Json& json, const Type& type) {
  if (type.kind == TypeKind::Class) {
    return type.isShared || (type.isInterface && json.IsObject()) ? ReadOwned(json, type)
                                                                  : ReadLink(json, type);
  }
  if (json.IsNull()) return ReflectionUtil::DefaultValue(type);
  if (!type.ops.makeScratch) json.Fail(fmt::format("a {} cannot be written in a file", type.name));
  const std::shared_ptr<void> scratch = type.ops.makeScratch();
  const Place place(scratch.get(), type);
  Read(json, place);
  return place.Get();
}

Value ObjectReader::ReadLink(const Json& json, const Type& type) {
  if (json.IsNull()) return {};
  // Only a reader that was given `outsiders` takes this form: {"$outside": 0} means the first
  // object in that list.
  if (outsiders && json.IsObject()) return At(*outsiders, json.At(kOutsideKey).AsInt());
  if (!type.isShared) return Checked(ReadEngineObject(json, type), type, json);

  const std::string& id = json.AsText();
  if (objects.contains(id)) return Checked(objects[id], type, json);
  if (!definitions.contains(id)) json.Fail(fmt::format("nothing has the {} \"{}\"", kIdKey, id));
  // The definition lies further on, or is being skipped over for now. The object is made and
  // registered but not filled: with a link to "7" ahead of the object whose "$id" is "7", the link
  // gets an object with its defaults, and ReadOwned fills it on reaching the definition. Code that
  // runs in between must not count on its fields.
  return ObjectFor(Normalized(*definitions[id], type), type);
}

const Type& ObjectReader::ReadType(const Json& name) const {
  // In tolerant mode, too, an unknown class fails here, unless a MissingTypeProcessor has already
  // replaced its name in Normalized.
  const Type* type = ReflectionUtil::TryResolveType(name.AsText(), !IsStrict());
  if (!type) name.Fail(fmt::format("unknown class \"{}\"", name.AsText()));
  return *type;
}

void ObjectReader::FindDefinitions(const Json& json) {
  if (json.IsArray()) {
    for (const Json& item : json.Items()) FindDefinitions(item);
  } else if (json.IsObject()) {
    const Json* id = json.Find(kIdKey);
    if (id && !definitions.emplace(id->AsText(), &json).second) {
      id->Fail(fmt::format("the {} \"{}\" is used twice", kIdKey, id->AsText()));
    }
    for (const auto& [key, value] : json.Members()) FindDefinitions(value);
  }
}

Value ObjectReader::ReadOwned(const Json& json, const Type& declared) {
  if (json.IsNull()) return {};
  if (const Json* id = json.Find(kRefKey)) return ReadLink(*id, declared);
  const Json normalized = Normalized(json, declared);
  // ObjectFor registers the object before Fill starts, so a child's back link to its owner finds
  // the owner even though that is still being filled.
  const Value object = ObjectFor(normalized, declared);
  Fill(normalized, object);
  return object;
}

Value ObjectReader::ReadWithType(const Json& json) {
  return ReadValue(json.At("value"), ReflectionUtil::ValueTypeOf(ReadType(json.At(kTypeKey))));
}

Value ObjectReader::ReadEngineObject(const Json& json, const Type& type) {
  if (json.IsText()) return Resolve(json, type);
  if (HasIndex(references, json.AsInt())) return references[json.AsInt()];
  if (IsStrict()) json.Fail("an asset is written as \"@Name\"");
  // A text that was saved in an earlier run has outlived its list.
  return {};
}

// Brings the short forms into the shape of an object, in a copy, so the document keeps its own
// form. The text "Wait" becomes an object with only that type name, and a list becomes a
// `listClass` with the list in `field`. PlaceAt ties the new nodes to the original position for
// error messages.
Json ObjectReader::Normalized(const Json& json, const Type& declared) const {
  Json object = Json::Object().PlaceAt(json);
  const WrittenAsList* asList = declared.FindMark<WrittenAsList>();
  if (json.IsArray() && asList) {
    object.Set(kTypeKey, asList->listClass->fullName).PlaceAt(json);
    object.Set(asList->field, json);
  } else if (json.IsText() && !declared.HasMark<JsonConverter>()) {
    // A type with a converter keeps its text, since the converter reads that itself.
    object.Set(kTypeKey, json);
  } else {
    object = json;
  }
  const MissingTypeProcessor* processor = declared.FindMark<MissingTypeProcessor>();
  if (processor && !IsStrict()) processor->OnBeforeDeserialize(object);
  return object;
}

Value ObjectReader::ObjectFor(const Json& normalized, const Type& declared) {
  const Json* id = normalized.Find(kIdKey);
  if (id && objects.contains(id->AsText())) return Checked(objects[id->AsText()], declared, normalized);

  const Json* typeName = normalized.Find(kTypeKey);
  const Type& type = typeName ? ReadType(*typeName) : declared;
  // `typeName` cannot be null here: without it `type` is `declared`, which is assignable from
  // itself.
  if (!declared.IsAssignableFrom(type)) typeName->Fail(fmt::format("{} is no {}", type.name, declared.name));
  if (!type.ops.makeShared) {
    normalized.Fail(fmt::format("a {} cannot be made; name a subclass in \"{}\"", type.name, kTypeKey));
  }
  const Value object = type.ops.makeShared();
  if (id) objects[id->AsText()] = object;
  return object;
}

void ObjectReader::Fill(const Json& normalized, const Value& object) {
  const Place place = Place::In(object);
  if (place.type->HasMark<JsonConverter>()) {
    Read(normalized, place);
  } else {
    for (const auto& [name, value] : normalized.Members()) {
      // ObjectFor has already used these two keys; they are not fields of the class.
      if (name != kTypeKey && name != kIdKey) ReadMember(name, value, place);
    }
  }
  // Runs after the object's own fields are set, and so after the AfterLoad of objects defined
  // within them. This is where a SerializedFieldRef, for one, looks up its field from the text
  // just read.
  object.AsHandle().Target()->AfterLoad();
}

}  // namespace graph
