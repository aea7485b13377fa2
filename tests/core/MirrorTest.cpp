/*
 * Checks how PlayerDataCache mirrors the server: each answer is a bundle of changes that
 * ApplyResponse() files into the cache, raising events on the way. A test adds the rows that its
 * ids need, applies one or more made-up answers and then reads the cache, the UI state or an event
 * log. Rows must come first, since the cache consults them to decide where a change belongs. Later
 * tests set the cache's records directly and check the queries built on them.
 */
#include "base/Collections.h"
#include "core/RowIds.h"
#include "core/UiState.h"
#include "data/UnitTemplate.h"
#include "data/rows/Rows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "protocol/GameMessage.h"
#include "support/GameTest.h"
#include "support/SampleIds.h"

namespace game {
namespace {

namespace AnswerFlag = rules::AnswerFlag;
using rules::ChangeState;
using rules::RewardSource;
using testing::ElementsAre;

using sample::kBram;
using sample::kFirstStage;
using sample::kPike;

constexpr int kSigrid = 10000006;

/// Made-up answers, for what the rules seldom or never send.
class Mirror : public SignedInTest {
 protected:
  static PlayerDataCache& Player() { return *PlayerDataCache::Instance(); }

  // Returns the answer as it is after being applied, because applying also takes notices out of
  // it.
  static GameMessage Apply(const std::function<void(GameMessage&)>& fill) {
    GameMessage answer(RequestKind::StampDay);
    fill(answer);
    Player().ApplyResponse(answer);
    return answer;
  }
  static void ApplyValues(const rules::IntMap& values) {
    Apply([&](GameMessage& answer) { answer.values = values; });
  }
  static std::vector<int> Numbers(const EventLog& log) {
    return Select(log.payloads, [](const EventArgs& args) { return args.Get<int>(0); });
  }
  // Channel 7 is the one these tests run under; a quest listed for another channel does not count
  // as open.
  static QuestDataRow& AddQuest(int id) {
    auto& quest = AddRow<QuestDataRow>(id);
    quest.channelList = "7";
    return quest;
  }
};

TEST_F(Mirror, ARemovalGoesByTheMapsKeyAndAnEmptyStackGoesToo) {
  AddRow<EquipmentPieceRow>(1);
  const EventLog smallRecords(EventName::SmallRecordsChanged);
  Apply([](GameMessage& answer) {
    // The records under 7 and 8 carry ids, but the removal below leaves its id at 0, so only the
    // map's key can tell which one has to go.
    answer.entryChanges = {{7, {.id = 7}}, {8, {.id = 8}}};
    // A stack of 0 coins must not stay in the map as an empty entry.
    answer.table3Changes = {{ItemId::Coin, {.count = 0}}, {1, {.id = 1, .count = 4}}};
    answer.table5Changes = {{"key", {}}};
  });
  Apply([](GameMessage& answer) {
    answer.entryChanges = {{7, {.changeState = ChangeState::Removed}},
                           {9, {.changeState = ChangeState::Removed}}};
  });
  EXPECT_FALSE(Player().shopRecords.ContainsKey(7));
  EXPECT_TRUE(Player().shopRecords.ContainsKey(8));
  EXPECT_FALSE(Player().itemsByCategory.Get(ItemCategory::Item).ContainsKey(ItemId::Coin));
  // Only the first answer changed table 5, so the second must not raise the event again.
  EXPECT_EQ(smallRecords.Count(), 1);

  // The row added above is what lets id 1 count as an equipment piece here.
  EXPECT_EQ(Player().CountHeld<EquipmentPieceRow>(), 4);
  // The general count does not know this kind of row: it reports the id and returns 0, although
  // four are held.
  const ExpectedError error("nothing that the player can own");
  EXPECT_EQ(Player().GetOwnedCount(1), 0);
}

TEST_F(Mirror, WonCharactersLeaveTheNoticesAndOtherRewardsAreMarkedNew) {
  constexpr int kAvatar = 18100005;
  ConfigTables::GetRow<CharacterRow>(kPike)->obtainNoticeId = 75000123;
  const EventLog steps(EventName::ProgressStepEvent);
  const GameMessage answer = Apply([](GameMessage& answer) {
    // Two of the three unit notices announce a single character that also arrives in the changes
    // below. The one for kBram has a count of 2 and no such change; it leaves the notices too but
    // yields no pair.
    answer.notices = {{.id = kPike, .count = 1, .noticeKind = RewardSource::UnitNotice},
                      {.id = kAvatar, .count = 1, .noticeKind = RewardSource::Quest},
                      {.id = kBram, .count = 2, .noticeKind = RewardSource::UnitNotice},
                      {.id = kSigrid, .count = 1, .noticeKind = RewardSource::UnitNotice}};
    answer.table1Changes = {{kSigrid, {.id = kSigrid, .equippedGearId = 40000601}},
                            {kPike, {.id = kPike, .equippedGearId = 40000501}}};
  });
  // An empty answer must neither clear the collected pairs nor raise the step event a second time.
  Apply([](GameMessage&) {});

  EXPECT_THAT(Select(answer.notices, &NoticeRecord::id), ElementsAre(kAvatar));
  // The pairs follow the order of the notices, not that of the character changes.
  EXPECT_THAT(Player().noticePairs, ElementsAre(std::pair(kPike, 1), std::pair(kSigrid, 1)));
  EXPECT_THAT(Numbers(steps), ElementsAre(75000123));
  // Being new is recorded twice: in the preferences under a key for this player and id, and in the
  // UI state's list.
  EXPECT_TRUE(PlayerPrefs::HasKey(GameRoot::GetPlayerKeyOfId(kAvatar)));
  EXPECT_EQ(GameRoot::Instance().GetUiState().newIds.back(), kAvatar);
}

TEST_F(Mirror, ALevelUpRemembersTheOldExperienceEvenBesideANewSummary) {
  // Leaves 40 as the experience that the level-up has to remember.
  ApplyValues({{AnswerFlag::PlayerExp, 40}});
  const EventLog steps(EventName::ProgressStepEvent);
  Apply([](GameMessage& answer) {
    // The summary already brings the new experience of 5, so the old value must be saved before
    // the summary overwrites it. Level 9 here and 10 among the values show that the values are
    // applied last.
    answer.summary = {.playerId = "me", .level = 9, .exp = 5, .displayName = "Ember", .counter13 = 3};
    answer.values = {{AnswerFlag::PlayerExp, 5}, {AnswerFlag::PlayerLevel, 10}};
  });
  const PlayerProfile& profile = *Player().profile;
  EXPECT_EQ(std::tuple(profile.level, profile.exp, profile.counter13, profile.displayName),
            std::tuple(10, 5, 3, "Ember"));
  EXPECT_EQ(GameRoot::Instance().GetUiState().pendingPopupValue, 40);
  EXPECT_TRUE(GameRoot::Instance().GetUiState().pendingPopupFlag);
  EXPECT_THAT(Numbers(steps), ElementsAre(75000092, 75000093));
}

TEST_F(Mirror, ValuesAreFiledByTheTableOfTheirKey) {
  AddRow<GuideRow>(1);
  AddRow<PanelHelpRow>(2);
  AddRow<SkillLevelRow>(3);
  AddRow<ConstantRow>(4);
  // The keys tell nothing about their meaning by themselves; the table that holds a row with that
  // id decides. Key 5 has no row.
  ApplyValues({{1, 1}, {2, 1}, {3, 1}, {4, 12}, {5, 1}, {kFirstStage, 1}});
  EXPECT_TRUE(Player().counters31.ContainsKey(1));
  EXPECT_TRUE(Player().HasCounter32(2) && !Player().HasCounter32(3));
  EXPECT_TRUE(Player().HasCounter65(3) && !Player().HasCounter65(5));
  // Comparing the whole map also shows that no other key strayed into the overrides, and that the
  // value 12 is kept as it is.
  EXPECT_EQ(GameRoot::Instance().GetUiState().featureOverrides, (rules::IntMap{{4, 12}}));
  EXPECT_TRUE(Player().IsStateOne(kFirstStage));
}

TEST_F(Mirror, ItsClockRunsOnBetweenAnswers) {
  const DateTime noon(2030, 5, 1, 12, 0, 0);
  Apply([&](GameMessage& answer) {
    answer.serverTime = noon;
    answer.values = {{AnswerFlag::SecondsToEnergy, 90}};
  });
  RunSeconds(3.5f);
  // This answer has no server time and must not set the clock back.
  Apply([](GameMessage&) {});
  // The clock advances in whole seconds, so 3.5 seconds count as 3, while the deadline stays fixed
  // at 90 seconds after noon.
  EXPECT_EQ(Player().serverNow, noon.AddSeconds(3));
  EXPECT_EQ(Player().counterDeadline, noon.AddSeconds(90));
}

TEST_F(Mirror, OnlyTheNewestChatIsKeptAndOnlyAnUnaskedAnswerPushesItsCode) {
  // The limit on kept chat messages.
  GameRoot::Instance().constantList = {2};
  const EventLog feed(EventName::NewFeedRecordEvent), pushed(EventName::CodePushed);
  // StampDay stands for an answer to a request, None for one that the server sent on its own.
  for (const RequestKind kind : {RequestKind::StampDay, RequestKind::None}) {
    Apply([&](GameMessage& answer) {
      answer.kind = kind;
      answer.resultCode = ResultCode::InvalidRequest;
      for (int id = 1; id <= 3; ++id)
        AddRange(answer.mails,
                 std::array<MailRecord, 2>{{{MailKind::Chat, id}, {MailKind::Announcement, id}}});
    });
  }
  // Six chat messages arrived and the last two stay; the six announcements are not limited.
  EXPECT_THAT(Select(Player().mailsByKind.Get(MailKind::Chat), &MailRecord::textId), ElementsAre(2, 3));
  EXPECT_EQ(Count(Player().mailsByKind.Get(MailKind::Announcement)), 6);
  EXPECT_EQ(feed.Last().Get<MailRecord>(0).receivedAt, Player().serverNow);
  // Both answers carry the same code, but a single event is raised, for the unasked one.
  EXPECT_THAT(Numbers(pushed), ElementsAre(80150022));
}

TEST_F(Mirror, AnOpenStageQuestIsIndexedAndAQuestWithoutARowDropped) {
  QuestDataRow& quest = AddQuest(1);
  quest.typeCode = 1;
  quest.category = 77;
  // The part before the star is the stage that the quest is indexed under.
  quest.triggerKey = "21002002*5";
  Apply([](GameMessage& answer) { answer.table11Changes = {{1, {.id = 1}}, {2, {.id = 2}}}; });
  EXPECT_FALSE(Player().quests.ContainsKey(2));
  EXPECT_EQ(Player().GetQuestForLink(21002002), 1);
  // The quest on stage 21002002 also counts for 20002000.
  EXPECT_TRUE(Player().HasOpenQuestForFeature(20002000));
  // Category 77 is in the list, but a quest still open has no reward waiting.
  EXPECT_FALSE(Player().HasRewardPendingQuest("76|77"));

  // Reaching the goal reverses all three answers: the index entry goes, the quest is no longer
  // open, and its reward is pending.
  Apply([](GameMessage& answer) { answer.table11Changes = {{1, {.id = 1, .state = QuestState::Reached}}}; });
  EXPECT_FALSE(Player().HasQuestIndexEntry(21002002));
  EXPECT_FALSE(Player().IsQuestOpenById(1, QuestState::Open, false));
  EXPECT_TRUE(Player().HasRewardPendingQuest("76|77"));
}

TEST_F(Mirror, AQuestIsOpenWhileItsPrerequisiteHolds) {
  QuestDataRow& quest = AddQuest(1);
  Player().profile->level = 10;
  Player().quests = {{2, {.state = QuestState::Claimed}}, {3, {.state = QuestState::Reached}}};
  Player().stageStates = {{4, 1}, {5, 0}};
  // At level 10, level*10 holds but level*9 does not, so outgrowing the number closes the quest. A
  // quest must be claimed, not just reached, and a stage needs state 1. An unknown word such as
  // moon does not stand in the way.
  const std::pair<const char*, bool> cases[] = {{"", true},         {"level*10", true}, {"level*9", false},
                                                {"quest*2", true},  {"quest*3", false}, {"stage*4", true},
                                                {"stage*5", false}, {"moon*1", true}};
  for (const auto& [prerequisite, open] : cases) {
    quest.prerequisite = prerequisite;
    EXPECT_EQ(Player().IsQuestOpenById(1, QuestState::Open, true), open) << prerequisite;
    // The last argument switches the prerequisite off, so the same quest is open in each case.
    EXPECT_TRUE(Player().IsQuestOpenById(1, QuestState::Open, false));
  }
  quest.channelList = "8";
  EXPECT_FALSE(Player().IsQuestOpenById(1, QuestState::Open, false));
}

TEST_F(Mirror, AnEventOfTasksClosesWithItsLastTaskOrItsWindow) {
  AddRow<TimedEventRow>(1).typeCode = 5;
  TimedEventRecord& event =
      Player().timedEvents.Add(1, {.start = Player().serverNow, .end = Player().serverNow});
  EXPECT_FALSE(Player().IsTimedEventOpen(1));
  // One task in state 0 keeps the event open beside another in state 4.
  event.tasks = {{1, {.state = 4}}, {2, {.state = 0}}};
  EXPECT_TRUE(Player().HasOpenTimedEventOfKind(5));
  EXPECT_FALSE(Player().HasOpenTimedEventOfKind(6) || Player().AnyTimedEventOutsideWindow());
  // The clock counts whole seconds, so it needs more than one to get past the end.
  RunSeconds(1.5f);
  EXPECT_FALSE(Player().IsTimedEventOpen(1));
  EXPECT_TRUE(Player().AnyTimedEventOutsideWindow());
}

TEST_F(Mirror, OptionsFallBackToTheCharactersDefaults) {
  ConfigTables::GetRow<CharacterRow>(kPike)->defaultLevels = "3|2";
  const auto option = [](int index) { return Player().GetUnitByte(kPike, 0, index); };
  // Indexes 0 and 1 read the row's list. The list has no entries for 2, 3 and 4, which come out as
  // 1, 0 and 3.
  EXPECT_THAT(Select(std::array{0, 1, 2, 3, 4}, option), ElementsAre(3, 2, 1, 0, 3));

  // A mark nobody has written counts as set; only a stored 0 clears it.
  EXPECT_TRUE(PlayerDataCache::IsMarkSet(kPike));
  PlayerDataCache::SetMark(kPike, 0);
  EXPECT_FALSE(PlayerDataCache::IsMarkSet(kPike));
}

TEST_F(Mirror, ListsComeInTheirOrder) {
  Player().units.Get(kBram)->recordApplied = 0;
  // The last two digits are enough to tell the units apart. The order is not simply by id: 1 comes
  // after 4.
  EXPECT_THAT(Select(Player().GetUnitsSorted(), [](const auto& unit) { return unit->unitId % 100; }),
              ElementsAre(2, 3, 4, 1, 5, 6, 7, 8));

  Player().itemsByCategory.Set(ItemCategory::Item, {{43300002, {.id = 43300002, .count = 2}},
                                                    {ItemId::Coin, {.id = ItemId::Coin, .count = 9}},
                                                    {43300001, {.id = 43300001, .count = 3}}});
  // Coins are an item too but stay out of the sum: 2 + 3 = 5, without the 9.
  EXPECT_EQ(Player().SumCategory0Items(), 5);
  EXPECT_THAT(Select(Player().category0Items, &ItemRecord::id), ElementsAre(43300001, 43300002));

  for (const int id : {1, 2}) {
    auto& tier = AddRow<ShopRefreshCostRow>(id);
    // Row 1 gets index 9 and row 2 index 8, so the order by refreshIndex is the reverse of that by
    // id. Row 2 with its value of 20 is therefore the first tier.
    tier.refreshIndex = 10 - id;
    tier.tierValue = 10 * id;
  }
  EXPECT_EQ(Player().GetCurrentTierValue(), 20);
  EXPECT_TRUE(Player().HasNextTier());
  // Beyond the two tiers, both the current and the next tier are the last one, row 1.
  Player().profile->counter30 = 5;
  EXPECT_EQ(std::pair(Player().GetCurrentTierRow()->id, Player().GetNextTierRow()->id), std::pair(1, 1));
}

}  // namespace
}  // namespace game
