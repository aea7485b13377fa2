/*
 * Builds a graph object from JSON text in the type that the text names. The data is read strictly,
 * which applies the connection limits of `GraphData`, and is checked against the graph's kind
 * before and after loading.
 */
#include "graph/core/GraphImporter.h"

#include "graph/serializer/ObjectJson.h"

namespace graph {

Graph& ImportGraph(const AssetSource& source) {
  const Json json = source.ParseJson();
  const Json& typeName = json.At("graphType");
  const Type& type = TypeNamed(typeName.AsText(), typeName, &TypeOf<Graph>());
  if (type.isAbstract) typeName.Fail("name a kind of graph, such as BehaviourTree");
  const ObjectReferences none;
  const auto data =
      ObjectReader(none, ObjectReader::Mode::Strict).ReadDocument(json, TypeOf<GraphData>()).As<GraphData>();

  auto& graph = static_cast<Graph&>(CreateObject(type));
  // From here on, a failure destroys the half-made graph; the guard is dismissed once the checks
  // have passed.
  ScopeGuard discard([&] { DestroyImmediate(graph); });
  // Only the created graph can tell which nodes it accepts, so this check follows the reading but
  // precedes the loading.
  for (const Shared<Node>& node : data.nodes) {
    if (!graph.BaseNodeType().IsInstance(*node))
      json.Fail(fmt::format("a {} cannot hold a {}", type.name, node->GetType().name));
  }
  graph.LoadGraphData(data, false);
  if (!graph.PrimeNode() && graph.RequiresPrimeNode()) json.Fail("the first node must be one to start at");
  discard.Dismiss();

  // Copies are made from the stored text, in which the assets that it names are references.
  graph.Deserialize(graph.Serialize());
  return graph;
}

}  // namespace graph
