#pragma once

// The tree nodes with several children. `Error` and `Optional` from a child decide nothing.

#include <vector>

#include "graph/tree/BehaviourTree.h"

namespace graph {

/// Runs its children in turn, until one gives the deciding answer.
class InOrderNode : public CompositeNode {
 public:
  static void Describe(TypeBuilder<InOrderNode>& type);

  static void ShuffleConnections(std::vector<Shared<Connection>>& connections);

  /// On every tick the children before the running one are asked again, and may cut it short.
  bool dynamic = false;
  /// The children are shuffled for each run.
  bool random = false;

 protected:
  explicit InOrderNode(Status deciding) : deciding(deciding) {}

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) final;
  void ResetHook() final;
  void GraphStartedHook() final { ResetHook(); }
  void OutConnectionRemovedHook(int index) final;

  Status deciding;
  int lastRunningIndex = 0;
};

/// Fails with the first child that fails, and else succeeds.
class SequenceNode final : public InOrderNode {
 public:
  SequenceNode() : InOrderNode(Status::Failure) {}
};

/// Succeeds with the first child that succeeds, and else fails.
class SelectorNode final : public InOrderNode {
 public:
  SelectorNode() : InOrderNode(Status::Success) {}
};

/// Which answer of a child ends a parallel node.
enum class ParallelPolicy { FirstFailure, FirstSuccess, FirstSuccessOrFailure };
void Describe(TypeBuilder<ParallelPolicy>& type);

/// Runs all its children on every tick.
class ParallelNode final : public CompositeNode {
 public:
  static void Describe(TypeBuilder<ParallelNode>& type);

  void ResetRunningChildren();

  ParallelPolicy policy = ParallelPolicy::FirstFailure;
  /// Children that have finished run again while the others are busy.
  bool dynamic = false;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override { finishedConnections.clear(); }
  bool Decides(Status answer) const;

  std::vector<Shared<Connection>> finishedConnections;
};

/// A composite with a number for each child, which is 1 unless it is set.
class ScoredChildrenNode : public CompositeNode {
 public:
  std::vector<BoundParameterOf<float>> scores;

 protected:
  float ScoreOf(int index) const {
    return HasIndex(scores, index) ? scores[index].GetValue() : kDefaultScore;
  }

 private:
  static constexpr float kDefaultScore = 1;

  void ValidateHook(Graph&) final;
  void OutConnectionAddedHook(int index) final;
  void OutConnectionRemovedHook(int index) final;
};

/// A selector that tries the child of the highest priority first, and of two equal ones the later.
class PrioritySelectorNode final : public ScoredChildrenNode {
 public:
  static void Describe(TypeBuilder<PrioritySelectorNode>& type);

  float PriorityOf(const Shared<Connection>& connection) const {
    return ScoreOf(IndexOf(outConnections, connection));
  }

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override { currentIndex = 0; }

  std::vector<Shared<Connection>> orderedConnections;
  int currentIndex = 0;
};

/// Draws a child by weight. When that one fails, the next tick draws among the others.
class WeightedRandomSelectorNode final : public ScoredChildrenNode {
 public:
  static void Describe(TypeBuilder<WeightedRandomSelectorNode>& type);

  float TotalWeight() const;

  /// The weight of failing without running any child.
  BoundParameterOf<float> failureWeight;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override;
  void GraphStartedHook() override { ResetHook(); }
  void Draw();

  float drawnValue = 0;
  std::vector<int> failedIndices;
};

/// A selector that moves the child that succeeded to the end, so that the others come first next time.
class RotatingSelectorNode final : public CompositeNode {
 public:
  void MoveToEnd(int index);

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override { lastRunningIndex = 0; }

  int lastRunningIndex = 0;
};

/// Runs its first child when the condition holds, else its second.
class IfElseNode final : public TreeNode, public TaskHolderOf<ConditionTask> {
 public:
  static void Describe(TypeBuilder<IfElseNode>& type);

  std::string Name() const override { return UpperCaseName(); }
  int MaxOutConnections() const override { return 2; }

  /// The condition is checked on every tick, and not only at the start of a run.
  bool dynamic = false;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;

  int branchIndex = 0;
};

/// Runs one child, and after each reset the next.
class RoundRobinNode final : public CompositeNode {
 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ResetHook() override { ++currentIndex; }
  void GraphStartedHook() override { currentIndex = 0; }

  int currentIndex = 0;
};

enum class SelectionMode { ByInt, ByEnum };
void Describe(TypeBuilder<SelectionMode>& type);

enum class OutOfRangeMode { Fail, Wrap };
void Describe(TypeBuilder<OutOfRangeMode>& type);

/// Runs the child that a number or an enumerator picks. Fails when there is no such child.
class IndexSwitchNode final : public CompositeNode {
 public:
  static void Describe(TypeBuilder<IndexSwitchNode>& type);

  /// The index is read on every tick, and not only at the start of a run.
  bool dynamic = false;
  SelectionMode selectionMode = SelectionMode::ByInt;
  BoundParameterOf<int> intIndex;
  /// Only for `ByInt`.
  OutOfRangeMode outOfRangeMode = OutOfRangeMode::Wrap;
  ObjectParameter enumIndex;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  int SelectIndex() const;

  int currentIndex = 0;
  int runningIndex = 0;
};

}  // namespace graph
