/*
 * Checks stage battles and runs from the client's side: tests send requests to a server, then
 * compare the returned code, the fields of `answer` and the stored account or run state. `answer`
 * reflects the latest request, so expectations on it belong before the next Send, Win or
 * EndBattle. Run tests go through Recruit, which leaves a battle ready, then Fight, then a choice
 * among the offers, and finally ClaimRunReward.
 */
#include "rules/RulesTest.h"
#include "rules/run/RunRules.h"
#include "rules/storage/OwnerRecordStore.h"

namespace rules {
namespace {

using enum RequestKind;
using enum ResultCode;
using StageBattleTest = RulesTest;

// The energy held covers a single win. The lost battle comes first, so a charge for it would show
// in the win that follows, which must still succeed and end at exactly 0.
TEST_F(StageBattleTest, OnlyAWinCostsEnergyAndPays) {
  Start();
  Hold(kEnergy, 5);
  Send(SaveUnitOptions, kArcher, 0, 1, 2, 3);
  EXPECT_EQ(Send(StartStageBattle, kChapter, kStage), Ok);
  const BattleSlot archer = server->OwnerRecords().TryGetAttempt(kClient)->slots[1];
  // The visit collects the slot's fields into one tuple. Tuples of different sizes do not compare,
  // so a field added to the visit needs a value here too. The closing 1, 2, 3 are the options
  // saved above.
  EXPECT_EQ(archer.ProtoVisit([](auto... fields) { return std::tuple(fields...); }),
            std::tuple(kArcher, 1, kBow, 1, 1, kArcherOutfit, 1, 2, 3));
  EXPECT_EQ(EndBattle({.won = false}), Ok);
  EXPECT_THAT(answer.table2Changes.Keys(), ElementsAre(kSword, kBow));
  EXPECT_THAT(answer.table3Changes, IsEmpty());
  // The loss has already closed the attempt, so a second result for the same battle is refused.
  EXPECT_EQ(EndBattle({.won = true}), InvalidRequest);

  EXPECT_EQ(Win(kStage), Ok);
  EXPECT_EQ(Held(kEnergy), 0);
  EXPECT_EQ(Received(), (IdCounts{{kGold, 50}}));
  EXPECT_EQ(Win(kStage), NotEnoughEnergy);
}

TEST_F(StageBattleTest, AWinLevelsThePlayerThePartyAndItsGear) {
  Start();
  Win(kStage);
  Win(kSecondStage);
  EXPECT_THAT(answer.values, testing::IsSupersetOf(
                                 {Pair(-8, 25), Pair(-26, 2), Pair(-12, 3), Pair(-11, 5), Pair(-2, 3 + 4)}));
  EXPECT_EQ(answer.table1Changes.Get(kKnight).level, 2);
  EXPECT_EQ(answer.table1Changes.Get(kKnight).exp, 3);
  EXPECT_EQ(answer.table1Changes.Get(kArcher).level, 1) << "who has no level cap row";
  EXPECT_EQ(answer.table2Changes.Get(kBow).level, 2);
}

TEST_F(StageBattleTest, StarsAddUpOverBattlesAndEarnATierOnce) {
  Start();
  Win(kStage, {.achievedConditions = {{72, 999}}});
  // Condition 72 sets the second bit, hence mask 2, and 999 adds nothing. The next win repeats 72
  // and adds 71, which makes two stars and not three, and the counter of 72 stays at 1.
  EXPECT_EQ(answer.table8Changes.Get(kStage).objectiveMask, 2);
  Win(kStage, {.achievedConditions = {{71, 72}}});
  EXPECT_EQ(answer.table7Changes.Get(kChapter).starTotal, 2);
  EXPECT_EQ(Account().GetCounter(72), 1);
  EXPECT_EQ(Send(ClaimChapterMilestone, kChapter, 1), Ok);
  EXPECT_EQ(Received(), (IdCounts{{kGold, 100}}));
  EXPECT_EQ(Send(ClaimChapterMilestone, kChapter, 33), AlreadyClaimed);
  Send(GetChapterStages, kChapter);
  EXPECT_THAT(answer.table8Changes.Keys(), ElementsAre(kStage));
}

TEST_F(StageBattleTest, TheTallyDropsLootAndIsCountedUnlessItIsAbsurd) {
  Start(
      R"({ "defeats": [{ "id": 201, "dropPool": 202 }], "rewardSets": [{ "id": 202, "entries": [{ "value": 7, "count": 2 }] }],
    "tallies": [{ "id": 203, "tallyGroup": 3, "tallyClass": 2 }, { "id": 204, "tallyGroup": 1, "tallyClass": 2 }] })");
  // Both an enormous and a negative count reject the whole result. In the accepted one, three
  // defeats of 201 at 2 salt each give 6, and the unknown id 999 is passed over.
  EXPECT_EQ(Win(kStage, {.counts = IntMap{{201, kIntMax}}}), InvalidRequest);
  EXPECT_EQ(Win(kStage, {.counts = IntMap{{203, -1}}}), InvalidRequest);
  EXPECT_EQ(Win(kStage, {.counts = IntMap{{201, 3}, {203, 1}, {204, 4}, {999, 1}}}), Ok);
  EXPECT_EQ(Received(), (IdCounts{{kGold, 50}, {kSalt, 6}}));
  const auto counters =
      Select(std::array{-6, -8, -9, -10, 204}, [&](int key) { return Account().GetCounter(key); });
  // The 3 is the defeats, and the 5 adds up the 1 and 4 of the two rows that share tallyClass 2.
  // Row 204 also keeps its 4 under its own id.
  EXPECT_THAT(counters, ElementsAre(3, 1, 0, 5, 4));
}

TEST_F(StageBattleTest, AChapterNamesWhatThePlayerLacks) {
  // The first element spells out std::pair because the loop's element type is deduced from it; the
  // braced ones then convert to it.
  for (const auto& [field, expected] : {std::pair{R"("minPlayerLevel": 2)", PlayerLevelTooLow},
                                        {R"("prerequisiteStage": 62)", ChapterLocked},
                                        {R"("unitLevels": [[33, 1]])", CharacterNotOwned},
                                        {R"("unitLevels": [[31, 2]])", CharacterLevelTooLow},
                                        {R"("unitGrades": [[31, 2]])", CharacterGradeTooLow},
                                        {R"("teamId": 2)", NoParty}}) {
    Start(fmt::format(R"({{ "chapters": [{{ "id": 51, {} }}] }})", field));
    EXPECT_EQ(Win(kStage), expected) << field;
  }
}

class RunTest : public RulesTest {
 protected:
  /// Starts a run with the knight; the first battle is then prepared.
  void Recruit(std::string_view rows = "{}") {
    Start(rows);
    Send(SelectRunDifficulty, 1);
    Send(StartRun);
    EXPECT_THAT(Offers(), ElementsAre(kKnight, kArcher));
    EXPECT_EQ(Send(RerollRunOptions), InvalidRequest);
    // Options count from 1, so with two offers 3 is out of range and 1 takes the knight.
    EXPECT_EQ(Send(ChooseRunOption, 3), InvalidRequest);
    EXPECT_EQ(Send(ChooseRunOption, 1), Ok);
  }

  void Fight(bool won) {
    EXPECT_EQ(Send(StartRunBattle), Ok);
    EXPECT_EQ(EndBattle({.won = won}), Ok);
  }

  RunState& Run() { return *server->Runs().GetOrLoad(kClient); }
  // Reads the latest answer, so call it straight after a request whose answer carries the run's
  // progress.
  std::vector<int> Offers() { return Select(answer.progress.value().choices, &SnapshotChoice::value); }
};

TEST_F(RunTest, CompletingItPaysTheLastDepthAndUnlocksTheNextDifficulty) {
  Recruit();
  Fight(true);
  Send(ChooseRunOption, 1);
  EXPECT_EQ(answer.progress->members.Get(0).gearId, kAxe);
  Fight(true);
  EXPECT_EQ(answer.FindValue(AnswerFlag::UnlockedDifficulty), 2);
  EXPECT_EQ(Send(ClaimRunReward), Ok);
  EXPECT_EQ(Received(), (IdCounts{{kSalt, 5}}));
  EXPECT_EQ(answer.progress->bestDepth, 2);
  EXPECT_EQ(answer.progress->state, RunPhase::None);
  EXPECT_EQ(Send(ClaimRunReward), InvalidRequest);
}

TEST_F(RunTest, LosingTheFirstBattlePaysNothing) {
  Recruit();
  Fight(false);
  EXPECT_EQ(Send(ClaimRunReward), Ok);
  EXPECT_THAT(answer.notices, IsEmpty());
  EXPECT_EQ(Run().unlockedDifficulty, 1);
}

TEST_F(RunTest, StartingAStageAbandonsTheRunsBattle) {
  Recruit();
  Send(StartRunBattle);
  Send(StartStageBattle, kChapter, kStage);
  EXPECT_EQ(Run().state, RunPhase::Finished);
  ExpectDiskEqualsMemory();
}

TEST_F(RunTest, ARerollIsPaidOnlyWhenItHappens) {
  Recruit();
  Fight(true);
  EXPECT_EQ(Send(RerollRunOptions), Ok);
  EXPECT_THAT(Offers(), ElementsAre(kAxe, 555));
  EXPECT_EQ(Send(RerollRunOptions), LimitReached);
  // One reroll was paid for. Neither the one refused in Recruit nor the one over the limit may
  // take gold.
  EXPECT_EQ(Held(kGold), 990);
  EXPECT_EQ(Account().counterTable.GetOrCreate(CounterKey::Rerolls).int1, 2);
  Send(ChooseRunOption, 2);
  EXPECT_THAT(answer.progress->members.Get(0).traitIds, ElementsAre(555));
}

TEST_F(RunTest, MembersChangePlaces) {
  Recruit(
      R"({ "runNodes": [{ "id": 201, "groupKey": 170, "firstKey": 15, "groupKind": 1, "firstIds": [1] }] })");
  EXPECT_THAT(Offers(), ElementsAre(kArcher));
  EXPECT_EQ(Send(SwapRunSlots, 0, 3), Ok);
  Send(ChooseRunOption, 1);
  // The first slot named must hold a member, while the second may be empty. The knight moved from
  // 0 to 3 and the archer then took the free 0, so 1 is empty and swapping 3 with 0 exchanges the
  // two.
  EXPECT_EQ(Send(SwapRunSlots, 1, 0), InvalidRequest);
  EXPECT_EQ(Send(SwapRunSlots, 3, 0), Ok);
  EXPECT_EQ(answer.progress->members.Get(0).unitId, kKnight);
  EXPECT_EQ(answer.progress->members.Get(3).unitId, kArcher);
  EXPECT_EQ(answer.progress->members.Get(3).slot, 3);
}

TEST_F(RunTest, AFloorWithNothingToOfferIsSkippedAndTheBattleBehindItCanBeFought) {
  Recruit(
      R"({ "runCandidates": [{ "id": 154, "flag": 3, "matchKey": 3, "mode": 1, "anyOf": [33], "areas": [1] }] })");
  // Declared before the fight because the complaint is raised while the run moves on past floor
  // 30.
  const ExpectedError complaint("no node on floor 30");
  Fight(true);
  EXPECT_EQ(Run().floor, 40);
  Fight(true);
  EXPECT_EQ(Run().state, RunPhase::Finished);
}

TEST_F(RunTest, ACandidateFitsByDifficultyPicksAndParty) {
  Recruit();
  RunCandidateRow candidate;
  candidate.id = 201;
  candidate.shortcut = PartyRule::Anyone;
  // Captures by reference, so each call judges the candidate as changed so far.
  const auto fits = [&] { return server->Runs().CandidateFits(Run(), candidate); };
  EXPECT_FALSE(fits());
  candidate.areas = {1};
  EXPECT_TRUE(fits());
  candidate.required = {{1, {kKnight, kArcher}}};
  EXPECT_FALSE(fits());
  // One satisfied entry is enough: the first needs knight and archer together, the second just the
  // knight, who is in the party.
  candidate.required.Add(2, {kKnight});
  EXPECT_TRUE(fits());
  // Sets the pick count and the limit to the same 2, and a count that has reached its limit rules
  // the candidate out.
  candidate.limit = Run().pickCounts.Set(201, 2);
  EXPECT_FALSE(fits());
}

TEST_F(RunTest, ANewPeriodEndsTheOldRun) {
  Recruit(R"({ "periods": [{ "id": 170, "endTime": "2025-04-01" }],
               "runNodes": [{ "id": 201, "groupKey": 171, "firstKey": 1, "groupKind": 1, "firstIds": [1] }] })");
  clock.Set({2025, 4, 2});
  const ExpectedError complaint("unknown difficulty 0");
  EXPECT_EQ(Send(RefreshRun), OperationFailed);
  EXPECT_EQ(answer.progress->state, RunPhase::None);
  // The old run's difficulty is gone with its period, so it has to be selected again before
  // StartRun can succeed.
  Send(SelectRunDifficulty, 1);
  EXPECT_EQ(Send(StartRun), Ok);
  EXPECT_THAT(Run().visitedNodes, ElementsAre(201));
}

}  // namespace
}  // namespace rules
