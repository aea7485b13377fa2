#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "graph/blackboard/BlackboardVariable.h"

namespace graph {

using VariableMap = OrderedMap<std::string, Shared<BlackboardVariable>>;

/// A named set of variables, which tasks read and write through their parameters. Names mind letter case.
class IBlackboardStore {
 public:
  virtual ~IBlackboardStore() = default;

  virtual std::string BlackboardName() const = 0;
  virtual void SetBlackboardName(std::string name) = 0;
  virtual VariableMap& Variables() = 0;
  /// The object whose components the variables may be bound to.
  virtual Ref<GameObject> PropertyBindingTarget() const = 0;

  /// For a name that exists: that variable with a warning, or, if it cannot be read as `type`, null with an
  /// error.
  virtual Shared<BlackboardVariable> CreateVariable(const std::string& name, const Type& type) = 0;
  /// Of the value's type. Null is an error.
  Shared<BlackboardVariable> CreateVariable(const std::string& name, const Value& value);
  virtual Shared<BlackboardVariable> DeleteVariable(std::string_view name) = 0;

  Shared<BlackboardVariable> FindVariable(std::string_view name) { return Variables().GetOr(name); }
  /// Only one that can be read as `type`.
  Shared<BlackboardVariable> FindVariable(std::string_view name, const Type& type);
  Shared<BlackboardVariable> FindVariableById(std::string_view id);
  std::vector<std::string> VariableNames() { return Variables().Keys(); }
  std::vector<std::string> VariableNamesFor(const Type& type);

  /// Creates the variable if need be. A value of another type is an error, and gives null.
  Shared<BlackboardVariable> AssignValue(const std::string& name, const Value& value);
  /// Null when there is no such variable.
  Value GetValue(std::string_view name);
  /// See `BlackboardVariable::InitializePropertyBinding`.
  void BindAllProperties(Ref<GameObject> target, bool callSetters);

  template <class T>
  BlackboardVariableOf<T> AddVariableOf(const std::string& name) {
    return BlackboardVariableOf<T>(CreateVariable(name, ReflectionUtil::ValueTypeOf<T>()));
  }

  template <class T>
  BlackboardVariableOf<T> AddVariableWithValue(const std::string& name, const T& value) {
    const BlackboardVariableOf<T> variable = AddVariableOf<T>(name);
    variable.SetValue(value);
    return variable;
  }

  template <class T>
  BlackboardVariableOf<T> GetVariableOf(std::string_view name) {
    return BlackboardVariableOf<T>(FindVariable(name, ReflectionUtil::ValueTypeOf<T>()));
  }

  /// Converts nothing. A missing variable, or one of another type, is an error and gives the default.
  template <class T>
  T GetVariableValueOf(std::string_view name) {
    return GetValueAs(name, ReflectionUtil::ValueTypeOf<T>()).template As<T>();
  }

  Event<const Shared<BlackboardVariable>&> variableAdded;
  Event<const Shared<BlackboardVariable>&> variableRemoved;

 private:
  Value GetValueAs(std::string_view name, const Type& type);
};

/// A blackboard on its own: a graph's local one, or the content of a `BlackboardComponent`.
class BlackboardData final : public SharedObject, public IBlackboardStore {
 public:
  static void Describe(TypeBuilder<BlackboardData>& type);

  std::string BlackboardName() const override { return blackboardName; }
  void SetBlackboardName(std::string name) override { blackboardName = std::move(name); }
  VariableMap& Variables() override { return variables; }
  Ref<GameObject> PropertyBindingTarget() const override { return nullptr; }

  using IBlackboardStore::CreateVariable;
  Shared<BlackboardVariable> CreateVariable(const std::string& name, const Type& type) override;
  Shared<BlackboardVariable> DeleteVariable(std::string_view name) override;

  void AfterLoad() override;

 private:
  std::string blackboardName;
  VariableMap variables;
};

}  // namespace graph
