/*
 * Checks the services GameRoot and its neighbours offer around the signed-in player: web reports,
 * support mail, unlock rules, links, guides, reminders, purchases and stored settings. Tests
 * prepare rows and the player's profile, call the service and observe its outward sign, which is a
 * request at a loopback server, a message box event or a log line. Many rows get channel 7,
 * without which they would not apply here.
 */
#include "base/Crypto.h"
#include "base/Text.h"
#include "core/FunctionNavigator.h"
#include "core/PrefKey.h"
#include "core/UiState.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/settings/LocalSettingsStore.h"
#include "core/ui/UiUtil.h"
#include "data/rows/Rows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/PlayerDataCache.h"
#include "protocol/RequestKind.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlayerServices : public SignedInTest {
 protected:
  static PlayerDataCache& Player() { return *PlayerDataCache::Instance(); }

  /// What follows `prefix` in the lines that the action logs.
  static std::vector<std::string> Logged(const std::string& prefix, const std::function<void()>& action) {
    // The sink lives only as long as this call, so lines logged after the action has returned are
    // not seen.
    std::vector<std::string> lines;
    const LogSink sink([&](LogLevel, std::string_view line) {
      if (line.starts_with(prefix)) lines.emplace_back(line.substr(prefix.size()));
    });
    action();
    return lines;
  }
};

TEST_F(PlayerServices, AReportEscapesItsValuesAndSignsThemUnescaped) {
  LoopbackServer server;
  GameSettingsAsset::Instance().reportAddress = server.Url("/report");
  // The placeholders used are {1} for the player, {2} for the object, {3} for the kind and {5} for
  // the note.
  GameSettingsAsset::Instance().reportDigestTemplate = "salt{1}/{2}/{3}/{5}";
  Player().profile->playerId = "a#b";

  GameRoot::StartWebRequestWithDevice(GameRoot::kReportEnded, 42, "x&kind=9");
  // The request goes over a real connection, so the test has to wait for it; the assertion also
  // guards the access to the first request below.
  ASSERT_TRUE(RunUntilReally([&] { return !server.Requests().empty(); }));
  const std::string query = server.Requests()[0].query;
  EXPECT_THAT(query, HasSubstr("&player=a%23b&object=42&kind=1&device="));
  // The query carries the escaped note while the digest covers the raw one, so a receiver must
  // decode the fields before it compares signatures. The note's own &kind=9 stays part of its
  // text.
  EXPECT_THAT(query, testing::EndsWith("&note=x%26kind%3D9&sign=" + ToHex(Md5("salta#b/42/1/x&kind=9"))));
}

TEST_F(PlayerServices, APlayersNameCannotAddFieldsToTheSupportMail) {
  Player().profile->displayName = "Eve&cc=x#100%";
  const auto opened = Logged("Opening ", UiUtil::OpenSupportMail);
  ASSERT_EQ(opened.size(), 1u);
  // The single ampersand counted above is the one that starts the body; those of the name arrive
  // as %26.
  EXPECT_EQ(std::ranges::count(opened[0], '&'), 1);
  EXPECT_THAT(opened[0], HasSubstr("&body=Player%3A%20Eve%26cc%3Dx%23100%25%20"));
}

TEST_F(PlayerServices, AnUnlockRuleAsksForALevelOrAStage) {
  constexpr int kRule = 94999999;
  constexpr int kStage = 21999999;
  ConstantRow& rule = AddRow<ConstantRow>(kRule);
  Player().profile->level = 5;
  Player().stageStates.Set(kStage, 1);

  const struct {
    const char* value;
    const char* platforms;
    bool open;
  } cases[] = {{"0|0|0", "3|7", true},      {"0|0|0", "07", false},      {"0|0|0", "", false},
               {"-1|0|0", "7", false},      {"5|0|0", "7", true},        {"6|0|0", "7", false},
               {"21999999|0|0", "7", true}, {"21999998|0|0", "7", false}};
  for (const auto& [value, platforms, open] : cases) {
    rule.value = value;
    rule.channelList = platforms;
    EXPECT_EQ(GameRoot::IsFeatureOpen(kRule), open) << value << " on " << platforms;
  }
  // The last case left the rule closed by its undone stage. An override of 0 has to win over the
  // row's value.
  GameBehaviour::GetUiState().featureOverrides.Set(kRule, 0);
  EXPECT_TRUE(GameRoot::IsFeatureOpen(kRule));
}

TEST_F(PlayerServices, AChapterNeedsAllItsConditions) {
  StageGroupRow& chapter = AddRow<StageGroupRow>(20999999);
  chapter.channelList = "7";
  // The first condition asks for level 3; the second does not keep this chapter shut.
  chapter.unlockConditions = "1*3*0|3*99";
  chapter.requiredGroupId = 20999998;
  AddRow<StageConfigRow>(21999999).groupId = 20999998;

  Player().profile->level = 3;
  EXPECT_FALSE(FunctionNavigator::IsFunctionUnlocked(chapter.id));
  // Level 3 was already there, so finishing the required group's only stage is what opens the
  // chapter.
  Player().stageStates.Set(21999999, 1);
  EXPECT_TRUE(FunctionNavigator::IsFunctionUnlocked(chapter.id));
  Player().profile->level = 2;
  EXPECT_FALSE(FunctionNavigator::IsFunctionUnlocked(chapter.id));
  // The level is still too low, which shows that this kind skips the conditions.
  chapter.groupKind = StageGroupKind::AlwaysOpen;
  EXPECT_TRUE(FunctionNavigator::IsFunctionUnlocked(chapter.id));
}

TEST_F(PlayerServices, ALinkThatIsRefusedSaysWhy) {
  const EventLog boxes(EventName::MessageBox);
  FunctionNavigator& navigator = GameRoot::Instance().GetFunctionNavigator();

  // The last field pairs the level with the text to show below it, and the level is also filled
  // into that text.
  navigator.FollowLink("ShopPanel|2||10*80600001");
  EXPECT_EQ(GameRoot::GetText(boxes.Last().Get<int>(0), boxes.Last().TextArgsFrom(5)), "Opens at level 10.");
  // A link may also be a bare id. A stage and a chapter that are not open each have their own
  // message.
  navigator.FollowLink(AddRow<StageConfigRow>(21999999).GetIdString());
  EXPECT_EQ(boxes.Last().Get<int>(0), 80130038);
  navigator.FollowLink(AddRow<StageGroupRow>(20999999).GetIdString());
  EXPECT_EQ(boxes.Last().Get<int>(0), 80007004);

  // These links lead nowhere either but must not bother the player, so the count stays at the
  // three boxes above.
  for (const char* silent : {"ShopPanel|||-1", "0", "101", ""}) navigator.FollowLink(silent);
  EXPECT_EQ(boxes.Count(), 3);
}

TEST_F(PlayerServices, AGuideIsRecordedOnceUnderItsGroup) {
  GuideRow& step = AddRow<GuideRow>(97999992);
  // The step refers to another guide row, and it is that row's id which gets recorded, not the
  // step's own.
  step.flagId = AddRow<GuideRow>(97999991).id;
  // Shared with the listener, which has no owner and may outlive this test's locals.
  const auto requests = MakeShared<int>(0);
  GameRoot::Instance().AddResponseListener(RequestKind::MarkGuidesDone,
                                           ValuesOnly([requests] { ++*requests; }));

  GameRoot::MarkNoticeRead(step);
  GameRoot::MarkNoticeRead(step);
  EXPECT_EQ(*requests, 1);
  EXPECT_TRUE(Player().counters31.ContainsKey(97999991));
  // The preference is keyed by the player, so players on one device keep separate records.
  EXPECT_EQ(PlayerPrefs::GetString(Player().profile->playerId + PrefKey::ReadNoticesSuffix), "97999991");
}

TEST_F(PlayerServices, RemindersFallOnTheirNextOccurrence) {
  // It is Wednesday 4 March, a little after noon.
  LocalSettingsStore::SetNoticeGroupB(false);
  NotificationRow& row = AddRow<NotificationRow>(99);
  row.nameTextId = row.descTextId = 80600010;
  row.enabled = 1;
  row.channelList = "7";
  // All cases reuse the one row, so each call sets every field that the schedule depends on.
  const auto due = [&row](int kind, const char* time, const char* weekdays = "") {
    row.typeCode = kind;
    row.time = time;
    row.weekdays = weekdays;
    return Logged("Reminder ", GameRoot::RefreshLocalNotifications);
  };

  // A weekly reminder gets one entry per weekday, numbered by the row's id followed by the day: 99
  // and 1 give 991. Monday is next on the 9th, and since 09:00 has passed today, Wednesday moves
  // on by a week.
  EXPECT_THAT(due(NotificationKind::Weekly, "09:00", "1|3"),
              ElementsAre("991 is due at 03/09/2026 09:00:00", "993 is due at 03/11/2026 09:00:00"));
  // 18:30 is still ahead, so today itself counts.
  EXPECT_THAT(due(NotificationKind::Weekly, "18:30", "3"), ElementsAre("993 is due at 03/04/2026 18:30:00"));
  EXPECT_THAT(due(NotificationKind::Daily, "09:00"), ElementsAre("99 is due at 03/05/2026 09:00:00"));
  // A single date in the past is dropped, not moved forward.
  EXPECT_THAT(due(NotificationKind::Once, "2026-03-01 10:00"), ElementsAre());

  LocalSettingsStore::SetNightNotices(false);
  // With night notices off, one minute before eight is still night and eight o'clock is not.
  EXPECT_THAT(due(NotificationKind::Once, "2026-04-01 07:59"), ElementsAre());
  EXPECT_THAT(due(NotificationKind::Once, "2026-04-01 08:00"),
              ElementsAre("99 is due at 04/01/2026 08:00:00"));
  const ExpectedError badTime("bad time");
  due(NotificationKind::Daily, "teatime");
}

TEST_F(PlayerServices, APurchaseStopsAtTheSpendingLimitsAndThenAtTheMissingStore) {
  SpendingTierRow& tier = AddRow<SpendingTierRow>(1);
  tier.channelList = "7";
  tier.singleLimit = 500;
  tier.singleLimitTextId = 80150016;
  tier.cumulativeLimit = 10000;
  tier.cumulativeLimitTextId = 80150039;
  // The limits take effect only once a tier has been selected, which needs the matching channel.
  ASSERT_TRUE(GameRoot::Instance().SelectSpendingTier());
  Player().profile->counter31 = 9000;

  const EventLog boxes(EventName::MessageBox);
  PackRow& product = AddRow<PackRow>(2);
  // With 9000 spent, 1000 more reaches the total of 10000 and is refused; it also exceeds the
  // single limit, but the total is tested first. 999.5 stays just below the total and fails on the
  // single limit of 500. 4.5 passes both and stops at the missing store.
  for (const auto& [price, textId] : {std::pair(1000.f, 80150039), {999.5f, 80150016}, {4.5f, 80150077}}) {
    product.price = price;
    GameRoot::Instance().StartPurchase(product.id);
    EXPECT_EQ(boxes.Last().Get<int>(0), textId) << price;
  }
  EXPECT_EQ(GameRoot::GetPriceText(product.id), "$4.50");
}

TEST_F(PlayerServices, SettingsOutlastTheRun) {
  const std::string clientId = GameRoot::GetClientId();
  LocalSettingsStore::SetServiceChoice(ServiceChoice::Secondary);
  PlayerPrefs::SetInt(PrefKey::HighFrameRate, 2);
  // The seed changes before the relaunch, so an id made afresh would not be expected to match the
  // old one.
  settings.seed = 99;
  Relaunch();

  EXPECT_EQ(GameRoot::GetClientId(), clientId);
  EXPECT_EQ(LocalSettingsStore::GetServiceChoice(), ServiceChoice::Secondary);
  // The stored 2 does not read as switched on.
  EXPECT_FALSE(LocalSettingsStore::GetHighFrameRate());
  EXPECT_EQ(GameSettingsAsset::Instance().BumpVersionB(12), "1.0.12");
}

}  // namespace
}  // namespace game
