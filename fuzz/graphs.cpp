// Graphs, the behaviour trees, state machines and dialogues of a bundle, as the game imports and runs them.

#include "fuzz/ContentWorld.h"
#include "graph/core/Graph.h"
#include "graph/dialogue/DialogueTree.h"
#include "graph/machine/StateMachine.h"
#include "graph/tree/BehaviourTree.h"

namespace {

constexpr int kTicks = 3;

/// Gives the graph to an owner of its kind, which runs a copy made from its stored text, for a few ticks.
template <class Owner>
void Run(graph::Graph& asset) {
  engine::GameObject& agent = engine::GameObject::Create("Agent");
  const base::ScopeGuard destroy([&] { engine::Destroy(agent); });
  auto& owner = agent.AddComponent<Owner>();
  // The game's frame loop reports what fails in a graph and goes on.
  try {
    owner.SetGraph(&asset);
  } catch (const base::CastError&) {
    return;  // Another kind of graph.
  }
  try {
    owner.StartBehaviour(false);
    for (int tick = 0; tick < kTicks; ++tick) owner.UpdateBehaviour();
    owner.StopBehaviour();
  } catch (const base::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ImportAs("graph.json", fuzz::AsText(data, size), engine::TypeOf<graph::Graph>(),
                 [](engine::Object& asset) {
                   auto& imported = static_cast<graph::Graph&>(asset);
                   Run<graph::BehaviourTreeOwner>(imported);
                   Run<graph::StateMachineOwner>(imported);
                   Run<graph::DialogueOwner>(imported);
                 });
  return 0;
}
