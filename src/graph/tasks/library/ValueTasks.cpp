// Arithmetic, random values and conversions on blackboard variables.

#include "base/Describe.h"
#include "base/Errors.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

// Builds a vector from three separately bound numbers; DecomposeVector is the reverse.
class ComposeVector final : public ActionTask {
 public:
  static void Describe(TypeBuilder<ComposeVector>& type) {
    type.Base<ActionTask>()
        .Field("x", &ComposeVector::x)
        .Field("y", &ComposeVector::y)
        .Field("z", &ComposeVector::z)
        .Field("result", &ComposeVector::result);
  }
  std::string InfoText() const override { return "Compose " + result.DisplayText(); }

 private:
  void ExecuteHook() override {
    result.SetValue({x.GetValue(), y.GetValue(), z.GetValue()});
    EndActionSuccess();
  }

  BoundParameterOf<float> x, y, z;
  BoundParameterOf<Vector3> result;
};

class DecomposeVector final : public ActionTask {
 public:
  static void Describe(TypeBuilder<DecomposeVector>& type) {
    type.Base<ActionTask>()
        .Field("vector", &DecomposeVector::vector)
        .Field("x", &DecomposeVector::x)
        .Field("y", &DecomposeVector::y)
        .Field("z", &DecomposeVector::z);
  }
  std::string InfoText() const override { return "Decompose " + vector.DisplayText(); }

 private:
  void ExecuteHook() override {
    // The vector is read once, so the three numbers come from the same value even if writing one
    // of them affects the source.
    const Vector3 value = vector.GetValue();
    x.SetValue(value.x);
    y.SetValue(value.y);
    z.SetValue(value.z);
    EndActionSuccess();
  }

  BoundParameterOf<Vector3> vector;
  BoundParameterOf<float> x, y, z;
};

// Changes the vector in place: its direction stays and its length becomes the factor.
class NormalizeVector final : public ActionTask {
 public:
  static void Describe(TypeBuilder<NormalizeVector>& type) {
    type.Base<ActionTask>()
        .Field("vector", &NormalizeVector::vector)
        .Field("factor", &NormalizeVector::factor);
  }

 private:
  void ExecuteHook() override {
    // For (3, 0, 4) with a factor of 2, the length 5 gives (0.6, 0, 0.8) and then (1.2, 0, 1.6). A
    // negative factor turns the direction round.
    vector.SetValue(vector.GetValue().Normalized() * factor.GetValue());
    EndActionSuccess();
  }

  BoundParameterOf<Vector3> vector;
  BoundParameterOf<float> factor = 1.0f;
};

/// Shared by the three operations: the frame time turns the operand into a rate.
float OperationScale(bool perSecond) { return perSecond ? Time::DeltaTime() : 1.0f; }

// Takes the parameters by their common base, so that vectors, floats and ints share one form of
// text. The suffix appears only for operations that are scaled by the frame time.
std::string OperationInfo(const BoundParameter& value, OperationCode operation, const BoundParameter& operand,
                          bool perSecond) {
  return fmt::format("{}{}{}{}", value.DisplayText(), OperationText(operation), operand.DisplayText(),
                     perSecond ? " per second" : "");
}

// Combines the variable with the operand and stores the result in the same variable.
class VectorOperation final : public ActionTask {
 public:
  static void Describe(TypeBuilder<VectorOperation>& type) {
    type.Base<ActionTask>()
        .Field("value", &VectorOperation::value)
        .Field("operation", &VectorOperation::operation)
        .Field("operand", &VectorOperation::operand)
        .Field("perSecond", &VectorOperation::perSecond);
  }
  std::string InfoText() const override { return OperationInfo(value, operation, operand, perSecond); }

 private:
  void ExecuteHook() override {
    // The scale is 1, or the frame's time when perSecond is set, such as 0.02. The action ends
    // after one step, so a steady rate needs it to be executed again in each frame.
    value.SetValue(
        OperateVectors(value.GetValue(), operand.GetValue(), operation, OperationScale(perSecond)));
    EndActionSuccess();
  }

  BoundParameterOf<Vector3> value;
  OperationCode operation = OperationCode::Assign;
  BoundParameterOf<Vector3> operand;
  bool perSecond = false;
};

// The same as VectorOperation for single numbers, with the same scaling and the same single step
// for each execution.
class FloatOperation final : public ActionTask {
 public:
  static void Describe(TypeBuilder<FloatOperation>& type) {
    type.Base<ActionTask>()
        .Field("value", &FloatOperation::value)
        .Field("operation", &FloatOperation::operation)
        .Field("operand", &FloatOperation::operand)
        .Field("perSecond", &FloatOperation::perSecond);
  }
  std::string InfoText() const override { return OperationInfo(value, operation, operand, perSecond); }

 private:
  void ExecuteHook() override {
    value.SetValue(OperateFloats(value.GetValue(), operand.GetValue(), operation, OperationScale(perSecond)));
    EndActionSuccess();
  }

  BoundParameterOf<float> value;
  // The initial operation is a plain assignment, so the former value matters only once another one
  // is chosen.
  OperationCode operation = OperationCode::Assign;
  BoundParameterOf<float> operand;
  bool perSecond = false;
};

/// Dividing by 0 leaves the value as it was: the division has no result to store.
class IntOperation final : public ActionTask {
 public:
  static void Describe(TypeBuilder<IntOperation>& type) {
    type.Base<ActionTask>()
        .Field("value", &IntOperation::value)
        .Field("operation", &IntOperation::operation)
        .Field("operand", &IntOperation::operand);
  }
  // Whole numbers have no rate per second, as a frame's small share would be lost, so the text
  // never carries the suffix.
  std::string InfoText() const override { return OperationInfo(value, operation, operand, false); }

 private:
  void ExecuteHook() override {
    // The operand is read once, so the number tested against 0 is the very one used for the
    // division.
    const int divisor = operand.GetValue();
    // The test applies to division alone; with the other operations an operand of 0 is an ordinary
    // value. A skipped division of 7 by 0 leaves 7 and still ends with success.
    if (operation != OperationCode::Divide || divisor != 0) {
      value.SetValue(OperateInts(value.GetValue(), divisor, operation));
    }
    EndActionSuccess();
  }

  BoundParameterOf<int> value;
  OperationCode operation = OperationCode::Assign;
  BoundParameterOf<int> operand;
};

class RandomFloat final : public ActionTask {
 public:
  static void Describe(TypeBuilder<RandomFloat>& type) {
    type.Base<ActionTask>()
        .Field("min", &RandomFloat::min)
        .Field("max", &RandomFloat::max)
        .Field("result", &RandomFloat::result);
  }
  std::string InfoText() const override {
    return fmt::format("{} = random between {} and {}", result.DisplayText(), min.DisplayText(),
                       max.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // Both bounds are read at each execution, so bound variables can move the range between draws.
    result.SetValue(Random::Range(min.GetValue(), max.GetValue()));
    EndActionSuccess();
  }

  BoundParameterOf<float> min, max, result;
};

// Draws a whole number with max included, unlike the integer range function beneath it, which
// leaves out its upper end.
class RandomInt final : public ActionTask {
 public:
  static void Describe(TypeBuilder<RandomInt>& type) {
    type.Base<ActionTask>()
        .Field("min", &RandomInt::min)
        .Field("max", &RandomInt::max)
        .Field("result", &RandomInt::result);
  }
  std::string InfoText() const override {
    return fmt::format("{} = random between {} and {}", result.DisplayText(), min.DisplayText(),
                       max.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // One is added to the upper bound to make it reachable: for 1 to 6 the call gets 1 and 7 and
    // can return 6. Adding to the largest int would overflow, hence the exception.
    const int top = max.GetValue();
    // The largest int stays the largest draw rather than wrapping round.
    result.SetValue(Random::Range(min.GetValue(), top == kIntMax ? top : top + 1));
    EndActionSuccess();
  }

  BoundParameterOf<int> min, max, result;
};

class RandomBoolean final : public ActionTask {
 public:
  static void Describe(TypeBuilder<RandomBoolean>& type) {
    type.Base<ActionTask>().Field("variable", &RandomBoolean::variable);
  }
  std::string InfoText() const override { return "Set " + variable.DisplayText() + " at random"; }

 private:
  void ExecuteHook() override {
    // The upper end is left out, so the draw is 0 or 1, and each of the two answers has one
    // number.
    variable.SetValue(Random::Range(0, 2) != 0);
    EndActionSuccess();
  }

  BoundParameterOf<bool> variable;
};

// Toggle depends on the variable's present value; the other two set it regardless.
enum class BooleanMode { False, True, Toggle };
void Describe(TypeBuilder<BooleanMode>& type) {
  type.Enumerator("False", BooleanMode::False)
      .Enumerator("True", BooleanMode::True)
      .Enumerator("Toggle", BooleanMode::Toggle);
}

class SetBoolean final : public ActionTask {
 public:
  static void Describe(TypeBuilder<SetBoolean>& type) {
    type.Base<ActionTask>().Field("variable", &SetBoolean::variable).Field("mode", &SetBoolean::mode);
  }
  std::string InfoText() const override {
    // Toggle needs its own wording, since "Set to Toggle" would read like a value.
    if (mode == BooleanMode::Toggle) return "Toggle " + variable.DisplayText();
    return fmt::format("Set {} to {}", variable.DisplayText(), TaskSupport::EnumText(mode));
  }

 private:
  void ExecuteHook() override {
    // The variable is read only for Toggle, where true becomes false. Otherwise the comparison
    // itself gives the value: True stores true and False stores false.
    variable.SetValue(mode == BooleanMode::Toggle ? !variable.GetValue() : mode == BooleanMode::True);
    EndActionSuccess();
  }

  BoundParameterOf<bool> variable;
  BooleanMode mode = BooleanMode::True;
};

// Copies one parameter to another when the types are known only at run time, which is why both are
// ObjectParameter.
class SetVariable final : public ActionTask {
 public:
  static void Describe(TypeBuilder<SetVariable>& type) {
    type.Base<ActionTask>().Field("target", &SetVariable::target).Field("value", &SetVariable::value);
  }
  std::string InfoText() const override {
    return target.DisplayText() + std::string(OperationText(OperationCode::Assign)) + value.DisplayText();
  }

 private:
  void ExecuteHook() override {
    // The value travels boxed and its type isn't checked here; whether it suits the target is left
    // to SetBoxed.
    target.SetBoxed(value.GetBoxed());
    EndActionSuccess();
  }

  ObjectParameter target, value;
};

// Reads the curve at one input and ends; SweepCurve moves along it over time.
class EvaluateCurve final : public ActionTask {
 public:
  static void Describe(TypeBuilder<EvaluateCurve>& type) {
    type.Base<ActionTask>()
        .Field("curve", &EvaluateCurve::curve)
        .Field("input", &EvaluateCurve::input)
        .Field("result", &EvaluateCurve::result);
  }

 private:
  void ExecuteHook() override {
    result.SetValue(curve.GetValue().Evaluate(input.GetValue()));
    EndActionSuccess();
  }

  BoundParameterOf<AnimationCurve> curve;
  BoundParameterOf<float> input, result;
};

/// A duration of 0 or less evaluates the curve at its end at once.
class SweepCurve final : public ActionTask {
 public:
  static void Describe(TypeBuilder<SweepCurve>& type) {
    type.Base<ActionTask>()
        .Field("curve", &SweepCurve::curve)
        .Field("from", &SweepCurve::from)
        .Field("to", &SweepCurve::to)
        .Field("duration", &SweepCurve::duration)
        .Field("result", &SweepCurve::result);
  }

 private:
  // The parameters are read again on each update, so a variable that changes during the sweep
  // takes effect at once.
  void UpdateHook() override {
    const float length = duration.GetValue();
    const float elapsed = ElapsedTime();
    // The test keeps a length of 0 from being a divisor. The clamp holds t at 1 when a long frame
    // overshoots the end.
    const float t = length > 0 ? Mathf::Clamp01(elapsed / length) : 1.0f;
    const float start = from.GetValue();
    // From 2 to 6 over 4 seconds, after 1 second t is 0.25 and the curve is read at 3. When to is
    // below from, the curve is swept backwards.
    result.SetValue(curve.GetValue().Evaluate(start + (to.GetValue() - start) * t));
    // This comes after the store, so the last update has already written the curve's value at the
    // end when the action succeeds.
    if (elapsed > length) EndActionSuccess();
  }

  BoundParameterOf<AnimationCurve> curve;
  BoundParameterOf<float> from;
  BoundParameterOf<float> to = 1.0f;
  BoundParameterOf<float> duration = 1.0f;
  BoundParameterOf<float> result;
};

// Stores the text of a value of any type in a string variable.
class ConvertToText final : public ActionTask {
 public:
  static void Describe(TypeBuilder<ConvertToText>& type) {
    type.Base<ActionTask>().Field("source", &ConvertToText::source).Field("result", &ConvertToText::result);
  }
  std::string InfoText() const override {
    return fmt::format("{} = text of {}", result.DisplayText(), source.DisplayText());
  }

 private:
  void ExecuteHook() override {
    const Value value = source.GetBoxed();
    // A null value has no text of its own to ask for, so the word null stands for it and the
    // action still succeeds.
    result.SetValue(value.IsNull() ? std::string("null") : value.ToString());
    EndActionSuccess();
  }

  ObjectParameter source;
  BoundParameterOf<std::string> result;
};

// Does nothing but end with success, for a place in a graph that needs an action without an
// effect.
class SucceedAtOnce final : public ActionTask {
 public:
  static void Describe(TypeBuilder<SucceedAtOnce>& type) { type.Base<ActionTask>(); }

 private:
  void ExecuteHook() override { EndActionSuccess(); }
};

}  // namespace

void detail::RegisterValueTasks() {
  // BooleanMode is listed with the tasks because a field of SetBoolean has that type. A task added
  // to this file also needs its place here.
  RegisterTypes<ComposeVector, DecomposeVector, NormalizeVector, VectorOperation, FloatOperation,
                IntOperation, RandomFloat, RandomInt, RandomBoolean, BooleanMode, SetBoolean, SetVariable,
                EvaluateCurve, SweepCurve, ConvertToText, SucceedAtOnce>();
}

}  // namespace graph
