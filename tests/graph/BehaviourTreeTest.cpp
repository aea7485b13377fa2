/*
 * Plays small behaviour trees written as JSON and compares what ran in each tick with an expected
 * text. Check imports a case's root, gives the graph to a new owner and lets Play tick it frame by
 * frame. Scripted leaves add their letter to the shared trace when they run and answer with the
 * next letter of their script, the last one repeating. A "~" before a letter marks a task that was
 * stopped while running. The trace is shared by the whole world, so it has to be emptied between
 * plays.
 */
#include "GraphTest.h"
#include "base/Text.h"
#include "graph/tree/Leaves.h"

namespace graph {
namespace {

// "ab=R b=S" reads: in the first tick a and b ran and the root was Running, in the second b alone
// ran and the root answered Success.
struct Case {
  std::string root;
  /// For each tick, the tasks that ran, "=", and the first letter of the root's answer.
  std::string expected;
};

class BehaviourTreeTest : public GraphTest {
 protected:
  /// The tree repeats, and a frame is 0.2 s.
  std::string Play(BehaviourTreeOwner& owner, size_t ticks) {
    owner.StartBehaviour(false);
    std::vector<std::string> log;
    while (log.size() < ticks) {
      // Time moves on before the tick, so limits and cooldowns are met in steps of 0.2 s.
      world->RunFrame(0.2f);
      const Status status = owner.Tick();
      // The first letter is enough to tell Success, Failure, Running and Optional apart.
      log.push_back(TakeTrace() + "=" + Value(status).ToString()[0]);
    }
    owner.StopBehaviour();
    // Stopping can interrupt a running task, whose mark would otherwise turn up in the next case.
    TakeTrace();
    return Join(" ", log);
  }

  void Check(const std::vector<Case>& cases) {
    for (const auto& [root, expected] : cases) {
      // The expected text also sets the number of ticks: "ab=R b=F ab=F" has three parts and so
      // asks for three.
      EXPECT_EQ(Play(SpawnOwner(Import(TreeJson(root))), Split(expected, ' ').size()), expected) << root;
    }
  }

  // A leaf without an action. Sequences and selectors pass over it, and a parallel node counts it
  // as neither a success nor a failure.
  const std::string empty = NodeJson("ActionLeaf", "");
  const std::string dynamic = R"("dynamic": true)";
  static std::string When(std::string_view script) { return "\"condition\": " + IsJson(script); }
};

// A plain node resumes at its running child, so "RF" for b gives "ab=R b=F". A dynamic one asks
// again from the first child, though an action that has ended keeps its answer: with the condition
// "TTF", a is not run twice, and the third check stops b.
TEST_F(BehaviourTreeTest, SequencesAndSelectorsAnswerByTheirChildren) {
  // In the rotating selector the child that succeeded moves to the end, so after "ab" the order is
  // a, c, b. Equal priorities favour the later child, and a child without a priority ranks above
  // 0.5. After b fails in the weighted selector, a is the one left and is taken in the next tick
  // in spite of its weight 0. A failureWeight of 1 against a total of 0 fails without running a.
  Check({
      {NodeJson("SequenceNode", ""), "=S"},
      {NodeJson("SelectorNode", ""), "=F"},
      {NodeJson("SequenceNode", "", {Leaf("a", "S"), empty, Leaf("b", "S")}), "ab=S"},
      {NodeJson("SequenceNode", "", {Leaf("a", "S"), Leaf("b", "RF"), Leaf("c", "S")}), "ab=R b=F ab=F"},
      {NodeJson("SelectorNode", "", {Leaf("a", "F"), empty, Leaf("b", "RS"), Leaf("c", "S")}), "ab=R b=S"},
      {NodeJson("SequenceNode", dynamic,
                {NodeJson("ConditionLeaf", When("TTF")), Leaf("a", "S"), Leaf("b", "R")}),
       "ab=R b=R ~b=F"},
      {NodeJson("SelectorNode", dynamic,
                {NodeJson("ConditionGateDecorator", When("FT"), {Leaf("a", "R")}), Leaf("b", "R")}),
       "b=R a~b=R a=R"},
      {NodeJson("RotatingSelectorNode", "", {Leaf("a", "F"), Leaf("b", "S"), Leaf("c", "FS")}),
       "ab=S acb=S ac=S"},
      {NodeJson("PrioritySelectorNode", R"("priorities": [1, 3, 3])",
                {Leaf("a", "F"), Leaf("b", "RF"), Leaf("c", "F")}),
       "cb=R ba=F"},
      {NodeJson("PrioritySelectorNode", R"("priorities": [0.5])", {Leaf("a", "F"), Leaf("b", "F")}), "ba=F"},
      {NodeJson("WeightedRandomSelectorNode", R"("weights": [0, 1])", {Leaf("a", "S"), Leaf("b", "SF")}),
       "b=S b=R a=S"},
      {NodeJson("WeightedRandomSelectorNode", R"("weights": [0], "failureWeight": 1)", {Leaf("a", "S")}),
       "=F"},
  });
}

// Children get their turn before the node decides, which is why "ab~b=F" runs b once more and then
// stops it. By default one failure ends the node, while FirstSuccess fails when both children have
// failed. A finished child is run again under "dynamic": "ab=S" instead of "b=S".
TEST_F(BehaviourTreeTest, ParallelNodesFollowTheirPolicy) {
  Check({
      {NodeJson("ParallelNode", "", {Leaf("a", "S"), Leaf("b", "RS")}), "ab=R b=S"},
      {NodeJson("ParallelNode", "", {Leaf("a", "RF"), Leaf("b", "R")}), "ab=R ab~b=F"},
      {NodeJson("ParallelNode", dynamic, {Leaf("a", "S"), Leaf("b", "RS")}), "ab=R ab=S"},
      {NodeJson("ParallelNode", R"("policy": "FirstSuccess")", {Leaf("a", "F"), Leaf("b", "RF")}),
       "ab=R b=F"},
      {NodeJson("ParallelNode", R"("policy": "FirstSuccess")", {Leaf("a", "R"), Leaf("b", "S")}), "ab~a=S"},
      {NodeJson("ParallelNode", R"("policy": "FirstSuccessOrFailure")", {Leaf("a", "F"), Leaf("b", "S")}),
       "ab=F"},
      {NodeJson("ParallelNode", R"("policy": "FirstSuccessOrFailure")", {empty}), "=R =R"},
  });
}

TEST_F(BehaviourTreeTest, BranchingNodesPickOneChild) {
  const std::vector three = {Leaf("a", "S"), Leaf("b", "F"), Leaf("c", "S")};
  // Index 3 is one past the last of the three children.
  const std::string failsOutOfRange =
      NodeJson("IndexSwitchNode", R"("intIndex": 3, "outOfRangeMode": "Fail")", three);
  // By default an index is wrapped without its sign: -4 leaves 1 when divided by 3, which is b.
  // The plain if-else checks its condition when it starts a branch; the dynamic one checks in
  // every tick and stops a before b begins.
  Check({
      {NodeJson("IfElseNode", When("TF"), {Leaf("a", "RS"), Leaf("b", "F")}), "a=R a=S b=F"},
      {NodeJson("IfElseNode", When("TF") + "," + dynamic, {Leaf("a", "R"), Leaf("b", "S")}), "a=R ~ab=S"},
      {NodeJson("IfElseNode", When("T"), {Leaf("a", "S")}), "=O"},
      {NodeJson("RoundRobinNode", "", three), "a=S b=F c=S a=S"},
      {NodeJson("RoundRobinNode", ""), "=O"},
      {NodeJson("IndexSwitchNode", R"("intIndex": -4)", three), "b=F"},
      {NodeJson("IndexSwitchNode",
                R"("selectionMode": "ByEnum", "enumIndex": {"$valueType": "Status", "$value": "Running"})",
                three),
       "c=S"},
      {failsOutOfRange, "=F"},
      // A dynamic selector asks the switch again without resetting it.
      {NodeJson("SelectorNode", dynamic, {failsOutOfRange, Leaf("d", "R")}), "d=R d=R"},
  });
}

TEST_F(BehaviourTreeTest, DecoratorsChangeTheAnswer) {
  // The action m needs two ticks, so the monitor stays Running for one tick after the child
  // failed. It then passes on the child's Failure, or with "ActionStatus" the Success of m.
  const std::string onFailure = "\"action\": " + ActJson("m", "RS");
  Check({
      {NodeJson("InvertDecorator", ""), "=O"},
      {NodeJson("InvertDecorator", "", {Leaf("a", "RSF")}), "a=R a=F a=S"},
      {NodeJson("RemapDecorator", R"("failureResult": "Optional")", {Leaf("a", "FS")}), "a=O a=S"},
      {NodeJson("IgnoreResultDecorator", "", {Leaf("a", "RF")}), "a=R a=O"},
      {NodeJson("StatusMonitorDecorator", onFailure, {Leaf("a", "SF")}), "a=S am=R m=F"},
      {NodeJson("StatusMonitorDecorator", onFailure + R"(, "returnMode": "ActionStatus")", {Leaf("a", "F")}),
       "am=R m=S"},
  });
}

TEST_F(BehaviourTreeTest, DecoratorsDecideWhenTheChildRuns) {
  // The fields are appended after the token, so they have to begin with a comma.
  const auto guard = [](std::string_view fields, std::string child) {
    return NodeJson("TokenGuardDecorator", R"("token": "legs")" + std::string(fields), {child});
  };
  // With a cooldown of 0.5 s the two ticks after the success are still too early, at 0.2 and 0.4
  // s, and a runs again at 0.6 s. The failure of a is not counted under "SuccessOnly", so two more
  // runs fit before the limit. Both guards want the same token: the second one fails and thereby
  // ends the parallel node, or with "Wait" runs b in the tick in which a lets go.
  Check({
      {NodeJson("RepeatDecorator", R"("repeatTimes": 3)", {Leaf("a", "SSF")}), "a=R a=R a=F a=R"},
      {NodeJson("RepeatDecorator", R"("mode": "Until", "untilStatus": "Failure")", {Leaf("a", "SSF")}),
       "a=R a=R a=F"},
      {NodeJson("RepeatDecorator", R"("mode": "Forever")", {Leaf("a", "SF")}), "a=R a=R"},
      {NodeJson("LimitDecorator", R"("mode": "Count", "maxCount": 2, "countPolicy": "SuccessOnly")",
                {Leaf("a", "FS")}),
       "a=F a=S a=S =O"},
      {NodeJson("LimitDecorator", R"("cooldown": 0.5, "optionalWhenLimited": false)", {Leaf("a", "S")}),
       "a=S =F =F a=S"},
      // The run after a time-out starts the child afresh.
      {NodeJson("TimeLimitDecorator", R"("limit": 0.5)", {Leaf("a", "R")}), "a=R a=R a~a=F a=R"},
      {NodeJson("ConditionGateDecorator", When("FTF"), {Leaf("a", "RS")}), "=F a=R a=S"},
      {NodeJson("ConditionGateDecorator", When("TF") + "," + dynamic, {Leaf("a", "R")}), "a=R ~a=F"},
      {NodeJson("WaitConditionDecorator", When("FTF"), {Leaf("a", "RS")}), "=R a=R a=S"},
      {NodeJson("WaitConditionDecorator", When("FT")), "=R =S"},
      {NodeJson("InterruptDecorator", When("FT"), {Leaf("a", "R")}), "a=R ~a=F =F"},
      {NodeJson("ParallelNode", "", {guard("", Leaf("a", "R")), guard("", Leaf("b", "S"))}), "a~a=F"},
      {NodeJson("ParallelNode", "",
                {guard("", Leaf("a", "RS")), guard(R"(, "whenGuarded": "Wait")", Leaf("b", "S"))}),
       "a=R ab=S"},
  });
}

TEST_F(BehaviourTreeTest, AListIsWalkedThroughAVariable) {
  // The leaf takes its label from the variable "item", so the trace shows which element was
  // current.
  const auto walk = [](std::string_view fields, std::string_view script) {
    const std::string act =
        fmt::format(R"("action": {{"$type": "Act", "label": {{"$var": "item"}}, "script": "{}"}})", script);
    return NodeJson(
        "ListIterateDecorator",
        R"("list": {"$valueType": "List<int>", "$value": [4, 5, 6]}, "element": {"$var": "item"})" +
            std::string(fields),
        {NodeJson("ActionLeaf", act)});
  };
  // With "SRS" the walk stops at 5 while it is Running, resumes there in the next tick and goes on
  // to 6. Without the index reset, the second round starts at the last element, hence "456=S 6=S".
  Check({
      {walk("", "SRS"), "45=R 56=S 456=S"},
      {walk(R"(, "stopOn": "FirstFailure")", "SF"), "45=F"},
      {walk(R"(, "maxIterations": 2)", "S"), "45=S"},
      {walk(R"(, "resetIndex": false)", "S"), "456=S 6=S"},
      {NodeJson("ListIterateDecorator", "", {Leaf("a", "S")}), "=F"},
  });
}

TEST_F(BehaviourTreeTest, LeavesChangeTheTreeByTag) {
  const std::string tagged = NodeJson("InvertDecorator", R"("tag": "other")", {Leaf("b", "F")});
  // The toggle cuts the branch off in the first tick, joins it again in the second and cuts it off
  // in the third. A new start node stops the running a at once but takes over in the next tick.
  Check({
      {NodeJson("SequenceNode", "", {NodeJson("TaggedConnectionToggle", R"("targetTag": "other")"), tagged}),
       "=S b=S =S"},
      {NodeJson("TaggedConnectionToggle", R"("targetTag": "nothing")"), "=F"},
      {NodeJson("SequenceNode", "", {NodeJson("StartNodeByTag", R"("targetTag": "other")"), Leaf("a", "R")}) +
           "," + tagged,
       "a~a=R b=S"},
  });
}

class NameAgent : public ActionTaskOf<Transform> {
  void ExecuteHook() override {
    WorldState<Lab>().trace += Agent()->Name();
    EndActionSuccess();
  }
};

TEST_F(BehaviourTreeTest, ABranchRunsForAnotherAgent) {
  // The JSON names the action as text, so its type has to be registered before the import.
  RegisterTypes<NameAgent>();
  const std::string leaf = NodeJson("ActionLeaf", R"("action": "NameAgent")");
  auto& owner = SpawnOwner(Import(TreeJson(
      NodeJson("SequenceNode", "",
               {NodeJson("AgentOverrideDecorator", R"("target": {"$var": "ally"})", {leaf}), leaf}))));
  owner.Blackboard()->CreateVariable("ally", GameObject::Create("Ally"));
  // The same leaf runs first for the ally and then for the owner, whose object is called "Object".
  EXPECT_EQ(Play(owner, 1), "AllyObject=S");
}

TEST_F(BehaviourTreeTest, EachSubTreeLeafRunsItsOwnCopy) {
  // The inner tree must not repeat, or it would not end and hand its answer to the leaf.
  Graph& inner = Import(TreeJson(Leaf("a", "RS"), R"("repeat": false)"));
  auto& owner = SpawnOwner(Import(
      TreeJson(NodeJson("SequenceNode", "", {NodeJson("SubTreeLeaf", ""), NodeJson("SubTreeLeaf", "")}))));
  for (const auto& leaf : owner.graph->GetAllNodesOfType<SubTreeLeaf>()) leaf->SetNestedGraph(inner);
  // In the second tick the first copy ends and the second one starts at R. With a shared script it
  // would already have been at S.
  EXPECT_EQ(Play(owner, 4), "a=R aa=R a=S aa=S");
  EXPECT_EQ(owner.graph->GetAllNestedGraphs().size(), 2u);
}

TEST_F(BehaviourTreeTest, TheIntervalSpacesTheTicks) {
  // The leaf runs again at the third frame after its last run, when 0.6 s have passed. In between,
  // the owner repeats its last answer.
  EXPECT_EQ(Play(SpawnOwner(Import(TreeJson(Leaf("a", "R"), R"("tickInterval": 0.5)"))), 5),
            "a=R =R =R a=R =R");
}

TEST_F(BehaviourTreeTest, ARandomSequenceRunsEveryChildOnceInChangingOrder) {
  const std::string root =
      NodeJson("SequenceNode", R"("random": true)", {Leaf("a", "S"), Leaf("b", "S"), Leaf("c", "S")});
  // If the six orders are equally likely, the chance that 100 ticks leave one out is below one in
  // ten million.
  EXPECT_THAT(Distinct(Split(Play(SpawnOwner(Import(TreeJson(root))), 100), ' ')),
              testing::UnorderedElementsAre("abc=S", "acb=S", "bac=S", "bca=S", "cab=S", "cba=S"));
}

}  // namespace
}  // namespace graph
