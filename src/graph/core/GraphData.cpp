/*
 * Converts a graph between its live nodes and connections and its JSON form. Writing stores the
 * described fields, then adds by hand the connections, with links to their two ends, and the
 * settings. Reading goes through the same parts in a fixed order: plain fields, settings, nodes,
 * connections, and finally a check of the ends. Connections that were read know their nodes, but
 * the nodes' own lists stay untouched until `Reconstruct` fills them.
 */
#include "graph/core/GraphData.h"

#include "base/Collections.h"
#include "graph/core/Graph.h"
#include "graph/serializer/ObjectJson.h"

namespace graph {
namespace {

constexpr char kNodesKey[] = "nodes";
constexpr char kConnectionsKey[] = "connections";
constexpr char kSettingsKey[] = "settings";
constexpr char kChildrenKey[] = "children";
constexpr char kFromKey[] = "from";
constexpr char kToKey[] = "to";

// A missing key gives an empty span, so a loop over the result does not run and optional lists
// need no test of their own.
std::span<const Json> ItemsAt(const Json& owner, std::string_view key) {
  const Json* list = owner.Find(key);
  return list ? std::span(list->Items()) : std::span<const Json>();
}

// Works on a copy: the caller's JSON keeps its keys, which `ReadNode` relies on when it reads the
// children after the node itself.
Json Without(Json json, std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) {
    if (json.Has(key)) json.Remove(key);
  }
  return json;
}

Shared<Node> NodeWithId(ObjectReader& reader, const Json& id) {
  id.AsText();
  return reader.ReadLink(id, TypeOf<Node>()).As<Shared<Node>>();
}

}  // namespace

void Describe(TypeBuilder<NodeGroup>& type) {
  type.Field("name", &NodeGroup::name).Field("rect", &NodeGroup::rect);
}

// `connections` and `derivedData` are absent here because the converter functions store them by
// hand. The nodes are described, so `WriteFields` covers them, yet `ReadJson` holds their key back
// and reads them itself.
void GraphData::Describe(TypeBuilder<GraphData>& type) {
  type.Mark(JsonConverter{WriteJson, ReadJson})
      .Field("version", &GraphData::version)
      .Field("graphType", &GraphData::graphType)
      .Field("category", &GraphData::category)
      .Field("comments", &GraphData::comments)
      .Field("translation", &GraphData::translation)
      .Field("zoomFactor", &GraphData::zoomFactor)
      .Field(kNodesKey, &GraphData::nodes)
      .Field("nodeGroups", &GraphData::nodeGroups)
      .Field("localBlackboard", &GraphData::localBlackboard);
}

// Changes the nodes although it is const, since it reaches them through shared pointers. A node's
// id becomes its index in `nodes`. The lists are emptied before the connections are handed out, so
// a second run does not enter a connection twice.
void GraphData::Reconstruct(Graph& graph) const {
  for (int i = 0; i < Count(nodes); ++i) {
    Node& node = *nodes[i];
    node.graph = graph;
    node.id = i;
    node.inConnections.clear();
    node.outConnections.clear();
  }
  // The order of `connections` decides the order within a node's lists: with 0→2 stored before
  // 0→1, node 0 lists the connection to 2 first.
  for (const Shared<Connection>& connection : connections) {
    connection->sourceNode->outConnections.push_back(connection);
    connection->targetNode->inConnections.emplace_back(connection);
  }
  graph.SetSettingsRecord(derivedData);
}

Json GraphData::WriteJson(ObjectWriter& writer, Place place) {
  const GraphData& data = *place.As<GraphData>();
  Json json = writer.WriteFields(place, Json::Object());
  Json list = Json::Array();
  for (const Shared<Connection>& connection : data.connections) {
    Json& stored = list.Add(writer.WriteValue(connection, TypeOf<Connection>()));
    stored.Set(kFromKey, writer.WriteLink(connection->sourceNode));
    stored.Set(kToKey, writer.WriteLink(connection->targetNode));
  }
  json.Set(kConnectionsKey, std::move(list));
  // Without a settings record no key is written, and `ReadJson` then leaves `derivedData` as it
  // is.
  if (const Type* type = data.derivedData.GetType())
    json.Set(kSettingsKey, writer.WriteValue(data.derivedData, *type));
  return json;
}

void GraphData::ReadJson(ObjectReader& reader, const Json& json, Place place) {
  GraphData& data = *place.As<GraphData>();
  // Three keys wait until the other members are read, wherever they stand in the text, because the
  // type of the settings depends on `graphType`.
  for (const auto& [key, value] : json.Members()) {
    if (key != kNodesKey && key != kConnectionsKey && key != kSettingsKey)
      reader.ReadMember(key, value, place);
  }
  if (const Json* settings = json.Find(kSettingsKey)) {
    // A missing `graphType` ends in the same failure as a kind without the mark.
    const auto* record = data.graphType ? data.graphType->FindMark<SettingsRecordAttribute>() : nullptr;
    if (!record) settings->Fail("this kind of graph has no settings");
    data.derivedData = reader.ReadValue(*settings, *record->type);
  }
  // Connections implied by nested children are added during this loop, so they precede the listed
  // ones in `connections`.
  for (const Json& node : ItemsAt(json, kNodesKey)) data.ReadNode(reader, node);
  for (const Json& connection : ItemsAt(json, kConnectionsKey)) data.ReadConnection(reader, connection);

  // `Reconstruct` numbers and clears just the nodes in the list, so a connection to any other node
  // must not get past this point.
  for (const Shared<Connection>& connection : data.connections) {
    if (!Contains(data.nodes, connection->SourceNode()) || !Contains(data.nodes, connection->TargetNode())) {
      json.Fail("a connection ends at a node that is not in the graph");
    }
  }
}

// Flattens nested nodes depth first. For A with the children B and D, where B has the child C,
// `nodes` becomes A, B, C, D. The connections come out as B→C, A→B, A→D, because a child is read
// completely before its parent is connected to it.
Shared<Node> GraphData::ReadNode(ObjectReader& reader, const Json& json) {
  const auto node = reader.ReadValue(Without(json, {kChildrenKey}), TypeOf<Node>()).As<Shared<Node>>();
  // A node that is already listed would otherwise be stored twice and be numbered twice in
  // `Reconstruct`.
  if (!node || Contains(nodes, node)) json.Fail("a new node is expected here");
  nodes.push_back(node);
  for (const Json& child : ItemsAt(json, kChildrenKey)) {
    // Text refers to a node by its id, while anything else is read as a new node on the spot.
    const Shared<Node> target = child.IsText() ? NodeWithId(reader, child) : ReadNode(reader, child);
    AddConnection(reader, Json::Object().PlaceAt(child), node, target);
  }
  return node;
}

void GraphData::ReadConnection(ObjectReader& reader, const Json& json) {
  const Shared<Node> source = NodeWithId(reader, json.At(kFromKey));
  AddConnection(reader, Without(json, {kFromKey, kToKey}), source, NodeWithId(reader, json.At(kToKey)));
}

// The limits on connections are enforced in strict mode alone. They are counted in `connections`,
// as the nodes' own lists are not filled yet, and before the new one is added: for a source with
// two stored connections `HasRoom` is given 2.
void GraphData::AddConnection(ObjectReader& reader, const Json& json, const Shared<Node>& source,
                              const Shared<Node>& target) {
  if (reader.IsStrict()) {
    // `end` is a pointer to a member, which lets one lambda count at either end.
    const auto countAt = [&](const Shared<Node>& node, auto end) {
      return Where(connections, [&](const Shared<Connection>& other) { return (*other).*end == node; })
          .size();
    };
    if (!Node::HasRoom(countAt(source, &Connection::sourceNode), source->MaxOutConnections())) {
      json.Fail(source->GetType().name + " takes no further outgoing connection");
    }
    if (!Node::HasRoom(countAt(target, &Connection::targetNode), target->MaxInConnections())) {
      json.Fail(target->GetType().name + " takes no further incoming connection");
    }
  }
  const auto connection = reader.ReadValue(json, source->OutConnectionType()).As<Shared<Connection>>();
  // A source that is already set shows that the JSON led to a connection added earlier; setting
  // its ends again would tear it from its first place.
  if (connection->sourceNode.IsSet()) json.Fail("a new connection is expected here");
  connection->sourceNode = source;
  connection->targetNode = target;
  connections.push_back(connection);
}

}  // namespace graph
