/*
 * Runs the behaviour tree nodes that wrap a single child and change when it runs or what its
 * answer becomes. A tick reaches a node's Decorate, which usually gets the child's answer through
 * RunChild, then passes it on, replaces it, or answers Running to be ticked again. Counters and
 * flags such as iteration, elapsed, passed and index carry a run over several ticks, and ResetHook
 * puts them back for the next run. TokenGuardDecorator nodes also share a registry in the world
 * state, through which guards in separate trees see each other. The Describe functions give the
 * type builder the fields and enumerators by name.
 */
#include "graph/tree/Decorators.h"

#include <unordered_map>

namespace graph {
namespace {

// A decorator has one child, so the RunChild and ResetChild calls below all use this index.
constexpr int kChild = 0;

struct TokenGuards {
  // Keyed by the agent's object, so guards from different trees on one object end up in the same
  // list. The entries are weak: a listed guard may be gone, and GuardsOf drops such entries before
  // anyone reads them.
  std::unordered_map<Ref<GameObject>, std::vector<Weak<TokenGuardDecorator>>> registry;
};

}  // namespace

Status InvertDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  const Status answer = RunChild(kChild, agent, blackboard);
  // Success makes the comparison false and so becomes Failure; Failure makes it true and becomes
  // Success. Answers without a result, such as Running, pass through unchanged.
  return HasResult(answer) ? StatusOf(answer == Status::Failure) : answer;
}

void RemapDecorator::Describe(TypeBuilder<RemapDecorator>& type) {
  type.Base<DecoratorNode>()
      .Field("successResult", &RemapDecorator::successResult)
      .Field("failureResult", &RemapDecorator::failureResult);
}

Status RemapDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  const Status answer = RunChild(kChild, agent, blackboard);
  // Only a finished child is remapped. Without this check a Running child would fall into the
  // failureResult branch below.
  if (!HasResult(answer)) return answer;
  return answer == Status::Success ? successResult : failureResult;
}

Status IgnoreResultDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // Resting means a new run is starting, so the child is cleared of what it kept from the last
  // one. Doing this on later ticks would restart a child that is still running.
  if (status == Status::Resting) ResetChild(kChild);
  return RunChild(kChild, agent, blackboard) == Status::Running ? Status::Running : Status::Optional;
}

void Describe(TypeBuilder<RepeatMode>& type) {
  type.Enumerator("Times", RepeatMode::Times)
      .Enumerator("Until", RepeatMode::Until)
      .Enumerator("Forever", RepeatMode::Forever);
}

void RepeatDecorator::Describe(TypeBuilder<RepeatDecorator>& type) {
  type.Base<DecoratorNode>()
      .Field("mode", &RepeatDecorator::mode)
      .Field("repeatTimes", &RepeatDecorator::repeatTimes)
      .Field("untilStatus", &RepeatDecorator::untilStatus);
}

Status RepeatDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // The reset of a finished child waits until the next tick, so the child keeps its result in
  // between, and after the last repetition too.
  if (HasResult(ChildConnection()->GetStatus())) ResetChild(kChild);
  const Status answer = RunChild(kChild, agent, blackboard);
  // A resting child is reported as Running as well, so the repetition goes on and the tick is not
  // counted.
  if (answer == Status::Running || answer == Status::Resting) return Status::Running;
  if (mode == RepeatMode::Times) {
    // iteration starts at 1 and is compared before it grows. With repeatTimes 3, the first two
    // finishes raise it to 2 and 3 and answer Running; the third finds 3 >= 3 and returns the
    // child's answer. A value of 0 or less still gives one run.
    if (iteration >= repeatTimes.GetValue()) return answer;
    ++iteration;
  }
  // Times gets here only with repetitions left, and Forever has no way to end, so both answer
  // Running. Until ends on the tick whose answer equals untilStatus.
  return mode == RepeatMode::Until && answer == untilStatus ? answer : Status::Running;
}

void Describe(TypeBuilder<LimitMode>& type) {
  type.Enumerator("Count", LimitMode::Count).Enumerator("Cooldown", LimitMode::Cooldown);
}

void Describe(TypeBuilder<CountPolicy>& type) {
  type.Enumerator("SuccessOrFailure", CountPolicy::SuccessOrFailure)
      .Enumerator("SuccessOnly", CountPolicy::SuccessOnly)
      .Enumerator("FailureOnly", CountPolicy::FailureOnly);
}

void LimitDecorator::Describe(TypeBuilder<LimitDecorator>& type) {
  type.Base<DecoratorNode>()
      .Field("mode", &LimitDecorator::mode)
      .Field("maxCount", &LimitDecorator::maxCount)
      .Field("countPolicy", &LimitDecorator::countPolicy)
      .Field("cooldown", &LimitDecorator::cooldown)
      .Field("optionalWhenLimited", &LimitDecorator::optionalWhenLimited);
}

Status LimitDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  const bool byCount = mode == LimitMode::Count;
  if (!byCount && mode != LimitMode::Cooldown) return status;
  // Tested before the child is touched. Neither value grows while the child is running, since both
  // are set only after a result, so a run in progress is not cut off by its own limit. A maxCount
  // of 0 blocks the first run already, as 0 >= 0.
  if (byCount ? runCount >= maxCount.GetValue() : cooldownLeft > 0) {
    return optionalWhenLimited ? Status::Optional : Status::Failure;
  }
  const Status answer = RunChild(kChild, agent, blackboard);
  if (!HasResult(answer)) return answer;
  if (!byCount) {
    // The cooldown starts after success and failure alike; countPolicy matters only in Count mode.
    Task::StartRoutine(CooldownRoutine());
  } else if (Counts(answer)) {
    ++runCount;
  }
  return answer;
}

// Expects a finished result, since everything but Success is treated as a failure. With
// SuccessOnly, a Failure is compared with FailureOnly and does not count.
bool LimitDecorator::Counts(Status result) const {
  return countPolicy == CountPolicy::SuccessOrFailure ||
         countPolicy == (result == Status::Success ? CountPolicy::SuccessOnly : CountPolicy::FailureOnly);
}

// Counts down frame by frame apart from the node's ticks, so the time passes even while the tree
// does not reach this node. With a cooldown of 0 the loop is skipped and the child is not blocked.
Routine LimitDecorator::CooldownRoutine() {
  cooldownLeft = cooldown.GetValue();
  while (cooldownLeft > 0) {
    co_await NextFrame();
    cooldownLeft -= Time::DeltaTime();
  }
}

void TimeLimitDecorator::Describe(TypeBuilder<TimeLimitDecorator>& type) {
  type.Base<DecoratorNode>().Field("limit", &TimeLimitDecorator::limit);
}

Status TimeLimitDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  const Status answer = RunChild(kChild, agent, blackboard);
  // A child that finishes on this tick keeps its own answer, however long it took, because the
  // time is checked only while it is still running.
  if (answer != Status::Running) return answer;
  elapsed += Time::DeltaTime();
  // With a limit of 1 and frames of 0.25 seconds, the fourth running tick brings elapsed to 1 and
  // ends the run.
  if (elapsed < limit.GetValue()) return answer;
  elapsed = 0;
  ResetChild(kChild);
  // Must follow the reset, which would otherwise wipe the mark. ResetHook later takes it back.
  ChildNode()->SetStatus(Status::Failure);
  return Status::Failure;
}

void TimeLimitDecorator::ResetHook() {
  elapsed = 0;
  // After a time-out the connection rests, and would not pass the reset on to the child that was marked as
  // failed.
  if (ChildConnection() && ChildConnection()->GetStatus() == Status::Resting)
    ChildNode()->SetStatus(Status::Resting);
}

void ConditionalDecorator::Describe(TypeBuilder<ConditionalDecorator>& type) {
  // The task held through TaskHolderOf is described as "condition", and ConditionGateDecorator
  // names this class as its base instead of repeating the field.
  type.Base<DecoratorNode>().Field("condition", &ConditionalDecorator::task);
}

void ConditionGateDecorator::Describe(TypeBuilder<ConditionGateDecorator>& type) {
  type.Base<ConditionalDecorator>().Field("dynamic", &ConditionGateDecorator::dynamic);
}

Status ConditionGateDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // A dynamic gate asks the condition on each tick, and resets the child as soon as it no longer
  // holds.
  if (task && dynamic) {
    passed = task->Check(agent, blackboard);
    if (!passed) ResetChild(kChild);
  } else if (!task || (status != Status::Running && task->Check(agent, blackboard))) {
    passed = true;
  }
  return passed ? RunChild(kChild, agent, blackboard) : Status::Failure;
}

Status WaitConditionDecorator::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // Decorate needs a child to run, so the childless case is answered here from the condition
  // alone.
  if (!ChildConnection() && task) return task->Check(agent, blackboard) ? Status::Success : Status::Running;
  return DecoratorNode::RunHook(agent, blackboard);
}

Status WaitConditionDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // The order of the tests matters: once passed is true the condition is not asked again until a
  // reset, even if it stops holding while the child runs.
  passed = passed || !task || task->Check(agent, blackboard);
  return passed ? RunChild(kChild, agent, blackboard) : Status::Running;
}

Status InterruptDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // The condition is asked before the child, so on the tick it becomes true the child does no more
  // work.
  if (!task || !task->Check(agent, blackboard)) return RunChild(kChild, agent, blackboard);
  // Only a running child is reset; one that has finished keeps its result.
  if (ChildConnection()->GetStatus() == Status::Running) ResetChild(kChild);
  return Status::Failure;
}

void Describe(TypeBuilder<GuardedResponse>& type) {
  type.Enumerator("Fail", GuardedResponse::Fail).Enumerator("Wait", GuardedResponse::Wait);
}

void TokenGuardDecorator::Describe(TypeBuilder<TokenGuardDecorator>& type) {
  type.Base<DecoratorNode>()
      .Field("token", &TokenGuardDecorator::token)
      .Field("whenGuarded", &TokenGuardDecorator::whenGuarded);
}

// Returns a copy, so the caller's loop does not depend on the registry staying unchanged. Dead
// entries are erased first, which lets callers use the rest without a null test. Asking about an
// object that is not registered adds an empty list for it.
std::vector<Weak<TokenGuardDecorator>> TokenGuardDecorator::GuardsOf(Ref<Component> agent) {
  if (!agent) return {};
  auto& guards = WorldState<TokenGuards>().registry[agent->GetGameObject()];
  std::erase(guards, nullptr);
  return guards;
}

void TokenGuardDecorator::Register(Ref<Component> agent) {
  if (!agent || token.GetValue().empty()) return;
  auto& registry = WorldState<TokenGuards>().registry;
  // Entries whose object is gone are swept out here, so the registry does not keep growing with
  // them. AddUnique then lets a guard register repeatedly without being listed twice.
  std::erase_if(registry, [](const auto& entry) { return !entry.first; });
  AddUnique(registry[agent->GetGameObject()], this);
}

Status TokenGuardDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // GraphStartedHook registered this guard for the graph's own agent only. Another agent, such as
  // one set by AgentOverrideDecorator, has to be registered when it turns up.
  if (agent != GraphAgent()) Register(agent);
  for (const Weak<TokenGuardDecorator>& other : GuardsOf(agent)) {
    if (other.Get() != this && other->isGuarding && other->token.GetValue() == token.GetValue()) {
      // A blocked guard leaves before isGuarding is written, so guards that merely wait do not
      // block each other.
      return whenGuarded == GuardedResponse::Wait ? Status::Running : Status::Failure;
    }
  }
  isGuarding = RunChild(kChild, agent, blackboard) == Status::Running;
  return status;
}

void Describe(TypeBuilder<WatchedStatus>& type) {
  type.Enumerator("Failure", WatchedStatus::Failure)
      .Enumerator("Success", WatchedStatus::Success)
      .Enumerator("AnyButRunning", WatchedStatus::AnyButRunning);
}

void Describe(TypeBuilder<MonitorReturnMode>& type) {
  type.Enumerator("ChildStatus", MonitorReturnMode::ChildStatus)
      .Enumerator("ActionStatus", MonitorReturnMode::ActionStatus);
}

void StatusMonitorDecorator::Describe(TypeBuilder<StatusMonitorDecorator>& type) {
  type.Base<DecoratorNode>()
      .Field("watch", &StatusMonitorDecorator::watch)
      .Field("returnMode", &StatusMonitorDecorator::returnMode)
      .Field("action", &StatusMonitorDecorator::task);
}

Status StatusMonitorDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  const Status answer = ChildConnection()->Execute(agent, blackboard);
  // Comparing with this node's own status makes the action react to a change and not to each tick
  // with the same answer.
  if (task && answer != status && IsWatched(answer)) {
    actionStatus = task->Execute(agent, blackboard);
    // The node answers Running until the action is done, whatever the child said.
    if (actionStatus == Status::Running) return Status::Running;
  }
  // Until an action has run, actionStatus is Resting and the child's answer is used, even in
  // ActionStatus mode.
  return returnMode == MonitorReturnMode::ActionStatus && actionStatus != Status::Resting ? actionStatus
                                                                                          : answer;
}

void StatusMonitorDecorator::ResetHook() {
  // Ends an action that may still be running, so it does not outlast the run that started it.
  if (task) task->EndActionOptional();
  actionStatus = Status::Resting;
}

bool StatusMonitorDecorator::IsWatched(Status answer) const {
  // AnyButRunning also matches answers that are neither success nor failure, such as Optional.
  return watch == WatchedStatus::AnyButRunning ? answer != Status::Running
                                               : answer == StatusOf(watch == WatchedStatus::Success);
}

void Describe(TypeBuilder<IterationStop>& type) {
  type.Enumerator("Never", IterationStop::Never)
      .Enumerator("FirstSuccess", IterationStop::FirstSuccess)
      .Enumerator("FirstFailure", IterationStop::FirstFailure);
}

void ListIterateDecorator::Describe(TypeBuilder<ListIterateDecorator>& type) {
  type.Base<DecoratorNode>()
      .Field("list", &ListIterateDecorator::list)
      .Field("element", &ListIterateDecorator::element)
      .Field("indexOut", &ListIterateDecorator::indexOut)
      .Field("maxIterations", &ListIterateDecorator::maxIterations)
      .Field("stopOn", &ListIterateDecorator::stopOn)
      .Field("resetIndex", &ListIterateDecorator::resetIndex);
}

Status ListIterateDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // Read anew each time, since the child may change the list.
  const auto length = [this] { return ReflectionUtil::ListLength(list.GetBoxed()); };
  if (length() == 0) return Status::Failure;
  for (; index < length(); ++index) {
    element.SetBoxed(ReflectionUtil::ListElement(list.GetBoxed(), index));
    indexOut.SetValue(index);
    const Status answer = RunChild(kChild, agent, blackboard);
    // index stays put, so the next tick writes the same element again and goes on with the running
    // child.
    if (answer == Status::Running) return answer;
    if (stopOn != IterationStop::Never && answer == StatusOf(stopOn == IterationStop::FirstSuccess))
      return answer;
    // With three elements and maxIterations 2, the run ends at index 1. A limit of 0 or -1 gives
    // -1 or -2 here, which index cannot equal. The answer is that of the last child run, not a
    // summary of all.
    if (index == length() - 1 || index == maxIterations.GetValue() - 1) {
      ResetHook();
      return answer;
    }
    // Without this reset the child would carry its finished state over to the next element.
    ResetChild(kChild);
  }
  return Status::Running;
}

void ListIterateDecorator::ResetHook() {
  if (resetIndex) index = 0;
}

void AgentOverrideDecorator::Describe(TypeBuilder<AgentOverrideDecorator>& type) {
  type.Base<DecoratorNode>().Field("target", &AgentOverrideDecorator::target);
}

Status AgentOverrideDecorator::Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // agent is a by-value parameter, so the switch holds for this child only and not for the node's
  // siblings.
  if (const Ref<GameObject> object = target.GetValue()) agent = object->GetTransform();
  return RunChild(kChild, agent, blackboard);
}

}  // namespace graph
