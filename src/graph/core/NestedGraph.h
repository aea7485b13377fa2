#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "graph/core/Graph.h"
#include "graph/services/UnityObjectUtil.h"

namespace graph {

/// The copies of graph assets that an owner or a node runs: one for each asset.
class GraphInstances {
 public:
  /// The copy of an asset, made on first request. A copy of its own comes back as it is.
  Graph& InstanceOf(Graph& graph) {
    if (Holds(graph)) return graph;
    Ref<Graph>& instance = byAsset.GetOrAdd(graph);
    if (!instance) instance = UnityObjectUtil::InstantiateRenamed(graph);
    return *instance;
  }

  /// For a graph that is no asset, and so needs no copy.
  void Adopt(Graph& graph) { byAsset.Set(graph, graph); }
  bool Holds(const Graph& graph) const { return Contains(All(), graph); }

  std::vector<Ref<Graph>> All() const {
    return Where(byAsset.Values(), [](const Ref<Graph>& instance) { return instance != nullptr; });
  }

 private:
  OrderedMap<Ref<Graph>, Ref<Graph>> byAsset;
};

/// A node that runs another graph.
class INestedGraphHolder {
 public:
  virtual ~INestedGraphHolder() = default;

  virtual Ref<Graph> NestedGraph() const = 0;
  /// Throws `CastError` for another kind of graph.
  virtual void SetNestedGraph(Ref<Graph> graph) = 0;
  /// The copies that it has made.
  virtual std::vector<Ref<Graph>> Instances() const = 0;
};

/// Gives a node its parameter for a graph of the kind `T`, and its own copy of that graph.
template <class T>
class NestedGraphHolderOf : public INestedGraphHolder {
 public:
  Ref<Graph> NestedGraph() const final { return nested.GetValue(); }
  void SetNestedGraph(Ref<Graph> graph) final { nested.SetBoxed(graph); }
  std::vector<Ref<Graph>> Instances() const final { return instances.All(); }
  /// The copy that ran last.
  Ref<T> CurrentInstance() const { return currentInstance; }

  BoundParameterOf<Ref<T>> nested;

 protected:
  /// Makes the copy current, and puts it in the parameter in the asset's place.
  T& GetInstance() {
    T& instance = static_cast<T&>(instances.InstanceOf(*nested.GetValue()));
    nested.SetValue(instance);
    currentInstance = instance;
    return instance;
  }

  void StopInstance() {
    if (currentInstance) currentInstance->Stop();
  }

  void PauseInstance() {
    if (currentInstance) currentInstance->Pause();
  }

  Ref<T> currentInstance;

 private:
  GraphInstances instances;
};

}  // namespace graph
