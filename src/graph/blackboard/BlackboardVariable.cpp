/*
 * Keeps one named value of a fixed type, which can be linked to a property or field of a
 * component, or to a static one. `SetBoxed` converts what it is given to the variable's type,
 * passes it to the linked member and tells listeners. The link is stored only as a path;
 * `InitializePropertyBinding` builds the getter and setter from it, so it has to run after a load
 * before the member is reached. `WriteJson` and `ReadJson` are the stored form.
 */
#include "graph/blackboard/BlackboardVariable.h"

#include "base/Guid.h"
#include "engine/application/Debug.h"
#include "graph/reflection/ValueConverter.h"
#include "graph/serializer/ObjectJson.h"

namespace graph {
namespace {

Place OwnerOf(const Member& member, const Ref<Component>& component) {
  // A static member has no owning object, and `component` is null for it, so it must not be
  // dereferenced then.
  return member.isStatic ? Place() : Place(*component);
}

}  // namespace

void BlackboardVariable::Describe(TypeBuilder<BlackboardVariable>& type) {
  type.Mark(JsonConverter{WriteJson, ReadJson});
}

BlackboardVariable::BlackboardVariable(const Type& type)
    : valueType(&ReflectionUtil::ValueTypeOf(type)), value(ReflectionUtil::DefaultValue(*valueType)) {}

void BlackboardVariable::SetName(std::string newName) {
  if (newName == name) return;
  name = std::move(newName);
  nameChanged(name);
}

const std::string& BlackboardVariable::Id() {
  // Made on first demand, so a variable whose id nobody asks for is stored without one.
  if (id.empty()) id = Guid::NewGuid().ToString();
  return id;
}

void BlackboardVariable::SetBoxed(const Value& boxed) {
  // Comes first, so that a value which cannot be cast throws before the variable or the member has
  // changed.
  const Value newValue = ReflectionUtil::CastValue(boxed, *valueType);
  const bool watched = HasValueChangedListeners();
  // The comparison is made only for listeners: writing 5 over 5 raises no event and skips the
  // member's setter. Without listeners the setter runs even for an equal value.
  if (watched && GetBoxed() == newValue) return;
  // With a bound setter and no listeners, the member alone takes the value and `value` is left
  // older. This is why readers go through `GetBoxed`.
  if (watched || !memberSetter) value = newValue;
  if (memberSetter) memberSetter(newValue);
  if (watched) RaiseValueChanged(name, newValue);
}

bool BlackboardVariable::CanConvertTo(const Type& type) const {
  return ValueConverter::CanConvert(*valueType, type);
}

bool BlackboardVariable::CanConvertFrom(const Type& type) const {
  return ValueConverter::CanConvert(type, *valueType);
}

BlackboardVariable::Getter BlackboardVariable::GetConvertedGetter(const Type& type) {
  const ValueConverter::Converter convert = ValueConverter::GetConverter(*valueType, type);
  if (!convert) return nullptr;
  // The getter shares ownership of the variable, so it still works after the variable has left its
  // blackboard, and it reads the present value at each call.
  return [self = SharedFrom(*this), convert] { return convert(self->GetBoxed()); };
}

BlackboardVariable::Setter BlackboardVariable::GetConvertedSetter(const Type& type) {
  const ValueConverter::Converter convert = ValueConverter::GetConverter(type, *valueType);
  if (!convert) return nullptr;
  return [self = SharedFrom(*this), convert](const Value& given) { self->SetBoxed(convert(given)); };
}

void BlackboardVariable::BindProperty(const Member& member, Ref<GameObject> target) {
  const Type& owner = ReflectionUtil::GetOwnerType(member);
  // A member that its class does not list by name is ignored without a message, and an earlier
  // binding stays.
  if (!owner.FindProperty(member.name) && !owner.FindField(member.name)) return;
  propertyPath = owner.fullName + "." + member.name;
  // Without a target only the path is kept, and a later `InitializePropertyBinding` makes the
  // link.
  if (target) InitializePropertyBinding(target, false);
}

void BlackboardVariable::UnbindProperty() {
  // The path has to go too, or the next `InitializePropertyBinding` would build the accessors
  // again from it.
  propertyPath.clear();
  memberGetter = nullptr;
  memberSetter = nullptr;
}

void BlackboardVariable::InitializePropertyBinding(Ref<GameObject> target, bool push) {
  if (!IsPropertyBound()) return;
  // Cleared before the checks, so that a failed attempt does not leave the variable linked to an
  // earlier target.
  memberGetter = nullptr;
  memberSetter = nullptr;
  const auto report = [&](const std::string& problem) {
    Debug::LogError(fmt::format("The variable \"{}\" cannot be bound: {}", name, problem), target);
  };

  // Splits at the last dot, because the class name can have dots of its own: "Game.Player.health"
  // gives the class "Game.Player" and the member "health".
  const size_t dot = propertyPath.rfind('.');
  const std::string typeName = propertyPath.substr(0, dot);
  const std::string memberName = propertyPath.substr(dot + 1);
  const Type* owner = ReflectionUtil::TryResolveType(typeName, true);
  if (!owner) return report(fmt::format("there is no class \"{}\"", typeName));

  const Property* property = ReflectionUtil::GetProperty(*owner, memberName);
  const Field* field = ReflectionUtil::GetField(*owner, memberName);
  const Member* member = property ? static_cast<const Member*>(property) : field;
  if (!member) return report(fmt::format("{} has no property or field \"{}\"", owner->name, memberName));
  // The member's type must fit the variable's, as its values are handed out as the variable's own.
  if (!ReflectionUtil::IsAssignableFrom(*valueType, ReflectionUtil::ValueTypeOf(*member->type))) {
    return report(fmt::format("{} is no {}", propertyPath, valueType->name));
  }

  // A static member needs neither a target nor a component; any other needs a component of the
  // owning class on the target.
  const Ref<Component> component = target && !member->isStatic ? target->GetComponent(*owner) : nullptr;
  if (!component && !member->isStatic) return report(fmt::format("its object has no {}", owner->name));
  if (property) {
    ConnectProperty(*property, component, push);
  } else {
    ConnectField(*field, component);
  }
}

void BlackboardVariable::ConnectProperty(const Property& property, Ref<Component> component, bool push) {
  memberGetter = [&property, component] { return property.Get(OwnerOf(property, component)); };
  if (!property.setter) {
    // A setter that only reports, instead of none: with none, `SetBoxed` would put the value into
    // `value` without a word.
    memberSetter = [this, component](const Value&) {
      Debug::LogError(
          fmt::format("The variable \"{}\" is bound to {}, which is read-only", name, propertyPath),
          component);
    };
    return;
  }
  memberSetter = [&property, component](const Value& given) {
    property.Set(OwnerOf(property, component), given);
  };
  // Gives the member the variable's own `value`, not one read through the new getter, which would
  // only hand the member back what it has.
  if (push) memberSetter(value);
}

void BlackboardVariable::ConnectField(const Field& field, Ref<Component> component) {
  if (ReflectionUtil::IsConstantField(field)) {
    // A constant is read once, without an object, and the getter keeps that copy.
    memberGetter = [constant = field.Get({})] { return constant; };
    return;
  }
  memberGetter = [&field, component] { return field.Get(OwnerOf(field, component)); };
  memberSetter = [&field, component](const Value& given) { field.Set(OwnerOf(field, component), given); };
}

Json BlackboardVariable::WriteJson(ObjectWriter& writer, Place place) {
  const BlackboardVariable& variable = *place.As<BlackboardVariable>();
  Json json = Json::Object();
  json.Set("name", variable.name);
  json.Set("type", ReflectionUtil::StoredName(*variable.valueType));
  // A bound member has the present value; the variable's own may be older.
  json.Set("value", writer.WriteValue(variable.GetBoxed(), *variable.valueType));
  // Looks at the field and not at `Id()`, which would make an id just by saving.
  if (!variable.id.empty()) json.Set("id", variable.id);
  if (variable.IsPropertyBound()) json.Set("property", variable.propertyPath);
  if (variable.createdOnWrite) json.Set("createdOnWrite", true);
  return json;
}

void BlackboardVariable::ReadJson(ObjectReader& reader, const Json& json, Place place) {
  BlackboardVariable& variable = *place.As<BlackboardVariable>();
  if (!json.IsObject()) {
    // A bare value may stand in place of the object. The variable then takes its type from the
    // value, or keeps the type it had if the value is null. `BlackboardData::AfterLoad` supplies a
    // missing name from the map's key.
    variable.value = reader.ReadValue(json, TypeOf<Value>());
    if (const Type* type = variable.value.GetType()) variable.valueType = type;
    return;
  }
  if (reader.IsStrict())
    json.AllowOnly({"name", "type", "value", "id", "property", "createdOnWrite", kTypeKey, kIdKey});
  const Json* stored = json.Find("value");
  variable.name = json.Get("name", "");
  // The type has to be known before the value, which is read as that type. A text without a value
  // is read as if it held a null.
  variable.valueType = &ReflectionUtil::ValueTypeOf(reader.ReadType(json.At("type")));
  variable.value = reader.ReadValue(stored ? *stored : Json(), *variable.valueType);
  variable.id = json.Get("id", "");
  // Only the path is restored here; no getter or setter exists until `InitializePropertyBinding`
  // runs.
  variable.propertyPath = json.Get("property", "");
  variable.createdOnWrite = json.Get("createdOnWrite", false);
}

}  // namespace graph
