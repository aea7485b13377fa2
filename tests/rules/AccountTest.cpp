/*
 * Plays account requests against a server through the RulesTest fixture and checks the result
 * code, the changes told in the answer and the state held afterwards. Start brings up a player,
 * optionally with extra configuration rows, Send makes a request and leaves its reply in answer,
 * and Hold and Held set and read item counts. Most tests are a chain in which each request depends
 * on what the ones before it left, so their order matters. Expected numbers come from the small
 * test configuration.
 */
#include "rules/RulesTest.h"

namespace rules {
namespace {

using enum RequestKind;
using enum ResultCode;
using AccountTest = RulesTest;

TEST_F(AccountTest, ANewPlayerGetsTheStartingThingsAndTheWholeState) {
  Start(R"({ "settings": [{ "id": 201, "key": "StartItems", "valueText": "\"5*2\"" },
                          { "id": 202, "key": "StartItemsByKind", "valueText": [[2, 5], [2, 1], [7]] }] })");
  EXPECT_EQ(Received(),
            (IdCounts{{kGold, 1000}, {kGem, 10}, {kEnergy, 20}, {kAvatar, 1}, {kStone, 2}, {kSalt, 1}}));
  EXPECT_EQ(answer.FindValue(AnswerFlag::RewardCurrencyDelta), std::nullopt);
  EXPECT_EQ(answer.summary->displayName, kClient);
  EXPECT_EQ(answer.summary->level, 1);
  EXPECT_THAT(answer.table9Changes.Get(1).Slots(), ElementsAre(kKnight, kArcher, 0, 0));
  EXPECT_EQ(answer.table1Changes.Get(kKnight).equippedGearId, kSword);
  EXPECT_THAT(answer.table10Changes.Keys(), ElementsAre(kKnightOutfit, kArcherOutfit));
  EXPECT_EQ(answer.FindValue(kStage), 0);
  // A missing value differs from a value of 0: the first stage is listed, while the second is not
  // told at all until it is opened.
  EXPECT_EQ(answer.FindValue(kSecondStage), std::nullopt);

  Send(StampDay);
  // After login an answer carries only a few values and what changed, not the whole state again.
  EXPECT_THAT(answer.values.Keys(), UnorderedElementsAre(-27, -31, -32));
  EXPECT_TRUE(answer.table1Changes.empty() && answer.notices.empty() && !answer.summary);
}

TEST_F(AccountTest, ARefusedRequestChangesNothing) {
  Start();
  // Five gems are one short of the 6 that a refill or the gala outfit costs, so both come back as
  // NotEnoughPremium.
  Hold(kGem, 5);
  // One stone makes the request for two fail on the count, and the requests with a wrong companion
  // item or a negative count fail on their own reason.
  Hold(kStone, 1);
  struct Case {
    GameMessage request;
    ResultCode expected;
    IntMap values;
  };
  const Case cases[] = {
      {GameMessage(Rename), NameIsFixed},
      {GameMessage(GetTimedEvents), InvalidRequest},
      {GameMessage(RefillStamina, kFlask), NotEnoughItems},
      {GameMessage(RefillStamina, kStone), InvalidRequest},
      {GameMessage(RefillStamina, 0), NotEnoughPremium},
      {GameMessage(UseItem, kStone), InvalidRequest},
      {GameMessage(SaveParty, 256, kKnight), InvalidRequest},
      {GameMessage(SaveParty, 1), CharacterNotOwned},
      {GameMessage(SaveParty, 1, kKnight, kMage), CharacterNotOwned},
      {GameMessage(BuyOutfit, kGalaOutfit), NotEnoughPremium},
      {GameMessage(BuyOutfit, kSword), OutfitUnavailable},
      {GameMessage(WearOutfit, kGalaOutfit), OutfitUnavailable},
      {GameMessage(SetAvatar, kGold), NotFound},
      {GameMessage(SaveUnitOptions, kKnight, 256), InvalidRequest},
      {GameMessage(MarkSeen, AnswerFlag::Difficulty), InvalidRequest},
      {GameMessage(ObtainGear, kStaff), GearNeedsCharacter},
      {GameMessage(EquipGear, kAxe), GearNotOwned},
      {GameMessage(RankUpGear, kBow), InvalidRequest},
      {GameMessage(ResetGearRank, kSword), GearAtFirstRank},
      {GameMessage(LevelUpGear, kSword), InvalidRequest},
      {GameMessage(LevelUpGear, kSword), WrongItemType, {{kStone, 1}, {kGold, 1}}},
      {GameMessage(LevelUpGear, kSword), NotEnoughItems, {{kStone, 2}}},
      {GameMessage(LevelUpGear, kSword), InvalidRequest, {{kStone, -1}}},
      {GameMessage(FeedUnitExp, kMage), CharacterNotOwned, {{kTome, 1}}},
      {GameMessage(FeedUnitExp, kKnight), UnknownId, {{999, 1}}},
      {GameMessage(StartStageBattle, kChapter, 999), UnknownId},
      {GameMessage(StartStageBattle, 999, kStage), InvalidRequest},
      {GameMessage(StartStageBattle, kChapter, kSecondStage), ChapterLocked},
      {GameMessage(RequestKind::EndBattle), InvalidRequest},
      {GameMessage(ClaimChapterMilestone, 999), NotFound},
      {GameMessage(ClaimChapterMilestone, kChapter, 31), InvalidRequest},
      {GameMessage(ClaimChapterMilestone, kChapter, 0), NoSuchReward},
      {GameMessage(ClaimChapterMilestone, kChapter, 1), NotEnoughStars},
      {GameMessage(ClaimQuestReward, 999), InvalidRequest},
      {GameMessage(SelectRunDifficulty, 2), LimitReached},
      {GameMessage(StartRun), OperationFailed},
      {GameMessage(StartRunBattle), InvalidRequest},
      {GameMessage(ClaimRunReward), InvalidRequest},
  };
  // Taken once for the whole table: each case has to leave the state alone, or later cases would
  // run against a different account and the final comparison would fail.
  const auto before = Dump(*server);
  // The case is copied, not bound by reference, because its values are moved into the request
  // below.
  for (auto [request, expected, values] : cases) {
    request.values = values;
    EXPECT_EQ(Send(request), expected) << request.ToString();
    // Even a refusal is answered under the kind of the request that caused it.
    EXPECT_EQ(answer.kind, request.kind);
  }
  EXPECT_EQ(Dump(*server), before);
}

// The answer callback calls back into the server while the login is still being handled. The
// server is built by hand because the callback has to be given at construction.
TEST_F(AccountTest, AListenerMaySendTheNextRequest) {
  WriteConfig();
  std::vector<RequestKind> answers;
  server.reset(
      new RulesServer({.folder = folder.Path(), .clock = clock, .onAnswer = [&](ResponseEnvelope& envelope) {
                         answers.push_back(envelope.message.kind);
                         // Only the login triggers a further request; without this check the
                         // answer to that request would trigger another one without end.
                         if (envelope.message.kind == Login)
                           server->HandleRequest(GameMessage(SelectRunDifficulty, 1), kClient);
                       }}));
  // The configuration is loaded and the database opened before the first request, steps that this
  // test performs itself because it does not use Start.
  server->Config().Load();
  server->Database().Open();
  server->HandleRequest(GameMessage(Login), kClient);
  // The login is told first and the nested request second, so the listener sees answers in the
  // order of the requests.
  EXPECT_THAT(answers, ElementsAre(Login, SelectRunDifficulty));
  ExpectDiskEqualsMemory();
}

TEST_F(AccountTest, EnergyIsRefilledByAnItemOrForGems) {
  Start();
  Hold(kFlask, 1);
  EXPECT_EQ(Send(RefillStamina, kFlask), Ok);
  // The last flask is used up, so its row is told as removed.
  EXPECT_EQ(answer.table3Changes.Get(kFlask).changeState, ChangeState::Removed);
  EXPECT_EQ(answer.FindValue(AnswerFlag::EnergyDelta), 20);
  EXPECT_EQ(Send(RefillStamina, 0), Ok);
  // 6 of the 10 starting gems are spent.
  EXPECT_EQ(answer.FindValue(AnswerFlag::PremiumDelta), -6);
  EXPECT_EQ(Held(kEnergy), 70);
  EXPECT_EQ(Account().GetCounter(CounterKey::EnergyRefills), 2);
}

TEST_F(AccountTest, SpecialCurrenciesFeedTheirCounterOrTheLevel) {
  Start(R"({ "items": [{ "id": 201, "costKind": 20 }, { "id": 202, "costKind": 100 }] })");
  Hold(201, 8);
  Hold(201, 5);
  EXPECT_EQ(answer.FindValue(AnswerFlag::CountedCurrency), 5);
  Hold(202, 12);
  EXPECT_EQ(answer.FindValue(AnswerFlag::PlayerLevel), 2);
  // Added to the 1000 gold already held, this would pass the largest int, so it is refused and the
  // gold stays as it was.
  EXPECT_FALSE(Account().AddItemCount(kGold, kIntMax));
  EXPECT_TRUE(Account().PayCostPairs({{kGold, 10}}, 2.5) && Account().PayCostPairs({{kGold, 10}}, 0.5));
  // The two payments take 35 gold together, not the 25 + 5 = 30 that plain multiplication would
  // give, so a change to how factors are applied shows up here.
  EXPECT_EQ(Held(kGold), 965);
}

TEST_F(AccountTest, FeedingStopsAtTheCapOfTheGrade) {
  Start();
  Hold(kTome, 20);
  EXPECT_EQ(Send(FeedUnitExp, kKnight, {{kTome, 3}}), Ok);
  EXPECT_EQ(answer.table1Changes.Get(kKnight).level, 2);
  EXPECT_EQ(answer.table1Changes.Get(kKnight).exp, 5);
  // These tomes reach level 3, the cap of this grade. Experience beyond it is not kept, hence the
  // 0 below.
  EXPECT_EQ(Send(FeedUnitExp, kKnight, {{kTome, 10}}), Ok);
  EXPECT_EQ(answer.table1Changes.Get(kKnight).level, 3);
  EXPECT_EQ(answer.table1Changes.Get(kKnight).exp, 0);
  // At the cap feeding is refused outright, so no tome is wasted.
  EXPECT_EQ(Send(FeedUnitExp, kKnight, {{kTome, 1}}), CharacterGradeTooLow);

  // Obtaining this gear also advances the knight, which lifts the cap: the same feeding that was
  // just refused succeeds below.
  EXPECT_EQ(Send(ObtainGear, kAxe), Ok);
  EXPECT_EQ(Received(), (IdCounts{{kKnight, 2}, {kAxe, 1}}));
  EXPECT_EQ(Held(kGold), 700);
  EXPECT_EQ(Send(FeedUnitExp, kKnight, {{kTome, 1}}), Ok);
  EXPECT_EQ(Send(EquipGear, kAxe), Ok);
  EXPECT_EQ(answer.table1Changes.Get(kKnight).equippedGearId, kAxe);
}

TEST_F(AccountTest, GearLevelsToItsMaximumAndThenKeepsTheMaterials) {
  Start();
  Hold(kStone, kIntMax);
  // The stones are in stock, so the refusal is not about their number. A count of 2^30 leaves the
  // int range as soon as it is multiplied by 2 or more.
  EXPECT_EQ(Send(LevelUpGear, kSword, {{kStone, 1 << 30}}), InvalidRequest);
  Hold(kStone, 10);
  EXPECT_EQ(Send(LevelUpGear, kSword, {{kStone, 9}}), Ok);
  EXPECT_EQ(answer.table2Changes.Get(kSword).level, 3);
  EXPECT_EQ(answer.table2Changes.Get(kSword).exp, 16);
  // The sword is at its maximum, so the request is refused and the one stone left of 10 stays with
  // the player.
  EXPECT_EQ(Send(LevelUpGear, kSword, {{kStone, 1}}), InvalidRequest);
  EXPECT_EQ(Held(kStone), 1);
}

TEST_F(AccountTest, RanksArePaidForAndRefunded) {
  Start();
  EXPECT_EQ(Send(RankUpGear, kSword), Ok);
  // The second rank needs a higher gear level, which the developer command below provides.
  EXPECT_EQ(Send(RankUpGear, kSword), InvalidRequest);
  Dev(DevCommandType::MaxGearLevels);
  EXPECT_EQ(Send(RankUpGear, kSword), Ok);
  EXPECT_EQ(Send(RankUpGear, kSword), GearAtTopRank);
  // The two ranks cost 300 gold together.
  EXPECT_EQ(Held(kGold), 700);

  Hold(kSalt, 1);
  // A reset is paid for in salt: one is too few and two are enough.
  EXPECT_EQ(Send(ResetGearRank, kSword), NotEnoughItems);
  Hold(kSalt, 2);
  EXPECT_EQ(Send(ResetGearRank, kSword), Ok);
  // The refund equals the 300 gold spent and is listed rank by rank, which is why the same id
  // appears twice.
  EXPECT_EQ(Received(), (IdCounts{{kGold, 200}, {kGold, 100}}));
  EXPECT_EQ(answer.table2Changes.Get(kSword).rank, 1);
}

TEST_F(AccountTest, ChoicesAndMarksComeBackAtLogin) {
  Start(R"({ "guideMarks": [{ "id": 201 }] })");
  EXPECT_EQ(Send(BuyOutfit, kGalaOutfit), Ok);
  // Buying an owned outfit again succeeds without a charge, as the 4 gems left of 10 show after
  // the restart.
  EXPECT_EQ(Send(BuyOutfit, kGalaOutfit), Ok);
  Send(WearOutfit, kGalaOutfit);
  Send(SetAvatar, 11);
  // This choice does not take effect; the login below still reports 11.
  Send(SetAvatar, 13);
  Send(MarkSeen, 56000001);
  // Only guide 201 is configured, so the mark for 202 is dropped and does not come back.
  Send(MarkGuidesDone, 0, {{201, 1}, {202, 1}});
  Send(MarkChapterSeen, kChapter);
  Send(SetClientSetting, CounterKey::ClientSetting, 4);
  // Not a counter that a client may set, so it is still 0 after the restart.
  Send(SetClientSetting, CounterKey::SignInDays, 4);
  // The login that follows has to find everything on disk, since the restart discards what was in
  // memory.
  Restart();
  Send(Login);
  EXPECT_EQ(Held(kGem), 4);
  EXPECT_EQ(answer.table1Changes.Get(kKnight).linkedId, kGalaOutfit);
  EXPECT_EQ(answer.summary->selectedItemId, 11);
  EXPECT_EQ(answer.summary->counter13, 0);
  EXPECT_TRUE(answer.table7Changes.Get(kChapter).seen);
  EXPECT_THAT(answer.values, testing::IsSupersetOf({Pair(56000001, 1), Pair(201, 0), Pair(-32, 4)}));
  EXPECT_EQ(answer.FindValue(202), std::nullopt);
}

TEST_F(AccountTest, TheGuidesThatADeveloperMarksDoneAreToldAtOnce) {
  Start(R"({ "guideMarks": [{ "id": 201 }, { "id": 202 }] })");
  Dev(DevCommandType::MarkAllGuides);
  // The marks arrive in the answer to the command itself, with no new login in between.
  EXPECT_THAT(answer.values, testing::IsSupersetOf({Pair(201, 0), Pair(202, 0)}));
}

TEST_F(AccountTest, ADeveloperCanGrantEverything) {
  Start();
  Dev(DevCommandType::GrantEverything);
  EXPECT_EQ(answer.table1Changes.Get(kMage).level, 2);
  EXPECT_EQ(answer.table2Changes.Get(kSword).level, 3);
  EXPECT_EQ(answer.table2Changes.Get(kSword).rank, 2);
  EXPECT_EQ(answer.table7Changes.Get(kChapter).starTotal, 2);
  // This stage had no value at the start, so the grant has opened it.
  EXPECT_EQ(answer.FindValue(kSecondStage), 1);
  EXPECT_EQ(Held(kSalt), 1000);
  Dev(DevCommandType::UnlockDifficulties);
  // The same choice is refused with LimitReached for a new player, so the unlock is what makes it
  // pass.
  EXPECT_EQ(Send(SelectRunDifficulty, 2), Ok);
}

}  // namespace
}  // namespace rules
