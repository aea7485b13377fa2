#pragma once

// The tree nodes that do the work. One that lacks its task or its graph answers `Optional`.

#include <string>

#include "graph/machine/StateMachine.h"
#include "graph/tree/BehaviourTree.h"

namespace graph {

/// Runs its action once, and keeps the result until it is reset.
class ActionLeaf final : public TreeNode, public TaskHolderOf<ActionTask> {
 public:
  static void Describe(TypeBuilder<ActionLeaf>& type);
  std::string Name() const override { return UpperCaseName(); }

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override;
  void GraphPausedHook() override;
};

class ConditionLeaf final : public TreeNode, public TaskHolderOf<ConditionTask> {
 public:
  static void Describe(TypeBuilder<ConditionLeaf>& type);
  std::string Name() const override { return UpperCaseName(); }

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

/// A leaf whose own copy of a graph stops and pauses with it.
template <class T>
class NestingLeaf : public TreeNode, public NestedGraphHolderOf<T> {
 public:
  std::string Name() const final { return UpperCaseName(); }

 protected:
  bool HasGraphToRun() const { return this->NestedGraph() && this->NestedGraph()->PrimeNode(); }
  bool NeedsStart() const {
    return status == Status::Resting || !this->currentInstance || this->currentInstance->IsPaused();
  }

 private:
  void ResetHook() final { this->StopInstance(); }
  void GraphStoppedHook() final { this->StopInstance(); }
  void GraphPausedHook() final { this->PauseInstance(); }
};

/// Answers what the root of another tree does.
class SubTreeLeaf final : public NestingLeaf<BehaviourTree> {
 public:
  static void Describe(TypeBuilder<SubTreeLeaf>& type);

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

/// Runs a state machine until that stops, or reaches one of two named states.
class SubStateMachineLeaf final : public NestingLeaf<StateMachine> {
 public:
  static void Describe(TypeBuilder<SubStateMachineLeaf>& type);

  std::string successState;
  std::string failureState;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void OnMachineFinished(bool success);
};

enum class ToggleMode { Enable, Disable, Toggle };
void Describe(TypeBuilder<ToggleMode>& type);

/// Switches the branches whose nodes had a tag when the tree started. Fails when there are none.
class TaggedConnectionToggle final : public TreeNode {
 public:
  static void Describe(TypeBuilder<TaggedConnectionToggle>& type);

  ToggleMode mode = ToggleMode::Toggle;
  std::string targetTag;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void GraphStartedHook() override;

  std::vector<Weak<Node>> taggedNodes;
};

/// Makes the node with a tag the tree's root, from the next tick on. Fails when there is none.
class StartNodeByTag final : public TreeNode {
 public:
  static void Describe(TypeBuilder<StartNodeByTag>& type);

  std::string targetTag;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void GraphStartedHook() override { targetNode = GetGraph()->GetNodeWithTag(targetTag); }

  Weak<Node> targetNode;
};

}  // namespace graph
