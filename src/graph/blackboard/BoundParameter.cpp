/*
 * Reads and writes a value that is either the parameter's own or that of a blackboard variable. A
 * change of variable ends in Bind, which replaces the variable and its two converters together;
 * GetBoxed and SetBoxed go through those converters, or use localValue. SetName, SetBlackboard and
 * SetParameterType reach Bind through SetVariableRef, while a read that has no variable yet calls
 * it directly. Loading from JSON fills in type, name, id and value without looking for the
 * variable; that happens once a blackboard is set or the value is used.
 */
#include "graph/blackboard/BoundParameter.h"

#include "base/Collections.h"
#include "base/Text.h"
#include "graph/blackboard/BlackboardComponent.h"
#include "graph/reflection/ReadableNames.h"
#include "graph/serializer/ObjectJson.h"
#include "graph/services/FrameworkLog.h"
#include "graph/services/FrameworkText.h"

namespace graph {
namespace {

using ReflectionUtil::FriendlyTypeName;

constexpr std::string_view kValueKey = "$value";
constexpr std::string_view kVariableKey = "$var";
constexpr std::string_view kVariableIdKey = "$varId";
constexpr std::string_view kValueTypeKey = "$valueType";

/// Where a parameter's name points.
struct VariableAddress {
  // May be null, so both users of an address test it before they look anything up.
  Ref<IBlackboardStore> store;
  // Kept beside the store, so that an error can still name a store that was not found.
  std::string storeName;
  std::string variableName;
};

// "speed" is looked up in `local`, while "Global/speed" goes to the global blackboard named
// "Global", whatever `local` is.
VariableAddress AddressOf(const std::string& name, Ref<IBlackboardStore> local) {
  const std::vector<std::string> pieces = Split(name, GlobalBlackboardComponent::kSeparator);
  if (pieces.size() == 1) return {local, local ? local->BlackboardName() : "", name};
  return {GlobalBlackboardComponent::FindByName(pieces[0]), pieces[0], pieces[1]};
}

/// A value may be written without the parameter around it.
Json BareValueUpgrade(const Json& data) {
  const bool isParameter = data.Has(kValueKey) || data.Has(kVariableKey) || data.Has(kValueTypeKey);
  // A bare 2.5 gets wrapped as an object whose "$value" is 2.5. An empty object stays as it is and
  // reads as a parameter with nothing set.
  if (isParameter || (data.IsObject() && data.Size() == 0)) return data;
  Json parameter = Json::Object().PlaceAt(data);
  parameter.Set(kValueKey, data);
  return parameter;
}

bool HoldsParameter(const Type& type) {
  return TypeOf<BoundParameter>().IsAssignableFrom(ReflectionUtil::ValueTypeOf(type));
}

void CollectAt(Place place, BoundParameters& parameters) {
  if (place.type->kind != TypeKind::Reference) return parameters.push_back(place.As<BoundParameter>());
  const auto makeShared = place.type->element->ops.makeShared;
  // A null shared member is filled in here, so collecting can change the object. Where the class
  // offers no makeShared it stays null and is left out.
  if (place.Get().IsNull() && place.type->isShared && makeShared) place.Set(makeShared());
  if (const auto parameter = place.Get().As<Ref<BoundParameter>>()) parameters.push_back(parameter);
}

}  // namespace

void BoundParameter::Describe(TypeBuilder<BoundParameter>& type) {
  type.Mark(JsonConverter{WriteJson, ReadJson});
}

// localValue is made from *valueType, so the class has to declare valueType ahead of it.
BoundParameter::BoundParameter(const Type& type)
    : valueType(&ReflectionUtil::ValueTypeOf(type)), localValue(ReflectionUtil::DefaultValue(*valueType)) {}

Shared<BoundParameter> BoundParameter::CreateForType(const Type* type, Ref<IBlackboardStore> blackboard) {
  if (!type) return nullptr;
  const auto parameter = MakeShared<ObjectParameter>(*type);
  parameter->SetBlackboard(blackboard);
  return parameter;
}

BoundParameters BoundParameter::CollectFrom(Tracked& object) {
  BoundParameters parameters;
  if (auto* container = dynamic_cast<IParameterContainer*>(&object)) parameters = container->ParameterList();
  for (const Field& field : ReflectionUtil::GetFields(object.GetType())) {
    const Type& type = *field.type;
    if (HoldsParameter(type)) {
      CollectAt(field.In(object), parameters);
    } else if (type.kind == TypeKind::List && HoldsParameter(*type.element)) {
      void* list = field.In(object).address;
      for (size_t i = 0; i < type.ops.size(list); ++i)
        CollectAt({type.ops.at(list, i), *type.element}, parameters);
    }
  }
  return parameters;
}

void BoundParameter::BindAllTo(Tracked& object, Ref<IBlackboardStore> blackboard) {
  for (const Ref<BoundParameter>& parameter : CollectFrom(object)) {
    // Entries from a container's own list are not filtered, so they may be null.
    if (parameter) parameter->SetBlackboard(blackboard);
  }
}

Value BoundParameter::GetBoxed() const {
  if (getter) return getter();
  // The parameter's own value serves in three cases: the variable's type cannot be converted,
  // there is no blackboard, or no name is chosen.
  if (variable || !blackboard || !HasName()) return localValue;
  // A miss leaves the variable null, so the next read searches again.
  Bind(blackboard->FindVariable(*name, *valueType));
  return getter ? getter() : ReflectionUtil::DefaultValue(*valueType);
}

void BoundParameter::SetBoxed(const Value& boxed) {
  // The cast comes first, so that a value of the wrong type throws before a variable is created
  // for it.
  const Value value = ReflectionUtil::CastValue(boxed, *valueType);
  if (!variable && blackboard && HasName() && !GetOrCreateVariable(blackboard)) return;
  if (variable) {
    // A copy, because a listener of the variable may bind this parameter anew.
    const BlackboardVariable::Setter write = setter;
    write(value);
  } else if (!IsNone()) {
    // Also reached with a name but no blackboard. While the name is empty, the value is dropped.
    localValue = value;
  }
}

void BoundParameter::SetName(std::optional<std::string> newName) {
  if (newName == name) return;
  name = std::move(newName);
  // Looks by name alone, because variableId may still belong to the variable chosen before.
  SetVariableRef(name ? ResolveVariable(blackboard, false) : nullptr);
}

void BoundParameter::SetBlackboardUse(bool use) {
  if (use != IsDefined()) SetName(use ? std::optional<std::string>("") : std::nullopt);
}

void BoundParameter::SetBlackboard(Ref<IBlackboardStore> newBlackboard) {
  if (newBlackboard == blackboard) return;
  blackboard = newBlackboard;
  SetVariableRef(blackboard ? ResolveVariable(blackboard, true) : nullptr);
}

void BoundParameter::SetVariableRef(const Shared<BlackboardVariable>& newVariable) {
  // Also protects the parameter's own value. With 2.5 and no name, SetBlackboard resolves to null;
  // null equals the current variable, so the clearing below is not reached and 2.5 stays.
  if (newVariable == variable) return;
  Bind(newVariable);
  if (!variable) localValue = ReflectionUtil::DefaultValue(*valueType);
}

Shared<BlackboardVariable> BoundParameter::ResolveVariable(Ref<IBlackboardStore> store, bool useId) const {
  const VariableAddress address = AddressOf(name.value_or(""), store);
  if (!address.store) return nullptr;
  if (useId && !variableId.empty()) {
    // An id that finds nothing falls through to the name.
    if (const auto byId = address.store->FindVariableById(variableId)) return byId;
  }
  return address.variableName.empty() ? nullptr
                                      : address.store->FindVariable(address.variableName, *valueType);
}

Shared<BlackboardVariable> BoundParameter::GetOrCreateVariable(Ref<IBlackboardStore> store) {
  if (!HasName()) {
    SetVariableRef(nullptr);
    return nullptr;
  }
  const VariableAddress address = AddressOf(*name, store);
  // A missing store and a store that returns no variable end alike: the parameter is unbound and
  // the error below is logged.
  SetVariableRef(address.store ? address.store->CreateVariable(address.variableName, *valueType) : nullptr);
  if (!variable) {
    FrameworkLog::Error(
        fmt::format("The variable \"{}\" of type {} cannot be created on the {}blackboard \"{}\"",
                    address.variableName, FriendlyTypeName(*valueType), address.store ? "" : "missing ",
                    address.storeName),
        LogTag::kVariables, this);
  }
  return variable;
}

std::string BoundParameter::DisplayText() const {
  if (IsNone()) return "NONE";
  if (HasName()) return "$" + *name;
  // Has to precede the lines below, which dereference the value's type.
  if (IsNullValue()) return std::string(FrameworkText::kMissingValue);
  const Value value = GetBoxed();
  const bool isCollection = ReflectionUtil::IsEnumerableCollection(*value.GetType());
  return "=" + (isCollection ? FriendlyTypeName(*valueType) : FrameworkText::ValueToText(value));
}

// Leaves localValue alone; clearing it is up to SetVariableRef. The getter stays empty for a type
// that cannot be converted, but the setter is never empty while there is a variable, so SetBoxed
// can call it untested.
void BoundParameter::Bind(const Shared<BlackboardVariable>& newVariable) const {
  variable = newVariable;
  getter = variable ? variable->GetConvertedGetter(*valueType) : nullptr;
  setter = variable ? BindSetter() : nullptr;
}

BlackboardVariable::Setter BoundParameter::BindSetter() const {
  if (BlackboardVariable::Setter direct = variable->GetConvertedSetter(*valueType)) return direct;
  // Chooses the converter at each write instead of once. If a parameter of any type has no direct
  // setter for a float variable, writing 2.5f looks for one from float. The captured share keeps
  // the variable alive as long as the setter.
  return [target = variable, type = valueType, context = Ref(this)](const Value& value) {
    // Of a parameter that takes anything, only the value itself tells whether it fits.
    const Type& given = type->kind == TypeKind::Boxed && value.GetType() ? *value.GetType() : *type;
    if (const BlackboardVariable::Setter write = target->GetConvertedSetter(given)) return write(value);
    FrameworkLog::Warning(
        fmt::format("A {} cannot be written to the variable \"{}\", which is of type {}",
                    FriendlyTypeName(given), target->Name(), FriendlyTypeName(target->ValueType())),
        LogTag::kVariables, context);
  };
}

Json BoundParameter::WriteJson(ObjectWriter& writer, Place place) {
  const BoundParameter& parameter = *place.As<BoundParameter>();
  Json json = Json::Object();
  // Only this class can change its type at run time; for the others the class itself fixes it.
  if (place.As<ObjectParameter>()) json.Set(kValueTypeKey, ReflectionUtil::StoredName(*parameter.valueType));
  // An empty name is stored too, since it means "no variable chosen" and an absent one means a
  // value of its own.
  if (parameter.name) json.Set(kVariableKey, *parameter.name);
  if (!parameter.variableId.empty()) json.Set(kVariableIdKey, parameter.variableId);
  json.Set(kValueKey, writer.WriteValue(parameter.localValue, *parameter.valueType));
  return json;
}

void BoundParameter::ReadJson(ObjectReader& reader, const Json& json, Place place) {
  BoundParameter& parameter = *place.As<BoundParameter>();
  const Json data = BareValueUpgrade(json);
  if (reader.IsStrict())
    data.AllowOnly({kValueKey, kVariableKey, kVariableIdKey, kValueTypeKey, kTypeKey, kIdKey});
  if (const Json* typeName = data.Find(kValueTypeKey); typeName && place.As<ObjectParameter>()) {
    // Has to come before the value is read: the value is parsed as valueType, and a change of type
    // resets localValue.
    place.As<ObjectParameter>()->SetParameterType(&reader.ReadType(*typeName));
  }
  if (const Json* value = data.Find(kValueKey))
    parameter.localValue = reader.ReadValue(*value, *parameter.valueType);
  // Set directly, because SetName would search for the variable at once.
  if (const Json* variableName = data.Find(kVariableKey)) parameter.name = variableName->AsText();
  parameter.variableId = data.Get(kVariableIdKey, "");
}

void ObjectParameter::SetParameterType(const Type* type) {
  const Type* chosen = type ? &ReflectionUtil::ValueTypeOf(*type) : &TypeOf<Value>();
  if (std::exchange(valueType, chosen) == chosen) return;
  localValue = ReflectionUtil::DefaultValue(*valueType);
  // The variable's converters were made for the old type.
  const Shared<BlackboardVariable> bound = Variable();
  // SetVariableRef ignores the variable it already has, so it must be dropped before it can be
  // bound again with new converters. The copy in `bound` keeps it from being lost in between.
  SetVariableRef(nullptr);
  SetVariableRef(bound);
}

Ref<Component> AgentOverrideParameter::GetValue() const {
  const Value value = GetBoxed();
  if (value.Is<Ref<GameObject>>()) return value.As<Ref<GameObject>>()->GetTransform();
  return value.TryAs<Ref<Component>>().value_or(nullptr);
}

// Goes around SetBoxed, so that no variable is written or created.
void AgentOverrideParameter::SetValue(Ref<Component> agent) { localValue = agent; }

}  // namespace graph
