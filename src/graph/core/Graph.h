#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Collections.h"
#include "base/ScopeGuard.h"
#include "graph/core/ElementTreeItem.h"
#include "graph/core/GraphData.h"

namespace graph {

class GraphOwner;

/// An asset of connected nodes, which starts at its *prime node*. What runs is always a copy, made by an
/// owner or a nesting node from the asset's stored text.
class Graph : public ScriptableObject, public ITaskOwner, public GraphNotes {
 public:
  static void Describe(TypeBuilder<Graph>& type);

  // --- What its kind asks for

  virtual const Type& BaseNodeType() const = 0;
  virtual bool RequiresAgent() const { return true; }
  virtual bool RequiresPrimeNode() const { return true; }
  /// Whether it works on its own blackboard, whichever it is given.
  virtual bool UseLocalBlackboard() const { return false; }
  // For editors.
  virtual bool IsLaidOutAsTree() const { return false; }
  virtual bool AcceptsDroppedVariables() const { return false; }

  // --- Running (Graph.cpp)

  /// Starts, or resumes after a pause. With `autoUpdate` it ticks now and in every frame; otherwise whoever
  /// started it calls `UpdateGraph`. Without a blackboard it takes the agent's, else its own. A callback
  /// replaces the earlier ones, unless the graph is running already.
  ///
  /// Called from inside the graph's own tick, it takes effect at the next one.
  void StartGraph(Ref<Component> newAgent, Ref<IBlackboardStore> newBlackboard, bool updateAutomatically,
                  Callback<bool> finished = {});
  /// Called from inside a tick, the rest of that tick executes no further node.
  void Stop(bool success = true);
  void Pause();
  void UpdateGraph();

  bool IsRunning() const { return isRunning; }
  bool IsPaused() const { return isPaused; }
  bool AutoUpdate() const { return autoUpdate; }
  /// Since the start, pauses included; 0 while it is stopped.
  float ElapsedTime() const override;
  static std::vector<Ref<Graph>> RunningGraphs();

  /// True from a stop inside a tick until that tick has returned.
  bool IsUnwinding() const { return unwinding; }
  /// Whether the work in progress belongs to a run that is still on.
  bool IsLive() const { return isRunning && !unwinding && pendingStart == PendingStart::None; }
  /// Runs work that calls into nodes or tasks, any of which may stop the graph or start it again.
  template <class Work>
  void RunBusy(Work work) {
    {
      ++busyDepth;
      const ScopeGuard leave([this] { --busyDepth; });
      work();
    }
    FinishUnwinding();
  }

  Ref<Component> Agent() const override { return agent; }
  void SetAgent(Ref<Component> newAgent) { agent = newAgent; }
  Ref<IBlackboardStore> Blackboard() override;
  /// Ignored while it runs, and by a kind that uses its own.
  void SetBlackboard(Ref<IBlackboardStore> newBlackboard);
  BlackboardData& GetLocalBlackboard();
  Ref<Object> ContextObject() override { return this; }

  /// Takes the agent and the blackboard, and passes them on to nodes and tasks.
  void UpdateReferences(Ref<Component> newAgent, Ref<IBlackboardStore> newBlackboard);
  void UpdateReferencesFromOwner(Ref<GraphOwner> owner);
  void BindNodeParameters();
  void AssignTaskOwners() override;

  /// Goes through the agent's `EventRouter`. Dropped when there is none, or when the graph is not running.
  void SendEvent(const GraphEvent& event, const Value& sender) override;
  /// Once to each scene object on which a graph runs.
  static void SendGlobalEvent(const GraphEvent& event, const Value& sender = {});

  /// Called once, with the result, when the graph stops.
  Event<bool> onFinish;

  // --- Editing (GraphEditing.cpp)

  const Nodes& GetNodes() const { return nodes; }
  Shared<Node> PrimeNode() const { return primeNode; }
  /// Ignores a node whose kind cannot be the start.
  void SetPrimeNode(Shared<Node> node);

  /// Null, with a warning, for a class that this kind of graph cannot hold.
  Shared<Node> AddNode(const Type& type, std::optional<Vector2> position = std::nullopt);
  template <std::derived_from<Node> T>
  Shared<T> AddNodeOf(std::optional<Vector2> position = std::nullopt) {
    return AddNode(TypeOf<T>(), position).template As<T>();
  }
  /// Without `force`, the last node of a kind marked `KeepOneAttribute` stays.
  void RemoveNode(Shared<Node> node, bool force = false);
  /// Null, with a warning, when the nodes refuse.
  Shared<Connection> ConnectNodes(Shared<Node> source, Shared<Node> target,
                                  int sourceIndex = Connection::kAppend,
                                  int targetIndex = Connection::kAppend);
  void RemoveConnection(Shared<Connection> connection);
  void ClearGraph();
  /// Copies the nodes and the connections among them; the first lands at `position`, unless that is zero.
  /// Nothing when the target graph cannot hold one of them.
  static std::optional<Nodes> CloneNodes(const Nodes& originals, Ref<Graph> targetGraph = nullptr,
                                         Vector2 position = {});

  /// Numbers the nodes depth first, from the prime node. With `reorder`, the list follows the numbers.
  void UpdateNodeIDs(bool reorder);
  Shared<Node> GetNodeWithID(int id) const;
  Nodes GetRootNodes() const;
  Nodes GetLeafNodes() const;

  // --- Storing (GraphStorage.cpp)

  /// Without a list, the text also becomes the graph's stored one. After a failed load it gives, once, the
  /// stored text, so that nothing unreadable is overwritten.
  std::string Serialize(bool pretty = false, ObjectReferences* references = nullptr);
  /// Without a list, the graph's own. A text that cannot be read is reported, and changes nothing.
  std::optional<GraphData> Deserialize(const std::string& json, bool validate = true,
                                       const ObjectReferences* references = nullptr);
  /// False, with an error, for the record of another kind of graph.
  bool LoadGraphData(const GraphData& data, bool validate);
  std::optional<GraphData> CopySerialized(Graph& target);
  /// Builds the graph from its stored text, once.
  void SelfDeserialize();
  void Validate();

  std::string SerializeLocalBlackboard();
  bool DeserializeLocalBlackboard(const std::string& json);
  struct StoredJson {
    std::string json;
    ObjectReferences references;
  };
  StoredJson GetStoredJson() const { return {serializedGraph, objectReferences}; }
  void SetObjectReferences(ObjectReferences references) { objectReferences = std::move(references); }

  /// What the kind stores beside the nodes; see `SettingsRecordAttribute`. Another type of record is ignored.
  virtual Value GetSettingsRecord() const { return {}; }
  virtual void SetSettingsRecord(const Value& /*record*/) {}

  /// A graph that was built in code gets a stored text here, so that it can be copied.
  void BeforeStore() override;
  void AfterLoad() override { SelfDeserialize(); }

  // --- Finding (GraphElements.cpp)

  template <class T>
  std::vector<Shared<T>> GetAllNodesOfType() const {
    return OfType<T>(nodes);
  }
  template <class T = Node>
  std::vector<Shared<T>> GetAllTaggedNodes() const {
    return OfType<T>(Where(nodes, [](const Shared<Node>& node) { return node->tag && !node->tag->empty(); }));
  }
  template <class T = Node>
  std::vector<Shared<T>> GetNodesWithTag(std::string_view tag) const {
    return OfType<T>(Where(nodes, [&](const Shared<Node>& node) { return node->tag == tag; }));
  }
  template <class T = Node>
  Shared<T> GetNodeWithTag(std::string_view tag) const {
    const std::vector<Shared<T>> tagged = GetNodesWithTag<T>(tag);
    return tagged.empty() ? nullptr : tagged.front();
  }

  /// The tasks of the nodes and connections, each followed by those in it.
  template <class T = Task>
  std::vector<Shared<T>> CollectFromNodes() const {
    return OfType<T>(CollectTasks());
  }
  /// Adds the tasks that an element holds or contains.
  static void CollectTaskFrom(const Tracked& element, Tasks& tasks);

  /// The graphs that the nesting nodes are set to.
  template <class T = Graph>
  std::vector<Ref<T>> GetNestedGraphs(bool recursive) const {
    std::vector<Ref<Graph>> found;
    CollectNestedGraphs(TypeOf<T>(), recursive, found);
    return Select(found, [](const Ref<Graph>& nested) { return nested.template As<T>(); });
  }
  /// The copies that the nesting nodes have made, at any depth.
  std::vector<Ref<Graph>> GetAllNestedGraphs() const;
  /// Of an owner, a graph, a node, a connection or a task.
  static Ref<Graph> GetElementGraph(Ref<Tracked> element);

  static ElementTreeItem::Owned GetElementTree(Tracked& element);
  /// With `recursive`, each connection leads on to its target, if that has a higher number.
  static ElementTreeItem::Owned GetNodeElementTree(Node& node, bool recursive);
  ElementTreeItem::Owned GetFlatElementTree();
  ElementTreeItem::Owned GetFullElementTree();
  /// The tree that the look-ups below use; it has every node.
  virtual ElementTreeItem::Owned ElementTree() { return GetFlatElementTree(); }
  /// The node that a connection, a task or a parameter lies in.
  Ref<Node> GetOwningElement(const Tracked& element);
  static std::vector<Ref<Task>> GetTasksInElement(Tracked& element);
  static BoundParameters GetParametersInElement(Tracked& element);
  /// The parameters that name a variable.
  BoundParameters GetDefinedParameters();
  void PromoteDefinedParametersToVariables(Ref<IBlackboardStore> store);

 protected:
  virtual void GraphValidatedHook() {}
  virtual void GraphStartedHook() {}
  virtual void GraphTickHook() {}
  virtual void GraphStoppedHook() {}
  virtual void GraphPausedHook() {}
  virtual void GraphResumedHook() {}
  /// After a tick in which it was stopped: the nodes that were executing then have missed their reset.
  virtual void GraphUnwoundHook();

  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class Node;

  enum class PendingStart { None, Start, Resume };

  Ref<IBlackboardStore> FindBlackboardFor(Ref<Component> newAgent);
  void BeginPendingStart();
  void NotifyNodes(void (Node::*hook)());
  void Withdraw();
  void FinishUnwinding();
  static void AssignNodeID(const Shared<Node>& node, Nodes& numbered);
  Tasks CollectTasks() const;
  void CollectNestedGraphs(const Type& type, bool recursive, std::vector<Ref<Graph>>& found) const;

  std::string serializedGraph;
  ObjectReferences objectReferences;
  bool deserializationFailed = false;
  bool hasDeserialized = false;

  Nodes nodes;
  Shared<Node> primeNode;
  Shared<BlackboardData> localBlackboard;

  Ref<Component> agent;
  Held<IBlackboardStore> blackboard;
  double startTime = 0;
  bool referencesUpdated = false;
  bool autoUpdate = false;
  bool isRunning = false;
  bool isPaused = false;
  PendingStart pendingStart = PendingStart::None;
  int busyDepth = 0;
  bool unwinding = false;
};

template <class T>
Shared<T> Node::AddChildNodeOf(int sourceIndex) {
  if (!HasRoom(outConnections.size(), MaxOutConnections())) return nullptr;
  const Shared<T> child = graph->template AddNodeOf<T>();
  graph->ConnectNodes(SharedFrom(*this), child, sourceIndex);
  return child;
}

}  // namespace graph
