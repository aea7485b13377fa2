#pragma once

// The kinds of state. A list that a state lacks is made when the graph is validated.

#include <string>

#include "graph/machine/StateMachine.h"
#include "graph/tasks/TaskLists.h"
#include "graph/tree/BehaviourTree.h"

namespace graph {

/// Runs a list of actions, and finishes with it.
class ActionListState final : public StateNode, public TaskHolderOf<ActionList> {
 public:
  static void Describe(TypeBuilder<ActionListState>& type);

  /// The list starts over instead, and the state never finishes.
  bool repeatActions = false;

 private:
  void ValidateHook(Graph& owner) override;
  void EnterHook() override { StateUpdateHook(); }
  void StateUpdateHook() override;
  void ExitHook() override { task->EndActionOptional(); }
  void StatePauseHook() override { task->Pause(); }
};

/// Finishes with its enter list, unless it has update actions.
class EnterUpdateExitState final : public StateNode, public ITaskContainer {
 public:
  static void Describe(TypeBuilder<EnterUpdateExitState>& type);

  Tasks Children() const override { return {enterActions, updateActions, exitActions}; }

  Shared<ActionList> enterActions;
  /// Run in every frame, also while the enter list runs.
  Shared<ActionList> updateActions;
  /// These get one tick.
  Shared<ActionList> exitActions;

 private:
  void ValidateHook(Graph& owner) override;
  void EnterHook() override;
  void StateUpdateHook() override;
  void ExitHook() override;
  void StatePauseHook() override;

  bool enterDone = false;
};

enum class TreeRepetition { Once, Repeat };
void Describe(TypeBuilder<TreeRepetition>& type);

/// What becomes of a state's tree when the state is left.
enum class TreeExitMode { Stop, Pause };
void Describe(TypeBuilder<TreeExitMode>& type);

/// Runs a behaviour tree, and finishes when that stops. Without one it fails.
class SubTreeState final : public StateNode, public NestedGraphHolderOf<BehaviourTree> {
 public:
  static void Describe(TypeBuilder<SubTreeState>& type);

  TreeRepetition treeRepeats = TreeRepetition::Repeat;
  TreeExitMode exitMode = TreeExitMode::Stop;
  /// When named, that result of the root ends even a repeating tree, and the event is sent.
  std::string successEvent;
  std::string failureEvent;

 private:
  void EnterHook() override;
  void StateUpdateHook() override;
  void ExitHook() override;
  void StatePauseHook() override { PauseInstance(); }
  void OnTreeFinished(bool success);
};

/// Runs another state machine, and finishes when that stops. Without one it fails.
class SubStateMachineState final : public StateNode, public NestedGraphHolderOf<StateMachine> {
 public:
  static void Describe(TypeBuilder<SubStateMachineState>& type);

 private:
  void EnterHook() override;
  void StateUpdateHook() override { currentInstance->UpdateGraph(); }
  void ExitHook() override { StopInstance(); }
  void StatePauseHook() override { PauseInstance(); }
};

/// A node that is never current, but works beside the current state for as long as the machine runs.
class BackgroundState : public StateNode, public IFrameUpdatable {
 public:
  int MaxInConnections() const final { return 0; }
  bool AllowAsPrime() const final { return false; }
};

/// Its transitions are taken from whichever state is current. They need a condition.
class AnyStateNode final : public BackgroundState {
 public:
  static void Describe(TypeBuilder<AnyStateNode>& type);

  std::string Name() const override { return "FROM ANY STATE"; }
  void UpdateFrame() override;

  /// A state that is current and running is not entered again.
  bool skipRunningTarget = false;
};

/// Runs its actions once its conditions have held.
class ConditionalActionState final : public BackgroundState, public ITaskContainer {
 public:
  static void Describe(TypeBuilder<ConditionalActionState>& type);

  std::string Name() const override;
  int MaxOutConnections() const override { return 0; }
  Tasks Children() const override { return {conditions, actions}; }
  void UpdateFrame() override;

  Shared<ConditionList> conditions;
  Shared<ActionList> actions;
  /// Otherwise it acts once in a run of the machine.
  bool repeat = false;

 private:
  void ValidateHook(Graph& owner) override;
  void EnterHook() override;
  void ExitHook() override;
  void StatePauseHook() override { actions->Pause(); }

  bool passed = false;
};

}  // namespace graph
