/*
 * Runs the list, blackboard and condition tasks through the shared Tick and Check helpers. Tasks
 * are loaded from JSON, refer to blackboard variables by name, and are judged by their status and
 * by what those variables hold afterwards. The random tasks are judged by counts over many runs,
 * with limits wide enough for chance. The timeout and event tests depend on when checks happen, so
 * their order of checks and frames is part of what they test.
 */
#include <map>

#include "TaskLibraryTest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "graph/services/EventRouter.h"

namespace graph {
namespace {

using ListTasksTest = TaskLibraryTest;
using ConditionTasksTest = TaskLibraryTest;

TEST_F(ListTasksTest, ShuffleListGivesEveryOrderOfFourAlike) {
  agent.AddVariableWithValue("list", std::vector<int>{0, 1, 2, 3});
  const auto shuffle = Load(R"({"$type": "ShuffleList", "list": {"$var": "list"}})");
  // Four elements have 24 orders, so each is expected 2000 times.
  constexpr int kRuns = 48000;
  std::map<std::vector<int>, int> orders;
  for (int run = 0; run < kRuns; ++run) {
    // Each run starts from the same order. Shuffling the last result again would mix the orders
    // further and could hide a shuffle that favours some.
    agent.AssignValue("list", std::vector<int>{0, 1, 2, 3});
    ASSERT_EQ(Tick(*shuffle), Status::Success);
    ++orders[Variable<std::vector<int>>("list")];
  }
  // An order that never came up has no entry in the map and would be left out of the sum below, so
  // all 24 have to be there first.
  ASSERT_EQ(orders.size(), 24u);
  const double expected = kRuns / 24.0;
  double chiSquare = 0;
  for (const auto& [order, count] : orders) chiSquare += (count - expected) * (count - expected) / expected;
  // The 1 % point of the chi-square distribution with 23 degrees of freedom.
  EXPECT_LT(chiSquare, 41.6);
  RecordProperty("chiSquare", std::to_string(chiSquare));
}

TEST_F(ListTasksTest, ListsAreCountedClearedAndSearchedByDistance) {
  agent.AddVariableWithValue("list", std::vector<float>{1, 2});
  // Starts at a value no list can have as its count, so the 2 must come from the action.
  agent.AddVariableWithValue("count", -1);
  EXPECT_EQ(Tick(*Load(R"({"$type": "GetListCount", "list": {"$var": "list"}, "count": {"$var": "count"}})")),
            Status::Success);
  EXPECT_EQ(Variable<int>("count"), 2);
  Tick(*Load(R"({"$type": "ClearList", "list": {"$var": "list"}})"));
  EXPECT_TRUE(Variable<std::vector<float>>("list").empty());
  // A variable that does not exist is a failure and not an empty list.
  EXPECT_EQ(Tick(*Load(R"({"$type": "ShuffleList", "list": {"$var": "missing"}})")), Status::Failure);

  Transform& self = agent.GetTransform();
  GameObject& near = GameObject::Create("Near");
  GameObject& tie = GameObject::Create("Tie");
  GameObject& far = GameObject::Create("Far");
  near.GetTransform().SetPosition({1, 0, 0});
  tie.GetTransform().SetPosition({0, 0, -1});
  far.GetTransform().SetPosition({5, 0, 0});
  agent.AddVariableWithValue("objects", std::vector<Ref<GameObject>>{far, near, tie});
  agent.AddVariableWithValue("sorted", std::vector<Ref<GameObject>>{});
  agent.AddVariableWithValue("closest", Ref<GameObject>());
  // Near and Tie are both 1 away and Far is 5. Sorted, equal distances keep their order in the
  // list, giving near, tie, far, and reversing that gives far, tie, near.
  Tick(*Load(R"({"$type": "SortListByDistance", "list": {"$var": "objects"}, "result": {"$var": "sorted"},
                 "reverse": true})"),
       self);
  EXPECT_EQ(Variable<std::vector<Ref<GameObject>>>("sorted"), (std::vector<Ref<GameObject>>{far, tie, near}));
  // The sorted copy goes to its own variable, and the source list keeps its order.
  EXPECT_EQ(Variable<std::vector<Ref<GameObject>>>("objects")[0], Ref<GameObject>(far));
  const auto closest = Load(R"({"$type": "GetClosestInList", "list": {"$var": "objects"},
                               "result": {"$var": "closest"}})");
  EXPECT_EQ(Tick(*closest, self), Status::Success);
  // Near and Tie are equally close, and the one that comes first in the list wins.
  EXPECT_EQ(Variable<Ref<GameObject>>("closest"), Ref<GameObject>(near));

  // The destroyed object stays in the list, and the search fails even though two living ones
  // remain.
  DestroyImmediate(&near);
  EXPECT_EQ(Tick(*closest, self), Status::Failure);
  agent.AssignValue("objects", std::vector<Ref<GameObject>>{});
  EXPECT_EQ(Tick(*closest, self), Status::Failure);
}

TEST_F(ListTasksTest, ABlackboardSavedAndLoadedGetsItsValuesBackAndBadTextChangesNothing) {
  agent.AddVariableWithValue("gold", 5);
  EXPECT_EQ(Tick(*Load(R"({"$type": "SaveBlackboard", "key": "slot"})")), Status::Success);
  // Changed after saving, so the 5 read below can come from the saved text alone.
  agent.AssignValue("gold", 9);
  const auto load = Load(R"({"$type": "LoadBlackboard", "key": "slot"})");
  EXPECT_EQ(Tick(*load), Status::Success);
  EXPECT_EQ(Variable<int>("gold"), 5);

  // Neither the saved 5 nor the earlier 9, so a load that changed something before failing would
  // show.
  agent.AssignValue("gold", 7);
  PlayerPrefs::SetString("slot", "{ not json");
  {
    // The block limits the expected error to this one load.
    const ExpectedError error("syntax error");
    EXPECT_EQ(Tick(*load), Status::Failure);
    EXPECT_EQ(error.Count(), 1);
  }
  EXPECT_EQ(Variable<int>("gold"), 7);
  // Nothing was ever saved under this key, so there is nothing to load.
  EXPECT_EQ(Tick(*Load(R"({"$type": "LoadBlackboard", "key": "never"})")), Status::Failure);

  agent.AddVariableWithValue("copy", 0);
  EXPECT_EQ(Tick(*Load(R"({"$type": "GetBlackboardVariable", "name": "gold", "result": {"$var": "copy"}})")),
            Status::Success);
  EXPECT_EQ(Variable<int>("copy"), 7);
  EXPECT_EQ(Tick(*Load(R"({"$type": "GetBlackboardVariable", "name": "nothing"})")), Status::Failure);
  // No variable "fresh" was added before, so the action has to create it, with the type named in
  // the value.
  Tick(*Load(
      R"({"$type": "SetBlackboardVariable", "name": "fresh", "value": {"$valueType": "int", "$value": 3}})"));
  EXPECT_EQ(Variable<int>("fresh"), 3);
}

TEST_F(ConditionTasksTest, CheckProbabilityHoldsAsOftenAsItsShare) {
  const auto check = Load<ConditionTask>(R"({"$type": "CheckProbability", "probability": 0.3})");
  constexpr int kChecks = 100000;
  int held = 0;
  for (int i = 0; i < kChecks; ++i) held += Check(*check);
  // For 100000 checks the standard deviation of the share is about 0.0015, so a margin of 0.01 is
  // far wider than chance needs.
  EXPECT_NEAR(held / double(kChecks), 0.3, 0.01);
  RecordProperty("share", std::to_string(held / double(kChecks)));
  EXPECT_EQ(Load<ConditionTask>(R"({"$type": "CheckProbability"})")->InfoText(), "50% chance");
  // At 1 the condition may not miss even once, so the loop stops at the first miss.
  const auto always = Load<ConditionTask>(R"({"$type": "CheckProbability", "probability": 1})");
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(Check(*always));
}

TEST_F(ConditionTasksTest, VariablesCompareByTheirCodes) {
  struct Case {
    std::string json;
    bool expected;
  };
  // Float equality leaves a margin: 1.04 equals 1.0 but 1.06 does not, while Greater has none, so
  // 1.04 is also greater. The vectors are 3 and 4 apart, which makes a distance of exactly 5 and
  // meets LessOrEqual. An empty part is found in any text. An empty list counts as empty, but no
  // list at all does not.
  const Case cases[] = {
      {R"("CheckFloatVariable", "valueA": 1.04, "valueB": 1.0)", true},
      {R"("CheckFloatVariable", "valueA": 1.06, "valueB": 1.0)", false},
      {R"("CheckFloatVariable", "valueA": 1.04, "comparison": "Greater", "valueB": 1.0)", true},
      {R"("CheckIntVariable", "valueA": 1, "comparison": 9, "valueB": 2)", true},
      {R"("CheckIntVariable", "valueA": 1, "comparison": "LessOrEqual", "valueB": 0)", false},
      {R"("CheckStringVariable", "valueA": "a", "valueB": "A")", false},
      {R"("CheckStringVariable")", true},
      {R"("CheckBooleanVariable", "valueA": true)", true},
      {R"("CheckVectorDistance", "vectorA": {"x": 0, "y": 0, "z": 0}, "vectorB": {"x": 3, "y": 4, "z": 0},
          "comparison": "LessOrEqual", "distance": 5)",
       true},
      {R"("CheckTextContains", "text": "abc", "part": "")", true},
      {R"("CheckTextContains", "text": "abc", "part": "bd")", false},
      {R"("CheckListEmpty", "list": {"$valueType": "List<int>", "$value": []})", true},
      {R"("CheckListEmpty")", false},
      {R"("AlwaysTrue", "invert": true)", false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Check(*Load<ConditionTask>(R"({"$type": )" + test.json + "}")), test.expected) << test.json;
  }
}

TEST_F(ConditionTasksTest, ATimeoutHoldsOnceItsTimeHasGoneAndStartsOver) {
  const auto never = Load<ConditionTask>(R"({"$type": "TimeoutCondition", "timeout": 0})");
  RunFrames(1);
  EXPECT_TRUE(Check(*never));
  // With a timeout of 0 the count is full again at once, so a second check in the same frame holds
  // too.
  EXPECT_TRUE(Check(*never));
  const auto second = Load<ConditionTask>(R"({"$type": "TimeoutCondition"})");
  std::string answers;
  // Enough checks for both holds even if each comes a frame late: 62 + 62 = 124, the last index.
  for (int frame = 0; frame < 125; ++frame) {
    answers += Check(*second) ? '1' : '.';
    RunFrames(1);
  }
  // The first check comes before any frame has passed. Sixty frames of a sixtieth later the second is full,
  // the next check holds, and the count starts over. A sum of sixtieths in single precision may fall just
  // short of 1, which costs a frame.
  EXPECT_NEAR(static_cast<double>(answers.find('1')), 61, 1) << answers;
  const size_t first = answers.find('1');
  EXPECT_NEAR(static_cast<double>(answers.find('1', first + 1) - first), 61, 1) << answers;
}

TEST_F(ConditionTasksTest, ABooleanTriggerIsConsumedByTheFirstCheck) {
  agent.AddVariableWithValue("shot", true);
  const auto trigger =
      Load<ConditionTask>(R"({"$type": "CheckBooleanTrigger", "trigger": {"$var": "shot"}})");
  EXPECT_TRUE(Check(*trigger));
  // The check itself sets the variable back to false, which is why the next one does not hold.
  EXPECT_FALSE(Variable<bool>("shot"));
  EXPECT_FALSE(Check(*trigger));
}

TEST_F(ConditionTasksTest, AGraphEventOfTheNameInAnyCaseHoldsForOneCheck) {
  BehaviourTreeOwner& owner = agent.GetGameObject().AddComponent<BehaviourTreeOwner>();
  const auto heard = Load<ConditionTask>(R"({"$type": "CheckGraphEvent", "eventName": "Alarm"})");
  EXPECT_FALSE(Check(*heard, owner));
  EventRouter& router = *EventRouter::Of(owner);
  router.Dispatch(EventRouter::kCustomEventMessage, GraphEvent{"aLARM"});
  // An event of another name comes after the right one and must not cancel it before the check.
  router.Dispatch(EventRouter::kCustomEventMessage, GraphEvent{"Other"});
  EXPECT_TRUE(Check(*heard, owner));
  // The check above used the event up, so without a new one this does not hold.
  EXPECT_FALSE(Check(*heard, owner));
}

}  // namespace
}  // namespace graph
