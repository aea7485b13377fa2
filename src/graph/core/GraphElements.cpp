/*
 * Finds what a graph contains: tasks, nested graphs and parameters, and the graph or node that an
 * element belongs to. `CollectTaskFrom` yields the tasks directly under one element, and the task
 * list and the element trees are built by applying it recursively. The trees place tasks and
 * parameters below their element, and connections below their source node. Queries for parameters
 * and owners then search such a tree.
 */
#include "graph/core/Graph.h"
#include "graph/core/GraphOwner.h"
#include "graph/core/NestedGraph.h"

namespace graph {

// An element can be both holder and container, and then contributes from both. Tasks are appended,
// but nulls are erased from the whole vector, including any that the caller put there.
void Graph::CollectTaskFrom(const Tracked& element, Tasks& tasks) {
  if (const auto* holder = dynamic_cast<const ITaskHolder*>(&element)) tasks.push_back(holder->HeldTask());
  if (const auto* container = dynamic_cast<const ITaskContainer*>(&element))
    AddRange(tasks, container->Children());
  std::erase(tasks, nullptr);
}

// Lists a task before the tasks inside it, and a node's tasks before those of its outgoing
// connections. Visiting outgoing connections alone keeps a connection from being collected again
// at its target.
Tasks Graph::CollectTasks() const {
  Tasks tasks;
  const auto collect = [&](const auto& self, const Tracked& element) -> void {
    // A separate list is needed, since the recursion appends to `tasks` and could invalidate an
    // iteration over it.
    Tasks own;
    CollectTaskFrom(element, own);
    for (const Shared<Task>& task : own) {
      tasks.push_back(task);
      self(self, *task);
    }
  };
  for (const Shared<Node>& node : nodes) {
    collect(collect, *node);
    for (const Shared<Connection>& connection : node->outConnections) collect(collect, *connection);
  }
  return tasks;
}

// A nested graph of another type is neither reported nor entered, so graphs of the wanted type
// below it are not found through it. Graphs already in `found` are not entered either.
void Graph::CollectNestedGraphs(const Type& type, bool recursive, std::vector<Ref<Graph>>& found) const {
  for (const auto& holder : OfType<INestedGraphHolder>(nodes)) {
    const Ref<Graph> nested = holder->NestedGraph();
    // Each is entered once, which also ends the walk where graphs nest each other.
    if (nested && type.IsInstance(*nested) && AddUnique(found, nested) && recursive) {
      nested->CollectNestedGraphs(type, true, found);
    }
  }
}

// Unlike `CollectNestedGraphs`, this gathers the holders' instances, goes through every level and
// does not filter out duplicates.
std::vector<Ref<Graph>> Graph::GetAllNestedGraphs() const {
  std::vector<Ref<Graph>> found;
  for (const auto& holder : OfType<INestedGraphHolder>(nodes)) {
    const std::vector<Ref<Graph>> instances = holder->Instances();
    AddRange(found, instances);
    for (const Ref<Graph>& instance : instances) AddRange(found, instance->GetAllNestedGraphs());
  }
  return found;
}

// A task leads to a graph only if its owner is one; an element of none of these kinds gives null.
Ref<Graph> Graph::GetElementGraph(Ref<Tracked> element) {
  if (const auto owner = element.As<GraphOwner>()) return owner->GetGraph();
  if (const auto node = element.As<Node>()) return node->GetGraph();
  if (const auto connection = element.As<Connection>()) return connection->GetGraph();
  if (const auto task = element.As<Task>()) return task->Owner().As<Graph>();
  return element.As<Graph>();
}

ElementTreeItem::Owned Graph::GetElementTree(Tracked& element) {
  auto item = std::make_unique<ElementTreeItem>(element);
  Tasks tasks;
  CollectTaskFrom(element, tasks);
  for (const Shared<Task>& task : tasks) item->AddChild(GetElementTree(*task));
  for (const Ref<BoundParameter>& parameter : BoundParameter::CollectFrom(element)) {
    if (parameter) item->AddChild(GetElementTree(*parameter));
  }
  return item;
}

// A connection's target is entered only if its id is higher, so ids rise along a path and cycles
// end. With 0→1→2→0, the connection from 2 back to 0 appears without a node below it. A node can
// still appear twice: with 0→1→2 and 0→2, node 2 stands below both connections. The ids must
// therefore be up to date.
ElementTreeItem::Owned Graph::GetNodeElementTree(Node& node, bool recursive) {
  ElementTreeItem::Owned item = GetElementTree(node);
  for (const Shared<Connection>& connection : node.outConnections) {
    ElementTreeItem& link = item->AddChild(GetElementTree(*connection));
    Node& target = *connection->TargetNode();
    if (recursive && target.id > node.id) link.AddChild(GetNodeElementTree(target, true));
  }
  return item;
}

// Nodes stand side by side here, with their connections but not the targets, so a node appears
// once however many connections lead to it.
ElementTreeItem::Owned Graph::GetFlatElementTree() {
  auto root = std::make_unique<ElementTreeItem>(this);
  for (const Shared<Node>& node : nodes) root->AddChild(GetNodeElementTree(*node, false));
  return root;
}

ElementTreeItem::Owned Graph::GetFullElementTree() {
  auto root = std::make_unique<ElementTreeItem>(this);
  if (primeNode) root->AddChild(GetNodeElementTree(*primeNode, true));
  // The prime node is skipped because it was added above; it need not be a root itself, which is
  // why it is handled separately.
  for (const Shared<Node>& node : GetRootNodes()) {
    if (node != primeNode) root->AddChild(GetNodeElementTree(*node, true));
  }
  return root;
}

// As a connection's item hangs below its source, a task on a connection leads to the source node.
// An element that is not in the tree gives null.
Ref<Node> Graph::GetOwningElement(const Tracked& element) {
  const ElementTreeItem::Owned tree = ElementTree();
  const ElementTreeItem* item = tree->Find(element);
  return item ? item->FindAncestorOfType<Node>() : nullptr;
}

std::vector<Ref<Task>> Graph::GetTasksInElement(Tracked& element) {
  return GetElementTree(element)->CollectOfType<Task>();
}

BoundParameters Graph::GetParametersInElement(Tracked& element) {
  return GetElementTree(element)->CollectOfType<BoundParameter>();
}

BoundParameters Graph::GetDefinedParameters() {
  return Where(ElementTree()->CollectOfType<BoundParameter>(),
               [](const Ref<BoundParameter>& parameter) { return parameter->HasName(); });
}

void Graph::PromoteDefinedParametersToVariables(Ref<IBlackboardStore> store) {
  // The parameters are gathered in full before the first variable is created.
  for (const Ref<BoundParameter>& parameter : GetDefinedParameters()) parameter->GetOrCreateVariable(store);
}

}  // namespace graph
