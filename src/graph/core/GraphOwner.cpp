/*
 * Lets a scene object run a graph through a copy of its own, driven by the object's life cycle.
 * Waking replaces the assigned asset by the copy, or builds a graph from the stored JSON if none
 * is assigned. Enabling, disabling and destroying then start, pause or stop it as the two action
 * settings say. Starting, stopping and pausing raise a shared event afterwards.
 */
#include "graph/core/GraphOwner.h"

#include "engine/scene/World.h"

namespace graph {
namespace {

struct OwnerEvents {
  Event<GraphOwner&> behaviourChanged;
};

}  // namespace

void Describe(TypeBuilder<EnableAction>& type) {
  type.Enumerator("StartOnEnable", EnableAction::StartOnEnable)
      .Enumerator("DoNothing", EnableAction::DoNothing);
}

void Describe(TypeBuilder<DisableAction>& type) {
  type.Enumerator("StopOnDisable", DisableAction::StopOnDisable)
      .Enumerator("PauseOnDisable", DisableAction::PauseOnDisable)
      .Enumerator("DoNothing", DisableAction::DoNothing);
}

void GraphOwner::Describe(TypeBuilder<GraphOwner>& type) {
  type.Base<Behaviour>()
      .Field("boundGraphJson", &GraphOwner::boundGraphJson)
      .Field("boundGraphReferences", &GraphOwner::boundGraphReferences)
      .Field("enableAction", &GraphOwner::enableAction)
      .Field("disableAction", &GraphOwner::disableAction);
}

Event<GraphOwner&>& GraphOwner::OnBehaviourChanged() { return WorldState<OwnerEvents>().behaviourChanged; }

bool GraphOwner::IsQuitting() { return World::Current().IsQuitting(); }

Ref<Graph> GraphOwner::GetInstance(Ref<Graph> asset) {
  return asset ? &instances.InstanceOf(*asset) : nullptr;
}

// Runs on waking and again at every start, so an asset assigned in between is also replaced by a
// copy before it runs.
Ref<Graph> GraphOwner::UseInstance() {
  SetGraph(GetInstance(GetGraph()));
  return GetGraph();
}

Ref<IBlackboardStore> GraphOwner::Blackboard() {
  if (const Ref<Graph> graph = GetGraph(); graph && graph->UseLocalBlackboard())
    return graph->GetLocalBlackboard();
  // The component is looked up on first use and kept; if none was found, the next call looks
  // again.
  if (!blackboard) blackboard = GetComponent<IBlackboardStore>();
  return blackboard;
}

void GraphOwner::SetBlackboard(Ref<IBlackboardStore> newBlackboard) {
  if (newBlackboard == blackboard) return;
  blackboard = newBlackboard;
  const Ref<Graph> graph = GetGraph();
  // A graph that is not this owner's copy may be an asset, so its references are left alone. The
  // new blackboard is remembered and handed over at the next start.
  if (graph && instances.Holds(*graph) && !graph->UseLocalBlackboard())
    graph->UpdateReferences(this, blackboard);
}

void GraphOwner::StartBehaviour(bool autoUpdate, Callback<bool> finished) {
  // The copy must be in place before `Blackboard` is called, because that asks the current graph
  // whether it uses its own.
  const Ref<Graph> graph = UseInstance();
  if (!graph) return;
  graph->StartGraph(this, Blackboard(), autoUpdate, std::move(finished));
  OnBehaviourChanged()(*this);
}

void GraphOwner::StopBehaviour(bool success) {
  if (!GetGraph()) return;
  GetGraph()->Stop(success);
  OnBehaviourChanged()(*this);
}

void GraphOwner::PauseBehaviour() {
  if (!GetGraph()) return;
  GetGraph()->Pause();
  OnBehaviourChanged()(*this);
}

// Uses the default arguments: the stop counts as a success, and the new run updates automatically
// without a callback, whatever the previous start was given.
void GraphOwner::RestartBehaviour() {
  StopBehaviour();
  StartBehaviour();
}

void GraphOwner::UpdateBehaviour() {
  if (GetGraph()) GetGraph()->UpdateGraph();
}

void GraphOwner::SendEvent(const GraphEvent& event, const Value& sender) {
  if (GetGraph()) GetGraph()->SendEvent(event, sender);
}

void GraphOwner::Initialize() {
  if (!boundGraphJson.empty() && !GetGraph()) {
    auto& bound = static_cast<Graph&>(ScriptableObject::CreateInstance(GraphType()));
    bound.SetName(fmt::format("{} {}", Name(), GraphType().name));
    SetGraph(bound);
    bound.Deserialize(boundGraphJson, true, &boundGraphReferences);
    // Adopting makes the new graph count as this owner's instance, so it is not treated as an
    // asset to be copied at the next start.
    instances.Adopt(bound);
    return;
  }
  // The references are set before `UseInstance`, so that they are there when the copy is taken.
  if (!boundGraphJson.empty()) GetGraph()->SetObjectReferences(boundGraphReferences);
  UseInstance();
}

// The first time, the graph waits for `Start`, when the rest of the scene is awake.
void GraphOwner::OnEnable() {
  // `startCalled` is false when the object is first enabled, so nothing happens until `Start` sets
  // it and calls this again. Later enabling starts the graph directly.
  if (startCalled && enableAction == EnableAction::StartOnEnable) StartBehaviour();
}

void GraphOwner::Start() {
  startCalled = true;
  OnEnable();
}

void GraphOwner::OnDisable() {
  // While the world is quitting, the graph is neither stopped nor paused, and no event is raised.
  if (IsQuitting()) return;
  if (disableAction == DisableAction::StopOnDisable) StopBehaviour();
  if (disableAction == DisableAction::PauseOnDisable) PauseBehaviour();
}

void GraphOwner::OnDestroy() {
  if (IsQuitting()) return;
  StopBehaviour();
  // Covers every instance held, not just the current graph. Nested graphs are destroyed first, as
  // they can be found only through the instance that holds them.
  for (const Ref<Graph>& instance : instances.All()) {
    for (const Ref<Graph>& nested : instance->GetAllNestedGraphs()) Destroy(nested);
    Destroy(instance);
  }
}

}  // namespace graph
