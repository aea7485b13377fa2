#pragma once

// The tree nodes with one child.

#include <string>
#include <vector>

#include "graph/tree/BehaviourTree.h"

namespace graph {

/// Swaps success and failure.
class InvertDecorator final : public DecoratorNode {
 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

class RemapDecorator final : public DecoratorNode {
 public:
  static void Describe(TypeBuilder<RemapDecorator>& type);

  Status successResult = Status::Success;
  Status failureResult = Status::Failure;

 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

/// Answers `Optional` once its child has finished, however that was.
class IgnoreResultDecorator final : public DecoratorNode {
 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

enum class RepeatMode { Times, Until, Forever };
void Describe(TypeBuilder<RepeatMode>& type);

/// Runs its child again and again, at most once a tick, and ends with its last answer.
class RepeatDecorator final : public DecoratorNode {
 public:
  static void Describe(TypeBuilder<RepeatDecorator>& type);

  RepeatMode mode = RepeatMode::Times;
  BoundParameterOf<int> repeatTimes = 1;
  Status untilStatus = Status::Success;

 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override { iteration = 1; }

  int iteration = 1;
};

enum class LimitMode { Count, Cooldown };
void Describe(TypeBuilder<LimitMode>& type);

/// Which runs count towards a limit.
enum class CountPolicy { SuccessOrFailure, SuccessOnly, FailureOnly };
void Describe(TypeBuilder<CountPolicy>& type);

/// Lets its child run only so often. The count and the cooldown outlast resets and restarts.
class LimitDecorator final : public DecoratorNode {
 public:
  static void Describe(TypeBuilder<LimitDecorator>& type);

  LimitMode mode = LimitMode::Cooldown;
  BoundParameterOf<int> maxCount = 1;
  CountPolicy countPolicy = CountPolicy::SuccessOrFailure;
  /// In seconds.
  BoundParameterOf<float> cooldown = 5;
  /// Otherwise it fails while the child is blocked.
  bool optionalWhenLimited = true;

 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  bool Counts(Status result) const;
  Routine CooldownRoutine();

  int runCount = 0;
  float cooldownLeft = 0;
};

/// Interrupts its child, and fails, when that has been running for too long.
class TimeLimitDecorator final : public DecoratorNode {
 public:
  static void Describe(TypeBuilder<TimeLimitDecorator>& type);

  /// In seconds.
  BoundParameterOf<float> limit = 1;

 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override;

  float elapsed = 0;
};

/// A decorator with a condition. Without one it simply runs its child.
class ConditionalDecorator : public DecoratorNode, public TaskHolderOf<ConditionTask> {
 public:
  static void Describe(TypeBuilder<ConditionalDecorator>& type);

 protected:
  void ResetHook() final { passed = false; }

  bool passed = false;
};

/// Fails unless the condition holds.
class ConditionGateDecorator final : public ConditionalDecorator {
 public:
  static void Describe(TypeBuilder<ConditionGateDecorator>& type);

  /// The condition must go on holding while the child runs.
  bool dynamic = false;

 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

/// Stays running until the condition has held once. Without a child it then succeeds.
class WaitConditionDecorator final : public ConditionalDecorator {
 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

/// Interrupts its child, and fails, while the condition holds.
class InterruptDecorator final : public ConditionalDecorator {
 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

enum class GuardedResponse { Fail, Wait };
void Describe(TypeBuilder<GuardedResponse>& type);

/// Of the guards with one token on one agent's object, in any tree, only one at a time has a running child.
class TokenGuardDecorator final : public DecoratorNode {
 public:
  static void Describe(TypeBuilder<TokenGuardDecorator>& type);

  static std::vector<Weak<TokenGuardDecorator>> GuardsOf(Ref<Component> agent);
  /// Does nothing without a token.
  void Register(Ref<Component> agent);

  BoundParameterOf<std::string> token;
  GuardedResponse whenGuarded = GuardedResponse::Fail;

 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override { isGuarding = false; }
  void GraphStartedHook() override { Register(GraphAgent()); }

  bool isGuarding = false;
};

enum class WatchedStatus { Failure = 0, Success = 1, AnyButRunning = 10 };
void Describe(TypeBuilder<WatchedStatus>& type);

enum class MonitorReturnMode { ChildStatus, ActionStatus };
void Describe(TypeBuilder<MonitorReturnMode>& type);

/// Runs its action when the child's answer changes to the watched one.
class StatusMonitorDecorator final : public DecoratorNode, public TaskHolderOf<ActionTask> {
 public:
  static void Describe(TypeBuilder<StatusMonitorDecorator>& type);

  WatchedStatus watch = WatchedStatus::Failure;
  MonitorReturnMode returnMode = MonitorReturnMode::ChildStatus;

 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override;
  bool IsWatched(Status answer) const;

  Status actionStatus = Status::Resting;
};

enum class IterationStop { Never, FirstSuccess, FirstFailure };
void Describe(TypeBuilder<IterationStop>& type);

/// Runs its child for each element of a list, as many in one tick as finish at once. Fails for an empty list.
class ListIterateDecorator final : public DecoratorNode {
 public:
  static void Describe(TypeBuilder<ListIterateDecorator>& type);

  ObjectParameter list;
  /// These two receive the element whose turn it is, and its index.
  ObjectParameter element;
  BoundParameterOf<int> indexOut;
  /// 0 or less for no limit.
  BoundParameterOf<int> maxIterations = -1;
  IterationStop stopOn = IterationStop::Never;
  /// Otherwise the next run begins where this one ended.
  bool resetIndex = true;

 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override;

  int index = 0;
};

/// Runs its child with the transform of another object as the agent. Without a target the agent stays.
class AgentOverrideDecorator final : public DecoratorNode {
 public:
  static void Describe(TypeBuilder<AgentOverrideDecorator>& type);

  BoundParameterOf<Ref<GameObject>> target;

 private:
  Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

}  // namespace graph
