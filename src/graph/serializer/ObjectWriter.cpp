/*
 * Turns a value and the objects it reaches into JSON by walking it twice. The first walk records
 * in `written` which objects get a body; the second takes that set as `present`, and so can tell a
 * link to an object of the document from one to an outsider. `ids` and `references` carry over
 * between the walks, so a body can state its id even when the link to it comes later.
 */
#include "base/Collections.h"
#include "graph/reflection/ReflectionUtil.h"
#include "graph/serializer/ObjectJson.h"

namespace graph {
namespace {

template <class T>
int IndexOfAdded(std::vector<T>& list, const T& element) {
  // An element added before keeps its index, so both walks get the same number for it.
  AddUnique(list, element);
  return IndexOf(list, element);
}

Json ObjectWith(std::string_view key, Json value) {
  Json object = Json::Object();
  object.Set(key, std::move(value));
  return object;
}

}  // namespace

Json ObjectWriter::WriteDocument(const Value& value, const Type& type) {
  WriteValue(value, type);
  // `written` must be empty again, or WriteOwned would give mere references in place of bodies on
  // the second walk.
  present = std::exchange(written, {});
  isTrial = false;
  return WriteValue(value, type);
}

Json ObjectWriter::Write(Place place) {
  const Type& type = *place.type;
  if (const JsonConverter* converter = type.FindMark<JsonConverter>()) return converter->write(*this, place);
  if (type.kind == TypeKind::Boxed) return WriteWithType(place.Get());
  if (type.kind != TypeKind::Reference) return JsonWriter::Write(place);
  const Value target = place.Get();
  return type.isShared ? WriteOwned(target.AsHandle()) : WriteLink(target.AsHandle());
}

Json ObjectWriter::WriteValue(const Value& value, const Type& type) {
  if (type.kind == TypeKind::Boxed) return WriteWithType(value);
  if (!value.GetType()) return {};
  const Handle object = value.AsHandle();
  if (!object) return Write(Place::In(value));
  return object.Target()->KeepAlive() ? WriteOwned(object) : WriteLink(object);
}

Json ObjectWriter::WriteLink(const Handle& target) {
  if (!target) return {};
  if (const auto object = Ref<Object>::FromHandle(target)) return IndexOfAdded(references, object);
  if (isTrial || present.contains(target.InstanceId())) return IdOf(*target.Target());
  return outsiders ? ObjectWith(kOutsideKey, IndexOfAdded(*outsiders, Value(target))) : Json();
}

Json ObjectWriter::WriteOwned(const Handle& target) {
  if (!target) return {};
  Tracked& object = *target.Target();
  // The id goes in before the fields are written, so an object that reaches itself ends in a
  // reference instead of endless recursion.
  if (!written.insert(target.InstanceId()).second) return ObjectWith(kRefKey, IdOf(object));

  object.BeforeStore();
  Json json = ObjectWith(kTypeKey, ReflectionUtil::StoredName(object.GetType()));
  if (ids.contains(target.InstanceId())) json.Set(kIdKey, IdOf(object));
  Json fields = Write(object);
  for (auto& [name, value] : fields.Members()) json.Set(name, std::move(value));
  return json;
}

Json ObjectWriter::WriteWithType(const Value& value) {
  const Type* type = value.GetType();
  if (!type) return {};
  Json content = WriteValue(value, *type);
  // Not so a float, which would come back as an int when it is whole.
  if (value.Is<bool>() || value.Is<int>() || value.Is<std::string>()) return content;
  Json boxed = ObjectWith(kTypeKey, ReflectionUtil::StoredName(*type));
  boxed.Set("value", std::move(content));
  return boxed;
}

std::string ObjectWriter::IdOf(const Tracked& object) {
  // The size is read before the insertion, so the first object gets "1" and the next "2"; a known
  // one keeps its id.
  return ids.try_emplace(object.InstanceId(), std::to_string(ids.size() + 1)).first->second;
}

}  // namespace graph
