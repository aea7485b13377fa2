#pragma once

// How the tasks that call chosen methods call them: with bound arguments, writing changed ones back, and
// running a routine that a method returns.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "graph/reflection/SerializedMemberRef.h"
#include "graph/tasks/Task.h"

namespace graph::ReflectedInvoke {

/// One run-time typed parameter for each of the method's, bound to `blackboard`, holding the defaults that
/// the method declares. `byReference`, if given, is filled with whether each is one that the method changes.
std::vector<ObjectParameter> MakeArguments(const Method& method, Ref<IBlackboardStore> blackboard,
                                           std::vector<int>* byReference = nullptr);

/// A parameter for the method's result, bound to `blackboard`; none for a method without one or a routine.
std::optional<ObjectParameter> MakeResult(const Method& method, Ref<IBlackboardStore> blackboard);

bool ReturnsRoutine(const Method& method);

/// Calls it on `target` (ignored for a static method) with the parameters' values, and stores back those that
/// `writeBack` marks and the method has changed. A target that is gone, or of the wrong class, is an error.
Value Call(const Method& method, Ref<Tracked> target, std::span<ObjectParameter> arguments,
           const std::vector<int>& writeBack = {});

/// The object to call an instance method on: the agent itself, or its component of the method's class.
Ref<Tracked> TargetFor(const Method& method, Ref<Component> agent);

/// Runs `step`; an exception from it is logged with the task and ends the action with failure, so that it
/// never leaves the tick.
template <class Step>
void Guarded(ActionTask& action, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    action.LogError(error.what());
    action.EndAction(false);
  }
}

/// The same for a condition, which answers false.
template <class Step>
bool GuardedCheck(const Task& task, Step step) {
  try {
    return step();
  } catch (const std::exception& error) {
    task.LogError(error.what());
    return false;
  }
}

/// A routine that a called method has returned, run on the update-loop host until it ends, which ends the
/// action with success, or until it is stopped, which leaves the action alone. One fails the action.
class ReturnedRoutine {
 public:
  void Start(ActionTask& action, Routine routine);
  /// Stepping ends at once.
  void Stop();
  bool IsRunning() const { return running && *running; }

 private:
  static Routine Step(ActionTask& action, Shared<Routine> routine, std::shared_ptr<bool> running);

  std::shared_ptr<bool> running;
  Coroutine stepping;
};

/// A short description of a call, as the tasks' info texts show it: "$result = Door.Open(=2, $speed)".
std::string CallText(std::string_view result, std::string_view owner, std::string_view method,
                     const std::vector<std::string>& arguments);

}  // namespace graph::ReflectedInvoke
