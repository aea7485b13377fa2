#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/core/GraphOwner.h"

namespace graph {

class StateMachine;

/// A state, as those who follow a machine see it.
class IStateInfo {
 public:
  virtual ~IStateInfo() = default;

  virtual std::string Name() const = 0;
  /// Seconds since it was entered.
  virtual float ElapsedTime() const = 0;
};

/// A node that its machine updates in every frame, whichever state is current.
class IFrameUpdatable {
 public:
  virtual ~IFrameUpdatable() = default;
  virtual void UpdateFrame() = 0;
};

/// Taken when its condition holds; without one, when its state has finished.
class StateTransition final : public Connection, public TaskHolderOf<ConditionTask> {
 public:
  static void Describe(TypeBuilder<StateTransition>& type);

  /// Enters the target.
  bool Perform();
};

/// When a machine looks at the current state's transitions.
enum class TransitionCheck { EveryFrame, WhenFinished, Never };
void Describe(TypeBuilder<TransitionCheck>& type);

/// Its status is `Running` while it is current, `Success` or `Failure` once its own work is done and it waits
/// for a transition, and `Resting` while it is not current.
class StateNode : public Node, public IStateInfo {
 public:
  static void Describe(TypeBuilder<StateNode>& type);

  std::string Name() const override { return Node::Name(); }
  float ElapsedTime() const final { return elapsedTime; }
  void SetElapsedTime(float seconds) { elapsedTime = seconds; }

  int MaxInConnections() const override { return kUnlimited; }
  int MaxOutConnections() const override { return kUnlimited; }
  const Type& OutConnectionType() const final { return TypeOf<StateTransition>(); }

  StateMachine& GetStateMachine() const;
  std::vector<Shared<StateTransition>> GetTransitions() const {
    return OfType<StateTransition>(outConnections);
  }

  /// A frame of the current state.
  void UpdateState();
  /// Takes the first transition that passes; false when none does.
  bool CheckTransitions();
  /// Ignored once the state has been left.
  void Finish(bool success = true);

  TransitionCheck transitionCheck = TransitionCheck::EveryFrame;

 protected:
  /// Before it is first entered.
  virtual void StateInitHook() {}
  /// Also when the machine resumes in it.
  virtual void EnterHook() {}
  /// In every frame, until it finishes.
  virtual void StateUpdateHook() {}
  virtual void ExitHook() {}
  virtual void StatePauseHook() {}

  /// Takes the transition if it passes, and records the outcome in it.
  static bool Take(StateTransition& transition, bool passes);
  bool Holds(ConditionTask& condition) const { return condition.Check(GraphAgent(), GraphBlackboard()); }
  Status Run(ActionTask& action) const { return action.Execute(GraphAgent(), GraphBlackboard()); }

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) final;
  void ResetHook() final;
  void GraphPausedHook() final;
  /// Two states may be joined once in each direction.
  bool CanConnectTo(const Node& target) const final;

  float elapsedTime = 0;
  bool initialized = false;
};

/// A graph in which one state at a time is current. It stops with success in a finished state that has no way
/// out.
///
/// A component on the agent's object follows it by describing any of the methods `OnStateEnter`,
/// `OnStateUpdate` and `OnStateExit`, which take a `Ref<IStateInfo>`.
class StateMachine final : public Graph {
 public:
  static void Describe(TypeBuilder<StateMachine>& type);

  const Type& BaseNodeType() const override { return TypeOf<StateNode>(); }

  /// Leaves the current state, even for itself. False, with a warning, when the machine is not running.
  bool EnterState(Shared<StateNode> state);
  /// Null, with a warning, for an unknown name.
  Shared<StateNode> TriggerState(std::string_view name);

  /// These two know only the states that can be current.
  std::vector<std::string> GetStateNames() const;
  Shared<StateNode> GetStateByName(std::string_view name) const;

  /// During a pause there is no current state, and the previous one is where the machine will resume.
  Shared<StateNode> CurrentState() const { return currentState; }
  Shared<StateNode> PreviousState() const { return previousState; }
  std::optional<std::string> CurrentStateName() const;
  std::optional<std::string> PreviousStateName() const;

  Event<Ref<IStateInfo>> stateEntered;
  /// In every frame, for a current state that has not finished.
  Event<Ref<IStateInfo>> stateUpdated;
  Event<Ref<IStateInfo>> stateExited;

 private:
  void GraphStartedHook() override;
  void GraphTickHook() override;
  void GraphStoppedHook() override;
  void GraphPausedHook() override;
  void GraphResumedHook() override;

  void Initialize();
  void BindAgentCallbacks();
  std::vector<Shared<StateNode>> EnterableStates() const;
  void SwitchTo(const Shared<StateNode>& state);

  bool initialized = false;
  std::vector<Shared<IFrameUpdatable>> updatableNodes;
  Nodes anyStates;
  Nodes concurrentStates;
  Shared<StateNode> currentState;
  Shared<StateNode> previousState;
};

/// Without a machine, every answer is null or empty.
class StateMachineOwner final : public GraphOwnerOf<StateMachine> {
 public:
  /// With `includeNested`, that of the innermost machine that is running.
  Shared<StateNode> GetCurrentState(bool includeNested = true) const;
  Shared<StateNode> GetPreviousState(bool includeNested = true) const;

  std::optional<std::string> CurrentStateName() const;
  std::optional<std::string> PreviousStateName() const;
  std::optional<std::string> CurrentDeepStateName() const;
  std::optional<std::string> PreviousDeepStateName() const;

  Shared<StateNode> TriggerState(std::string_view name) {
    return graph ? graph->TriggerState(name) : nullptr;
  }
  std::vector<std::string> GetStateNames() const {
    return graph ? graph->GetStateNames() : std::vector<std::string>();
  }

 private:
  Ref<StateMachine> MachineToAsk(bool includeNested) const;
};

}  // namespace graph
