/*
 * Checks what an owner does when its graph is started, paused, stopped, restarted or destroyed,
 * above all when the order comes from inside a running task. Most tests import a graph whose tasks
 * write a trace, drive it by frames or direct calls, and compare the trace with a literal. A
 * letter there is one tick, "~a" an interruption, "+" or "-" a reported result, so the string
 * fixes the order of events as well as their number. Taking the trace empties it, so an
 * expectation covers only what happened since the last one.
 */
#include "GraphTest.h"
#include "graph/machine/StateMachine.h"
#include "graph/services/EventRouter.h"
#include "graph/services/UpdateLoopHost.h"
#include "graph/tree/Leaves.h"

namespace graph {
namespace {

class LifecycleTest : public GraphTest {
 protected:
  /// Its first task interferes in its second tick, and keeps running.
  BehaviourTreeOwner& StartMeddlingTree() {
    // The parallel node ticks a before b, so a "b" after the interference would show that the tick
    // went on.
    auto& owner =
        SpawnOwner(Import(TreeJson(NodeJson("ParallelNode", "", {Leaf("a", "RrR"), Leaf("b", "R")}))));
    owner.StartWithCallback(TraceResult());
    // The start itself gives the first tick; the interference is therefore due in the next frame,
    // and must be set before it.
    EXPECT_EQ(TakeTrace(), "ab");
    return owner;
  }
};

TEST_F(LifecycleTest, ATreeThatDoesNotRepeatReportsItsResultOnce) {
  auto& owner = SpawnOwner(Import(TreeJson(Leaf("a", "RRF"), R"("repeat": false)")));
  owner.StartWithCallback(TraceResult());
  // The second start joins the run instead of beginning another: a still ticks three times, and
  // both callbacks get the one failure.
  owner.StartWithCallback(TraceResult());
  RunFrames(5);
  owner.StopBehaviour();
  EXPECT_EQ(TakeTrace(), "aaa--");
  EXPECT_TRUE(Graph::RunningGraphs().empty());
}

TEST_F(LifecycleTest, TheOwnerFollowsItsObject) {
  auto& owner = SpawnOwner(Import(TreeJson(Leaf("a", "R"))));
  owner.enableAction = EnableAction::StartOnEnable;
  owner.disableAction = DisableAction::PauseOnDisable;
  RunFrames();
  EXPECT_TRUE(owner.IsRunning());
  TakeTrace();

  owner.GetGameObject().SetActive(false);
  RunSeconds(1);
  EXPECT_TRUE(owner.IsPaused());
  owner.GetGameObject().SetActive(true);
  // Reactivation ticks at once. There is no "~a" before it, since a pause does not count as an
  // interruption.
  EXPECT_EQ(TakeTrace(), "a");
  // The graph's clock counts the paused second, while the task's begins again at the resumption.
  EXPECT_NEAR(owner.ElapsedTime(), 1, 0.001);
  EXPECT_NEAR(owner.graph->CollectFromNodes<Act>()[0]->ElapsedTime(), 0, 0.001);

  owner.disableAction = DisableAction::StopOnDisable;
  owner.SetEnabled(false);
  EXPECT_EQ(TakeTrace(), "~a");
}

TEST_F(LifecycleTest, StoppingInsideATickInterruptsEverythingAndRunsNothingMore) {
  auto& owner = StartMeddlingTree();
  Interfere([&] { owner.StopBehaviour(false); });
  RunFrames(3);
  // The stop interrupts b and reports before it returns; a, which is still inside its own update,
  // is interrupted last.
  EXPECT_EQ(TakeTrace(), "a~b-~a");
  for (const Shared<Node>& node : owner.graph->GetNodes()) EXPECT_EQ(node->GetStatus(), Status::Resting);
}

TEST_F(LifecycleTest, RestartingInsideATickBeginsAtTheNextOne) {
  auto& owner = StartMeddlingTree();
  Interfere([&] { owner.RestartBehaviour(); });
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a~b+~a");
  RunFrames(2);
  // Two frames give one tick each, so the restart has left a single run behind.
  EXPECT_EQ(TakeTrace(), "abab");
  EXPECT_EQ(Graph::RunningGraphs().size(), 1u);
}

TEST_F(LifecycleTest, ACallbackThatRestartsTheGraphKeepsItsNewCallback) {
  auto& owner = SpawnOwner(Import(TreeJson(Leaf("a", "SF"), R"("repeat": false)")));
  // The first run succeeds on "S", and its callback starts the second, which fails on "F".
  // Clearing the callbacks after calling them would lose the new one, and with it the "-".
  owner.StartWithCallback({owner, [&owner] { owner.StartWithCallback(TraceResult()); }});
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "aa-");
}

TEST_F(LifecycleTest, DestroyingTheOwnerInsideATickLeavesNothingBehind) {
  UpdateLoopHost::Create();
  Graph& inner = Import(TreeJson(Leaf("a", "RrR")));
  Graph& outer =
      Import(TreeJson(NodeJson("ParallelNode", "", {NodeJson("SubTreeLeaf", ""), Leaf("b", "R")})));
  // Counted after the host and both assets exist, so that only what a round of the loop creates
  // can make a difference.
  const size_t objectsBefore = world->LiveObjectCount();

  for (const bool atOnce : {false, true}) {
    auto& owner = SpawnOwner(outer);
    const Weak<SubTreeLeaf> leaf = owner.graph->GetAllNodesOfType<SubTreeLeaf>()[0];
    leaf->SetNestedGraph(inner);
    Interfere([&] { atOnce ? DestroyImmediate(owner.GetGameObject()) : Destroy(owner.GetGameObject()); });
    owner.StartWithCallback(TraceResult());
    RunFrames(3);
    // At once, the tick breaks off inside a, and b is not ticked again. Deferred, b still gets its
    // second tick, and the interruptions follow.
    EXPECT_EQ(TakeTrace(), atOnce ? "aba~b+~a" : "abab~a~b+");
    EXPECT_FALSE(leaf);
    EXPECT_EQ(world->LiveObjectCount(), objectsBefore);
    EXPECT_EQ(UpdateLoopHost::Current()->onUpdate.Count(), 0u);
  }
}

TEST_F(LifecycleTest, AStateThatStopsOrRestartsItsMachineWhileItIsEnteredIsLeftProperly) {
  const std::string state = NodeJson("ActionListState", "\"actions\": [" + ActJson("a", "rrR") + "]");
  auto& owner =
      SpawnOwner<StateMachineOwner>(Import(R"({"graphType": "StateMachine", "nodes": [)" + state + "]}"));
  Interfere([&] { owner.StopBehaviour(); });
  owner.StartWithCallback(TraceResult());
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "a+~a");

  Interfere([&] { owner.RestartBehaviour(); });
  owner.StartDefault();
  // The task's tick count outlives the stop, so this start reads the second "r" and restarts while
  // entering. The third letter is "R", which ends the chain.
  EXPECT_EQ(TakeTrace(), "a~a");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "aa");
}

TEST_F(LifecycleTest, QuittingWithARunningGraphCallsNobody) {
  auto& owner = SpawnOwner(Import(TreeJson(Leaf("a", "R"))));
  owner.StartWithCallback([] { ADD_FAILURE(); });
  Restart();
}

TEST_F(LifecycleTest, AGlobalEventReachesEachObjectOnce) {
  Graph& asset = Import(TreeJson(Leaf("a", "R")));
  auto& first = SpawnOwner(asset);
  auto& second = first.GetGameObject().AddComponent<BehaviourTreeOwner>();
  second.SetGraph(asset);
  first.StartDefault();
  second.StartDefault();
  TakeTrace();

  auto& router = first.GetGameObject().AddComponent<EventRouter>();
  router.Subscribe<GraphEvent>(EventRouter::kCustomEventMessage,
                               [](GraphEvent event) { WorldState<Lab>().trace += event.name; });
  router.Subscribe<int>("ALARM", [](int level) { WorldState<Lab>().trace += std::to_string(level); });
  // Both owners on the object run, yet each subscription fires once: the first adds the name, the
  // second the value 3. "ALARM" hears "Alarm", so case does not matter.
  Graph::SendGlobalEvent({"Alarm", 3});
  EXPECT_EQ(TakeTrace(), "Alarm3");
}

}  // namespace
}  // namespace graph
