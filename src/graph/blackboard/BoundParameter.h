#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph/blackboard/Blackboard.h"

namespace graph {

class BoundParameter;
using BoundParameters = std::vector<Ref<BoundParameter>>;

/// Has parameters other than those in its described fields.
class IParameterContainer {
 public:
  virtual ~IParameterContainer() = default;
  virtual BoundParameters ParameterList() = 0;
};

/// An input or output of a task or a node: a value of its own, or a variable of the blackboard, found by
/// name. Keep one as a plain member and describe it as a field; that is how it gets bound and stored.
class BoundParameter : public SharedObject {
 public:
  static void Describe(TypeBuilder<BoundParameter>& type);

  static Shared<BoundParameter> CreateForType(const Type* type, Ref<IBlackboardStore> blackboard);
  /// Those of the container first, then those of the fields and of lists in fields, in the order described.
  static BoundParameters CollectFrom(Tracked& object);
  static void BindAllTo(Tracked& object, Ref<IBlackboardStore> blackboard);

  const Type& ValueType() const { return *valueType; }
  /// A variable that is named but missing reads as the type's default.
  Value GetBoxed() const;
  /// A variable that is named but missing is created. Throws for a value of another type.
  void SetBoxed(const Value& boxed);
  bool IsNullValue() const { return !GetBoxed().GetType(); }

  /// Absent for a value of its own; empty while no variable is chosen; else "variable" or "Global/variable".
  const std::optional<std::string>& Name() const { return name; }
  void SetName(std::optional<std::string> newName);
  bool IsDefined() const { return name.has_value(); }
  bool IsNone() const { return name && name->empty(); }
  bool HasName() const { return name && !name->empty(); }
  /// Switches between a value of its own and a variable.
  void SetBlackboardUse(bool use);

  Ref<IBlackboardStore> Blackboard() const { return blackboard; }
  void SetBlackboard(Ref<IBlackboardStore> newBlackboard);
  const Shared<BlackboardVariable>& Variable() const { return variable; }
  const Type* VariableType() const { return variable ? &variable->ValueType() : nullptr; }
  /// Losing the variable also clears the parameter's own value.
  void SetVariableRef(const Shared<BlackboardVariable>& newVariable);
  /// Finds the variable without binding it.
  Shared<BlackboardVariable> ResolveVariable(Ref<IBlackboardStore> store, bool useId) const;
  Shared<BlackboardVariable> GetOrCreateVariable(Ref<IBlackboardStore> store);

  /// "$speed" for a variable, "=2.5" for a value of its own.
  std::string DisplayText() const;
  std::string ToString() const override { return DisplayText(); }

  /// Tried before the name, so that the variable may be renamed.
  std::string variableId;

 protected:
  explicit BoundParameter(const Type& type);

  const Type* valueType;
  Value localValue;

 private:
  static Json WriteJson(ObjectWriter& writer, Place place);
  static void ReadJson(ObjectReader& reader, const Json& json, Place place);

  // Const, because the first read looks for a variable that has appeared meanwhile.
  void Bind(const Shared<BlackboardVariable>& newVariable) const;
  BlackboardVariable::Setter BindSetter() const;

  std::optional<std::string> name;
  Ref<IBlackboardStore> blackboard;
  mutable Shared<BlackboardVariable> variable;
  mutable BlackboardVariable::Getter getter;
  mutable BlackboardVariable::Setter setter;
};

/// `T` is a value, or a `Ref` or `Shared` of a class: `BoundParameterOf<float> speed = 2.5f;`
template <class T>
class BoundParameterOf final : public BoundParameter {
 public:
  BoundParameterOf() : BoundParameter(ReflectionUtil::ValueTypeOf<T>()) {}
  BoundParameterOf(const T& value) : BoundParameterOf() { SetValue(value); }
  static BoundParameterOf FromValue(const T& value) { return value; }

  T GetValue() const { return GetBoxed().template As<T>(); }
  void SetValue(const T& value) { SetBoxed(Value(value)); }
};

/// A parameter whose type is chosen at run time. Until then it takes any value.
class ObjectParameter final : public BoundParameter {
 public:
  explicit ObjectParameter(const Type& type = TypeOf<Value>()) : BoundParameter(type) {}

  /// Null for any value. A change clears the parameter's own value.
  void SetParameterType(const Type* type);
};

/// Gives a task an agent other than its graph's. A scene object stands for its transform.
class AgentOverrideParameter final : public BoundParameter {
 public:
  AgentOverrideParameter() : BoundParameter(TypeOf<Object>()) {}

  Ref<Component> GetValue() const;
  /// Gives it a value of its own.
  void SetValue(Ref<Component> agent);
};

}  // namespace graph
