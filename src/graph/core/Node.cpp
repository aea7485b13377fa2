/*
 * Makes, links, executes and resets the nodes and connections of a graph. A source owns its
 * connections, while the target's list and the connection's two ends are weak; `SetSourceNode` and
 * `SetTargetNode` keep lists and ends in step. Execution passes from a connection to its target
 * node, and each keeps the status that came back. A reset follows the same links and stops at
 * whatever is already resting. New and copied elements are attached first and validated
 * afterwards, so their hooks find them in place.
 */
#include "graph/core/Node.h"

#include "base/Collections.h"
#include "base/Guid.h"
#include "base/ScopeGuard.h"
#include "graph/core/Graph.h"
#include "graph/reflection/ReadableNames.h"
#include "graph/serializer/GraphSerializer.h"
#include "graph/services/EventRouter.h"
#include "graph/services/FrameworkLog.h"
#include "graph/services/FrameworkText.h"

namespace graph {
namespace {

/// So that a copy does not hide its original.
constexpr Vector2 kDuplicateOffset(50, 50);

// Null both for an element that cannot hold a task and for a holder that has none, so callers need
// not tell them apart.
Shared<Task> TaskOf(const Tracked& element) {
  const auto* holder = dynamic_cast<const ITaskHolder*>(&element);
  return holder ? holder->HeldTask() : nullptr;
}

// The copy must be of the original's class, since the cast to a holder throws otherwise. Without a
// task or an owner the copy stays as cloning made it.
void DuplicateTask(const Tracked& original, Tracked& copy, Ref<Graph> owner) {
  if (const Shared<Task> task = TaskOf(original); task && owner) {
    dynamic_cast<ITaskHolder&>(copy).SetHeldTask(task->Duplicate(*owner));
  }
}

bool Refuse(std::string reason, const Shared<Node>& context) {
  FrameworkLog::Warning(std::move(reason), LogTag::kEditing, context.Get());
  return false;
}

bool AreBothThere(const Shared<Node>& source, const Shared<Node>& target) {
  if (!source || !target) Log::Error("A connection needs two nodes");
  return source && target;
}

}  // namespace

void Describe(TypeBuilder<Status>& type) {
  type.Enumerator("Failure", Status::Failure)
      .Enumerator("Success", Status::Success)
      .Enumerator("Running", Status::Running)
      .Enumerator("Resting", Status::Resting)
      .Enumerator("Error", Status::Error)
      .Enumerator("Optional", Status::Optional);
}

// The two ends are stored by the graph.
void Connection::Describe(TypeBuilder<Connection>& type) { type.Field("disabled", &Connection::disabled); }

Shared<Connection> Connection::Create(Shared<Node> source, Shared<Node> target, int sourceIndex,
                                      int targetIndex) {
  if (!AreBothThere(source, target)) return nullptr;
  if (source.As<MissingNode>()) {
    Log::Error("A connection cannot start at a node whose class is missing");
    return nullptr;
  }
  const auto connection = source->OutConnectionType().Create().As<Shared<Connection>>();
  // From here on the indexes are real positions, which both hooks receive: with `kAppend` and a
  // source that has two outgoing connections, `sourceIndex` becomes 2.
  sourceIndex = connection->SetSourceNode(source, sourceIndex);
  targetIndex = connection->SetTargetNode(target, targetIndex);
  connection->ValidateHook(sourceIndex, targetIndex);
  connection->CreatedHook(sourceIndex, targetIndex);
  return connection;
}

// The copy goes behind the other connections at both ends. Its task is copied before
// `ValidateHook`, which can therefore use it; `CreatedHook` is not called for a copy.
Shared<Connection> Connection::Duplicate(Shared<Node> newSource, Shared<Node> newTarget) const {
  if (!AreBothThere(newSource, newTarget)) return nullptr;
  const auto copy = GraphSerializer::CloneObject(*this).As<Shared<Connection>>();
  const int sourceIndex = copy->SetSourceNode(newSource);
  const int targetIndex = copy->SetTargetNode(newTarget);
  DuplicateTask(*this, *copy, newSource->graph);
  copy->ValidateHook(sourceIndex, targetIndex);
  return copy;
}

int Connection::SetSourceNode(Shared<Node> node, int index) {
  if (sourceNode == node) return -1;
  // The old source's list may hold the last strong reference, and leaving it would then destroy
  // this connection before it is inserted again.
  const Shared<Connection> self = SharedFrom(*this);
  LeaveSource();
  if (index == kAppend) index = Count(node->outConnections);
  InsertAt(node->outConnections, index, self);
  sourceNode = node;
  // Called after the insertion, so the node finds the connection at this index.
  node->OutConnectionAddedHook(index);
  return index;
}

int Connection::SetTargetNode(Shared<Node> node, int index) {
  if (targetNode == node) return -1;
  LeaveTarget();
  if (index == kAppend) index = Count(node->inConnections);
  InsertAt(node->inConnections, index, this);
  targetNode = node;
  node->InConnectionAddedHook(index);
  return index;
}

void Connection::LeaveSource() {
  const int index = sourceNode ? IndexOf(sourceNode->outConnections, this) : -1;
  if (index < 0) return;
  // Called while the connection is still in the list, so the index is valid for the hook. The
  // removal then goes by identity, and so does not depend on that index.
  sourceNode->OutConnectionRemovedHook(index);
  Remove(sourceNode->outConnections, this);
}

void Connection::LeaveTarget() {
  const int index = targetNode ? IndexOf(targetNode->inConnections, this) : -1;
  if (index < 0) return;
  targetNode->InConnectionRemovedHook(index);
  Remove(targetNode->inConnections, this);
}

Ref<Graph> Connection::GetGraph() const { return sourceNode ? sourceNode->graph : nullptr; }

// Only a change from on to off resets; switching off twice leaves the statuses alone.
void Connection::SetActive(bool active) {
  if (IsActive() && !active) Reset();
  disabled = !active;
}

Status Connection::Execute(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  const Ref<Graph> owner = GetGraph();
  // The stored status is not touched here, so it still tells of the last execution that went
  // through.
  if (disabled || (owner && owner->IsUnwinding())) return Status::Optional;
  // The target may detach this connection while it executes, yet the status is written afterwards.
  const std::shared_ptr<Tracked> pinned = KeepAlive();
  return status = targetNode->Execute(agent, blackboard);
}

void Connection::Reset(bool recursively) {
  // The status is cleared before the target is reset, so a cycle that leads back here ends. A
  // connection that was resting already does not reach its target at all.
  if (std::exchange(status, Status::Resting) != Status::Resting && recursively) targetNode->Reset();
}

void Node::Describe(TypeBuilder<Node>& type) {
  type.Mark(MissingTypeProcessor(TypeOf<Node>(), TypeOf<MissingNode>()))
      .Field("position", &Node::position)
      .Field("uid", &Node::uid)
      .Field("name", &Node::customName)
      .Field("tag", &Node::tag)
      .Field("comment", &Node::comment)
      .Field("editorFlags", &Node::editorFlags);
}

Shared<Node> Node::Create(Ref<Graph> graph, const Type& type, Vector2 position) {
  if (!graph) {
    FrameworkLog::Error("A node cannot be made without a graph", LogTag::kEditing);
    return nullptr;
  }
  const auto node = type.Create().As<Shared<Node>>();
  node->position = position;
  // Joining comes before the hooks, which may use the graph and the bound parameters. They see a
  // node that is not yet listed and still has the id 0.
  node->Join(*graph);
  node->ValidateHook(*graph);
  node->CreatedHook(*graph);
  return node;
}

Shared<Node> Node::Duplicate(Ref<Graph> targetGraph) const {
  if (!targetGraph) {
    FrameworkLog::Error("A node cannot be copied without a graph", LogTag::kEditing);
    return nullptr;
  }
  const auto copy = GraphSerializer::CloneObject(*this).As<Shared<Node>>();
  if (targetGraph == graph) copy->position += kDuplicateOffset;
  // Cleared so that the two nodes do not share one; `UID` makes a new one when asked.
  copy->uid.clear();
  // Taken before the copy is listed: after five nodes with the ids 0 to 4 it gets 5, which keeps
  // the ids without gaps.
  copy->id = Count(targetGraph->nodes);
  targetGraph->nodes.push_back(copy);
  copy->Join(*targetGraph);
  DuplicateTask(*this, *copy, targetGraph);
  copy->ValidateHook(*targetGraph);
  return copy;
}

void Node::Join(Graph& newGraph) {
  graph = newGraph;
  BoundParameter::BindAllTo(*this, newGraph.Blackboard());
}

Ref<Component> Node::GraphAgent() const { return graph ? graph->Agent() : nullptr; }

Ref<IBlackboardStore> Node::GraphBlackboard() const { return graph ? graph->Blackboard() : nullptr; }

const std::string& Node::UID() {
  if (uid.empty()) uid = Guid::NewGuid().ToString();
  return uid;
}

std::string Node::Name() const {
  if (!customName.empty()) return customName;
  const auto* given = GetType().FindMark<NameAttribute>();
  return given ? given->text : FrameworkText::ReadableIdentifier(ReflectionUtil::FriendlyTypeName(GetType()));
}

std::string Node::Description() const {
  const auto* given = GetType().FindMark<DescriptionAttribute>();
  return given ? given->text : "No description";
}

int Node::Priority() const {
  const auto* given = GetType().FindMark<PriorityAttribute>();
  return given ? given->priority : 0;
}

// A reflected member takes precedence even over the author's name. The title "Wait" with the tag
// "door" gives "Wait (door)"; an empty tag counts as none.
std::string Node::ToString() const {
  const Member* member = ReflectedMember();
  const std::string title = member ? ReflectionUtil::FriendlyMemberName(*member) : Name();
  return tag && !tag->empty() ? fmt::format("{} ({})", title, *tag) : title;
}

// One entry for each connection, so a parent that is linked twice appears twice.
Nodes Node::GetParentNodes() const {
  return Select(inConnections, [](const Weak<Connection>& connection) { return connection->SourceNode(); });
}

Nodes Node::GetChildNodes() const {
  return Select(outConnections,
                [](const Shared<Connection>& connection) { return connection->TargetNode(); });
}

bool Node::IsChildOf(const Node& node) const { return Contains(GetParentNodes(), &node); }

bool Node::IsParentOf(const Node& node) const { return Contains(GetChildNodes(), &node); }

bool Node::IsNewConnectionAllowed(Shared<Node> source, Shared<Node> target, Shared<Connection> existing) {
  if (!source || !target) return Refuse("A connection needs two nodes", target);
  if (source == target) return Refuse("A node cannot be connected to itself", target);

  // A moved connection already takes up a place at the end it keeps. If a source may have one
  // connection and that one moves to another target, the source is full but must not refuse.
  const bool keepsSource = existing && existing->SourceNode() == source;
  if (!keepsSource && !HasRoom(source->outConnections.size(), source->MaxOutConnections())) {
    return Refuse(source->Name() + " takes no further outgoing connection", source);
  }
  const bool keepsTarget = existing && existing->TargetNode() == target;
  // For a node that has one parent at most, being the start counts as having one.
  const bool isRoot =
      target->MaxInConnections() == 1 && target->graph && target->graph->PrimeNode() == target;
  if (!keepsTarget && (isRoot || !HasRoom(target->inConnections.size(), target->MaxInConnections()))) {
    return Refuse(target->Name() + " takes no further incoming connection", target);
  }
  // Asked before the return, so that the target's hook runs even when the source declines.
  const bool sourceAgrees = source->CanConnectTo(*target);
  return target->CanConnectFrom(*source) && sourceAgrees;
}

Status Node::Execute(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // This sets the status to `Error` for the moment; the execution under way overwrites it with its
  // own result when it ends.
  if (busy) return Error("it was reached again while it was executing");
  // The hook may remove this node from its graph, but `busy` and `status` are still written after
  // it.
  const std::shared_ptr<Tracked> pinned = KeepAlive();
  Status result = Status::Resting;
  const auto run = [&] {
    busy = true;
    // Clears the flag even when the hook throws; otherwise the node could never execute or reset
    // again.
    const ScopeGuard release([this] { busy = false; });
    result = status = RunHook(agent, blackboard);
  };
  if (graph) {
    graph->RunBusy(run);
  } else {
    run();
  }
  return result;
}

// `ResetHook` still sees the old status. The status becomes `Resting` before the connections are
// reset, so a cycle stops at the check above. Without `recursively` the outgoing connections are
// reset too, but not the nodes behind them.
void Node::Reset(bool recursively) {
  if (status == Status::Resting || busy) return;
  ResetHook();
  status = Status::Resting;
  busy = true;
  const ScopeGuard release([this] { busy = false; });
  // The size is read anew each time and the connection is held by a copy, since a reset may change
  // the list.
  for (size_t i = 0; i < outConnections.size(); ++i) Shared(outConnections[i])->Reset(recursively);
}

Status Node::Error(std::string_view message) {
  FrameworkLog::Error(
      fmt::format("The node \"{}\" ({}) of {}: {}", Name(), id, FrameworkText::PlainText(graph), message),
      LogTag::kExecution, this);
  return status = Status::Error;
}

Status Node::Error(const std::exception& exception) {
  FrameworkLog::Exception(exception, LogTag::kExecution, this);
  return status = Status::Error;
}

Status Node::Fail(std::string_view message) {
  // Logs as an error and sets `Error` first, which the next line replaces.
  Error(message);
  return status = Status::Failure;
}

Status Node::Fail(const std::exception& exception) {
  Error(exception);
  return status = Status::Failure;
}

void Node::SendEvent(const GraphEvent& event) { graph->SendEvent(event, this); }

// Adds a router to the agent's object if it has none. The two functions for unregistering only
// look for one, and do nothing without it.
void Node::RegisterEvents(Ref<Component> agent, const std::vector<std::string>& messages) {
  if (!agent) return FrameworkLog::Error(Name() + " has no agent to listen to", LogTag::kExecution, this);
  agent->GetGameObject().GetOrAddComponent<EventRouter>().Subscribe(*this, messages);
}

void Node::UnregisterEvents(Ref<Component> agent, const std::vector<std::string>& messages) {
  if (const Ref<EventRouter> router = EventRouter::Of(agent)) router->Unsubscribe(*this, messages);
}

void Node::UnregisterAllEvents(Ref<Component> agent) {
  if (const Ref<EventRouter> router = EventRouter::Of(agent)) router->UnsubscribeAll(*this);
}

Routine Node::BreakAndResume(Callback<> resume) {
  FrameworkLog::Info("Break at " + ToString(), LogTag::kExecution, this);
  co_await NextFrame();
  // After the wait only the callback is used, which the coroutine holds itself, so the node need
  // not exist any longer.
  resume();
}

void Node::NotifyTaskOfStart(Tracked& element) {
  if (const Shared<Task> task = TaskOf(element)) task->GraphStartedHook();
}

void Node::NotifyTaskOfStop(Tracked& element) {
  if (const Shared<Task> task = TaskOf(element)) task->GraphStoppedHook();
}

void MissingNode::Describe(TypeBuilder<MissingNode>& type) {
  // The base is described too, so a placeholder keeps the node's position, uid, name, tag and
  // comment.
  DescribePlaceholder(type.Base<Node>().Mark(ListingExcludedAttribute()));
}

}  // namespace graph
