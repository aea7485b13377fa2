#pragma once

// How the tasks that call chosen methods call them: with bound arguments, writing changed ones back, and
// running a routine that a method returns.

#include <functional>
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

/// The agent that a task calling `method` needs: a transform while none is chosen, none for a static method,
/// else the method's class.
const Type* AgentTypeFor(const Method* method);

/// The texts of the parameters, as info texts show them.
std::vector<std::string> ParameterTexts(std::span<const ObjectParameter> parameters);
std::vector<std::string> ParameterTexts(const BoundParameters& parameters);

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

/// A task's hold on an event of its agent: taking a new one lets go of the one before, so that an agent the
/// task has left no longer reaches it.
class EventSubscription {
 public:
  /// To the event on `owner`, or to a static one for none.
  void Subscribe(const EventField& event, Ref<Tracked> owner, EventField::Listener listener);
  /// To an event that a field holds.
  template <class... Arguments>
  void SubscribeTo(Event<Arguments...>& event, Ref<Tracked> eventOwner, Callback<Arguments...> listener) {
    Drop();
    event.Add(listener);
    undo = [&event, eventOwner, listener] {
      if (eventOwner) event.Remove(listener);
    };
  }
  void Drop();

 private:
  std::function<void()> undo;
};

/// A short description of a call, as the tasks' info texts show it: "$result = Door.Open(=2, $speed)".
std::string CallText(std::string_view result, std::string_view owner, std::string_view method,
                     const std::vector<std::string>& arguments);

}  // namespace graph::ReflectedInvoke
