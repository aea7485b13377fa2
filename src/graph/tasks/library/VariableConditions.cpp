// Conditions that compare blackboard variables.

#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

std::string_view EqualitySign() { return CompareOperatorText(ComparisonCode::Equal); }

// Joins the two display texts around the sign and adds no spaces of its own, so any spacing has to
// come from the sign's text.
std::string Comparison(const BoundParameter& a, std::string_view sign, const BoundParameter& b) {
  return a.DisplayText() + std::string(sign) + b.DisplayText();
}

// Compares two booleans for equality. Since valueB starts as true, a new condition asks whether
// valueA is true; with valueB set to false the same check becomes a negation.
class CheckBooleanVariable final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckBooleanVariable>& type) {
    type.Base<ConditionTask>()
        .Field("valueA", &CheckBooleanVariable::valueA)
        .Field("valueB", &CheckBooleanVariable::valueB);
  }
  std::string InfoText() const override { return Comparison(valueA, EqualitySign(), valueB); }

 private:
  bool CheckHook() override { return valueA.GetValue() == valueB.GetValue(); }

  BoundParameterOf<bool> valueA;
  BoundParameterOf<bool> valueB = true;
};

/// Consumes the value it finds true, whoever checks next.
class CheckBooleanTrigger final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckBooleanTrigger>& type) {
    type.Base<ConditionTask>().Field("trigger", &CheckBooleanTrigger::trigger);
  }
  std::string InfoText() const override { return "Trigger " + trigger.DisplayText(); }

 private:
  // A check has a side effect here. With the variable at true, the first check answers true and
  // writes false back, so a second check answers false until something sets the variable again.
  // Two conditions on the same variable therefore compete for one signal.
  bool CheckHook() override {
    // Leaves before the write, so a variable that is already false is not written again.
    if (!trigger.GetValue()) return false;
    trigger.SetValue(false);
    return true;
  }

  BoundParameterOf<bool> trigger;
};

// Both sides are ObjectParameter rather than a parameter of one enumeration, because the
// enumeration is not known at compile time. The comparison therefore works on boxed values.
class CheckEnumVariable final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckEnumVariable>& type) {
    type.Base<ConditionTask>()
        .Field("valueA", &CheckEnumVariable::valueA)
        .Field("valueB", &CheckEnumVariable::valueB);
  }
  std::string InfoText() const override { return Comparison(valueA, EqualitySign(), valueB); }

 private:
  // Boxed values of one enumeration compare by number, of two enumerations never.
  bool CheckHook() override { return valueA.GetBoxed() == valueB.GetBoxed(); }

  ObjectParameter valueA, valueB;
};

// Compares two numbers with a selectable operator. The same comparison field drives both the
// displayed sign and the check, so the two cannot drift apart.
class CheckFloatVariable final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckFloatVariable>& type) {
    type.Base<ConditionTask>()
        .Field("valueA", &CheckFloatVariable::valueA)
        .Field("comparison", &CheckFloatVariable::comparison)
        .Field("valueB", &CheckFloatVariable::valueB)
        .Field("tolerance", &CheckFloatVariable::tolerance);
  }
  // The tolerance is left out of this text, so two conditions that differ only in tolerance read
  // the same.
  std::string InfoText() const override {
    return Comparison(valueA, CompareOperatorText(comparison), valueB);
  }

 private:
  bool CheckHook() override {
    return CompareFloats(valueA.GetValue(), valueB.GetValue(), comparison, tolerance);
  }

  BoundParameterOf<float> valueA;
  ComparisonCode comparison = ComparisonCode::Equal;
  BoundParameterOf<float> valueB;
  // A plain float, unlike the two values: it is a setting of the condition and cannot be bound to
  // a variable.
  float tolerance = 0.05f;
};

// The integer counterpart of CheckFloatVariable. It has no tolerance field, and CompareInts is
// given only the two values and the operator.
class CheckIntVariable final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckIntVariable>& type) {
    type.Base<ConditionTask>()
        .Field("valueA", &CheckIntVariable::valueA)
        .Field("comparison", &CheckIntVariable::comparison)
        .Field("valueB", &CheckIntVariable::valueB);
  }
  std::string InfoText() const override {
    return Comparison(valueA, CompareOperatorText(comparison), valueB);
  }

 private:
  bool CheckHook() override { return CompareInts(valueA.GetValue(), valueB.GetValue(), comparison); }

  BoundParameterOf<int> valueA;
  ComparisonCode comparison = ComparisonCode::Equal;
  BoundParameterOf<int> valueB;
};

// Reads both sides with GetBoxed instead of GetValue, so that an absent text can be told apart
// from an empty one. Switching to GetValue would put that distinction at risk.
class CheckStringVariable final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckStringVariable>& type) {
    type.Base<ConditionTask>()
        .Field("valueA", &CheckStringVariable::valueA)
        .Field("valueB", &CheckStringVariable::valueB);
  }
  std::string InfoText() const override { return Comparison(valueA, EqualitySign(), valueB); }

 private:
  // A text that is not there equals only another that is not there.
  bool CheckHook() override { return valueA.GetBoxed() == valueB.GetBoxed(); }

  BoundParameterOf<std::string> valueA, valueB;
};

class CheckObjectVariable final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckObjectVariable>& type) {
    type.Base<ConditionTask>()
        .Field("valueA", &CheckObjectVariable::valueA)
        .Field("valueB", &CheckObjectVariable::valueB);
  }
  std::string InfoText() const override { return Comparison(valueA, EqualitySign(), valueB); }

 private:
  // A destroyed object counts as none.
  bool CheckHook() override {
    // Each side is read once into a local, so the tests for presence and the comparison below work
    // on the same pair.
    const Ref<Object> a = valueA.GetValue();
    const Ref<Object> b = valueB.GetValue();
    // Compares identity, not content: two objects with equal fields are still different. Both
    // sides empty gives true, one side empty gives false, and Get is reached only once both are
    // known to be present.
    return (!a && !b) || (a && b && a.Get() == b.Get());
  }

  BoundParameterOf<Ref<Object>> valueA, valueB;
};

// Measures the distance between two points and compares it with a number. For (0, 0, 0) and (3, 4,
// 0) the left side of the comparison is 5, so with distance at 6 a "less than" operator holds.
class CheckVectorDistance final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckVectorDistance>& type) {
    type.Base<ConditionTask>()
        .Field("vectorA", &CheckVectorDistance::vectorA)
        .Field("vectorB", &CheckVectorDistance::vectorB)
        .Field("comparison", &CheckVectorDistance::comparison)
        .Field("distance", &CheckVectorDistance::distance);
  }
  std::string InfoText() const override {
    return fmt::format("Distance ({}, {}){}{}", vectorA.DisplayText(), vectorB.DisplayText(),
                       CompareOperatorText(comparison), distance.DisplayText());
  }

 private:
  // The measured distance is the left operand and the distance parameter the right one, which
  // matches the order in InfoText. The last argument is a tolerance of 0, where CheckFloatVariable
  // passes its own field.
  bool CheckHook() override {
    return CompareFloats(Vector3::Distance(vectorA.GetValue(), vectorB.GetValue()), distance.GetValue(),
                         comparison, 0);
  }

  BoundParameterOf<Vector3> vectorA, vectorB;
  ComparisonCode comparison = ComparisonCode::Equal;
  BoundParameterOf<float> distance;
};

/// Any list; none at all answers false.
class CheckListEmpty final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckListEmpty>& type) {
    type.Base<ConditionTask>().Field("list", &CheckListEmpty::list);
  }
  std::string InfoText() const override { return list.DisplayText() + " is empty"; }

 private:
  bool CheckHook() override {
    // The value is read boxed because the element type of the list is unknown here; the type is
    // looked up at run time instead.
    const Value held = list.GetBoxed();
    // GetType can give null when nothing is held, and TypeOf<Value>() then takes its place so that
    // there is a type to refer to. The order of the two tests matters: the length is asked for
    // only once the value is known to be a collection.
    return ReflectionUtil::IsEnumerableCollection(held.GetType() ? *held.GetType() : TypeOf<Value>()) &&
           ReflectionUtil::ListLength(held) == 0;
  }

  ObjectParameter list;
};

class CheckTextContains final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckTextContains>& type) {
    type.Base<ConditionTask>()
        .Field("text", &CheckTextContains::text)
        .Field("part", &CheckTextContains::part);
  }
  std::string InfoText() const override {
    return fmt::format("{} contains {}", text.DisplayText(), part.DisplayText());
  }

 private:
  // Looks for part as an exact, case-sensitive run of characters: "Hello" contains "ell" but not
  // "hell". An empty part that is present is found at position 0, so it gives true for any text
  // that is present.
  bool CheckHook() override {
    const Value whole = text.GetBoxed();
    const Value piece = part.GetBoxed();
    // A missing text on either side answers false, and this test has to come before As, which
    // needs a string to refer to.
    if (whole.IsNull() || piece.IsNull()) return false;
    return whole.As<std::string>().find(piece.As<std::string>()) != std::string::npos;
  }

  BoundParameterOf<std::string> text, part;
};

}  // namespace

// The condition classes sit in an unnamed namespace, so other source files cannot name them. This
// list is where they are handed to the type registry, and a condition added above needs an entry
// here too.
void detail::RegisterVariableConditions() {
  RegisterTypes<CheckBooleanVariable, CheckBooleanTrigger, CheckEnumVariable, CheckFloatVariable,
                CheckIntVariable, CheckStringVariable, CheckObjectVariable, CheckVectorDistance,
                CheckListEmpty, CheckTextContains>();
}

}  // namespace graph
