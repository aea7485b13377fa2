/*
 * Edits a graph: adds, connects, removes and copies nodes, and keeps their ids in step. The
 * editing methods end in `UpdateNodeIDs`, which numbers the nodes depth first from the prime node
 * and then takes the rest by rank. Other code follows these ids, so a change to nodes or
 * connections has to be followed by a renumbering. Changing the prime node also reorders `nodes`
 * by id, which brings that node to the front.
 */
#include "graph/core/Graph.h"
#include "graph/reflection/ReadableNames.h"
#include "graph/serializer/GraphSerializer.h"
#include "graph/services/FrameworkLog.h"

namespace graph {
namespace {

/// From the corner of an editor's view.
constexpr Vector2 kNewNodeOffset(100, 100);

}  // namespace

// Null is accepted and leaves the graph without a prime node. A node that does not allow the role
// is refused silently, so callers that care have to compare afterwards.
void Graph::SetPrimeNode(Shared<Node> node) {
  if (node == primeNode || (node && !node->AllowAsPrime())) return;
  if (isRunning) {
    if (primeNode) primeNode->Reset();
    if (node) node->Reset();
  }
  primeNode = std::move(node);
  UpdateNodeIDs(true);
}

Shared<Node> Graph::AddNode(const Type& type, std::optional<Vector2> position) {
  if (!BaseNodeType().IsAssignableFrom(type)) {
    FrameworkLog::Warning(
        fmt::format("A {} cannot hold a {}", ReflectionUtil::FriendlyTypeName(GetType()), type.name),
        LogTag::kEditing, this);
    return nullptr;
  }
  // The default place allows for the scrolled canvas: with a translation of (-5000, -5000) the
  // node lands at (5100, 5100).
  const Shared<Node> node = Node::Create(this, type, position.value_or(kNewNodeOffset - translation));
  nodes.push_back(node);
  // If this node may not be prime, `primeNode` stays null and the next added node is tried in
  // turn.
  if (!primeNode) SetPrimeNode(node);
  UpdateNodeIDs(false);
  return node;
}

// Without `force`, the last node of a class marked with `KeepOneAttribute` stays, and no warning
// is given.
void Graph::RemoveNode(Shared<Node> node, bool force) {
  const auto isOfItsClass = [&](const Shared<Node>& other) { return other->GetType() == node->GetType(); };
  if (!force && node->GetType().HasMark<KeepOneAttribute>() &&
      std::ranges::count_if(nodes, isOfItsClass) == 1)
    return;
  if (!Contains(nodes, node))
    return FrameworkLog::Warning(node->Name() + " is not in the graph", LogTag::kEditing, this);

  // The hook runs while the connections are still in place. The loops take the front afresh on
  // each round because `RemoveConnection` shortens the lists.
  node->DestroyedHook();
  while (!node->inConnections.empty()) RemoveConnection(node->inConnections.front().Lock());
  while (!node->outConnections.empty()) RemoveConnection(node->outConnections.front());
  // The node has to leave the list before `SetPrimeNode`, whose reordering rebuilds `nodes` and
  // would otherwise bring it back.
  Remove(nodes, node);
  if (node == primeNode) {
    // The removed node still has its old id here. A numbered prime node has id 0, so the candidate
    // is the node with id 1; if that one may not be prime, the graph is left without a prime node.
    const Shared<Node> next =
        FirstOrDefault(nodes, [&](const Shared<Node>& other) { return other->id == node->id + 1; });
    SetPrimeNode(next && next->AllowAsPrime() ? next : nullptr);
  }
  UpdateNodeIDs(false);
}

Shared<Connection> Graph::ConnectNodes(Shared<Node> source, Shared<Node> target, int sourceIndex,
                                       int targetIndex) {
  if (!Node::IsNewConnectionAllowed(source, target)) return nullptr;
  const Shared<Connection> connection = Connection::Create(source, target, sourceIndex, targetIndex);
  UpdateNodeIDs(false);
  return connection;
}

// The parameter is held by value, so the connection outlives its removal from the lists at both
// ends.
void Graph::RemoveConnection(Shared<Connection> connection) {
  connection->Reset();
  connection->DestroyedHook();
  connection->LeaveSource();
  connection->LeaveTarget();
  UpdateNodeIDs(false);
}

void Graph::ClearGraph() {
  nodeGroups.clear();
  // Walks a copy, because `RemoveNode` changes `nodes` during the loop.
  for (const Shared<Node>& node : Nodes(nodes)) RemoveNode(node);
}

// Without a target graph the copies are free-standing clones. With one, a single node of an
// unfitting type makes the whole call return nullopt before anything is copied.
std::optional<Nodes> Graph::CloneNodes(const Nodes& given, Ref<Graph> targetGraph, Vector2 position) {
  // The list may be the target's own, which is about to grow.
  const Nodes originals = given;
  const auto fits = [&](const Shared<Node>& node) { return targetGraph->BaseNodeType().IsInstance(*node); };
  if (targetGraph && !std::ranges::all_of(originals, fits)) return std::nullopt;

  Nodes copies;
  for (const Shared<Node>& original : originals) {
    copies.push_back(targetGraph ? original->Duplicate(targetGraph) : GraphSerializer::Clone(original));
    const Ref<Graph> home = original->graph;
    // The role of prime node goes along just when copying into a different graph, so duplicating
    // within one graph leaves its prime node alone.
    if (targetGraph && home && home != targetGraph && home->primeNode == original)
      targetGraph->SetPrimeNode(copies.back());
  }

  // `copies` runs parallel to `originals`, so an index found in one serves for the other.
  // Connections that leave the copied set are dropped: when copying A and B with A→B→C, A→B is
  // duplicated and B→C is not.
  for (int source = 0; source < Count(originals); ++source) {
    for (const Shared<Connection>& connection : originals[source]->outConnections) {
      const int target = IndexOf(originals, connection->TargetNode());
      if (target >= 0) connection->Duplicate(copies[source], copies[target]);
    }
  }

  // A zero position means that the copies stay where they are. Otherwise the first one lands on
  // `position` and the others keep their distance: (10, 10) and (30, 20) moved to (100, 100)
  // become (100, 100) and (120, 110). The anchor is a copy because the loop moves the first node
  // too.
  if (position != Vector2::Zero() && !copies.empty()) {
    const Vector2 anchor = copies.front()->position;
    for (const Shared<Node>& copy : copies) copy->position = position + (copy->position - anchor);
  }
  if (targetGraph) {
    // Validation waits until the connections and positions are final.
    for (const Shared<Node>& copy : copies) copy->ValidateHook(*targetGraph);
    targetGraph->UpdateNodeIDs(false);
  }
  return copies;
}

void Graph::UpdateNodeIDs(bool reorder) {
  Nodes numbered;
  if (primeNode) AssignNodeID(primeNode, numbered);
  // In descending order a higher priority comes first, and among equals a node without incoming
  // connections precedes the others.
  const auto rank = [](const Shared<Node>& node) {
    return std::pair(node->Priority(), node->inConnections.empty());
  };
  for (const Shared<Node>& node : OrderByDescending(nodes, rank)) AssignNodeID(node, numbered);
  if (reorder) nodes = std::move(numbered);
}

void Graph::AssignNodeID(const Shared<Node>& node, Nodes& numbered) {
  // An id may be left over from an earlier numbering, so it counts only if that slot holds this
  // very node. As a node is entered before its children, this test also ends the walk in a cycle.
  if (HasIndex(numbered, node->id) && numbered[node->id] == node) return;
  node->id = Count(numbered);
  numbered.push_back(node);
  for (const Shared<Node>& child : node->GetChildNodes()) AssignNodeID(child, numbered);
}

// Searches by id because `nodes` need not be in id order: most edits renumber without reordering.
Shared<Node> Graph::GetNodeWithID(int id) const {
  return FirstOrDefault(nodes, [&](const Shared<Node>& node) { return node->id == id; });
}

Nodes Graph::GetRootNodes() const {
  return Where(nodes, [](const Shared<Node>& node) { return node->inConnections.empty(); });
}

Nodes Graph::GetLeafNodes() const {
  return Where(nodes, [](const Shared<Node>& node) { return node->outConnections.empty(); });
}

}  // namespace graph
