/*
 * Turns a graph into text with a list of object references, and back, and validates what was
 * loaded. Text and references form a pair, stored by a plain `Serialize` or after a successful
 * `Deserialize`. Two flags steer this: `hasDeserialized` keeps `BeforeStore` from serializing a
 * loaded graph again, and `deserializationFailed` protects text that could not be read.
 */
#include "graph/core/Graph.h"
#include "graph/serializer/GraphSerializer.h"
#include "graph/services/FrameworkLog.h"

namespace graph {
namespace {

template <class Hook>
void ValidateGuarded(const Tracked& element, Hook hook) {
  // A hook that throws is logged here, so that the elements after it are still validated.
  try {
    hook();
  } catch (const std::exception& exception) {
    FrameworkLog::Exception(exception, LogTag::kValidation, element);
  }
}

}  // namespace

void Graph::Describe(TypeBuilder<Graph>& type) {
  type.Base<ScriptableObject>()
      .Field("serializedGraph", &Graph::serializedGraph)
      .Field("objectReferences", &Graph::objectReferences);
}

std::string Graph::Serialize(bool pretty, ObjectReferences* references) {
  // After a failed load the live nodes may not match the text, so the stored text and references
  // go out unchanged. The exchange clears the flag: one call is answered this way, and the next
  // serializes the live graph.
  if (std::exchange(deserializationFailed, false)) {
    if (references) *references = objectReferences;
    return serializedGraph;
  }

  UpdateNodeIDs(true);
  GraphData data;
  static_cast<GraphNotes&>(data) = *this;
  data.graphType = &GetType();
  data.nodes = nodes;
  // A connection is listed by its source, so collecting the outgoing lists takes each one once.
  for (const Shared<Node>& node : nodes) AddRange(data.connections, node->outConnections);
  data.localBlackboard = SharedFrom(GetLocalBlackboard());
  data.derivedData = GetSettingsRecord();

  if (references) return GraphSerializer::Serialize(TypeOf<GraphData>(), data, pretty, *references);
  // The stored text and its list change together, or its indexes would point at the wrong objects.
  return serializedGraph = GraphSerializer::Serialize(TypeOf<GraphData>(), data, pretty, objectReferences);
}

std::optional<GraphData> Graph::Deserialize(const std::string& json, bool validate,
                                            const ObjectReferences* references) {
  if (json.empty()) return std::nullopt;
  if (!references) references = &objectReferences;
  // Set in advance, so that a refusal and an exception both leave it set; only a completed load
  // clears it.
  deserializationFailed = true;
  try {
    GraphData data = GraphSerializer::Deserialize<GraphData>(json, *references);
    if (!LoadGraphData(data, validate)) return std::nullopt;
    deserializationFailed = false;
    hasDeserialized = true;
    serializedGraph = json;
    objectReferences = *references;
    return data;
  } catch (const std::exception& exception) {
    FrameworkLog::Exception(exception, LogTag::kStorage, this);
    return std::nullopt;
  }
}

bool Graph::LoadGraphData(const GraphData& data, bool validate) {
  const auto refuse = [this](std::string_view found) {
    FrameworkLog::Error(fmt::format("A {} cannot load {}", GetType().name, found), LogTag::kStorage, this);
    return false;
  };
  // The checks come before the first change, so a refused text leaves the present nodes in place.
  if (!data.graphType) return refuse("a text that holds no graph");
  if (*data.graphType != GetType()) return refuse("a " + data.graphType->name);
  for (const Shared<Node>& node : data.nodes) {
    if (!BaseNodeType().IsInstance(*node) && !node.As<MissingNode>())
      return refuse("a " + node->GetType().name);
  }

  data.Reconstruct(*this);
  static_cast<GraphNotes&>(*this) = data;
  nodes = data.nodes;
  localBlackboard = data.localBlackboard;
  primeNode = !nodes.empty() && nodes.front()->AllowAsPrime() ? nodes.front() : nullptr;
  referencesUpdated = false;
  if (validate) Validate();
  return true;
}

std::optional<GraphData> Graph::CopySerialized(Graph& target) {
  ObjectReferences references;
  // Given a separate list, `Serialize` leaves this graph's stored text and references alone.
  const std::string json = Serialize(false, &references);
  return target.Deserialize(json, true, &references);
}

void Graph::SelfDeserialize() {
  if (hasDeserialized && GraphSerializer::DeserializeOnce()) return;
  hasDeserialized = !serializedGraph.empty();
  Deserialize(serializedGraph, false);
}

void Graph::BeforeStore() {
  if (!hasDeserialized && !deserializationFailed) Serialize();
}

void Graph::OnEnable() {
  if (hasDeserialized) Validate();
}

void Graph::Validate() {
  // The loop runs over a copy of the list, so a hook may add or remove nodes.
  for (const Shared<Node>& node : Nodes(nodes)) ValidateGuarded(*node, [&] { node->ValidateHook(*this); });
  for (const Shared<Task>& task : CollectTasks()) ValidateGuarded(*task, [&] { task->ValidateHook(*this); });
  GraphValidatedHook();
  if (UseLocalBlackboard()) GetLocalBlackboard().BindAllProperties(nullptr, false);
}

std::string Graph::SerializeLocalBlackboard() {
  return GraphSerializer::SerializeAdding(TypeOf<BlackboardData>(), GetLocalBlackboard(), objectReferences);
}

bool Graph::DeserializeLocalBlackboard(const std::string& json) {
  localBlackboard = GraphSerializer::Deserialize<Shared<BlackboardData>>(json, objectReferences);
  // The parameters must follow to the blackboard that has just replaced the old one.
  BindNodeParameters();
  return true;
}

}  // namespace graph
