#pragma once

#include <string>

#include "graph/core/NestedGraph.h"

namespace graph {

enum class EnableAction { StartOnEnable, DoNothing };
void Describe(TypeBuilder<EnableAction>& type);

enum class DisableAction { StopOnDisable, PauseOnDisable, DoNothing };
void Describe(TypeBuilder<DisableAction>& type);

/// Runs its own copy of a graph, with itself as the agent. Without a graph every operation does nothing.
class GraphOwner : public Behaviour {
 public:
  static void Describe(TypeBuilder<GraphOwner>& type);

  /// Raised after any owner has started, stopped or paused its graph.
  static Event<GraphOwner&>& OnBehaviourChanged();
  static bool IsQuitting();

  virtual const Type& GraphType() const = 0;
  virtual Ref<Graph> GetGraph() const = 0;
  /// Throws `CastError` for another kind of graph.
  virtual void SetGraph(Ref<Graph> newGraph) = 0;
  /// This owner's copy of an asset; null for null.
  Ref<Graph> GetInstance(Ref<Graph> asset);

  /// The graph's own if its kind wants that, else the one that was set, else the one on this object.
  Ref<IBlackboardStore> Blackboard();
  void SetBlackboard(Ref<IBlackboardStore> newBlackboard);

  void StartBehaviour(bool autoUpdate = true, Callback<bool> finished = {});
  void StartDefault() { StartBehaviour(); }
  void StartWithCallback(Callback<bool> finished) { StartBehaviour(true, std::move(finished)); }
  void StopBehaviour(bool success = true);
  void PauseBehaviour();
  void RestartBehaviour();
  /// One tick, for a graph that was started without automatic updates.
  void UpdateBehaviour();

  bool IsRunning() const { return GetGraph() && GetGraph()->IsRunning(); }
  bool IsPaused() const { return GetGraph() && GetGraph()->IsPaused(); }
  float ElapsedTime() const { return GetGraph() ? GetGraph()->ElapsedTime() : 0; }

  void SendEvent(const GraphEvent& event, const Value& sender);
  void SendEvent(std::string name) { SendEvent({std::move(name)}, {}); }
  template <class T>
  void SendEventOf(std::string name, const T& value) {
    SendEvent({std::move(name), Value(value)}, {});
  }

  /// A graph that is stored in the owner, for when no asset is assigned.
  std::string boundGraphJson;
  ObjectReferences boundGraphReferences;
  EnableAction enableAction = EnableAction::StartOnEnable;
  DisableAction disableAction = DisableAction::StopOnDisable;

 protected:
  /// Puts the owner's copy in the asset's place.
  Ref<Graph> UseInstance();

 private:
  void Awake() final { Initialize(); }
  void OnEnable() final;
  void Start() final;
  void OnDisable() final;
  void OnDestroy() final;
  void Initialize();

  GraphInstances instances;
  Held<IBlackboardStore> blackboard;
  bool startCalled = false;
};

/// The owner of one kind of graph.
template <class T>
class GraphOwnerOf : public GraphOwner {
 public:
  static void Describe(TypeBuilder<GraphOwnerOf>& type) {
    type.template Base<GraphOwner>().Field("graph", &GraphOwnerOf::graph);
  }

  const Type& GraphType() const final { return TypeOf<T>(); }
  Ref<Graph> GetGraph() const final { return graph; }
  void SetGraph(Ref<Graph> newGraph) final { graph = Value(newGraph).As<Ref<T>>(); }

  /// Stops the present graph with success, and starts the other.
  void SwitchBehaviour(Ref<T> newGraph, bool autoUpdate = true, Callback<bool> finished = {}) {
    StopBehaviour();
    graph = newGraph;
    StartBehaviour(autoUpdate, std::move(finished));
  }
  void SwitchGraph(Ref<T> newGraph, Callback<bool> finished = {}) {
    SwitchBehaviour(newGraph, true, std::move(finished));
  }

  /// The asset, until the owner wakes or starts it; from then on the owner's copy.
  Ref<T> graph;
};

}  // namespace graph
