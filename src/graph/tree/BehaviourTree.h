#pragma once

#include <string>

#include "graph/core/GraphOwner.h"

namespace graph {

class TreeConnection final : public Connection {};

/// A node of a behaviour tree; a leaf, unless a subclass allows children.
class TreeNode : public Node {
 public:
  static void Describe(TypeBuilder<TreeNode>& type);

  int MaxInConnections() const final { return 1; }
  int MaxOutConnections() const override { return 0; }
  const Type& OutConnectionType() const final { return TypeOf<TreeConnection>(); }

 protected:
  std::string UpperCaseName() const;
  int ChildCount() const { return Count(outConnections); }
  /// Also takes the child's answer as the node's own status, for whatever looks during the tick.
  Status RunChild(int index, Ref<Component> agent, Ref<IBlackboardStore> blackboard);
  /// Does nothing for an index without a child.
  void ResetChild(int index);
};

/// Chooses among any number of children.
class CompositeNode : public TreeNode {
 public:
  static void Describe(TypeBuilder<CompositeNode>& type);

  std::string Name() const override { return UpperCaseName(); }
  int MaxOutConnections() const final { return kUnlimited; }
  NodeSide CommentSide() const final { return NodeSide::Right; }
};

/// Changes when its one child runs, or what it answers. Without a child it answers `Optional`.
class DecoratorNode : public TreeNode {
 public:
  static void Describe(TypeBuilder<DecoratorNode>& type);

  int MaxOutConnections() const final { return 1; }
  NodeSide CommentSide() const final { return NodeSide::Right; }
  Shared<Connection> ChildConnection() const {
    return outConnections.empty() ? nullptr : outConnections.front();
  }
  Shared<Node> ChildNode() const { return ChildConnection() ? ChildConnection()->TargetNode() : nullptr; }

 protected:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  /// Called only when there is a child.
  virtual Status Decorate(Ref<Component> agent, Ref<IBlackboardStore> blackboard) = 0;
};

struct TreeSettingsRecord {
  /// Whether the tree starts over when its root has finished. If not, it stops.
  bool repeat = true;
  /// Seconds between two ticks; 0 for every update.
  float tickInterval = 0;
};
void Describe(TypeBuilder<TreeSettingsRecord>& type);

/// A graph that executes its prime node, the root, on every tick.
class BehaviourTree final : public Graph, public TreeSettingsRecord {
 public:
  static void Describe(TypeBuilder<BehaviourTree>& type);

  /// Raised when any tree's root answers otherwise than it did before.
  static Event<BehaviourTree&, Status>& RootStatusChanged();

  const Type& BaseNodeType() const override { return TypeOf<TreeNode>(); }
  bool IsLaidOutAsTree() const override { return true; }

  Status LastRootStatus() const { return lastRootStatus; }
  /// Executes the root once, whatever the interval, and never stops the tree.
  Status Tick(Ref<Component> tickAgent, Ref<IBlackboardStore> tickBlackboard);

  Value GetSettingsRecord() const override { return TreeSettingsRecord{repeat, tickInterval}; }
  void SetSettingsRecord(const Value& record) override;

 private:
  void GraphStartedHook() override;
  void GraphTickHook() override;
  void SetLastRootStatus(Status status);

  float tickTimer = 0;
  Status lastRootStatus = Status::Resting;
};

/// Without a tree, the getters give the defaults and the setters do nothing.
class BehaviourTreeOwner final : public GraphOwnerOf<BehaviourTree> {
 public:
  bool Repeat() const { return !graph || graph->repeat; }
  void SetRepeat(bool repeat);
  float TickInterval() const { return graph ? graph->tickInterval : 0; }
  void SetTickInterval(float seconds);
  Status RootStatus() const { return graph ? graph->LastRootStatus() : Status::Resting; }
  /// One update, if the tree is running.
  Status Tick();
};

}  // namespace graph
