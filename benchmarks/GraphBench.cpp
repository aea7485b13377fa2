/*
 * Compares ticking 1,000 guards on the yard's behaviour tree with ticking 1,000 brains on a small
 * tree of the game's own tasks. Guards and Brains make the objects, Tree imports the graph, and
 * Owners joins the two and starts them. TickSeconds then ticks every owner by hand and runs a
 * world frame between ticks. Both groups live in one world, so each frame serves both, whichever
 * side is being timed.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "Figures.h"
#include "base/Files.h"
#include "battle/ai/UnitBrain.h"
#include "core/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavGridSurface.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "graph/blackboard/BlackboardComponent.h"
#include "graph/core/GraphImporter.h"
#include "graph/tree/BehaviourTree.h"

namespace graph {
namespace {

// The name of the reported row spells out this number. With 60 ticks, a round makes 60,000 updates
// on each side.
constexpr int kOwners = 1000;
constexpr int kTicks = 60;

/// A tree of the game's own tasks, of the yard tree's shape: a guarded branch that is never taken, and a
/// sequence of three actions.
constexpr std::string_view kGameTree = R"({"graphType": "BehaviourTree", "nodes": [
  {"$type": "SelectorNode", "dynamic": true, "children": [
    {"$type": "SequenceNode", "children": [
      {"$type": "ConditionLeaf", "condition": "MarkerCondition"},
      {"$type": "ActionLeaf", "action": [{"$type": "SetMarkerTask"}, "FailTask"]}
    ]},
    {"$type": "ActionLeaf", "action": [{"$type": "SetMarkerTask"}, "SetMarkerTask", {"$type": "SetMarkerTask", "value": false}]}
  ]}
]})";

/// The guard's tree of the yard, from the test content.
std::string YardTree() {
  // BENCH_FOLDER is set by the build. The tree is read from the test content when the benchmark
  // runs, so an edit there changes this figure.
  return ReadTextFile(std::filesystem::path(BENCH_FOLDER) / "../tests/content/yard/GuardPatrol.graph.json");
}

Graph& Tree(std::string_view name, const std::string& json) {
  // The name also makes the file name that the importer is given, such as GuardPatrol.graph.json.
  // The text itself is passed along with it.
  return ImportGraph({std::string(name), std::string(name) + ".graph.json", json});
}

/// Owners that wait to be ticked by hand.
std::vector<Ref<BehaviourTreeOwner>> Owners(std::vector<Ref<GameObject>> objects, Graph& tree) {
  std::vector<Ref<BehaviourTreeOwner>> owners;
  for (const Ref<GameObject>& object : objects) {
    BehaviourTreeOwner& owner = object->AddComponent<BehaviourTreeOwner>();
    // With this set, the updates that count are the calls of UpdateBehaviour in TickSeconds.
    owner.enableAction = EnableAction::DoNothing;
    owner.SetGraph(owner.GetInstance(tree));
    owner.StartBehaviour(false);
    owners.push_back(owner);
  }
  return owners;
}

/// Guards on the yard's grid, each with its waypoints, a distant intruder and the two labels.
std::vector<Ref<GameObject>> Guards() {
  // Twelve rows of twenty open cells, with no obstacle for the guards to walk around.
  GameObject::Create("Ground").AddComponent<NavGridSurface>().grid =
      NavGrid::Create("Yard", {-10, 0, -6}, 1, std::vector<std::string>(12, std::string(20, '.')));
  std::vector<Ref<GameObject>> waypoints;
  // All guards share these three waypoints, the one intruder and the two labels, so a thousand
  // guards write to the same texts.
  for (const Vector3 at : {Vector3(-7, 0, -4), Vector3(7, 0, -4), Vector3(7, 0, 4)}) {
    GameObject& waypoint = GameObject::Create("Waypoint");
    waypoint.GetTransform().SetPosition(at);
    waypoints.push_back(waypoint);
  }
  GameObject& intruder = GameObject::Create("Intruder");
  intruder.GetTransform().SetPosition({0, 100, 0});
  GameObject& stateLabel = GameObject::Create("State");
  stateLabel.AddComponent<TextLabel>();
  GameObject& waypointLabel = GameObject::Create("Waypoint");
  waypointLabel.AddComponent<TextLabel>();
  // The states name no clips and the loader answers an empty reference, so the guards need no
  // animation files.
  AnimatorController& controller =
      ReadAnimatorController("Guard", Json::Parse(R"({"layers": [{"name": "Base", "defaultState": "Idle",
                                "states": [{"name": "Idle"}, {"name": "Walk"}]}]})"),
                             [](std::string_view) { return Ref<AnimationClip>(); });

  std::vector<Ref<GameObject>> guards;
  for (int i = 0; i < kOwners; ++i) {
    GameObject& guard = GameObject::Create("Guard");
    // Ten columns by ten rows: x runs from -5 to 4 with the last digit, z from -4 to 5 with the
    // hundreds. Guard 237 stands at 2, -2, and each place holds ten guards.
    guard.GetTransform().SetPosition(
        {-5.0f + static_cast<float>(i % 10), 0, -4.0f + static_cast<float>(i / 100)});
    guard.AddComponent<NavMeshAgent>().speed = 4;
    guard.AddComponent<Animator>().SetController(controller);
    BlackboardComponent& blackboard = guard.AddComponent<BlackboardComponent>();
    // These names are what the tree's tasks look up, so they have to match the graph file. The C++
    // type of each value sets the variable's type, which is why the empty ones are written as a
    // typed reference and a std::string.
    blackboard.AddVariableWithValue("intruder", Ref<GameObject>(intruder));
    blackboard.AddVariableWithValue("waypoints", waypoints);
    blackboard.AddVariableWithValue("stateLabel", Ref<GameObject>(stateLabel));
    blackboard.AddVariableWithValue("waypointLabel", Ref<GameObject>(waypointLabel));
    blackboard.AddVariableWithValue("reached", Ref<GameObject>());
    blackboard.AddVariableWithValue("reachedName", std::string());
    guards.push_back(guard);
  }
  return guards;
}

std::vector<Ref<GameObject>> Brains() {
  std::vector<Ref<GameObject>> brains;
  for (int i = 0; i < kOwners; ++i) {
    GameObject& brain = GameObject::Create("Brain");
    brain.AddComponent<game::UnitBrain>();
    // The blackboard stays empty, as the small tree names no variable.
    brain.AddComponent<BlackboardComponent>();
    brains.push_back(brain);
  }
  return brains;
}

/// Processor seconds of `kTicks` ticks of every owner, the frames between them not counted.
double TickSeconds(World& world, const std::vector<Ref<BehaviourTreeOwner>>& owners) {
  double seconds = 0;
  for (int tick = 0; tick < kTicks; ++tick) {
    // The clock starts anew for each tick and is read before RunFrame. Moving the frame inside
    // would bury the cost of the trees under that of agents and animators.
    const auto start = std::chrono::steady_clock::now();
    for (const Ref<BehaviourTreeOwner>& owner : owners) owner->UpdateBehaviour();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    world.RunFrame();
  }
  return seconds;
}

void TreeTick(benchmark::State& state) {
  World world;
  game::RegisterGameTypes();
  // Both groups are made and started before any timing, so setting them up is in no round.
  const auto guards = Owners(Guards(), Tree("GuardPatrol", YardTree()));
  const auto brains = Owners(Brains(), Tree("GameTree", std::string(kGameTree)));
  constexpr int kRounds = 15;
  for (auto _ : state) {
    // Trees and guards are not reset between rounds: each goes on where the last left off. With
    // the warm-up, each side gets 16 rounds of 60 ticks, 960 in all.
    const bench::Turns turns = bench::InTurns(
        kRounds, [&] { return TickSeconds(world, guards); }, [&] { return TickSeconds(world, brains); });
    // Both sides have the same number of owners and ticks, so the ratio of the times is also the
    // ratio for one tick: 3 ms against 2 ms gives 1.5, which just holds.
    bench::Report({.name = "A tick of 1,000 guards on the yard tree",
                   .unit = "x the game's own tasks",
                   .value = turns.ratio,
                   .limit = 1.5});
  }
}
BENCHMARK(TreeTick)->Iterations(1);

}  // namespace
}  // namespace graph
