#include "util/json/ObjectJsonMapper.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "engine/scene/WorldState.h"
#include "util/json/JsonTokenCodec.h"
#include "util/text/TimeUtil.h"

namespace util {
namespace {

using base::Type;
using base::TypeKind;
using base::Value;

struct MapperState {
  std::vector<Value> context;
  std::recursive_mutex lock;
  std::unordered_map<const Type*, std::vector<JsonMemberInfo>> members;
};

struct ScopeState {
  std::vector<const JsonWriteScope*> scopes;
  std::unique_ptr<JsonWriteScope> fallback;
};

struct TagMapState {
  bool built = false;
  std::vector<std::pair<std::pair<const Type*, std::int64_t>, const Type*>> classes;
};

MapperState& Mapper() { return engine::WorldState<MapperState>(); }

// A reference to a class is read and written as the class.
const Type& Target(const Type& type) {
  return type.kind == TypeKind::Reference && type.element ? *type.element : type;
}

bool IsType(const Type& type, const Type& wanted) { return &Target(type) == &wanted; }

// A mark of the class's own declaration, not one it inherits.
template <class Mark>
const Mark* OwnMark(const Type& type) {
  std::size_t own = type.marks.size();
  if (type.base) own -= std::ranges::count_if(type.base->marks, &base::Marks::Entry::inherited);
  for (std::size_t i = 0; i < own; ++i) {
    if (const Mark* mark = std::any_cast<Mark>(&type.marks[i].mark)) return mark;
  }
  return nullptr;
}

template <class Interface>
Interface* AsInterface(base::Place place) {
  return place && base::TypeOf<Interface>().IsAssignableFrom(*place.type) ? place.As<Interface>() : nullptr;
}

// Built in scratch space and boxed as the exact type.
template <class Fill>
Value MakeOf(const Type& type, Fill fill) {
  if (!type.ops.makeScratch || !type.ops.box) throw base::StateError("A " + type.name + " cannot be made");
  const std::shared_ptr<void> scratch = type.ops.makeScratch();
  fill(scratch.get());
  return type.ops.box(scratch.get());
}

std::int64_t Seconds(base::TimeSpan span) { return span.Ticks() / base::TimeSpan::kTicksPerSecond; }

double NumberOf(const Value& json, const Type& type) {
  if (json.IsNull()) return 0;
  if (json.Is<std::string>()) {
    if (const std::optional<double> number = base::TryParseDouble(json.As<std::string>())) return *number;
    throw base::FormatError("\"" + json.As<std::string>() + "\" is no number for a " + type.name);
  }
  if (const std::optional<double> number = json.AsNumber()) return *number;
  throw base::CastError("A " + json.ToString() + " cannot become a " + type.name);
}

Value ConvertEnum(const Type& type, const Value& json) {
  if (json.IsNull()) throw base::CastError("Null cannot become a " + type.name);
  const std::int64_t number = json.Is<std::string>()
                                  ? ObjectJsonMapper::ParseEnumName(type, json.As<std::string>())
                                  : static_cast<std::int64_t>(base::RoundHalfToEven(NumberOf(json, type)));
  return MakeOf(type, [&](void* at) { type.ops.writeInteger(at, number); });
}

Value ConvertObject(const Type& type, const Value& json);

Value ConvertText(const Type&, const Value& json) {
  if (json.Is<JsonMap>()) return ConvertObject(base::TypeOf<TextVariants>(), json).As<TextVariants>().text;
  return json;
}

Value ConvertDateTime(const Type&, const Value& json) {
  return TimeZoneUtil::FromSeconds(NumberOf(json, base::TypeOf<base::DateTime>()));
}

Value ConvertTimeSpan(const Type&, const Value& json) {
  return base::TimeSpan::FromSeconds(NumberOf(json, base::TypeOf<base::TimeSpan>()));
}

bool ToBool(const Value& json) {
  if (json.Is<bool>()) return json.As<bool>();
  if (json.Is<std::string>()) {
    if (const std::optional<bool> word = base::TryParseBool(json.As<std::string>())) return *word;
    throw base::FormatError("\"" + json.As<std::string>() + "\" is no bool");
  }
  return NumberOf(json, base::TypeOf<bool>()) != 0;
}

std::int64_t ToInteger(const Value& json, const Type& type) {
  if (json.Is<std::int64_t>()) return json.As<std::int64_t>();
  if (json.Is<bool>()) return json.As<bool>() ? 1 : 0;
  if (json.Is<std::string>()) {
    if (const std::optional<std::int64_t> number = base::TryParseLong(json.As<std::string>())) return *number;
  }
  const double real = base::RoundHalfToEven(NumberOf(json, type));
  if (!(real >= -0x1p63 && real < 0x1p63))
    throw base::RangeError(json.ToString() + " is too big for a " + type.name);
  return static_cast<std::int64_t>(real);
}

Value ConvertPrimitive(const Type& type, const Value& json) {
  if (json.IsNull()) throw base::CastError("Null cannot become a " + type.name);
  if (type.kind == TypeKind::Bool) return ToBool(json);
  if (type.kind == TypeKind::Real) {
    const double real = json.Is<bool>() ? (json.As<bool>() ? 1 : 0) : NumberOf(json, type);
    return MakeOf(type, [&](void* at) { type.ops.writeReal(at, real); });
  }
  const std::int64_t number = ToInteger(json, type);
  const bool isUnsigned = *type.info == typeid(std::uint64_t) || *type.info == typeid(unsigned long long);
  return MakeOf(type, [&](void* at) {
    type.ops.writeInteger(at, number);
    if (type.ops.readInteger(at) != number || (isUnsigned && number < 0)) {
      throw base::RangeError(std::to_string(number) + " does not fit a " + type.name);
    }
  });
}

Value ConvertList(const Type& type, const Value& json) {
  if (json.IsNull()) return {};
  if (!json.Is<JsonList>()) throw base::CastError("A " + type.name + " needs a JSON array");
  const JsonList& items = json.As<JsonList>();
  const Type& element = *type.element;
  const JsonConverter convert = ObjectJsonMapper::GetConverter(element);
  return MakeOf(type, [&](void* at) {
    type.ops.resize(at, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      base::Place(type.ops.at(at, i), element).Set(convert(element, items[i]));
    }
  });
}

Value ConvertReadable(const Type& type, const Value& json) {
  if (json.IsNull()) return {};
  const Type& made = Target(type);
  if (made.isShared) {
    const Value object = made.Create();
    const base::Place place = base::Place::In(object);
    place.As<IJsonReadable>()->ReadJson(json);
    if (auto* callback = AsInterface<IJsonReadCallback>(place)) callback->OnJsonRead();
    return object;
  }
  return MakeOf(made, [&](void* at) {
    const base::Place place(at, made);
    place.As<IJsonReadable>()->ReadJson(json);
    if (auto* callback = AsInterface<IJsonReadCallback>(place)) callback->OnJsonRead();
  });
}

[[noreturn]] void ThrowMissing(const JsonMemberInfo& member, const Type& requested) {
  throw base::RangeError(member.key + " is missing from the JSON of a " + Target(requested).name);
}

// A null for a field that cannot hold one leaves it at its default.
void Store(const base::Place& owner, const base::Field& field, const Value& value) {
  const base::Place at = field.In(owner);
  if (value.IsNull() && at.type->ops.makeScratch && at.type->ops.copy) {
    at.type->ops.copy(at.address, at.type->ops.makeScratch().get());
  } else {
    field.Set(owner, value);
  }
}

void FillMembers(const base::Place& place, const Type& requested, const JsonMap& map) {
  for (const JsonMemberInfo& member : ObjectJsonMapper::GetMembers(*place.type)) {
    const base::Field& field = *member.field;
    if (const Value* value = map.Find(member.key)) {
      if (value->IsNull() && !member.AcceptsNull()) ThrowMissing(member, requested);
      Store(place, field, member.converter(*field.type, *value));
    } else if (!member.IsOptional()) {
      ThrowMissing(member, requested);
    } else if (member.CreatesWhenMissing()) {
      const Type& fieldType = Target(*field.type);
      Store(place, field, fieldType.isShared ? fieldType.Create() : field.type->Create());
    }
  }
  if (auto* callback = AsInterface<IJsonReadCallback>(place)) callback->OnJsonRead();
}

Value ConvertObject(const Type& type, const Value& json) {
  if (!json.Is<JsonMap>()) return {};
  const JsonMap& map = json.As<JsonMap>();
  const Type* concrete = ObjectJsonMapper::ResolveConcreteType(Target(type), map);
  if (!concrete) throw base::RangeError("No class of the family " + Target(type).name + " has this tag");
  if (concrete->isShared) {
    const Value object = concrete->Create();
    FillMembers(base::Place::In(object), type, map);
    return object;
  }
  return MakeOf(*concrete, [&](void* at) { FillMembers(base::Place(at, *concrete), type, map); });
}

void LogAndEmptyContext() {
  std::vector<Value>& context = Mapper().context;
  while (!context.empty()) {
    base::Log::Error("While reading JSON: {}", JsonTokenCodec::Serialize(context.back()));
    context.pop_back();
  }
}

const std::vector<std::pair<std::pair<const Type*, std::int64_t>, const Type*>>& TagClasses() {
  TagMapState& state = engine::WorldState<TagMapState>();
  if (state.built) return state.classes;
  state.built = true;
  for (const Type* type : Type::All()) {
    if (type->kind != TypeKind::Class) continue;
    const JsonTypeTagAttribute* tag = OwnMark<JsonTypeTagAttribute>(*type);
    if (!tag) continue;
    const std::pair key(tag->tagType, tag->tag);
    const auto found = std::ranges::find(state.classes, key, [](const auto& entry) { return entry.first; });
    if (found != state.classes.end()) {
      found->second = type;
    } else {
      state.classes.emplace_back(key, type);
    }
  }
  return state.classes;
}

}  // namespace

JsonWriteScope::JsonWriteScope(bool flag) : flag(flag) {
  engine::WorldState<ScopeState>().scopes.push_back(this);
}

JsonWriteScope::~JsonWriteScope() {
  std::vector<const JsonWriteScope*>& scopes = engine::WorldState<ScopeState>().scopes;
  if (!scopes.empty()) scopes.pop_back();
}

const JsonWriteScope& JsonWriteScope::Current() {
  ScopeState& state = engine::WorldState<ScopeState>();
  if (state.scopes.empty()) {
    if (!state.fallback) state.fallback.reset(new JsonWriteScope(Default{}));
    state.scopes.push_back(state.fallback.get());
  }
  return *state.scopes.back();
}

namespace ObjectJsonMapper {

Value ToJsonValue(const Value& value, const Type* declared) {
  if (value.IsNull()) {
    if (declared &&
        (IsType(*declared, base::TypeOf<MaskedInt>()) || IsType(*declared, base::TypeOf<MaskedValue>()))) {
      return std::int64_t{0};
    }
    return {};
  }
  const Type* type = value.GetType();
  if (!type) return {};
  if (type->kind == TypeKind::Enum) return type->EnumeratorName(value.AsNumber().value_or(0));
  if (value.Is<base::DateTime>()) {
    const base::DateTime time = value.As<base::DateTime>();
    if (time == base::DateTime::MinValue()) return std::int64_t{0};
    return Seconds(time - TimeZoneUtil::Epoch());
  }
  if (value.Is<base::TimeSpan>()) return static_cast<int>(Seconds(value.As<base::TimeSpan>()));
  if (type->kind == TypeKind::Bool || type->kind == TypeKind::Integer || type->kind == TypeKind::Real ||
      type->kind == TypeKind::Text || value.Is<char>()) {
    return value;
  }
  const base::Place place = base::Place::In(value);
  if (type->kind == TypeKind::List) {
    JsonList items;
    const std::size_t size = type->ops.size(place.address);
    for (std::size_t i = 0; i < size; ++i) {
      items.push_back(ToJsonValue(type->element->ops.box(type->ops.at(place.address, i)), type->element));
    }
    return Value(std::move(items));
  }
  if (const IJsonWritable* writable = AsInterface<IJsonWritable>(place)) return writable->WriteJson();
  return Value(ToJsonObject(value));
}

JsonMap ToJsonObject(const Value& object) {
  if (object.IsNull()) throw base::NullError("A null object has no JSON object");
  const base::Place place = base::Place::In(object);
  JsonMap map;
  for (const JsonMemberInfo& member : GetMembers(*place.type)) {
    if (member.conditional && !JsonWriteScope::Current().Flag()) continue;
    map.Set(member.key, ToJsonValue(member.field->Get(place), member.field->type));
  }
  const auto* tag = place.type->FindMark<JsonTypeTagAttribute>();
  const auto* key = place.type->FindMark<JsonTypeKeyAttribute>();
  if (tag && key) {
    map.Set(key->key, key->writeAsNumber ? Value(tag->tag) : Value(tag->tagType->EnumeratorName(tag->tag)));
  }
  return map;
}

Value FromJsonValue(const Type& type, const Value& json) {
  MapperState& state = Mapper();
  const std::scoped_lock locked(state.lock);
  try {
    return GetConverter(type)(type, json);
  } catch (...) {
    LogAndEmptyContext();
    throw;
  }
}

JsonConverter GetConverter(const Type& type) {
  const Type& target = Target(type);
  if (target.kind == TypeKind::Enum) return ConvertEnum;
  if (target.kind == TypeKind::Text) return ConvertText;
  if (&target == &base::TypeOf<base::DateTime>()) return ConvertDateTime;
  if (&target == &base::TypeOf<base::TimeSpan>()) return ConvertTimeSpan;
  if (target.kind == TypeKind::Bool || target.kind == TypeKind::Integer || target.kind == TypeKind::Real) {
    return ConvertPrimitive;
  }
  if (target.kind == TypeKind::List) return ConvertList;
  if (base::TypeOf<IJsonReadable>().IsAssignableFrom(target)) return ConvertReadable;
  return ConvertObject;
}

const std::vector<JsonMemberInfo>& GetMembers(const Type& type) {
  MapperState& state = Mapper();
  const std::scoped_lock locked(state.lock);
  if (const auto found = state.members.find(&type); found != state.members.end()) return found->second;
  return state.members[&type] = ScanMembers(type);
}

std::vector<JsonMemberInfo> ScanMembers(const Type& type) {
  std::vector<JsonMemberInfo> members;
  for (const base::Field& field : type.fields) {
    const JsonMemberAttribute* mark = field.FindMark<JsonMemberAttribute>();
    if (!mark || field.isStatic) continue;
    JsonMemberInfo& member = members.emplace_back();
    member.converter = GetConverter(*field.type);
    member.conditional = field.HasMark<JsonConditionalAttribute>();
    member.field = &field;
    member.key = mark->key;
    if (const auto* optional = field.FindMark<JsonOptionalAttribute>()) member.optionalMark = *optional;
  }
  return members;
}

const Type* ResolveConcreteType(const Type& declared, const JsonMap& map) {
  const JsonTypeKeyAttribute* key = declared.FindMark<JsonTypeKeyAttribute>();
  if (!key) return &declared;
  const Type& tags = *key->tagType;
  std::optional<std::int64_t> tag;
  if (const Value* named = map.Find(key->key)) {
    if (named->Is<std::string>()) {
      tag = ParseEnumName(tags, named->As<std::string>());
    } else if (const std::optional<double> number = named->AsNumber(); number && std::isfinite(*number)) {
      tag = base::TruncateToLong(*number);
    }
  }
  return JsonTypeTagMap::Resolve(*key, tag ? *tag : ParseEnumName(tags, {}));
}

std::int64_t ParseEnumName(const Type& enumType, std::string_view name) {
  if (!name.empty()) {
    for (const Type::Enumerator& enumerator : enumType.enumerators) {
      if (enumerator.name == name) return enumerator.value;
    }
  }
  if (enumType.enumerators.empty()) return 0;
  return std::ranges::min(
             enumType.enumerators, {},
             [](const Type::Enumerator& enumerator) { return static_cast<std::uint64_t>(enumerator.value); })
      .value;
}

void PushContext(Value value) { Mapper().context.push_back(std::move(value)); }

Value PopContext() {
  std::vector<Value>& context = Mapper().context;
  if (context.empty()) return {};
  Value top = std::move(context.back());
  context.pop_back();
  return top;
}

}  // namespace ObjectJsonMapper

namespace JsonTypeTagMap {

const Type* Resolve(const JsonTypeKeyAttribute& key, std::int64_t tag) {
  for (const auto& [entry, type] : TagClasses()) {
    if (entry == std::pair(key.tagType, tag)) return type;
  }
  base::Log::Error("No class is tagged {} of {}", key.tagType->EnumeratorName(tag), key.tagType->name);
  return nullptr;
}

const Type& Find(const Type& tagType, std::int64_t tag) {
  for (const auto& [entry, type] : TagClasses()) {
    if (entry == std::pair(&tagType, tag)) return *type;
  }
  throw base::RangeError("No class is tagged " + tagType.EnumeratorName(tag) + " of " + tagType.name);
}

std::vector<const Type*> ClassesOf(const Type& tagType) {
  std::vector<const Type*> classes;
  for (const auto& [entry, type] : TagClasses()) {
    if (entry.first == &tagType) classes.push_back(type);
  }
  return classes;
}

}  // namespace JsonTypeTagMap

// The marks' own classes.

void MaskedInt::Describe(base::TypeBuilder<MaskedInt>& type) { type.Field("value", &MaskedInt::value); }
void MaskedValue::Describe(base::TypeBuilder<MaskedValue>& type) { type.Field("value", &MaskedValue::value); }

void TextVariants::Describe(base::TypeBuilder<TextVariants>& type) {
  type.Base<IJsonReadable>()
      .Base<IJsonWritable>()
      .Field("second", &TextVariants::second)
      .With(JsonMemberAttribute("second"))
      .With(JsonOptionalAttribute{})
      .Field("text", &TextVariants::text)
      .With(JsonMemberAttribute("text"))
      .Field("plain", &TextVariants::plain)
      .Field("first", &TextVariants::first)
      .With(JsonMemberAttribute("first"))
      .Field("third", &TextVariants::third)
      .With(JsonMemberAttribute("third"))
      .With(JsonOptionalAttribute{});
}

void TextVariants::ReadJson(const Value& json) {
  if (!json.Is<JsonMap>()) {
    second = text = first = third = json.As<std::string>();
    plain = true;
    return;
  }
  const JsonMap& map = json.As<JsonMap>();
  first = map.Get("first").As<std::string>();
  text = map.Get("text").As<std::string>();
  if (const Value* found = map.Find("second")) second = found->As<std::string>();
  if (const Value* found = map.Find("third")) third = found->As<std::string>();
}

Value TextVariants::WriteJson() const {
  if (plain) return text;
  JsonMap map;
  map.Set("second", second);
  map.Set("text", text);
  map.Set("first", first);
  map.Set("third", third);
  return Value(std::move(map));
}

}  // namespace util
