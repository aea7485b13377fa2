/*
 * Plays the shipped game from sign-in to claimed rewards, and checks that a restart changes
 * nothing the client is told. SetUp copies the built config into the test's folder and signs in,
 * so each test starts with the login answer at hand. WinRun drives a whole run through
 * StartNextRunBattle, which takes offers until a battle is due. The last test sends thousands of
 * random requests from Storm, and after each it checks the item stacks, at intervals also the disk
 * against memory.
 */
#include <climits>
#include <set>
#include "base/Files.h"
#include "base/Log.h"
#include "rules/RulesTest.h"
#include "support/ContentTest.h"
#include "support/SampleIds.h"

namespace rules {
namespace {

using enum RequestKind;

using sample::kBram;
using sample::kMillpond;
using sample::kValley;
using sample::kWhetstone;

constexpr int kCoins = 43000001;
constexpr int kBramsSword = 40000101;
constexpr int kChandlery = 47000001;
constexpr int kMillpondQuest = 60200001;

/// Plays the game that is shipped, by requests alone.
class SampleGameTest : public ServerTest {
 protected:
  void SetUp() override {
    // Copied into the test's own folder, where the database goes too, so the built content is left
    // as it is.
    folder.Write(RulesServer::kConfigFile,
                 ReadFile(BuiltContentFolder() / "StreamingAssets" / RulesServer::kConfigFile));
    Restart();
    // Some tests send nothing before their first check: they read the answer to this login.
    Do(Login);
  }

  void Do(RequestKind kind, int arg1 = 0, int arg2 = 0, int arg3 = 0, int arg4 = 0, int arg5 = 0) {
    // An expectation rather than an assertion, so the test goes on. Loops built on this must look
    // at HasFailure themselves.
    EXPECT_EQ(Send(kind, arg1, arg2, arg3, arg4, arg5), ResultCode::Ok) << ToString(kind);
  }

  /// Takes the first offer until a battle is due, and starts it. False when the run is over instead.
  /// Fails if an offer that this run took comes again.
  bool StartNextRunBattle() {
    // RefreshRun is sent once. After that the condition reads the progress that each
    // ChooseRunOption brings back. HasFailure ends the loop when a choice is refused and the phase
    // would stay the same.
    for (Do(RefreshRun); answer.progress.value().state == RunPhase::OffersOpen && !HasFailure();) {
      // All offers are checked, not just the one about to be taken. The set is emptied by WinRun
      // and not here, so a test that starts a second run by hand must clear it.
      for (const SnapshotChoice& offer : answer.progress->choices)
        EXPECT_FALSE(taken.contains(offer.candidateId)) << "offered again: " << offer.candidateId;
      // Choices count from 0 here and from 1 in the request, so at(0) and option 1 are the same
      // offer.
      taken.insert(answer.progress->choices.at(0).candidateId);
      Do(ChooseRunOption, 1);
    }
    if (answer.progress->state != RunPhase::BattlePrepared) return false;
    Do(StartRunBattle);
    return true;
  }

  /// Gives the number of battles.
  int WinRun(int difficulty) {
    taken.clear();
    Do(SelectRunDifficulty, difficulty);
    Do(StartRun);
    int battles = 0;
    // The count goes up after the battle has ended. A failure stops the loop, and the number is
    // then too low.
    for (; !HasFailure() && StartNextRunBattle(); ++battles)
      EXPECT_EQ(EndBattle({.won = true}), ResultCode::Ok);
    return battles;
  }

  void ExpectSameFullAnswerAfterRestart() {
    // This login makes the server give its full answer, to be compared with the one after the
    // restart. The second full answer stays in answer, and callers read from it.
    Do(Login);
    const Bytes before = ProtoCodec::Encode(answer);
    server->Database().Close();
    Restart();
    Do(Login);
    // Compared as hex, so that a failure prints readable text.
    EXPECT_EQ(ToHex(ProtoCodec::Encode(answer)), ToHex(before));
  }

  std::set<int> taken;  ///< The candidates chosen in this run.
};

TEST_F(SampleGameTest, ANewPlayersFirstEveningSurvivesARestart) {
  // Still the answer to the login in SetUp.
  EXPECT_EQ(answer.table1Changes.Count(), 4);
  EXPECT_EQ(answer.FindValue(kMillpond), 0);

  Do(StartStageBattle, kValley, kMillpond);
  // Two conditions are reported as met, which is where the star total of 2 below comes from.
  ASSERT_EQ(EndBattle({.won = true, .achievedConditions = {{12000001, 12000003}}}), ResultCode::Ok);
  EXPECT_EQ(answer.FindValue(kMillpond), 1);
  EXPECT_EQ(answer.table7Changes.Get(kValley).starTotal, 2);

  EXPECT_EQ(WinRun(1), 3);
  EXPECT_EQ(answer.progress->members.Count(), 4);
  Do(ClaimRunReward);
  EXPECT_THAT(Received(), testing::Contains(IdCount{kCoins, 450}));

  Do(GetShops);
  Do(BuyFromShop, kChandlery, 1, 5);
  // Five of slot 1 cost 200, so 40 apiece. Spending shows as a negative change.
  EXPECT_EQ(answer.FindValue(AnswerFlag::RewardCurrencyDelta), -200);
  ASSERT_EQ(Send(LevelUpGear, kBramsSword, {{kWhetstone, 5}}), ResultCode::Ok);
  EXPECT_EQ(answer.table2Changes.Get(kBramsSword).level, 3);
  Do(ClaimQuestReward, kMillpondQuest);
  EXPECT_EQ(answer.table11Changes.Get(kMillpondQuest).state, QuestState::Claimed);

  ExpectSameFullAnswerAfterRestart();
  // Read from the login after the restart, so the difficulty that the first run opened has come
  // from the disk.
  EXPECT_EQ(answer.FindValue(AnswerFlag::UnlockedDifficulty), 2);
  EXPECT_EQ(WinRun(2), 5);
}

TEST_F(SampleGameTest, ANewPlayersLevelQuestCountsTheLevelTheyStartAt) {
  constexpr int kRisingFlame = 60200005;  // reach level 3
  // No request is sent: the quest already counts 1 of the 3 levels at the first login.
  const QuestRecord quest = answer.table11Changes.Get(kRisingFlame);
  EXPECT_EQ(quest.progress, 1);
  EXPECT_EQ(quest.state, QuestState::Open);
}

TEST_F(SampleGameTest, AFinishedRunTellsAWonWatchFromALostOne) {
  EXPECT_EQ(WinRun(1), 3);
  Do(RefreshRun);
  EXPECT_EQ(answer.progress->state, RunPhase::Finished);
  EXPECT_TRUE(answer.progress->completed);
  ExpectSameFullAnswerAfterRestart();
  // The completed mark must outlast the restart, and the claim below must clear it, or the lost
  // run further down could inherit it.
  Do(RefreshRun);
  EXPECT_TRUE(answer.progress->completed);
  Do(ClaimRunReward);
  EXPECT_FALSE(answer.progress->completed);

  // Lost in its first battle: finished, and not completed.
  taken.clear();
  Do(SelectRunDifficulty, 1);
  Do(StartRun);
  ASSERT_TRUE(StartNextRunBattle());
  EndBattle({.won = false});
  Do(RefreshRun);
  EXPECT_EQ(answer.progress->state, RunPhase::Finished);
  EXPECT_FALSE(answer.progress->completed);
}

/// Giving up in a watch's first battle is ordinary play: the table says that it brings nothing home, and the
/// claim says nothing of a missing row.
TEST_F(SampleGameTest, AWatchLostInItsFirstBattleBringsNothingHomeAndWarnsOfNothing) {
  Do(SelectRunDifficulty, 1);
  Do(StartRun);
  ASSERT_TRUE(StartNextRunBattle());
  EndBattle({.won = false});
  std::vector<std::string> warnings;
  // The sink is set up after the battle, so it gathers what the claim logs and nothing from
  // before.
  const base::LogSink sink([&](base::LogLevel level, std::string_view line) {
    if (level != base::LogLevel::Info) warnings.emplace_back(line);
  });
  Do(ClaimRunReward);
  EXPECT_THAT(Received(), testing::IsEmpty());
  EXPECT_THAT(warnings, testing::IsEmpty());
  EXPECT_EQ(answer.progress->state, RunPhase::None);
}

TEST_F(SampleGameTest, ALongNightNeverOffersAgainWhatWasTaken) {
  EXPECT_EQ(WinRun(1), 3);
  Do(ClaimRunReward);
  // A run of five battles goes through more offers than one of three. The check for repeats sits
  // in StartNextRunBattle.
  EXPECT_EQ(WinRun(2), 5);
}

TEST_F(SampleGameTest, UnitOptionsSurviveARestartAndTheNextSave) {
  Do(SaveUnitOptions, kBram, 0, 2, 3, 1);
  ExpectSameFullAnswerAfterRestart();
  // A second restart with no login after it: the next save has to load the stored options itself,
  // or it would write the new unit's and lose Bram's.
  Restart();
  Do(SaveUnitOptions, kBram + 1, 0, 1, 1, 1);
  // The last three arguments are packed a byte each, lowest first: 2, 3 and 1 give 0x010302. The 0
  // before them is the group under which they are found.
  EXPECT_THAT(answer.groupValues.Get(0), ElementsAre(Pair(kBram, 0x010302), Pair(kBram + 1, 0x010101)));
}

TEST_F(SampleGameTest, QuittingInAStageBattleCostsNothing) {
  Do(StartStageBattle, kValley, kMillpond);
  ExpectSameFullAnswerAfterRestart();
  EXPECT_EQ(Held(43000003), 60);
  // The battle that was left open must not block a new start.
  Do(StartStageBattle, kValley, kMillpond);
}

TEST_F(SampleGameTest, ARunLeftInMidBattleIsSettledAndPaysForTheBattlesWon) {
  Do(SelectRunDifficulty, 1);
  Do(StartRun);
  ASSERT_TRUE(StartNextRunBattle());
  EndBattle({.won = true});
  ASSERT_TRUE(StartNextRunBattle());
  ExpectSameFullAnswerAfterRestart();

  Do(RefreshRun);
  EXPECT_EQ(answer.progress->state, RunPhase::Finished);
  // One battle was won before the restart, and the second, left open, does not count. The claim
  // pays 150 for it, where three battles won pay 450.
  EXPECT_EQ(answer.progress->resultDepth, 1);
  EXPECT_FALSE(answer.progress->completed);
  EXPECT_EQ(EndBattle({.won = true}), ResultCode::InvalidRequest);
  Do(ClaimRunReward);
  EXPECT_THAT(Received(), testing::Contains(IdCount{kCoins, 150}));
  EXPECT_EQ(answer.FindValue(AnswerFlag::Difficulty), 0);
}

/// Requests whose arguments are, by chance, ids of the fitting table, any ids, or absurd.
class Storm {
 public:
  explicit Storm(const ConfigStore& config) : config(config), allIds(config.Index().rowsById.Keys()) {
    // Kinds from DevCommand on are left out, so the storm cannot hand itself items.
    for (int kind = 0; kind < ToUnderlying(DevCommand); ++kind) {
      if (PlayerAccount::FindHandler(RequestKind(kind))) handled.push_back(RequestKind(kind));
    }
  }

  GameMessage Next() {
    const auto anyKind = RequestKind(random.Range(ToUnderlying(DevCommand)));
    // The rest of the kinds may have no handler at all. C++ leaves open in which order these
    // arguments are drawn, so the same seed can give other requests under another compiler.
    GameMessage request(random.Chance(0.8) ? random.PickOne(handled) : anyKind, Any(), Any(), Any(), Any(),
                        Any());
    for (int i = random.Range(3); i > 0; --i) request.values.Set(Any(), Any());
    if (random.Chance(0.9))
      request.report = {
          .won = random.Chance(0.8), .achievedConditions = {{Any(), Any()}}, .counts = request.values};
    // Comes last and overwrites just some of the fields, so even a likely request keeps wild
    // values in the others.
    if (random.Chance(0.7)) MakeLikely(request);
    return request;
  }

  // The seed is fixed so that a failure can be repeated. The test draws its clock steps from here
  // too, so one more draw anywhere changes all requests after it.
  RandomUtil random{20250312};

 private:
  int Any() {
    static constexpr std::array kAbsurd = {INT_MIN, INT_MIN + 1, -39,      -22,     -1,
                                           256,     65536,       53687092, 1 << 30, INT_MAX};
    // Four in ten are small numbers. The other six split evenly, three in ten real ids and three
    // in ten from the absurd list, whose ends cannot be negated or raised without leaving int.
    if (random.Chance(0.4)) return random.Range(5);
    return random.Chance(0.5) ? random.PickOne(allIds) : random.PickOne(kAbsurd);
  }

  template <class Row>
  int IdOf() {
    return random.PickOne(config.Table<Row>().Keys());
  }

  void MakeLikely(GameMessage& request) {
    switch (request.kind) {
      case StartStageBattle:
        // The stage is drawn first and its chapter looked up, since two independent draws would
        // seldom fit together.
        request.arg2 = IdOf<StageRow>();
        request.arg1 = config.TryGet<StageRow>(request.arg2)->chapter;
        break;
      case BuyFromShop: request.arg2 = random.Range(8); [[fallthrough]];
      case RestockShop: request.arg1 = IdOf<ShopRow>(); break;
      case LevelUpGear: request.values = {{kWhetstone, Any()}}; [[fallthrough]];
      case ObtainGear:
      case EquipGear:
      case ResetGearRank: request.arg1 = IdOf<GearRow>(); break;
      // Half the draws name the sword that the test has levelled beforehand, as other gear may not
      // be ready for a rank.
      case RankUpGear: request.arg1 = random.Chance(0.5) ? kBramsSword : IdOf<GearRow>(); break;
      case FeedUnitExp:
        request.arg1 = IdOf<CharacterConfigRow>();
        request.values = {{43110001, Any()}};
        break;
      case UseItem:
      case RefillStamina: request.arg1 = IdOf<ItemRow>(); break;
      case BuyOutfit:
      case WearOutfit: request.arg1 = IdOf<UnlockableRow>(); break;
      case ClaimQuestReward: request.arg1 = IdOf<QuestRow>(); break;
      case ClaimChapterMilestone: request.arg1 = IdOf<ChapterRow>(); break;
      // Replaces the whole message, so the values and the report drawn before are dropped as well.
      case SaveParty: request = GameMessage(SaveParty, Any(), IdOf<CharacterConfigRow>()); break;
      default: request.arg1 = 1 + random.Range(2);
    }
  }

  const ConfigStore& config;
  std::vector<int> allIds;
  std::vector<RequestKind> handled;
};

TEST_F(SampleGameTest, AStormOfHostileRequestsLeavesASoundAccount) {
  for (const auto& [id, item] : server->Config().Table<ItemRow>()) Hold(id, id == kCoins ? 100000 : 200);
  // Left to chance, no gear might ever reach the level for its next rank.
  GameMessage sharpen(LevelUpGear, kBramsSword);
  sharpen.values = {{kWhetstone, 100}};
  ASSERT_FALSE(IsRefusal(Send(sharpen)));
  const ExpectedError anyComplaint("");
  Storm storm(server->Config());
  std::set<RequestKind> succeeded;

  for (int step = 1; step <= 6000 && !HasFailure(); ++step) {
    clock.Advance(TimeSpan(0, storm.random.Range(10), 0));
    const GameMessage request = storm.Next();
    SCOPED_TRACE(request.ToString());
    // Set by hand so that a refused request that logs nothing passes the check below, while one
    // that saved rows fails it.
    lastLogLine = "saved 0 rows";
    if (!IsRefusal(Send(request))) {
      succeeded.insert(request.kind);
    } else if (request.kind != RestockShop) {  // That one notes the new day first.
      EXPECT_THAT(lastLogLine, testing::EndsWith("saved 0 rows"));
    }
    // A stack that is used up must lose its row, so a count of 0 is as wrong as a negative one.
    for (const ItemCountRow& stack : Account().itemTable) EXPECT_GT(stack.count.Get(), 0) << stack.key;
    // Twelve times in 6000 steps, as each check opens another server.
    if (step % 500 == 0) ExpectDiskEqualsMemory();
  }
  // Guards against a storm that is refused throughout and so proves nothing. EndBattle is written
  // in full because the fixture has a method of that name.
  EXPECT_THAT(succeeded,
              testing::IsSupersetOf({RequestKind::EndBattle, ClaimRunReward, BuyFromShop, RestockShop,
                                     UseItem, LevelUpGear, RankUpGear, ClaimQuestReward}));
}

}  // namespace
}  // namespace rules
