#pragma once

#include <functional>
#include <string>

#include "graph/Framework.h"
#include "graph/reflection/ReflectionUtil.h"

namespace graph {

class ObjectReader;
class ObjectWriter;

/// A named value of one type, which may be any type that the registry knows. It holds the value itself, or
/// stands for a property or a field of a component.
class BlackboardVariable final : public SharedObject {
 public:
  using Getter = std::function<Value()>;
  using Setter = std::function<void(const Value&)>;

  static void Describe(TypeBuilder<BlackboardVariable>& type);
  explicit BlackboardVariable(const Type& type = TypeOf<Value>());

  const std::string& Name() const { return name; }
  void SetName(std::string newName);
  /// Made on first request. Parameters that know it survive a change of name.
  const std::string& Id();
  const Type& ValueType() const { return *valueType; }

  Value GetBoxed() const { return memberGetter ? memberGetter() : value; }
  /// Throws for a value of another type.
  void SetBoxed(const Value& boxed);

  bool CanConvertTo(const Type& type) const;
  bool CanConvertFrom(const Type& type) const;
  /// Reads the variable as that type; empty when it cannot be.
  Getter GetConvertedGetter(const Type& type);
  /// Writes a value of that type; empty when it cannot be.
  Setter GetConvertedSetter(const Type& type);

  bool HasValueChangedListeners() const { return static_cast<bool>(valueChanged); }
  void RaiseValueChanged(const std::string& variableName, const Value& newValue) {
    valueChanged(variableName, newValue);
  }

  /// "Class.member", or empty.
  const std::string& PropertyPath() const { return propertyPath; }
  void SetPropertyPath(std::string path) { propertyPath = std::move(path); }
  bool IsPropertyBound() const { return !propertyPath.empty(); }
  /// Takes the path of a property or a field, and with a `target` connects at once.
  void BindProperty(const Member& member, Ref<GameObject> target = nullptr);
  void UnbindProperty();
  /// Connects to the member of the target's component, or to a static one. With `push`, a property is given
  /// the stored value. What is wrong with the path is logged.
  void InitializePropertyBinding(Ref<GameObject> target, bool push);

  /// Whether it came about because a value was written to a name that did not exist.
  bool createdOnWrite = false;
  Event<const std::string&> nameChanged;
  /// With the name and the new value.
  Event<const std::string&, const Value&> valueChanged;

 private:
  static Json WriteJson(ObjectWriter& writer, Place place);
  static void ReadJson(ObjectReader& reader, const Json& json, Place place);
  void ConnectProperty(const Property& property, Ref<Component> component, bool push);
  void ConnectField(const Field& field, Ref<Component> component);

  std::string name;
  std::string id;
  const Type* valueType;
  Value value;
  std::string propertyPath;
  Getter memberGetter;
  Setter memberSetter;
};

/// A share in a variable whose value is a `T`; it may be null.
template <class T>
class BlackboardVariableOf : public Shared<BlackboardVariable> {
 public:
  BlackboardVariableOf() = default;
  /// Throws `CastError` for a variable of another type.
  explicit BlackboardVariableOf(const Shared<BlackboardVariable>& variable) : Shared(variable) {
    if (variable && variable->ValueType() != ReflectionUtil::ValueTypeOf<T>()) {
      throw CastError(fmt::format("The variable \"{}\" is no {}", variable->Name(), TypeOf<T>().name));
    }
  }

  T GetValue() const { return (*this)->GetBoxed().template As<T>(); }
  void SetValue(const T& value) const { (*this)->SetBoxed(Value(value)); }
};

}  // namespace graph
