/*
 * Drives a graph through start, tick, pause and stop, and hands its agent and blackboard on to
 * nodes and tasks. Hooks and ticks run inside RunBusy, whose busyDepth tells whether a call comes
 * from the graph's own work. In that case a start stays in pendingStart until a later UpdateGraph,
 * and a stop sets unwinding, so that the nodes are reset once more when the outermost work
 * returns. IsLive combines these states and is asked again after hooks, since a hook may stop or
 * restart the graph.
 */
#include "graph/core/Graph.h"

#include "graph/core/GraphOwner.h"
#include "graph/services/EventRouter.h"
#include "graph/services/FrameworkLog.h"
#include "graph/services/UpdateLoopHost.h"

namespace graph {
namespace {

struct GraphRegistry {
  std::vector<Ref<Graph>> runningGraphs;
};

}  // namespace

void Graph::StartGraph(Ref<Component> newAgent, Ref<IBlackboardStore> newBlackboard, bool updateAutomatically,
                       Callback<bool> finished) {
  const auto refuse = [this](std::string reason) {
    FrameworkLog::Warning(std::move(reason), LogTag::kExecution, this);
  };
  if (isRunning) {
    onFinish += std::move(finished);
    return refuse("The graph is running already");
  }
  if (!newAgent && RequiresAgent()) return refuse("The graph cannot start without an agent");
  if (!primeNode && RequiresPrimeNode()) return refuse("The graph has no node to start at");

  // RunBusy does this on its way out, except when its work threw.
  FinishUnwinding();
  // Has to happen before isRunning is set, because SetBlackboard ignores a running graph.
  UpdateReferences(newAgent, newBlackboard ? newBlackboard : FindBlackboardFor(newAgent));
  if (finished) onFinish.Clear();
  onFinish += std::move(finished);

  // A resume keeps the old time: started at 10, paused at 12 and resumed at 20, the graph has an
  // elapsed time of 11 at 21.
  if (!isPaused) startTime = Time::Now();
  // A start that is still pending stays a start, even if the graph was paused in between, so the
  // nodes are not told of a resume before they were told of a start.
  if (pendingStart == PendingStart::None)
    pendingStart = isPaused ? PendingStart::Resume : PendingStart::Start;
  isRunning = true;
  isPaused = false;
  autoUpdate = updateAutomatically;
  // Before the hooks, any of which may stop the graph again.
  WorldState<GraphRegistry>().runningGraphs.emplace_back(this);
  if (const Ref<UpdateLoopHost> host = autoUpdate ? UpdateLoopHost::Current() : nullptr) {
    host->onUpdate += {this, &Graph::UpdateGraph};
  }

  if (busyDepth > 0) return;
  BeginPendingStart();
  if (updateAutomatically && IsLive()) UpdateGraph();
}

Ref<IBlackboardStore> Graph::FindBlackboardFor(Ref<Component> newAgent) {
  if (newAgent) {
    FrameworkLog::Info(fmt::format("No blackboard was given; looking on {}", newAgent->Name()),
                       LogTag::kExecution, this);
    if (const auto found = newAgent->GetComponent<IBlackboardStore>()) return found;
  }
  FrameworkLog::Warning("There is no blackboard, so the graph uses its own", LogTag::kExecution, this);
  return GetLocalBlackboard();
}

void Graph::BeginPendingStart() {
  // Cleared before the hooks run. Otherwise a Stop from one of them would take the start for
  // undelivered and skip the nodes.
  const PendingStart kind = std::exchange(pendingStart, PendingStart::None);
  if (kind == PendingStart::None) return;
  const bool resumes = kind == PendingStart::Resume;
  RunBusy([&] {
    resumes ? GraphResumedHook() : GraphStartedHook();
    // The graph's own hook may have stopped it, in which case the nodes are not notified.
    if (!unwinding) NotifyNodes(resumes ? &Node::GraphResumedHook : &Node::GraphStartedHook);
  });
}

void Graph::UpdateGraph() {
  if (isRunning && busyDepth == 0) {
    FinishUnwinding();
    BeginPendingStart();
  }
  if (IsLive()) RunBusy([this] { GraphTickHook(); });
}

void Graph::Stop(bool success) {
  // A paused graph is not running but can still be stopped.
  if (!isRunning && !isPaused) return;
  Withdraw();
  isPaused = false;
  if (busyDepth > 0) unwinding = true;
  // Taken first: whoever is told of the stop may start the graph again, with a callback for that run.
  const Event<bool> finished = std::exchange(onFinish, {});

  // If the start was never delivered, there is nothing to reset. A pending resume does not count,
  // because the nodes have run before.
  if (std::exchange(pendingStart, PendingStart::None) != PendingStart::Start) {
    RunBusy([this] {
      // Loops over a copy of the list, as the hooks may add or remove nodes.
      for (const Shared<Node>& node : Nodes(nodes)) {
        node->Reset(false);
        node->GraphStoppedHook();
      }
      GraphStoppedHook();
    });
  }
  finished(success);
}

void Graph::Pause() {
  if (!isRunning) return;
  Withdraw();
  isPaused = true;
  // The nodes have not been told of a start that is still pending.
  if (pendingStart != PendingStart::None) return;
  RunBusy([this] {
    NotifyNodes(&Node::GraphPausedHook);
    GraphPausedHook();
  });
}

void Graph::NotifyNodes(void (Node::*hook)()) {
  for (const Shared<Node>& node : Nodes(nodes)) (*node.*hook)();
}

void Graph::Withdraw() {
  // Makes a second call harmless, for instance when a stopped graph is destroyed.
  if (!std::exchange(isRunning, false)) return;
  Remove(WorldState<GraphRegistry>().runningGraphs, this);
  if (const Ref<UpdateLoopHost> host = autoUpdate ? UpdateLoopHost::Current() : nullptr) {
    host->onUpdate -= {this, &Graph::UpdateGraph};
  }
}

void Graph::FinishUnwinding() {
  // The flag is cleared before the work starts, because RunBusy ends by calling this method again
  // and would otherwise recurse.
  if (busyDepth == 0 && std::exchange(unwinding, false)) RunBusy([this] { GraphUnwoundHook(); });
}

void Graph::GraphUnwoundHook() {
  for (const Shared<Node>& node : Nodes(nodes)) node->Reset(false);
}

void Graph::OnDestroy() { Withdraw(); }

float Graph::ElapsedTime() const {
  return isRunning || isPaused ? static_cast<float>(Time::Now() - startTime) : 0;
}

std::vector<Ref<Graph>> Graph::RunningGraphs() { return WorldState<GraphRegistry>().runningGraphs; }

Ref<IBlackboardStore> Graph::Blackboard() {
  return UseLocalBlackboard() ? Ref<IBlackboardStore>(GetLocalBlackboard())
                              : Ref<IBlackboardStore>(blackboard);
}

void Graph::SetBlackboard(Ref<IBlackboardStore> newBlackboard) {
  if (!isRunning && !UseLocalBlackboard()) blackboard = newBlackboard;
}

BlackboardData& Graph::GetLocalBlackboard() {
  if (!localBlackboard) {
    localBlackboard = MakeShared<BlackboardData>();
    localBlackboard->SetBlackboardName("Local");
  }
  return *localBlackboard;
}

void Graph::UpdateReferences(Ref<Component> newAgent, Ref<IBlackboardStore> newBlackboard) {
  // The flag lets the first call through even when agent and blackboard are both null and so look
  // unchanged.
  if (referencesUpdated && newAgent == agent && newBlackboard == Blackboard()) return;
  referencesUpdated = true;
  agent = newAgent;
  SetBlackboard(newBlackboard);
  // Reads Blackboard(), so the new one has to be in place by now.
  BindNodeParameters();
  AssignTaskOwners();
}

void Graph::UpdateReferencesFromOwner(Ref<GraphOwner> owner) {
  UpdateReferences(owner, owner ? owner->Blackboard() : nullptr);
}

void Graph::BindNodeParameters() {
  for (const Shared<Node>& node : nodes) BoundParameter::BindAllTo(*node, Blackboard());
}

void Graph::AssignTaskOwners() {
  for (const Shared<Task>& task : CollectTasks()) task->SetOwner(this);
}

void Graph::SendEvent(const GraphEvent& event, const Value& sender) {
  const Ref<EventRouter> router = isRunning ? EventRouter::Of(agent) : nullptr;
  // Each event goes out twice: whole, under the common message, and then as its bare value under
  // its own name.
  if (router) router->Dispatch(EventRouter::kCustomEventMessage, event, sender);
  if (router) router->Dispatch(event.name, event.value, sender);
}

void Graph::SendGlobalEvent(const GraphEvent& event, const Value& sender) {
  std::vector<Ref<GameObject>> served;
  // Walks a copy, since a receiver may start or stop graphs; the test below therefore skips those
  // stopped meanwhile.
  for (const Ref<Graph>& graph : RunningGraphs()) {
    if (!graph || !graph->isRunning || !graph->agent) continue;
    // The router belongs to the agent, so one graph per scene object is enough. With two graphs on
    // one object and a third on another, SendEvent is called twice.
    if (AddUnique(served, graph->agent->GetGameObject())) graph->SendEvent(event, sender);
  }
}

}  // namespace graph
