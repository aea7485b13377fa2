/*
 * Turns a reflected method and a row of bound parameters into a real call, and looks after what
 * the call leaves behind. MakeArguments and MakeResult prepare the parameters, TargetFor finds the
 * object, and Call reads the values, invokes the method and writes changed ones back. A routine
 * that comes back goes to ReturnedRoutine, which ties the routine's end to the end of the action.
 * EventSubscription holds one subscription at a time as a stored closure that undoes it.
 */
#include "graph/tasks/library/ReflectedInvoke.h"

#include "base/Collections.h"
#include "graph/reflection/Attributes.h"
#include "graph/reflection/ReflectionUtil.h"

namespace graph::ReflectedInvoke {

std::vector<ObjectParameter> MakeArguments(const Method& method, Ref<IBlackboardStore> blackboard,
                                           std::vector<int>* byReference) {
  std::vector<ObjectParameter> arguments;
  for (const Method::Parameter& parameter : method.parameters) {
    arguments.emplace_back(ReflectionUtil::ValueTypeOf(*parameter.type));
    if (byReference) byReference->push_back(parameter.byReference ? 1 : 0);
  }
  if (const auto* defaults = method.FindMark<DefaultArgumentsAttribute>()) {
    // Defaults belong to the last parameters: with three arguments and two defaults, the index
    // starts at 1 and fills 1 and 2.
    int index = Count(arguments) - Count(defaults->values);
    for (const Value& value : defaults->values) At(arguments, index++).SetBoxed(value);
  }
  for (ObjectParameter& argument : arguments) argument.SetBlackboard(blackboard);
  return arguments;
}

std::optional<ObjectParameter> MakeResult(const Method& method, Ref<IBlackboardStore> blackboard) {
  if (!method.type || ReturnsRoutine(method)) return std::nullopt;
  std::optional<ObjectParameter> result(std::in_place, *ReflectionUtil::GetReturnType(method));
  result->SetBlackboard(blackboard);
  return result;
}

bool ReturnsRoutine(const Method& method) { return method.type == &TypeOf<Routine>(); }

Value Call(const Method& method, Ref<Tracked> target, std::span<ObjectParameter> arguments,
           const std::vector<int>& writeBack) {
  // The method works on this list of values, so what it changes reaches the bound parameters only
  // through the loop after the call.
  std::vector<Value> values;
  for (const ObjectParameter& argument : arguments) values.push_back(argument.GetBoxed());
  Value result;
  if (method.isStatic) {
    result = method.Invoke({}, values);
  } else {
    if (!target) throw NullError(fmt::format("{} has no object to be called on", method.name));
    result = method.Invoke(Place(*target), values);
  }
  // Both lengths bound the loop, so the empty default for writeBack stores nothing back.
  for (size_t i = 0; i < arguments.size() && i < writeBack.size(); ++i) {
    if (writeBack[i] != 0) arguments[i].SetBoxed(values[i]);
  }
  return result;
}

const Type* AgentTypeFor(const Method* method) {
  if (!method) return &TypeOf<Transform>();
  return method->isStatic ? nullptr : &ReflectionUtil::GetOwnerType(*method);
}

std::vector<std::string> ParameterTexts(std::span<const ObjectParameter> parameters) {
  return Select(parameters, &BoundParameter::DisplayText);
}

std::vector<std::string> ParameterTexts(const BoundParameters& parameters) {
  std::vector<std::string> texts;
  for (const Ref<BoundParameter>& parameter : parameters) texts.push_back(parameter->DisplayText());
  return texts;
}

Ref<Tracked> TargetFor(const Method& method, Ref<Component> agent) {
  if (method.isStatic || !agent) return nullptr;
  const Type& owner = ReflectionUtil::GetOwnerType(method);
  if (owner.IsInstance(*agent)) return agent;
  if (ReflectionUtil::IsComponentType(owner)) return agent->GetComponent(owner);
  return nullptr;
}

void ReturnedRoutine::Start(ActionTask& action, Routine routine) {
  // The earlier run's flag must be lowered first, or its routine could still end the action.
  Stop();
  // Each run gets its own flag, which the coroutine shares, so a later Start can't revive a
  // stopped run.
  running = std::make_shared<bool>(false);
  stepping = Task::StartRoutine(Step(action, MakeShared<Routine>(std::move(routine)), running));
}

void ReturnedRoutine::Stop() {
  if (running) *running = false;
  stepping.Stop();
  running.reset();
}

Routine ReturnedRoutine::Step(ActionTask& action, Shared<Routine> routine, std::shared_ptr<bool> running) {
  *running = true;
  try {
    co_await std::move(*routine);
  } catch (const std::exception& error) {
    action.LogError(error.what());
    // An error is logged in either case, but a run that was stopped meanwhile must not end the
    // action.
    if (*running) action.EndAction(false);
    co_return;
  }
  if (*running) action.EndActionSuccess();
}

void EventSubscription::Subscribe(const EventField& event, Ref<Tracked> owner,
                                  EventField::Listener listener) {
  Drop();
  const Place place = owner ? Place(*owner) : Place();
  const Value token = event.Subscribe(place, std::move(listener));
  // The event is held by reference and must outlive the subscription. Whether it is static is
  // settled now, since an owner found null later may simply be gone.
  undo = [&event, owner, token, isStatic = !owner] {
    if (isStatic) return event.Unsubscribe({}, token);
    if (owner) event.Unsubscribe(Place(*owner), token);
  };
}

void EventSubscription::Drop() {
  // The closure is taken out before it runs, so a second Drop does nothing.
  if (const std::function<void()> pending = std::exchange(undo, nullptr)) pending();
}

std::string CallText(std::string_view result, std::string_view owner, std::string_view method,
                     const std::vector<std::string>& arguments) {
  return fmt::format("{}{}.{}({})", result, owner, method, fmt::join(arguments, ", "));
}

}  // namespace graph::ReflectedInvoke
