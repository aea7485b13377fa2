/*
 * Checks how quests react to what the player does. Most tests are tables: each case pairs the JSON
 * fields of a quest with the standing expected at the end, StartWith turns the cases into quests
 * numbered from 201, the test plays, and ExpectStandings compares them in the same order. The ids
 * therefore follow from a case's position, and the same array has to go to both helpers. Cases
 * that differ in one field show what that field decides.
 */
#include "rules/RulesTest.h"

namespace rules {
namespace {

using enum RequestKind;
using enum ResultCode;

class QuestTest : public RulesTest {
 protected:
  // `fields` is the inside of a JSON object without id or braces, and `expected` is text in the
  // form that Standing produces.
  struct Case {
    const char* fields;
    const char* expected;
  };

  /// Starts a game that has a quest for each case, from id 201.
  void StartWith(std::span<const Case> cases, std::string_view otherTables = "") {
    std::vector<std::string> rows;
    // The id is worked out before the row is added, so the first case gets 201.
    for (const Case& test : cases)
      rows.push_back(fmt::format(R"({{ "id": {}, {} }})", 201 + Count(rows), test.fields));
    // `otherTables` is pasted right before "quests", so unless it is empty it must end with a
    // comma.
    Start(fmt::format(R"({{ {} "quests": [{}] }})", otherTables, Join(",", rows)));
  }

  void ExpectStandings(std::span<const Case> cases) {
    // The fields are printed on failure, since an id alone would not tell which case went wrong.
    for (int id = 201; const Case& test : cases) EXPECT_EQ(Standing(id++), test.expected) << test.fields;
  }

  // Gives "none" if the account has no entry for the quest, otherwise the progress, followed by "
  // done" once finished. "0 done" is thus a quest that finishes without counting, and "0" one that
  // is open but not moved.
  std::string Standing(int questId) {
    const QuestEntry* entry = Account().missionTable.TryGetValue(questId);
    return entry ? fmt::format("{}{}", entry->progress.Get(), entry->IsFinished() ? " done" : "") : "none";
  }
};

TEST_F(QuestTest, BattlesMoveTheirQuests) {
  // Three wins are played, yet the first case reads 2 because progress stops at the target. The
  // unlockValue case counts just one of the wins, as it opens late, and the closeValue case counts
  // two, as winning stage 62 ends it.
  const Case cases[] = {
      {R"("conditionKind": 21, "targetCount": 2)", "2 done"},
      {R"("conditionKind": 1, "targetCount": 9)", "3"},
      {R"("conditionKind": 2, "targetCount": 9)", "none"},
      {R"("conditionKind": 5, "targetCount": 9, "conditionKey": 62)", "1"},
      {R"("conditionKind": 73, "targetCount": 9)", "2"},
      {R"("conditionKind": 57, "idList": [51])", "0 done"},
      {R"("conditionKind": 71, "paramC": 32, "paramD": 9)", "3"},
      {R"("conditionKind": 71, "paramC": 33, "paramD": 9)", "none"},
      {R"("conditionKind": 55, "targetId": 71)", "0 done"},
      {R"("conditionKind": 55, "targetId": 72)", "0"},
      {R"("conditionKind": 35, "targetCount": 9)", "1"},
      {R"("conditionKind": 53, "targetCount": 1, "targetId": 51)", "1 done"},
      {R"("conditionKind": 38, "targetCount": 9, "paramB": 9)", "4"},
      {R"("conditionKind": 27, "targetCount": 9)", "3"},
      {R"("conditionKind": 50, "targetCount": 99, "targetId": 3)", "10"},
      {R"("conditionKind": 19, "targetCount": 9999, "targetId": 1)", "1100"},
      {R"("conditionKind": 42, "targetCount": 2, "paramA": 31)", "2 done"},
      {R"("conditionKind": 51, "targetCount": 2, "paramA": 2)", "1"},
      {R"("conditionKind": 17, "targetCount": 9)", "2"},
      {R"("conditionKind": 14, "targetCount": 9)", "2"},
      {R"("conditionKind": 20, "targetCount": 9)", "3"},
      {R"("conditionKind": 24, "targetCount": 9)", "4"},
      {R"("conditionKind": 21, "targetCount": 9, "unlockType": 1, "unlockValue": 3)", "1"},
      {R"("conditionKind": 21, "targetCount": 9, "closeType": 3, "closeValue": 62)", "2"},
      {R"("conditionKind": 21, "targetCount": 9, "category": 8)", "none"},
      {R"("conditionKind": 21, "targetCount": 9, "category": 1)", "none"},
  };
  StartWith(cases, R"("tallies": [{ "id": 301, "tallyGroup": 2, "tallyClass": 3 }],
                      "countedObjects": [{ "id": 302 }], "countedCells": [{ "id": 303 }],)");
  // Counts go with the first win alone, so standings fed by them come from a single battle.
  Win(kStage, {.achievedConditions = {{71}}, .counts = IntMap{{301, 2}, {302, 3}, {303, 4}}});
  Win(kStage);
  Win(kSecondStage);
  ExpectStandings(cases);
}

TEST_F(QuestTest, CollectingMovesItsQuests) {
  // The two cases for target 32 differ in `listed` alone: with it the earlier state is credited at
  // once, without it the quest has no entry.
  const Case cases[] = {
      {R"("conditionKind": 6, "targetCount": 3)", "2"},
      {R"("conditionKind": 7, "targetCount": 3)", "3 done"},
      {R"("conditionKind": 9, "targetCount": 9)", "3"},
      {R"("conditionKind": 10, "targetCount": 9)", "3"},
      {R"("conditionKind": 54, "targetCount": 4)", "2"},
      {R"("conditionKind": 61, "paramC": 31, "paramD": 2)", "2 done"},
      {R"("conditionKind": 68, "paramC": 2, "paramD": 2)", "1"},
      {R"("conditionKind": 84, "idList": [43, 44], "paramD": 2, "category": 1)", "1"},
      {R"("conditionKind": 34, "targetCount": 2)", "1"},
      {R"("conditionKind": 70, "paramC": 1, "paramD": 2)", "1 done"},
      {R"("conditionKind": 70, "paramC": 0, "paramD": 4)", "0"},
      {R"("conditionKind": 41, "targetCount": 1)", "0"},
      {R"("conditionKind": 58, "paramC": 2, "paramD": 2)", "1"},
      {R"("conditionKind": 19, "targetCount": 1, "targetId": 32, "listed": true)", "1 done"},
      {R"("conditionKind": 19, "targetCount": 1, "targetId": 32)", "none"},
      {R"("conditionKind": 43, "targetCount": 9)", "1"},
      {R"("conditionKind": 75, "targetCount": 9)", "1"},
  };
  StartWith(cases);
  // Provides exactly the five stones that LevelUpGear spends below.
  Hold(kStone, 5);
  Send(ObtainGear, kAxe);
  Send(LevelUpGear, kSword, {{kStone, 5}});
  Send(RankUpGear, kSword);
  Send(BuyOutfit, kGalaOutfit);
  Send(SaveParty, 2, kKnight);
  Send(DailySignIn);
  ExpectStandings(cases);
}

TEST_F(QuestTest, EventsThatNothingRaisesYetMoveTheirQuests) {
  const Case cases[] = {
      {R"("conditionKind": 63, "idList": [1])", "0 done"},
      {R"("conditionKind": 63, "idList": [2])", "0"},
      {R"("conditionKind": 65, "idList": [3])", "0 done"},
      {R"("conditionKind": 65, "idList": [4])", "0"},
      {R"("conditionKind": 37, "paramB": 301)", "1"},
      {R"("conditionKind": 66, "paramC": 5)", "1 done"},
      {R"("conditionKind": 72, "targetCount": 9)", "6"},
      {R"("conditionKind": 56, "paramC": 2, "paramD": 3)", "1"},
      {R"("conditionKind": 49, "targetCount": 2)", "none"},
      {R"("conditionKind": 49, "targetCount": 9)", "3"},
  };
  StartWith(cases, R"("idSets": [{ "id": 301, "memberIds": [71, 72] }],
    "groupListTextsA": [{ "id": 1, "value": "41*43|77" }, { "id": 2, "value": "41|44" }], "idListsA": [{ "id": 77, "value": [1, 2] }],
    "groupListTextsB": [{ "id": 3, "value": "9|0*8" }, { "id": 4, "value": "0|8" }], "idListsB": [{ "id": 5, "value": [3, 4] }],)");
  // Prepares the state that the events refer to: an instance with template 77, and a count for 72,
  // one of the two members of set 301, whose quest therefore stands at 1.
  ItemInstanceRecord& instance = Account().itemInstanceTable.GetOrCreate("ring");
  instance.templateId = 77;
  instance.category = 2;
  Account().AddCounter(72, 1);
  using enum GameEventType;
  // ValueReached comes with 6 and then 2, and its quest stays at 6: the highest value is kept,
  // neither the last nor the sum.
  for (const auto& [type, value, value2] : {std::tuple{CombinationPartFound, 0, 77},
                                            {PatternChanged, kKnight, 5},
                                            {SetMemberFound, 301, 0},
                                            {ValueReached, 0, 6},
                                            {ValueReached, 0, 2},
                                            {InstanceGraded, 1, 0},
                                            {RunBattleWon, 3, 0},
                                            {GameEventType{44}, 1, 1}}) {
    Account().QueueEvent(type, value, value2);
  }
  // Queued events are handled with a request, so one is sent before the standings are read.
  Send(StampDay);
  ExpectStandings(cases);
}

TEST_F(QuestTest, AQuestIsClaimedOnceAndCountsForItsChainAndItsAchievement) {
  Start(R"({ "quests": [
    { "id": 201, "conditionKind": 21, "targetCount": 1, "category": 102, "rewards": [[7, 2]] },
    { "id": 202, "conditionKind": 21, "targetCount": 1, "category": 102 },
    { "id": 203, "conditionKind": 69, "idList": [201, 202] }] })");
  // Achievement 202 is marked as present beforehand. One win finishes both quests, but just 201 is
  // added, so nothing is reported twice.
  achievements = {"202"};
  Win(kStage);
  EXPECT_THAT(achievements, ElementsAre("202", "201"));
  EXPECT_EQ(Send(ClaimQuestReward, 201), Ok);
  EXPECT_EQ(Received(), (IdCounts{{kSalt, 2}}));
  // Quest 203 counts claims, not finished quests: both are finished here but one is claimed. It
  // has no target count and is done when both ids in its list are claimed.
  EXPECT_EQ(Standing(203), "1");
  Win(kStage);
  // Another win does not make a claimed quest claimable again.
  EXPECT_EQ(Send(ClaimQuestReward, 201), InvalidRequest);
  Send(ClaimQuestReward, 202);
  EXPECT_EQ(Standing(203), "2 done");
}

TEST_F(QuestTest, TheStageOfAnOpenDailyQuestCostsNoEnergy) {
  Start(R"({ "eventWindows": [{ "id": 200, "kind": 14, "endTime": "2030-01-01" }], "quests": [
    { "id": 201, "conditionKind": 5, "conditionKey": 61, "targetCount": 1, "resetPeriod": 1, "category": 1 }] })");
  Hold(kEnergy, 1);
  // One energy is too little for this stage, so the win shows that it was free. It also finishes
  // the quest, so the next attempt is charged as usual and refused.
  EXPECT_EQ(Win(kStage), Ok);
  EXPECT_EQ(Held(kEnergy), 1);
  EXPECT_EQ(Win(kStage), NotEnoughEnergy);
}

TEST_F(QuestTest, SharedProgressLiftsThoseThatLagBehind) {
  const Case cases[] = {{R"("conditionKind": 32, "targetCount": 10, "category": 2)", "8"},
                        {R"("conditionKind": 32, "targetCount": 10, "category": 2)", "5"}};
  StartWith(cases);
  // The quests start at 3 and 5. The recount leaves the leader at 5 and brings the other to 8,
  // which is its own 3 plus 5, not level with the leader.
  Account().missionTable.GetOrCreate(201).progress = 3;
  Account().missionTable.GetOrCreate(202).progress = 5;
  Dev(DevCommandType::RecountQuests, 32);
  ExpectStandings(cases);
}

}  // namespace
}  // namespace rules
