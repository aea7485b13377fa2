// Tasks that read and drive the agent's animator.

#include "engine/animation/Animator.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

// Slack that CheckAnimatorFloat hands to CompareFloats; the checks of bools and ints have none.
constexpr float kAnimatorFloatTolerance = 0.1f;

/// Whether the animator's controller has a parameter of that hash and type. A name that it lacks is an error
/// of the graph: the task reports it and fails.
bool Knows(const Task& task, const Animator& animator, int id, AnimatorControllerParameterType type,
           const std::string& shown) {
  for (const AnimatorControllerParameter& parameter : animator.Parameters()) {
    // Both parts must match: a Float parameter asked for as an Int is refused, although its name
    // exists.
    if (parameter.nameHash == id && parameter.type == type) return true;
  }
  // LogError's result is passed on as the answer, and callers rely on it being false.
  return task.LogError(
      fmt::format("the animator has no {} parameter {}", TaskSupport::EnumText(type), shown));
}

bool Knows(const Task& task, const Animator& animator, const std::string& name,
           AnimatorControllerParameterType type) {
  // The name is both hashed for the search and passed on as text, since an error that showed only
  // the hash would be hard to trace.
  return Knows(task, animator, Animator::StringToHash(name), type, name);
}

/// A parameter by its name, or by its hash while no name is given.
struct ParameterAddress {
  // These refer to the task's own parameters, so an address must not outlive its task. Address()
  // builds a new one for each use.
  const BoundParameterOf<std::string>& name;
  const BoundParameterOf<int>& id;

  // The name is read at each call, so a name bound to a variable can switch between the two forms
  // while the graph runs.
  bool ByName() const { return !name.GetValue().empty(); }
  /// The name's text, or the id's while the name is empty and names no variable.
  std::string Text() const { return ByName() || name.IsDefined() ? name.DisplayText() : id.DisplayText(); }
};

class CheckAnimatorBool final : public ConditionTaskOf<Animator> {
 public:
  static void Describe(TypeBuilder<CheckAnimatorBool>& type) {
    type.Base<ConditionTask>()
        .Field("parameter", &CheckAnimatorBool::parameter)
        .Field("value", &CheckAnimatorBool::value);
  }
  std::string InfoText() const override {
    return fmt::format("Animator Bool {}{}{}", parameter.DisplayText(),
                       CompareOperatorText(ComparisonCode::Equal), value.DisplayText());
  }

 private:
  bool CheckHook() override {
    const std::string name = parameter.GetValue();
    // The test for the parameter has to come first: when it fails, the check is false and GetBool
    // is not called. Without it a misspelt name could pass whenever `value` is false.
    return Knows(*this, *Agent(), name, AnimatorControllerParameterType::Bool) &&
           Agent()->GetBool(name) == value.GetValue();
  }

  BoundParameterOf<std::string> parameter;
  BoundParameterOf<bool> value;
};

class CheckAnimatorFloat final : public ConditionTaskOf<Animator> {
 public:
  static void Describe(TypeBuilder<CheckAnimatorFloat>& type) {
    type.Base<ConditionTask>()
        .Field("parameter", &CheckAnimatorFloat::parameter)
        .Field("comparison", &CheckAnimatorFloat::comparison)
        .Field("value", &CheckAnimatorFloat::value);
  }
  std::string InfoText() const override {
    return fmt::format("Animator Float {}{}{}", parameter.DisplayText(), CompareOperatorText(comparison),
                       value.DisplayText());
  }

 private:
  bool CheckHook() override {
    const std::string name = parameter.GetValue();
    // The animator's value goes in first and `value` second, in the order that InfoText shows
    // them, so swapping them would turn the meaning of a greater or less comparison around.
    return Knows(*this, *Agent(), name, AnimatorControllerParameterType::Float) &&
           CompareFloats(Agent()->GetFloat(name), value.GetValue(), comparison, kAnimatorFloatTolerance);
  }

  BoundParameterOf<std::string> parameter;
  ComparisonCode comparison = ComparisonCode::Equal;
  BoundParameterOf<float> value;
};

class CheckAnimatorInt final : public ConditionTaskOf<Animator> {
 public:
  static void Describe(TypeBuilder<CheckAnimatorInt>& type) {
    type.Base<ConditionTask>()
        .Field("parameter", &CheckAnimatorInt::parameter)
        .Field("comparison", &CheckAnimatorInt::comparison)
        .Field("value", &CheckAnimatorInt::value);
  }
  std::string InfoText() const override {
    return fmt::format("Animator Int {}{}{}", parameter.DisplayText(), CompareOperatorText(comparison),
                       value.DisplayText());
  }

 private:
  bool CheckHook() override {
    const std::string name = parameter.GetValue();
    // Like the float check, but compared without a tolerance.
    return Knows(*this, *Agent(), name, AnimatorControllerParameterType::Int) &&
           CompareInts(Agent()->GetInteger(name), value.GetValue(), comparison);
  }

  BoundParameterOf<std::string> parameter;
  ComparisonCode comparison = ComparisonCode::Equal;
  BoundParameterOf<int> value;
};

class CheckAnimatorInTransition final : public ConditionTaskOf<Animator> {
 public:
  static void Describe(TypeBuilder<CheckAnimatorInTransition>& type) {
    type.Base<ConditionTask>().Field("layerIndex", &CheckAnimatorInTransition::layerIndex);
  }
  std::string InfoText() const override { return "Animator Is in transition"; }

 private:
  // Asks the animator directly; there is no parameter to look up first, so nothing is logged here.
  bool CheckHook() override { return Agent()->IsInTransition(layerIndex.GetValue()); }

  BoundParameterOf<int> layerIndex;
};

// Cross-fades a layer to a named state. The task ends once the fade's time is over or, with
// `waitUntilFinish`, when the state has had its length or the animator has left it.
class PlayAnimatorState final : public ActionTaskOf<Animator> {
 public:
  static void Describe(TypeBuilder<PlayAnimatorState>& type) {
    type.Base<ActionTask>()
        .Field("layerIndex", &PlayAnimatorState::layerIndex)
        .Field("stateName", &PlayAnimatorState::stateName)
        .Field("transitTime", &PlayAnimatorState::transitTime)
        .Field("waitUntilFinish", &PlayAnimatorState::waitUntilFinish);
  }
  std::string InfoText() const override { return "Animator Play '" + stateName.DisplayText() + "' state"; }

 private:
  void ExecuteHook() override {
    const std::string state = stateName.GetValue();
    // An empty name is taken as nothing to do, not as an error, and leaves the animator alone.
    if (state.empty()) return EndActionSuccess();
    // Reset for each run: a true left from the last one would end the wait at the first tick,
    // while the old state is still the current one.
    played = false;
    Animator& animator = *Agent();
    // A state that is not on this layer fails the task before the animator is touched, so what was
    // playing goes on.
    if (!animator.HasState(layerIndex.GetValue(), Animator::StringToHash(state))) {
      LogError(fmt::format("the animator has no state \"{}\" on layer {}", state, layerIndex.GetValue()));
      return EndAction(false);
    }
    const AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(layerIndex.GetValue());
    // CrossFade takes its duration as a share of the current state's length, not in seconds: 0.25
    // seconds in a state 2 seconds long give 0.125. A length of 0 would divide by zero, so the
    // change is then immediate.
    const float duration = current.length > 0 ? transitTime / current.length : 0;
    // Minus infinity asks for no particular start time within the state, and the last 0 starts the
    // transition at its beginning.
    animator.CrossFade(Animator::StringToHash(state), duration, layerIndex.GetValue(), -Mathf::kInfinity, 0);
  }

  void UpdateHook() override {
    Animator& animator = *Agent();
    stateInfo = animator.GetCurrentAnimatorStateInfo(layerIndex.GetValue());
    // Without waiting for the state only the fade's own time counts, whichever state is current by
    // then.
    if (!waitUntilFinish) {
      if (ElapsedTime() >= transitTime) EndActionSuccess();
      return;
    }
    // During the fade the animator still reports the old state as current. Neither branch applies
    // then, and the task just waits.
    if (stateInfo.IsName(stateName.GetValue())) {
      played = true;
      // The state's length already runs at the animator's speed.
      if (ElapsedTime() >= stateInfo.length) EndActionSuccess();
    } else if (played) {
      // The state was current and no longer is, so it has been played and left, perhaps before its
      // full length. Without this branch the task would wait for a state that may not come back.
      EndActionSuccess();
    }
  }

  BoundParameterOf<int> layerIndex;
  BoundParameterOf<std::string> stateName;
  float transitTime = 0.25f;
  bool waitUntilFinish = false;
  AnimatorStateInfo stateInfo;
  // Whether the wanted state has been current during this run. It tells "not reached yet" from
  // "already left", which look alike from the current state alone.
  bool played = false;
};

/// The four setters' shared address of a parameter.
class AnimatorParameterTask : public ActionTaskOf<Animator> {
 public:
  // The setters name this class as their base, so both address fields are described once, here.
  static void Describe(TypeBuilder<AnimatorParameterTask>& type) {
    type.Base<ActionTask>()
        .Field("parameter", &AnimatorParameterTask::parameter)
        .Field("parameterHashID", &AnimatorParameterTask::parameterHashID);
  }

 protected:
  ParameterAddress Address() const { return {parameter, parameterHashID}; }
  int Id() const {
    // The name wins when both are given. For an empty name the stored number is used as the hash
    // directly.
    return Address().ByName() ? Animator::StringToHash(parameter.GetValue()) : parameterHashID.GetValue();
  }
  /// False, with the error, when the animator lacks the parameter.
  bool HasParameter(AnimatorControllerParameterType type) const {
    // The text passed on is what the error shows: the name if there is one, else the number.
    return Knows(*this, *Agent(), Id(), type,
                 Address().ByName() ? parameter.GetValue() : std::to_string(parameterHashID.GetValue()));
  }

  BoundParameterOf<std::string> parameter;
  BoundParameterOf<int> parameterHashID;
};

class SetAnimatorBool final : public AnimatorParameterTask {
 public:
  static void Describe(TypeBuilder<SetAnimatorBool>& type) {
    type.Base<AnimatorParameterTask>().Field("setTo", &SetAnimatorBool::setTo);
  }
  std::string InfoText() const override {
    return fmt::format("Animator SetBool {} to {}", Address().Text(), setTo.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // Knows has logged the error by now, so the task only has to fail. Nothing is written to the
    // animator.
    if (!HasParameter(AnimatorControllerParameterType::Bool)) return EndAction(false);
    Agent()->SetBool(Id(), setTo.GetValue());
    EndActionSuccess();
  }

  BoundParameterOf<bool> setTo;
};

class SetAnimatorInt final : public AnimatorParameterTask {
 public:
  static void Describe(TypeBuilder<SetAnimatorInt>& type) {
    type.Base<AnimatorParameterTask>().Field("setTo", &SetAnimatorInt::setTo);
  }
  std::string InfoText() const override {
    return fmt::format("Animator SetInt {} to {}", Address().Text(), setTo.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // The type is part of the test, so a Float or Bool parameter of the same name fails here and
    // is not set as an Int.
    if (!HasParameter(AnimatorControllerParameterType::Int)) return EndAction(false);
    Agent()->SetInteger(Id(), setTo.GetValue());
    EndActionSuccess();
  }

  BoundParameterOf<int> setTo;
};

class SetAnimatorTrigger final : public AnimatorParameterTask {
 public:
  static void Describe(TypeBuilder<SetAnimatorTrigger>& type) { type.Base<AnimatorParameterTask>(); }
  std::string InfoText() const override { return "Animator SetTrigger " + Address().Text(); }

 private:
  void ExecuteHook() override {
    // A trigger carries no value, so this setter adds no field to the shared address.
    if (!HasParameter(AnimatorControllerParameterType::Trigger)) return EndAction(false);
    Agent()->SetTrigger(Id());
    EndActionSuccess();
  }
};

/// `start + (target - start) * f`, with f the share of the blend's time gone; the target is read anew each
/// tick.
float Blend(float start, float target, float elapsed, float duration) {
  // From 0 to 1 over 0.25 seconds, 0.1 seconds in: the share is 0.4 and so is the result. The
  // clamp holds the value at the target when a tick lands past the end. The duration must not be
  // 0, and both callers deal with times of 0 or less before they come here.
  return start + (target - start) * Mathf::Clamp01(elapsed / duration);
}

class SetAnimatorFloat final : public AnimatorParameterTask {
 public:
  static void Describe(TypeBuilder<SetAnimatorFloat>& type) {
    type.Base<AnimatorParameterTask>()
        .Field("setTo", &SetAnimatorFloat::setTo)
        .Field("transitTime", &SetAnimatorFloat::transitTime);
  }
  std::string InfoText() const override {
    return fmt::format("Animator SetFloat {} to {}", Address().Text(), setTo.DisplayText());
  }

 private:
  void ExecuteHook() override {
    if (!HasParameter(AnimatorControllerParameterType::Float)) return EndAction(false);
    // Sets the value at once, which also keeps a duration of 0 away from Blend.
    if (transitTime <= 0) {
      Agent()->SetFloat(Id(), setTo.GetValue());
      return EndActionSuccess();
    }
    // The start is read once and then kept. Reading the animator's value anew each tick would
    // blend from an already blended value and bend the curve.
    currentValue = Agent()->GetFloat(Id());
  }

  void UpdateHook() override {
    // Written before the test for the end, so the last tick, whose share is 1, still lands on the
    // target. If the target changes from 1 to 2 halfway from 0, the value moves from 0.5 to 1 at
    // that tick.
    Agent()->SetFloat(Id(), Blend(currentValue, setTo.GetValue(), ElapsedTime(), transitTime));
    if (ElapsedTime() >= transitTime) EndActionSuccess();
  }

  BoundParameterOf<float> setTo;
  float transitTime = 0.25f;
  float currentValue = 0;
};

class SetAnimatorLayerWeight final : public ActionTaskOf<Animator> {
 public:
  static void Describe(TypeBuilder<SetAnimatorLayerWeight>& type) {
    type.Base<ActionTask>()
        .Field("layerIndex", &SetAnimatorLayerWeight::layerIndex)
        .Field("layerWeight", &SetAnimatorLayerWeight::layerWeight)
        .Field("transitTime", &SetAnimatorLayerWeight::transitTime);
  }
  std::string InfoText() const override {
    return fmt::format("Set Layer {} weight {}", layerIndex.DisplayText(), layerWeight.DisplayText());
  }

 private:
  // Remembers where the blend starts; the weight itself changes only in UpdateHook.
  void ExecuteHook() override { currentValue = Agent()->GetLayerWeight(layerIndex.GetValue()); }

  void UpdateHook() override {
    // Taken by default, since `transitTime` starts at 0: the first update sets the full weight and
    // ends. It also keeps the zero out of Blend's division.
    if (transitTime <= 0) {
      Agent()->SetLayerWeight(layerIndex.GetValue(), layerWeight.GetValue());
      return EndActionSuccess();
    }
    Agent()->SetLayerWeight(layerIndex.GetValue(),
                            Blend(currentValue, layerWeight.GetValue(), ElapsedTime(), transitTime));
    // Tested after the write, so the layer has its full weight when the task ends.
    if (ElapsedTime() >= transitTime) EndActionSuccess();
  }

  BoundParameterOf<int> layerIndex;
  BoundParameterOf<float> layerWeight;
  float transitTime = 0;
  float currentValue = 0;
};

/// A target that is gone fails.
class SetAnimatorIK final : public ActionTaskOf<Animator> {
 public:
  static void Describe(TypeBuilder<SetAnimatorIK>& type) {
    type.Base<ActionTask>()
        .Field("ikGoal", &SetAnimatorIK::ikGoal)
        .Field("goal", &SetAnimatorIK::goal)
        .Field("weight", &SetAnimatorIK::weight);
  }
  std::string InfoText() const override {
    return fmt::format("Set '{}' goal to {}", TaskSupport::EnumText(ikGoal), goal.DisplayText());
  }

 private:
  void ExecuteHook() override {
    const Ref<GameObject> target = goal.GetValue();
    // Tested before either write, so a failed run leaves the goal's weight as it was.
    if (!target) return EndAction(false);
    Agent()->SetIKPositionWeight(ikGoal, weight.GetValue());
    // The position is read once. A target that moves later is not followed until the task runs
    // again.
    Agent()->SetIKPosition(ikGoal, TaskSupport::PositionOf(target));
    EndActionSuccess();
  }

  AvatarIKGoal ikGoal = AvatarIKGoal::LeftFoot;
  BoundParameterOf<Ref<GameObject>> goal;
  BoundParameterOf<float> weight;
};

class SetAnimatorLookAt final : public ActionTaskOf<Animator> {
 public:
  static void Describe(TypeBuilder<SetAnimatorLookAt>& type) {
    type.Base<ActionTask>()
        .Field("targetPosition", &SetAnimatorLookAt::targetPosition)
        .Field("targetWeight", &SetAnimatorLookAt::targetWeight);
  }
  std::string InfoText() const override { return "Animator LookAt " + targetPosition.DisplayText(); }

 private:
  void ExecuteHook() override {
    const Ref<GameObject> target = targetPosition.GetValue();
    if (!target) return EndAction(false);
    Agent()->SetLookAtPosition(TaskSupport::PositionOf(target));
    // After the overall weight come body 0, head 1 and eyes 0, so only the head turns. The last
    // value, 0.5, limits the turn to half of the possible range.
    Agent()->SetLookAtWeight(targetWeight.GetValue(), 0, 1, 0, 0.5f);
    EndActionSuccess();
  }

  BoundParameterOf<Ref<GameObject>> targetPosition;
  BoundParameterOf<float> targetWeight;
};

}  // namespace

// AnimatorParameterTask is listed along with the tasks, though it only serves as a base, because
// the setters' descriptions refer to it. A new task of this file has to be added here, as no other
// file can name it.
void detail::RegisterAnimatorTasks() {
  RegisterTypes<CheckAnimatorBool, CheckAnimatorFloat, CheckAnimatorInt, CheckAnimatorInTransition,
                PlayAnimatorState, AnimatorParameterTask, SetAnimatorBool, SetAnimatorInt, SetAnimatorTrigger,
                SetAnimatorFloat, SetAnimatorLayerWeight, SetAnimatorIK, SetAnimatorLookAt>();
}

}  // namespace graph
