/*
 * Sends player requests through RequestChannel and checks the mirror that the game reads against
 * the account that the server holds. The sign-in tests cover how the mirror is first filled, when
 * a sign-in counts as lost and what outlasts a relaunch. The request tests begin signed in and
 * look at both sides after successes, refusals, a failed save and a restart. A request is answered
 * before its call returns, so the tests read the outcome straight after sending it.
 */
#include "base/Collections.h"
#include "core/RowIds.h"
#include "core/settings/LocalSettingsStore.h"
#include "data/UnitTemplate.h"
#include "engine/storefront/Storefront.h"
#include "model/LevelScaledValue.h"
#include "model/LocalAccounts.h"
#include "model/LoginManager.h"
#include "model/PlatformService.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "model/RequestChannel.h"
#include "protocol/ResponseEnvelope.h"
#include "rules/account/PlayerAccount.h"
#include "support/ExpectedError.h"
#include "support/GameTest.h"
#include "support/SampleIds.h"

namespace game {
namespace {

using namespace PlayerRequests;
using rules::DevCommandType;
using testing::UnorderedElementsAreArray;

using sample::kBram;
using sample::kFirstStage;
using sample::kPike;
using sample::kValley;
using sample::kWhetstone;

constexpr int kSword = 40000101;
constexpr int kKnives = 40000501;

PlayerDataCache& Mirror() { return *PlayerDataCache::Instance(); }
RequestChannel& Channel() { return *RequestChannel::Instance(); }
// Find's result is dereferenced unchecked, so the client id must already have an account: sign in
// before calling this.
rules::PlayerAccount& Account() { return *Channel().Server().Find(GameRoot::GetClientId()); }

void Cheat(DevCommandType command, int first = 0, int second = 0) {
  Request143(static_cast<int>(command), first, second, 0, "");
}

// Keeps the message of each answer in order of arrival, so all.back() belongs to the latest and
// all.at(0) to the first after construction. Only the constructor registers this address, so a
// copy would hear nothing.
struct Answers : Tracked {
  Answers() { PlayerDataCache::AddAnyResponseListener({this, &Answers::Hear}); }
  void Hear(const ResponseEnvelope& answer) { all.push_back(answer.message); }

  std::vector<GameMessage> all;
};

// Compares table by table, taking the account as the truth. A failed ASSERT leaves only this
// function, so the calling test carries on.
void ExpectMirrorAgreesWithAccount() {
  const PlayerDataCache& mirror = Mirror();
  const rules::PlayerAccount& account = Account();
  EXPECT_EQ(mirror.profile->playerId, GameRoot::GetClientId());
  EXPECT_EQ(mirror.profile->level, account.profile.level);
  EXPECT_EQ(mirror.profile->exp, account.profile.experience);

  std::vector<std::pair<int, int>> mirrored, held;
  for (const auto& [category, items] : mirror.itemsByCategory) {
    for (const auto& [id, item] : items) mirrored.emplace_back(id, item.count);
  }
  for (const auto& item : account.itemTable) {
    // A row with a count of 0 is left out, since the mirror must not list it: counts A = 3 and B =
    // 0 are expected there as A = 3 alone.
    if (item.count > 0) held.emplace_back(item.key, item.count);
  }
  EXPECT_THAT(mirrored, UnorderedElementsAreArray(held));

  // The mirror's unit and gear tables can also hold entries that the player does not own, so their
  // keys are first narrowed to those with a count of exactly 1.
  const auto owned = [&](int id) { return mirror.GetOwnedCount(id) == 1; };
  // Has to stop on a mismatch, because the loop below dereferences the mirror's unit for each key
  // of the account.
  ASSERT_THAT(Where(mirror.units.Keys(), owned), UnorderedElementsAreArray(account.characterTable.Keys()));
  for (const auto& character : account.characterTable) {
    const UnitTemplate& unit = *mirror.units.Get(character.key);
    EXPECT_EQ(std::pair(unit.partId, unit.skinId),
              (std::pair<int, int>(character.currentUnitId, character.appearanceId)));
  }
  ASSERT_THAT(Where(mirror.gear.Keys(), owned), UnorderedElementsAreArray(account.unitTable.Keys()));
  for (const auto& piece : account.unitTable) {
    const LevelScaledValue& gear = *mirror.gear.Get(piece.key);
    EXPECT_EQ((std::array{gear.level, gear.exp, gear.rank}),
              (std::array<int, 3>{piece.level, piece.exp, piece.rank}));
  }

  EXPECT_THAT(mirror.clearedStages.Keys(), UnorderedElementsAreArray(account.stageTable.Keys()));
  for (const int id : account.stageTable.Keys()) EXPECT_TRUE(mirror.IsStateOne(id));
  // Checked one way only: each unlocked id must be owned, but an owned id without an unlock row
  // passes.
  for (const int id : account.unlockTable.Keys()) EXPECT_TRUE(owned(id));
  for (const auto& party : account.teamTable)
    EXPECT_EQ(mirror.parties.Get(party.key).Slots(), party.GetSlots());
  ASSERT_THAT(mirror.quests.Keys(), UnorderedElementsAreArray(account.missionTable.Keys()));
  for (const auto& quest : account.missionTable) {
    const QuestRecord& record = mirror.quests.Get(quest.key);
    EXPECT_EQ(std::pair(record.progress, record.state),
              (std::pair<int, QuestState>(quest.progress, quest.state)));
  }
}

using SigningIn = GameTest;

TEST_F(SigningIn, FillsTheMirrorBeforeItIsAnnounced) {
  Mirror().FillAllFromTables();
  EXPECT_EQ(Mirror().GetOwnedCount(kBram), 0);
  EXPECT_FALSE(Mirror().OwnsGear(kSword));

  Tracked listener;
  int levelHeard = 0;
  // Reads the level inside the callback. It starts at 0, so hearing 1 shows that the profile was
  // in place before the listeners were told.
  LoginManager::Instance()->afterLoginAnswer.Add({&listener, [&] { levelHeard = Mirror().profile->level; }});
  PlatformService::Instance()->Login();

  EXPECT_EQ(levelHeard, 1);
  EXPECT_TRUE(Channel().IsIdle());
  EXPECT_EQ(Mirror().GetOwnedCount(kBram), 1);
  EXPECT_EQ(Mirror().GetOwnedCount(kPike), 0);
  EXPECT_TRUE(Mirror().IsStageOpen(kFirstStage));
  EXPECT_FALSE(Mirror().IsStateOne(kFirstStage));
  EXPECT_TRUE(PlatformService::Instance()->impl->IsInitialised());
  ExpectMirrorAgreesWithAccount();
}

TEST_F(SigningIn, IsLostOnlyByItsOwnRefusalOrByTheTransportsEvent) {
  const EventLog lost(EventName::StartButtonShowEvent);
  for (const RequestKind kind : {RequestKind::GetShops, RequestKind::Login}) {
    ResponseEnvelope refusal{GameMessage(kind)};
    refusal.message.resultCode = ResultCode::InvalidRequest;
    EXPECT_FALSE(Channel().OnResponse(refusal));
    // The count is compared with a bool, so it must be 0 after the refused GetShops and 1 after
    // the refused Login.
    EXPECT_EQ(lost.Count(), kind == RequestKind::Login);
  }
  LoginManager::OnClientEvent(15);
  LoginManager::OnClientEvent(16);
  // The two client events together add one, from 1 to 2; the total does not show which of them
  // did.
  EXPECT_EQ(lost.Count(), 2);
}

TEST_F(SigningIn, LocalAccountsOutlastTheRun) {
  // Adding a key that exists replaces its record: a with 1, then b, then a with 2, less b, leaves
  // a with 2.
  LocalAccounts::Instance()->Add({.key = "a", .number = 1});
  LocalAccounts::Instance()->Add({.key = "b"});
  LocalAccounts::Instance()->Add({.key = "a", .number = 2});
  LocalAccounts::Instance()->Remove("b");
  LocalSettingsStore::SetProfileRecord({.key = "a"});
  Relaunch();
  EXPECT_THAT(LocalAccounts::Instance()->accounts.Values(),
              testing::ElementsAre(LocalAccountRecord{.key = "a", .number = 2}));
  LoginManager::Instance()->RefreshCurrentAccount();
  EXPECT_EQ(GameRoot::GetPlatformAccount(), "a");
}

using Requests = SignedInTest;

TEST_F(Requests, AfterASeriesOfThemAndAfterARestartTheMirrorAgreesWithTheAccount) {
  const Answers answers;
  // Held across the whole series: the level read through this pointer rises only if the requests
  // change the very object that the mirror handed out here.
  const Shared<LevelScaledValue> sword = Mirror().gear.Get(kSword);
  const float attackBefore = Mirror().units.Get(kBram)->GetAttribute(AttributeId::Attack);
  // The order matters: the whetstones are granted before Request123 passes on the whole owned
  // count, and Request22 names the stage before Request23 reports a win.
  const std::function<void()> steps[] = {
      [] { Cheat(DevCommandType::AddItem, ItemId::Coin, 5000); },
      [] { Cheat(DevCommandType::AddItem, kWhetstone, 8); },
      [] { Request123(kSword, {{kWhetstone, Mirror().GetOwnedCount(kWhetstone)}}); },
      [] { Cheat(DevCommandType::AddGear, kKnives); },
      [] { Request25(1, kPike, kBram, 0, 0); },
      [] { Request101(kBram, 0, 3, 1, 1); },
      [] { Request22(kValley, kFirstStage); },
      [] { Request23({.won = true, .counts = rules::IntMap()}); },
      [] { Request48(60200001); },
      [] { Request51(); },
      [] { Request52(47000001, 1, 1); },
      [] { Request142(VideoId::Opening); },
      [] { Request141(1); },
      [] { Request94(); },
  };
  for (const auto& step : steps) {
    step();
    SCOPED_TRACE(answers.all.back().ToString());
    ASSERT_FALSE(IsRefusal(answers.all.back().resultCode));
    ExpectMirrorAgreesWithAccount();
  }
  EXPECT_GT(sword->level, 1) << "gear is updated in place";
  EXPECT_GT(Mirror().units.Get(kBram)->GetAttribute(AttributeId::Attack), attackBefore);
  EXPECT_EQ(Mirror().progressSnapshot->difficulty, 1);

  Relaunch();
  SignIn();
  ExpectMirrorAgreesWithAccount();
  EXPECT_TRUE(Mirror().serverSwitch1);
  EXPECT_TRUE(Mirror().IsStateOne(kFirstStage));
  EXPECT_EQ(Mirror().GetOwnedCount(kPike), 1);
  EXPECT_EQ(Mirror().GetUnitByte(kBram, 0, 0), 3);
  EXPECT_EQ(Mirror().counterValue39, 1);
}

TEST_F(Requests, AKindIsPendingWhileItsListenersRunAndTheyMaySendMore) {
  Tracked listener;
  std::vector<std::string> heard;
  GameRoot::Instance().AddResponseListener(RequestKind::StampDay,
                                           {&listener, [&] { heard.push_back("inner"); }});
  GameRoot::Instance().AddResponseListener(RequestKind::MarkSeen,
                                           {&listener, [&] {
                                              EXPECT_TRUE(Mirror().serverSwitch2);
                                              // Answered before it returns, so the StampDay
                                              // listener adds "inner" first. The MarkSeen answer
                                              // is still being delivered at that moment, so the
                                              // channel is not idle and "pending" follows.
                                              Request59();
                                              heard.push_back(Channel().IsIdle() ? "idle" : "pending");
                                            }});
  Request142(VideoId::RunInterlude);
  EXPECT_THAT(heard, testing::ElementsAre("inner", "pending"));
  EXPECT_TRUE(Channel().IsIdle());
}

TEST_F(Requests, AnUnservedOneIsRefusedAndLeavesNothingPending) {
  const Answers answers;
  const EventLog messages(EventName::MessageBox);
  Request42(43000001, 1);
  EXPECT_EQ(answers.all.at(0).resultCode, ResultCode::InvalidRequest);
  EXPECT_EQ(messages.Last().Get<int>(0), 80150022);
  EXPECT_TRUE(Channel().IsIdle());

  // A rename is refused as such, on the same road.
  Request7("Ember");
  EXPECT_EQ(answers.all.at(1).resultCode, ResultCode::NameIsFixed);
  EXPECT_EQ(GameRoot::GetText(messages.Last().Get<int>(0)), "Names cannot be changed in this game.");
  EXPECT_TRUE(Channel().IsIdle());
}

TEST_F(Requests, OneThatCannotBeSavedIsRefusedWithAMessageAndShowsOnlyWhatIsSaved) {
  const Answers answers;
  const EventLog messages(EventName::MessageBox);
  // Taken before the failure: with 100 coins held, the mirror must still show 100 after the
  // refusal and 5100 after the next request that is saved.
  const int coins = Mirror().GetOwnedCount(ItemId::Coin);
  SetSaveFails(true);
  {
    const ExpectedError complaint("disk is full");
    Cheat(DevCommandType::AddItem, ItemId::Coin, 5000);
  }
  EXPECT_EQ(answers.all.at(0).resultCode, ResultCode::SaveFailed);
  EXPECT_EQ(messages.Last().Get<int>(0), 80990000);
  EXPECT_EQ(GameRoot::GetText(80990000), "The game could not be saved.");
  EXPECT_TRUE(Channel().IsIdle());
  EXPECT_EQ(Mirror().GetOwnedCount(ItemId::Coin), coins);

  // Once the save can be written again, the next request carries the coins to it and to the mirror.
  SetSaveFails(false);
  // Asks for no coins itself, so the 5000 must have stayed in the account since the refused
  // command.
  Request59();
  EXPECT_EQ(answers.all.back().resultCode, ResultCode::Ok);
  EXPECT_EQ(Mirror().GetOwnedCount(ItemId::Coin), coins + 5000);
  ExpectMirrorAgreesWithAccount();
}

TEST(Versions, ArePackedIntoOneNumber) {
  // The first two numbers take eight bits each and the third takes sixteen. A missing third number
  // counts as -1 and borrows from the second: 0x01020000 - 1 = 0x0101ffff, just below 1.2.0.
  EXPECT_EQ(VersionCode("1.2.3"), 0x01020003);
  EXPECT_EQ(VersionCode("1.2"), 0x0101ffff);
}

}  // namespace
}  // namespace game
