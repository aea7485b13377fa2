/*
 * Implements access to variables by name on top of the map that a store returns from
 * `Variables()`, so lookups and writes work alike for `BlackboardData` and for a component that
 * wraps one. `AssignValue` creates what is missing and refuses a value that does not fit, while
 * `GetValueAs` falls back to a default. `BlackboardData` owns its map and raises the events for
 * variables that come and go.
 */
#include "graph/blackboard/Blackboard.h"

#include "base/Collections.h"
#include "graph/reflection/ReadableNames.h"
#include "graph/services/FrameworkText.h"

namespace graph {

using ReflectionUtil::FriendlyTypeName;

Shared<BlackboardVariable> IBlackboardStore::CreateVariable(const std::string& name, const Value& value) {
  if (!value.GetType()) {
    Log::Error("The variable \"{}\" cannot be made from null, which has no type", name);
    return nullptr;
  }
  // Once this has made the variable, `AssignValue` finds it and does not come back here. If the
  // name was taken by a variable that can be read as the value's type, that one is given the
  // value.
  const Shared<BlackboardVariable> variable = CreateVariable(name, *value.GetType());
  return variable ? AssignValue(name, value) : nullptr;
}

Shared<BlackboardVariable> IBlackboardStore::FindVariable(std::string_view name, const Type& type) {
  const Shared<BlackboardVariable> variable = FindVariable(name);
  return variable && variable->CanConvertTo(type) ? variable : nullptr;
}

// Compares through `Id()`, which makes an id where there is none, so a search leaves an id on each
// variable it passes.
Shared<BlackboardVariable> IBlackboardStore::FindVariableById(std::string_view id) {
  return FirstOrDefault(Variables().Values(), [&](const auto& variable) { return variable->Id() == id; });
}

std::vector<std::string> IBlackboardStore::VariableNamesFor(const Type& type) {
  return Where(VariableNames(),
               [&](const std::string& name) { return FindVariable(name)->CanConvertTo(type); });
}

Shared<BlackboardVariable> IBlackboardStore::AssignValue(const std::string& name, const Value& value) {
  Shared<BlackboardVariable> variable = FindVariable(name);
  if (!variable) {
    Log::Info("The blackboard \"{}\" gets a new variable \"{}\" of type {}", BlackboardName(), name,
              value.GetType() ? FriendlyTypeName(*value.GetType()) : "null");
    variable = CreateVariable(name, value);
    // `CreateVariable` has written the value already, so only the mark is left to set.
    if (variable) variable->createdOnWrite = true;
    return variable;
  }
  // A trial cast whose result is dropped. It turns a misfit into a logged error before anything is
  // written, while an error from `SetBoxed` itself, such as one thrown by a bound setter, still
  // reaches the caller.
  try {
    ReflectionUtil::CastValue(value, variable->ValueType());
  } catch (const Error&) {
    Log::Error("{} cannot be written to the variable \"{}\", which is of type {}",
               FrameworkText::ValueToText(value), name, FriendlyTypeName(variable->ValueType()));
    return nullptr;
  }
  variable->SetBoxed(value);
  return variable;
}

Value IBlackboardStore::GetValue(std::string_view name) {
  const Shared<BlackboardVariable> variable = FindVariable(name);
  return variable ? variable->GetBoxed() : Value();
}

void IBlackboardStore::BindAllProperties(Ref<GameObject> target, bool callSetters) {
  for (const auto& variable : Variables().Values()) variable->InitializePropertyBinding(target, callSetters);
}

Value IBlackboardStore::GetValueAs(std::string_view name, const Type& type) {
  if (const Shared<BlackboardVariable> variable = FindVariable(name)) {
    try {
      return ReflectionUtil::CastValue(variable->GetBoxed(), type);
    } catch (const Error&) {
      Log::Error("The variable \"{}\" is no {}", name, FriendlyTypeName(type));
    }
  } else {
    Log::Error("There is no variable \"{}\" of type {} on the blackboard \"{}\"", name,
               FriendlyTypeName(type), BlackboardName());
  }
  // Both failures end here, so that `GetVariableValueOf` has a value of the requested type to
  // unpack.
  return ReflectionUtil::DefaultValue(type);
}

void BlackboardData::Describe(TypeBuilder<BlackboardData>& type) {
  type.Base<IBlackboardStore>()
      .Field("name", &BlackboardData::blackboardName)
      .Field("variables", &BlackboardData::variables);
}

Shared<BlackboardVariable> BlackboardData::CreateVariable(const std::string& name, const Type& type) {
  if (variables.ContainsKey(name)) {
    // The test is whether the variable converts, not whether the types are equal. If an int
    // variable is asked for as a float, and int converts to float, the int variable comes back
    // with its type unchanged.
    const Shared<BlackboardVariable> existing = FindVariable(name, ReflectionUtil::ValueTypeOf(type));
    Log::Write(existing ? LogLevel::Warning : LogLevel::Error,
               fmt::format("The blackboard \"{}\" already has a variable \"{}\"{}", blackboardName, name,
                           existing ? "" : ", of another type"));
    return existing;
  }
  const auto variable = MakeShared<BlackboardVariable>(type);
  variable->SetName(name);
  variables.Add(name, variable);
  // Raised after the map has the variable, so a listener can already find it by name.
  variableAdded(variable);
  return variable;
}

Shared<BlackboardVariable> BlackboardData::DeleteVariable(std::string_view name) {
  // Fetched before the removal, since the event and the caller both need it. An unknown name gives
  // null and raises nothing.
  const Shared<BlackboardVariable> variable = FindVariable(name);
  if (variables.Remove(name)) variableRemoved(variable);
  return variable;
}

// Repairs what loading leaves open: a null entry becomes a default variable, and one without a
// name takes its key in the map. A name that was stored is kept, even if it differs from the key.
void BlackboardData::AfterLoad() {
  for (auto& [name, variable] : variables) {
    if (!variable) variable = MakeShared<BlackboardVariable>();
    if (variable->Name().empty()) variable->SetName(name);
  }
}

}  // namespace graph
