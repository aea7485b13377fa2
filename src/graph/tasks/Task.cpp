/*
 * Implements the life of a task: made or copied for an owner, bound to an agent and a blackboard,
 * then ticked as an action or checked as a condition. `Bind` is the gate for both kinds. It runs
 * the costly set-up just when the agent's object changes, and a failure there switches the task
 * off. Actions keep a status from tick to tick, which `EndActionOptional` changes; conditions
 * answer at once, from their hook or from a result reported shortly before.
 */
#include "graph/tasks/Task.h"

#include "graph/reflection/ReadableNames.h"
#include "graph/serializer/GraphSerializer.h"
#include "graph/serializer/ObjectJson.h"
#include "graph/services/EventRouter.h"
#include "graph/services/FrameworkLog.h"
#include "graph/services/FrameworkText.h"
#include "graph/services/UpdateLoopHost.h"
#include "graph/tasks/TaskLists.h"
#include "graph/tasks/TaskPlaceholders.h"

namespace graph {
namespace {

using ReflectionUtil::FriendlyTypeName;

template <class Attribute>
std::string AttributeText(const Type& type) {
  const Attribute* attribute = type.FindMark<Attribute>();
  return attribute ? attribute->text : "";
}

/// What is wrong with a field that must not be left empty.
std::optional<std::string_view> Vacancy(Place field) {
  // A bound parameter is judged by what it yields, as the parameter object itself is there even
  // when it has no value.
  if (const auto* parameter = field.As<BoundParameter>()) {
    return parameter->IsNullValue() ? std::optional("has no value") : std::nullopt;
  }
  const Value value = field.Get();
  if (!value.GetType()) return "is not set";
  if (value == Value("")) return "is empty";
  return std::nullopt;
}

}  // namespace

// The owner, blackboard and current agent are left out, since `Join`, `SetBlackboard` and `Bind`
// supply them.
void Task::Describe(TypeBuilder<Task>& type) {
  type.Field("inactive", &Task::inactive).Field("agentOverride", &Task::agentOverride);
}

Shared<Task> Task::Create(const Type& type, ITaskOwner& owner) {
  const auto task = type.Create().As<Shared<Task>>();
  task->Join(owner, "New task");
  // Runs after `Join`, so the hook finds the owner set and the parameters bound. `Duplicate` does
  // not call it.
  task->CreatedHook(owner);
  return task;
}

Shared<Task> Task::Duplicate(ITaskOwner& newOwner) const {
  const auto copy = GraphSerializer::CloneObject(*this).As<Shared<Task>>();
  copy->Join(newOwner, "Duplicate task");
  return copy;
}

void Task::Join(ITaskOwner& newOwner, std::string_view change) {
  // Comes before the task is touched, so the owner is told before the change takes effect.
  newOwner.RecordChange(change);
  owner = newOwner;
  BoundParameter::BindAllTo(*this, newOwner.Blackboard());
  ValidateHook(newOwner);
}

void Task::SetOwner(Ref<ITaskOwner> newOwner) {
  // The previous owner stays in place.
  if (!newOwner) return FrameworkLog::Error(DisplayName() + " was given no owner", LogTag::kExecution, this);
  owner = newOwner;
}

void Task::SetBlackboard(Ref<IBlackboardStore> newBlackboard) {
  if (newBlackboard == blackboard) return;
  blackboard = newBlackboard;
  BoundParameter::BindAllTo(*this, blackboard);
  // In case a subclass lists other parameters in its place.
  if (agentOverride) agentOverride->SetBlackboard(blackboard);
}

bool Task::Bind(Ref<Component> agent, Ref<IBlackboardStore> newBlackboard) {
  SetBlackboard(newBlackboard);
  // The override wins over the agent passed in, and is read after the blackboard is set, as its
  // value may come from there.
  if (agentOverride) agent = agentOverride->GetValue();
  // Objects are compared, not components, so another component of the same object needs no new
  // set-up.
  const bool isReady = currentAgent && agent && &currentAgent->GetGameObject() == &agent->GetGameObject();
  // Success also switches on a task that was off. Callers that must respect the switch have to
  // test `IsActive` before they bind.
  inactive = !isReady && !Initialize(agent);
  // Else the next call would find it ready for the agent that it has just refused.
  if (inactive) currentAgent = nullptr;
  return !inactive;
}

bool Task::Initialize(Ref<Component> agent) {
  // Must come before `currentAgent` changes, because the router to leave is looked up through the
  // old agent.
  StopListening();
  const Type* required = RequiredAgentType();
  currentAgent = ConvertAgent(agent, required);
  if (required && !currentAgent)
    return LogError(fmt::format("its agent has no {}", FriendlyTypeName(*required)));

  // Needs the new `currentAgent`, on whose object the subscription is made.
  if (const auto* listensTo = GetType().FindMark<ListensToAttribute>()) ListenToMessages(listensTo->messages);
  if (!FetchAgentComponents(currentAgent)) return false;
  const std::optional<std::string> error = InitHook();
  return !error || LogError(*error);
}

// Fills each marked field of a component type from the agent's object, and fails at the first one
// missing. Without an agent there is nothing to fetch, which counts as success.
bool Task::FetchAgentComponents(Ref<Component> agent) {
  if (!agent) return true;
  for (const Field& field : ReflectionUtil::GetFields(GetType())) {
    const Type& wanted = ReflectionUtil::ValueTypeOf(*field.type);
    if (!field.HasMark<FetchFromAgentAttribute>() || !ReflectionUtil::IsComponentType(wanted)) continue;
    const Ref<Component> component = agent->GetComponent(wanted);
    field.Set(*this, component);
    if (!component) return LogError(fmt::format("\"{}\" has no {}", agent->Name(), FriendlyTypeName(wanted)));
  }
  return true;
}

// Gives the agent itself if it already fits or no type is asked for, else the matching component
// beside it, or null if there is none. A type that is neither a component nor an interface leaves
// the agent as it is.
Ref<Component> Task::ConvertAgent(Ref<Component> agent, const Type* type) {
  if (!agent || !type || type->IsInstance(*agent)) return agent;
  return ReflectionUtil::IsComponentType(*type) || type->isInterface ? agent->GetComponent(*type) : agent;
}

Ref<Component> Task::GetAgent() const {
  // Before the first successful `Bind` the agent is worked out anew on each call, which lets
  // `WarningText` ask about a task that has never run.
  if (currentAgent) return currentAgent;
  return ConvertAgent(agentOverride ? agentOverride->GetValue() : OwnerAgent(), RequiredAgentType());
}

void Task::SetAgentOverride(bool overridden) {
  if (overridden == HasAgentOverride()) return;
  if (!overridden) return agentOverride.reset();
  agentOverride.emplace().SetBlackboardUse(true);
  agentOverride->SetBlackboard(blackboard);
}

BoundParameters Task::ParameterList() {
  return agentOverride ? BoundParameters{AgentOverride()} : BoundParameters();
}

bool Task::LogError(std::string_view text) const {
  const Ref<Object> context = owner ? owner->ContextObject() : nullptr;
  FrameworkLog::Error(
      fmt::format("The task \"{}\" of {}: {}", DisplayName(), FrameworkText::PlainText(context), text),
      LogTag::kExecution, this);
  return false;
}

void Task::SendEvent(const GraphEvent& event) {
  if (owner) owner->SendEvent(event, this);
}

void Task::ListenToMessages(const std::vector<std::string>& messages) {
  if (const Ref<Component> agent = GetAgent()) {
    // Adds a router to the agent's object if it has none. The unsubscribing methods just look for
    // one.
    agent->GetGameObject().GetOrAddComponent<EventRouter>().Subscribe(*this, messages);
  }
}

void Task::StopListeningToMessages(const std::vector<std::string>& messages) {
  if (const Ref<EventRouter> router = EventRouter::Of(GetAgent())) router->Unsubscribe(*this, messages);
}

void Task::StopListening() {
  if (const Ref<EventRouter> router = EventRouter::Of(GetAgent())) router->UnsubscribeAll(*this);
}

Coroutine Task::StartRoutine(Routine routine) { return UpdateLoopHost::Run(std::move(routine)); }

std::string Task::DisplayName() const {
  const auto* given = ReflectionUtil::GetTypeAttribute<NameAttribute>(GetType(), false);
  return given ? given->text : FrameworkText::ReadableIdentifier(FriendlyTypeName(GetType()));
}

std::string Task::DescriptionText() const { return AttributeText<DescriptionAttribute>(GetType()); }

std::string Task::NoticeText() const { return AttributeText<NoticeAttribute>(GetType()); }

std::string Task::SummaryText() const {
  // An inverted condition with an overridden agent and the info "Door Open" reads "* If not Door
  // Open".
  return fmt::format("{}{}{}", agentOverride ? "* " : "", SummaryPrefix(), InfoText());
}

// Stops at the first hit: the type's notice, then a missing agent component, then the required
// fields in turn.
std::optional<std::string> Task::WarningText() const {
  if (const std::string notice = NoticeText(); !notice.empty()) return "Note: " + notice;
  if (const Type* required = RequiredAgentType(); required && !GetAgent()) {
    return fmt::format("The agent has no {}", FriendlyTypeName(*required));
  }
  for (const Field& field : ReflectionUtil::GetFields(GetType())) {
    if (!field.HasMark<RequiredAttribute>()) continue;
    if (const auto vacancy = Vacancy(field.In(*this))) {
      return fmt::format("\"{}\" {}", FrameworkText::ReadableIdentifier(field.name), *vacancy);
    }
  }
  return std::nullopt;
}

void ActionTask::Describe(TypeBuilder<ActionTask>& type) {
  type.Base<Task>()
      .Mark(MissingTypeProcessor(TypeOf<ActionTask>(), TypeOf<TypeNameAction>()))
      .Mark(WrittenAsList{&TypeOf<ActionList>(), "actions"});
}

// The agent and blackboard matter just on the tick that starts the action; a running one keeps
// those it was bound to. After a failed `Bind` the task is inactive, so later ticks fail at once
// until it is switched on again.
Status ActionTask::Execute(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  if (!IsActive()) return Status::Failure;
  // A hook may drop the last reference to this task, and the members are still used after it.
  const std::shared_ptr<Tracked> pinned = KeepAlive();
  // Moves the start forward by the length of the pause. Started at 10, paused at 14 and resumed at
  // 20, it counts from 16, so 4 seconds have elapsed.
  if (std::exchange(paused, false)) startTime += Time::Now() - pauseTime;
  // A latched result means that the action ended between ticks: this tick reports it in place of a
  // restart.
  if (!IsRunning() && !resultLatched) {
    if (!Bind(agent, blackboard)) return Status::Failure;
    startTime = Time::Now();
    // Set before the hook, because `EndActionOptional` changes the status of a running action
    // alone.
    status = Status::Running;
    ExecuteHook();
  }
  // Asked again, as `ExecuteHook` may have ended the action already.
  if (IsRunning()) UpdateHook();
  // Also clears a result given during this very tick, so that the next one starts anew.
  resultLatched = false;
  return status;
}

void ActionTask::ExecuteIndependent(Ref<Component> agent, Ref<IBlackboardStore> blackboard,
                                    Callback<bool> finished) {
  if (!IsRunning()) StartRoutine(RunIndependently(agent, blackboard, std::move(finished)));
}

void ActionTask::ExecuteIndependentNoBlackboard(Ref<Component> agent, Callback<bool> finished) {
  ExecuteIndependent(agent, nullptr, std::move(finished));
}

Routine ActionTask::RunIndependently(Ref<Component> agent, Held<IBlackboardStore> blackboard,
                                     Callback<bool> finished) {
  Status result = Execute(agent, blackboard);
  while (result == Status::Running) {
    co_await NextFrame();
    result = Execute(agent, blackboard);
  }
  // An interrupted action is `Resting` and reports false, just like a failed one.
  finished(result == Status::Success);
}

void ActionTask::EndActionOptional(std::optional<bool> result) {
  resultLatched = result.has_value();
  if (!IsRunning()) return;
  paused = false;
  // Changed before the hook runs, so a hook that ends the action again does not call itself.
  status = result ? StatusOf(*result) : Status::Resting;
  // `!result` asks whether a result is missing, not whether it is false: a failure is no
  // interruption.
  EndedHook(!result);
}

void ActionTask::Pause() {
  // A second pause must not move `pauseTime`, or the time between the two would count as elapsed.
  if (!IsRunning() || paused) return;
  pauseTime = Time::Now();
  paused = true;
  PauseHook();
}

float ActionTask::ElapsedTime() const {
  // Subtracted as doubles and narrowed afterwards, which keeps small differences exact late in a
  // long game.
  return IsRunning() ? static_cast<float>((paused ? pauseTime : Time::Now()) - startTime) : 0;
}

void ConditionTask::Describe(TypeBuilder<ConditionTask>& type) {
  type.Base<Task>()
      .Mark(MissingTypeProcessor(TypeOf<ConditionTask>(), TypeOf<TypeNameCondition>()))
      .Mark(WrittenAsList{&TypeOf<ConditionList>(), "conditions"})
      .Field("invert", &ConditionTask::invert);
}

bool ConditionTask::Check(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  const std::shared_ptr<Tracked> pinned = KeepAlive();
  // The order matters: `Bind` would switch a disabled condition on again. This false is not
  // inverted.
  if (!IsActive() || !Bind(agent, blackboard)) return false;
  // Taken out as it is read, so one report answers one check.
  const std::optional<bool> reported = std::exchange(frameResult, std::nullopt);
  // Comparing with `invert` flips the answer when it is set: true becomes false, also for a
  // reported result.
  return (reported ? *reported : CheckHook()) != invert;
}

void ConditionTask::Enable(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // A successful `Bind` is what undoes `Disable`.
  if (Bind(agent, blackboard)) EnableHook();
}

void ConditionTask::Disable() {
  SetActive(false);
  DisableHook();
}

void ConditionTask::SetFrameResult(bool value) {
  if (!IsActive()) return;
  frameResult = value;
  StartRoutine(ExpireFrameResult());
}

Routine ConditionTask::ExpireFrameResult() {
  ++pendingFrames;
  co_await NextFrame();
  // Each report has its own countdown, and the last to finish clears the result. With two pending,
  // the first brings the count from 2 to 1 and leaves the newer result alone.
  if (--pendingFrames == 0) frameResult.reset();
}

}  // namespace graph
