#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "graph/serializer/MissingTypeProcessor.h"
#include "graph/tasks/Task.h"

namespace graph {

class Graph;
class Node;
using Nodes = std::vector<Shared<Node>>;

/// Leads from one node to another. It belongs to its source.
class Connection : public SharedObject {
 public:
  static void Describe(TypeBuilder<Connection>& type);

  /// In place of an index: after the others.
  static constexpr int kAppend = -1;

  /// Of the class that the source asks for, and without any check of the limits. Null for a missing node.
  static Shared<Connection> Create(Shared<Node> source, Shared<Node> target, int sourceIndex = kAppend,
                                   int targetIndex = kAppend);
  Shared<Connection> Duplicate(Shared<Node> newSource, Shared<Node> newTarget) const;

  Shared<Node> SourceNode() const { return sourceNode.Lock(); }
  Shared<Node> TargetNode() const { return targetNode.Lock(); }
  /// These give the connection's index at that node, or -1 when it was attached there already.
  int SetSourceNode(Shared<Node> node, int index = kAppend);
  int SetTargetNode(Shared<Node> node, int index = kAppend);
  Ref<Graph> GetGraph() const;

  bool IsActive() const { return !disabled; }
  /// Switching off resets what lies behind it.
  void SetActive(bool active);

  /// Of the last execution that passed through it.
  Status GetStatus() const { return status; }
  void SetStatus(Status newStatus) { status = newStatus; }
  /// Executes the target. `Optional` while it is switched off.
  Status Execute(Ref<Component> agent, Ref<IBlackboardStore> blackboard);
  void Reset(bool recursively = true);

 protected:
  virtual void CreatedHook(int /*sourceIndex*/, int /*targetIndex*/) {}
  virtual void ValidateHook(int /*sourceIndex*/, int /*targetIndex*/) {}
  virtual void DestroyedHook() {}

 private:
  friend class Graph;
  friend struct GraphData;

  void LeaveSource();
  void LeaveTarget();

  Weak<Node> sourceNode;
  Weak<Node> targetNode;
  bool disabled = false;
  Status status = Status::Resting;
};

/// Where a drawing of the graph puts a node's comment or icon.
enum class NodeSide { Default, Left, Right, Top, Bottom };

/// An element of a graph. It is executed, answers with a status, and keeps that until it is reset. A hook
/// never needs to call the one it overrides.
class Node : public SharedObject {
 public:
  static void Describe(TypeBuilder<Node>& type);

  /// In place of a number of connections.
  static constexpr int kUnlimited = -1;

  /// Does not list the node in the graph; see `Graph::AddNode`.
  static Shared<Node> Create(Ref<Graph> graph, const Type& type, Vector2 position);
  /// An unconnected copy, which is listed in the target graph.
  Shared<Node> Duplicate(Ref<Graph> targetGraph) const;

  Ref<Graph> GetGraph() const { return graph; }
  Ref<Component> GraphAgent() const;
  Ref<IBlackboardStore> GraphBlackboard() const;
  /// From 0, without gaps; it changes with the graph's structure.
  int ID() const { return id; }
  /// Made on first request; it never changes.
  const std::string& UID();

  /// The author's name for it, else that of its kind.
  virtual std::string Name() const;
  void SetName(std::string name) { customName = std::move(name); }
  virtual std::string Description() const;
  virtual int Priority() const;
  std::string ToString() const override;

  // What its kind allows.
  virtual int MaxInConnections() const = 0;
  virtual int MaxOutConnections() const = 0;
  virtual const Type& OutConnectionType() const = 0;
  virtual bool AllowAsPrime() const { return true; }
  virtual NodeSide CommentSide() const { return NodeSide::Bottom; }
  virtual NodeSide IconSide() const { return NodeSide::Default; }

  const std::vector<Weak<Connection>>& InConnections() const { return inConnections; }
  /// In the order of the children.
  const std::vector<Shared<Connection>>& OutConnections() const { return outConnections; }
  Nodes GetParentNodes() const;
  Nodes GetChildNodes() const;
  bool IsChildOf(const Node& node) const;
  bool IsParentOf(const Node& node) const;
  static bool AreConnected(const Node& a, const Node& b) { return a.IsParentOf(b) || b.IsParentOf(a); }
  /// Warns of the reason for a refusal. `existing` is the connection that would be moved there, if any.
  static bool IsNewConnectionAllowed(Shared<Node> source, Shared<Node> target,
                                     Shared<Connection> existing = nullptr);
  /// Null when the node has all the children it may have. Defined in Graph.h.
  template <class T>
  Shared<T> AddChildNodeOf(int sourceIndex = Connection::kAppend);

  Status GetStatus() const { return status; }
  void SetStatus(Status newStatus) { status = newStatus; }
  /// True while it executes or resets. It then ignores a reset, and executing it is an error.
  bool IsBusy() const { return busy; }
  Status Execute(Ref<Component> agent, Ref<IBlackboardStore> blackboard);
  void Reset(bool recursively = true);

  /// These log, and set and return the status `Error` or `Failure`.
  Status Error(std::string_view message);
  Status Error(const std::exception& exception);
  Status Fail(std::string_view message);
  Status Fail(const std::exception& exception);

  void SendEvent(const GraphEvent& event);
  /// See `EventRouter`. Without an agent, the graph's.
  void RegisterEvents(const std::vector<std::string>& messages) { RegisterEvents(GraphAgent(), messages); }
  void RegisterEvents(Ref<Component> agent, const std::vector<std::string>& messages);
  void UnregisterEvents(const std::vector<std::string>& messages) {
    UnregisterEvents(GraphAgent(), messages);
  }
  void UnregisterEvents(Ref<Component> agent, const std::vector<std::string>& messages);
  void UnregisterAllEvents() { UnregisterAllEvents(GraphAgent()); }
  void UnregisterAllEvents(Ref<Component> agent);

  /// For debugging: logs that the node was reached, and calls back a frame later.
  Routine BreakAndResume(Callback<> resume);

  /// These pass the graph's start or stop on to the task that a node or a connection holds.
  static void NotifyTaskOfStart(Tracked& element);
  static void NotifyTaskOfStop(Tracked& element);

  Vector2 position;
  /// For finding the node; see `Graph::GetNodeWithTag`.
  std::optional<std::string> tag;
  /// Stored for editors.
  std::string comment;
  int editorFlags = 0;

 protected:
  virtual Status RunHook(Ref<Component> /*agent*/, Ref<IBlackboardStore> /*blackboard*/) { return status; }
  virtual void ResetHook() {}

  virtual void CreatedHook(Graph& /*graph*/) {}
  /// After it was made, loaded or copied.
  virtual void ValidateHook(Graph& /*graph*/) {}
  virtual void DestroyedHook() {}

  virtual bool CanConnectTo(const Node& /*target*/) const { return true; }
  virtual bool CanConnectFrom(const Node& /*source*/) const { return true; }
  // Loading a graph calls none of these four.
  virtual void InConnectionAddedHook(int /*index*/) {}
  virtual void InConnectionRemovedHook(int /*index*/) {}
  virtual void OutConnectionAddedHook(int /*index*/) {}
  virtual void OutConnectionRemovedHook(int /*index*/) {}

  virtual void GraphStartedHook() {}
  virtual void GraphStoppedHook() {}
  virtual void GraphPausedHook() {}
  virtual void GraphResumedHook() {}

  /// For a node that stands for a member of some class; it is then shown as that.
  virtual const Member* ReflectedMember() const { return nullptr; }

  std::vector<Shared<Connection>> outConnections;
  Status status = Status::Resting;

 private:
  friend class Connection;
  friend class Graph;
  friend struct GraphData;

  static bool HasRoom(size_t count, int limit) {
    return limit == kUnlimited || static_cast<int>(count) < limit;
  }
  void Join(Graph& newGraph);

  std::string uid;
  std::string customName;
  Ref<Graph> graph;
  std::vector<Weak<Connection>> inConnections;
  int id = 0;
  bool busy = false;
};

/// What a stored node loads as while its class is gone. It keeps its connections, but gets no new ones.
class MissingNode final : public Node, public MissingTypePlaceholder {
 public:
  static void Describe(TypeBuilder<MissingNode>& type);

  std::string Name() const override { return MissingText(); }
  int MaxInConnections() const override { return 0; }
  int MaxOutConnections() const override { return 0; }
  const Type& OutConnectionType() const override { return TypeOf<Connection>(); }
  bool AllowAsPrime() const override { return false; }

 private:
  Status RunHook(Ref<Component>, Ref<IBlackboardStore>) override { return Error("its class does not exist"); }
};

/// Gives a node or a connection its one task, a `Kind`.
template <class Kind>
class TaskHolderOf : public ITaskHolder {
 public:
  Shared<Task> HeldTask() const final { return task; }
  void SetHeldTask(Shared<Task> newTask) final { task = CastTo<Kind>(newTask); }

  Shared<Kind> task;
};

}  // namespace graph
