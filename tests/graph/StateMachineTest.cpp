/*
 * Checks in which tick a state machine enters, updates and leaves its states, alone, beside
 * background states, and with graphs nested in either direction. Small helpers build the JSON of
 * states and transitions, Machine imports it, and Play turns a run into one string: the trace of
 * the start, then a space and the trace of each tick. An empty tick therefore still shows, as a
 * space with nothing after it. Since the scripts of tasks and conditions advance by one letter per
 * call, the strings also show when a condition is asked.
 */
#include "GraphTest.h"
#include "graph/machine/States.h"
#include "graph/services/EventRouter.h"
#include "graph/tree/Leaves.h"

namespace graph {
namespace {

// A state with a single task. The name serves as $id, as state name and as the task's label, so a
// letter in the trace names its state. `more` is put behind a finished field and must begin with a
// comma.
std::string State(std::string_view name, std::string_view script, std::string_view more = "") {
  return NodeJson("ActionListState", fmt::format(R"("$id": "{0}", "name": "{0}", "actions": [{1}]{2})", name,
                                                 ActJson(name, script), more));
}

// Without a script the condition is null, and the transition waits for its source state to finish.
// The ends are given as $id.
std::string Transition(std::string_view from, std::string_view to, std::string_view script = "") {
  return fmt::format(R"({{"from": "{}", "to": "{}", "condition": {}}})", from, to,
                     script.empty() ? "null" : IsJson(script));
}

class StateMachineTest : public GraphTest {
 protected:
  // The first state in the list is the one that the machine starts in.
  static Graph& Machine(const std::vector<std::string>& states,
                        const std::vector<std::string>& transitions = {}) {
    return Import(fmt::format(R"({{"graphType": "StateMachine", "nodes": [{}], "connections": [{}]}})",
                              fmt::join(states, ","), fmt::join(transitions, ",")));
  }

  /// The trace of the start and of each tick.
  static std::string Play(GraphOwner& owner, int ticks) {
    // The graph is ticked by hand below, with no frames run, so each part of the log belongs to
    // exactly one update.
    owner.StartBehaviour(false, TraceResult());
    std::string log = TakeTrace();
    for (int i = 0; i < ticks; ++i) {
      owner.UpdateBehaviour();
      log += " " + TakeTrace();
    }
    return log;
  }
  // Spawns a new owner for each call, so scripts start at their first letter.
  std::string Play(Graph& machine, int ticks) { return Play(SpawnOwner<StateMachineOwner>(machine), ticks); }
};

TEST_F(StateMachineTest, TransitionsAreTakenInOrderAndAtTheirTime) {
  // a finishes in tick 1, and its failure does not hold the transition back. b succeeds on entry,
  // tick 3 finds no way on and ends the machine with "+", and tick 4 adds only its space.
  EXPECT_EQ(Play(Machine({State("a", "RF"), State("b", "S")}, {Transition("a", "b")}), 4), "a a b + ");
  // Both conditions turn true in tick 2 and the first in the list wins. a is interrupted without
  // another update, since transitions are looked at first.
  EXPECT_EQ(Play(Machine({State("a", "R"), State("b", "R"), State("c", "R")},
                         {Transition("a", "b", "FT"), Transition("a", "c", "FT")}),
                 2),
            "a a ~ab");
  // The condition is true from the outset, yet a is left only after its "S" in tick 1.
  EXPECT_EQ(Play(Machine({State("a", "RS", R"(, "transitionCheck": "WhenFinished")"), State("b", "R")},
                         {Transition("a", "b", "T")}),
                 2),
            "a a b");
  EXPECT_EQ(Play(Machine({State("a", "S", R"(, "repeatActions": true)")}), 2), "a a a");
}

TEST_F(StateMachineTest, BackgroundStatesWorkBesideTheCurrentOne) {
  const auto any = [](std::string_view more) {
    return NodeJson("AnyStateNode", R"("$id": "any")" + std::string(more));
  };
  // The condition says F, then T for good, so from tick 2 on the transition is open in each tick.
  const std::vector fromAnywhere = {Transition("any", "b", "FT")};
  // The any-state is looked at before the current state, so b is entered and updated within tick
  // 2: "bb". In tick 3 the target already runs and is interrupted and entered anew.
  EXPECT_EQ(Play(Machine({State("a", "R"), State("b", "R"), any("")}, fromAnywhere), 3), "a a ~abb ~bbb");
  EXPECT_EQ(
      Play(Machine({State("a", "R"), State("b", "R"), any(R"(, "skipRunningTarget": true)")}, fromAnywhere),
           3),
      "a a ~abb b");

  const std::string concurrent =
      fmt::format(R"("conditions": [{}], "actions": [{}])", IsJson("FTFT"), ActJson("c", "RS"));
  EXPECT_EQ(Play(Machine({State("a", "R"), NodeJson("ConditionalActionState", concurrent)}), 3), "a ca ca a");
  EXPECT_EQ(
      Play(Machine({State("a", "R"), NodeJson("ConditionalActionState", concurrent + R"(, "repeat": true)")}),
           3),
      "a ca ca ca");
}

// Sits on the owner's object and hears of state changes through methods that are found by their
// described names. It brackets the trace: "(" and the state's name on entry, ")" on exit.
class Follower : public Behaviour {
 public:
  static void Describe(TypeBuilder<Follower>& type) {
    type.Base<Behaviour>()
        .Method("OnStateEnter", &Follower::OnStateEnter)
        .Method("OnStateExit", &Follower::OnStateExit);
  }
  void OnStateEnter(Ref<IStateInfo> state) { WorldState<Lab>().trace += "(" + state->Name(); }
  void OnStateExit(Ref<IStateInfo>) { WorldState<Lab>().trace += ")"; }
};

TEST_F(StateMachineTest, AStateIsEnteredAgainAfterAPauseAndLeftOnceAtAStop) {
  RegisterTypes<Follower>();
  // The exit task is scripted to keep running, to show that leaving a state does not wait for it.
  const std::string lists =
      fmt::format(R"("name": "Camp", "enterActions": [{}], "updateActions": [{}], "exitActions": [{}])",
                  ActJson("e", "S"), ActJson("u", "R"), ActJson("x", "R"));
  auto& owner = SpawnOwner<StateMachineOwner>(Machine({NodeJson("EnterUpdateExitState", lists)}));
  owner.GetGameObject().AddComponent<Follower>();
  EXPECT_EQ(Play(owner, 1), "(Campeu u");
  owner.PauseBehaviour();
  EXPECT_EQ(owner.PreviousStateName(), "Camp");
  // This trace reaches back to the pause, and has neither "~u" nor ")" in it: pausing leaves no
  // mark, but resuming runs the entry again.
  EXPECT_EQ(Play(owner, 0), "(Campeu");
  owner.StopBehaviour();
  // Stopping interrupts the update list, starts the exit list, and interrupts that too as it is
  // still running. Only then come the exit message and the result.
  EXPECT_EQ(TakeTrace(), "~ux~x)+");
}

TEST_F(StateMachineTest, AStateThatTriggersAnotherCanBeEnteredAgain) {
  // There are no transitions, so any change of state comes from a trigger.
  auto& owner = SpawnOwner<StateMachineOwner>(Machine({State("a", "RsR"), State("b", "R")}));
  Interfere([&] { owner.TriggerState("b"); });
  // The trigger comes from within a's second update: a is interrupted and b entered before the
  // call returns. The "s" then still ends the task, which must have no effect on b.
  EXPECT_EQ(Play(owner, 1), "a a~ab");
  // An unknown name is refused, and the current state stays.
  EXPECT_FALSE(owner.TriggerState("c"));
  owner.TriggerState("a");
  // Entered again, a goes on with the third letter of its script, "R", and so does not trigger b
  // once more.
  EXPECT_EQ(TakeTrace(), "~ba");
}

TEST_F(StateMachineTest, NestedGraphsRunInsideAStateAndFinishIt) {
  Graph& inner = Machine({State("i", "S"), State("j", "RS")}, {Transition("i", "j")});
  Graph& tree = Import(TreeJson(Leaf("t", "RS")));
  auto& owner = SpawnOwner<StateMachineOwner>(
      Machine({NodeJson("SubStateMachineState", R"("$id": "m", "name": "Outer")"),
               NodeJson("SubTreeState", R"("$id": "t", "successEvent": "Done")")},
              {Transition("m", "t")}));
  owner.graph->GetAllNodesOfType<SubStateMachineState>()[0]->SetNestedGraph(inner);
  owner.graph->GetAllNodesOfType<SubTreeState>()[0]->SetNestedGraph(tree);
  owner.GetGameObject().AddComponent<EventRouter>().Subscribe<Value>("Done",
                                                                     [] { WorldState<Lab>().trace += "!"; });

  // Entering the outer state starts the inner machine at once, so "i" is already part of the
  // start.
  EXPECT_EQ(Play(owner, 1), "i j");
  EXPECT_EQ(owner.CurrentStateName(), "Outer");
  // The plain name stops at the outer machine, the deep one follows the nested graph down to its
  // current state.
  EXPECT_EQ(owner.CurrentDeepStateName(), "j");
  EXPECT_EQ(owner.PreviousDeepStateName(), "i");
  // j ends; its machine stops; the transition is taken; the tree ticks twice; the outer machine stops.
  for (const char* expected : {"j", "", "", "t", "t!", "+"}) {
    owner.UpdateBehaviour();
    EXPECT_EQ(TakeTrace(), expected);
  }
}

TEST_F(StateMachineTest, ATreeLeafEndsWithTheNamedStateOfItsMachine) {
  Graph& machine = Machine({State("a", "RS"), State("b", "R")}, {Transition("a", "b")});
  auto& owner = SpawnOwner(
      Import(TreeJson(NodeJson("SubStateMachineLeaf", R"("failureState": "b")"), R"("repeat": false)")));
  owner.graph->PrimeNode().As<SubStateMachineLeaf>()->SetNestedGraph(machine);
  // The start only readies the tree, hence the leading space. Tick 1 starts the machine and
  // updates it: "aa". Tick 2 moves to b, which is the failure state, so the leaf stops the machine
  // and the tree reports "-".
  EXPECT_EQ(Play(owner, 2), " aa b~b-");
}

}  // namespace
}  // namespace graph
