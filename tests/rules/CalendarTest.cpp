/*
 * Moves a manual clock and checks what the passing of time does to energy, quests, sign-ins,
 * chapters and products. State accumulates within a test, so the steps mostly run forward in time,
 * and a login is the usual point at which the account catches up with the clock. Several
 * expectations sit on either side of a boundary, such as the last second of a day and the midnight
 * after it.
 */
#include "rules/RulesTest.h"

namespace rules {
namespace {

using enum RequestKind;
using enum ResultCode;

class CalendarTest : public RulesTest {
 protected:
  // The clock has to be set first, since the login works out what has elapsed from it.
  void LoginAt(DateTime time) {
    clock.Set(time);
    Send(Login);
  }
};

TEST_F(CalendarTest, EnergyComesBackByWholeMinutesUpToTheCap) {
  Start();
  Hold(kEnergy, 10);
  LoginAt({2025, 3, 12, 10, 2, 30});
  // Two and a half minutes give 2 energy and leave 30 seconds to go. That half minute is kept, so
  // the login at 10:03 already brings the third. Setting the clock back to 9:00 takes nothing
  // away, and the long absence stops at the cap of 20.
  EXPECT_EQ(Held(kEnergy), 12);
  EXPECT_EQ(answer.FindValue(AnswerFlag::SecondsToEnergy), 30);
  LoginAt({2025, 3, 12, 10, 3});
  EXPECT_EQ(Held(kEnergy), 13);
  LoginAt({2025, 3, 12, 9});
  EXPECT_EQ(Held(kEnergy), 13);
  LoginAt({2026, 1, 1});
  EXPECT_EQ(Held(kEnergy), 20);
}

TEST_F(CalendarTest, QuestsRollOverWithTheirDayWeekOrMonth) {
  Start(R"({ "eventWindows": [{ "id": 200, "kind": 14, "endTime": "2025-03-31" }], "quests": [
    { "id": 201, "conditionKind": 21, "targetCount": 9, "resetPeriod": 1, "category": 1 },
    { "id": 202, "conditionKind": 21, "targetCount": 9, "resetPeriod": 2 },
    { "id": 203, "conditionKind": 21, "targetCount": 9, "resetPeriod": 3 },
    { "id": 204, "conditionKind": 21, "targetCount": 9 }] })");
  Win(kStage);
  // Logs in at the given time and lists the progress of the four quests, with -1 where the account
  // has no entry. Calls build on each other, so their order matters.
  const auto progressAt = [&](DateTime time) {
    LoginAt(time);
    return Select(std::array{201, 202, 203, 204}, [&](int id) {
      const QuestEntry* entry = Account().missionTable.TryGetValue(id);
      return entry ? entry->progress.Get() : -1;
    });
  };
  EXPECT_THAT(progressAt({2025, 3, 12, 23, 59, 59}), ElementsAre(1, 1, 1, 1));
  EXPECT_THAT(progressAt({2025, 3, 13}), ElementsAre(0, 1, 1, 1));
  EXPECT_THAT(progressAt({2025, 3, 16, 23, 59, 59}), ElementsAre(0, 1, 1, 1));
  // 17 March 2025 is a Monday, so the weekly quest goes. The daily one comes back at 0 as long as
  // its window lasts, and is gone by 1 April, when that window has ended.
  EXPECT_THAT(progressAt({2025, 3, 17}), ElementsAre(0, -1, 1, 1));
  EXPECT_EQ(answer.table11Changes.Get(202).changeState, ChangeState::Removed);
  EXPECT_THAT(progressAt({2025, 4, 1}), ElementsAre(-1, -1, -1, 1));
  ExpectDiskEqualsMemory();
}

TEST_F(CalendarTest, SignInCountsOnceADayAndMilestonesAreClaimedInOrder) {
  Start(R"({ "signInRewards": [{ "id": 201, "order": 1, "requirements": [[7, 1]] },
                               { "id": 202, "order": 2, "requirements": [[7, 2]] }] })");
  EXPECT_EQ(Send(ClaimSignInMilestone, 201), InvalidRequest);
  Send(DailySignIn);
  Send(DailySignIn);
  EXPECT_EQ(answer.FindValue(AnswerFlag::SignInDays), 1);
  clock.Set({2025, 3, 13});
  Send(DailySignIn);
  // Two days are signed in, enough for the second milestone, but the first has not been claimed
  // yet. Claimed in order they pay 1 and 2 salt, hence 3.
  EXPECT_EQ(Send(ClaimSignInMilestone, 202), InvalidRequest);
  EXPECT_EQ(Send(ClaimSignInMilestone, 201), Ok);
  EXPECT_EQ(Send(ClaimSignInMilestone, 201), InvalidRequest);
  EXPECT_EQ(Send(ClaimSignInMilestone, 202), Ok);
  EXPECT_EQ(answer.FindValue(AnswerFlag::ClaimedSignInDay), 2);
  EXPECT_EQ(Held(kSalt), 3);
}

TEST_F(CalendarTest, AnOldPlayerWhoWasAwayIsMarkedAsReturning) {
  Start(R"({ "settings": [{ "id": 201, "key": "Schedule", "valueText": "2|30|2025-04-01 00:00:00" }] })");
  Dev(DevCommandType::SetPlayerLevel, 2);
  // Less than 30 days have passed since 12 March, so no mark is left. From 10 April to 10 May is
  // exactly 30 days, and counter 201, the setting's id, appears.
  LoginAt({2025, 4, 10});
  EXPECT_FALSE(Account().counterTable.Contains(201));
  LoginAt({2025, 5, 10});
  EXPECT_TRUE(Account().counterTable.Contains(201));
}

TEST_F(CalendarTest, AWeekdayChapterOpensByTheUtcDay) {
  // It is 20:00 UTC on Wednesday the 12th but already Thursday the 13th by the local clock, so an
  // openFrom of the 12th shows that the UTC day decides.
  clock = ManualClock(DateTime(2025, 3, 12, 20), TimeSpan(9, 0, 0));
  Start(R"({ "chapters": [{ "id": 201, "chapterKind": 2, "teamId": 1, "openDays": [3, 4] }],
             "stages": [{ "id": 202, "chapter": 201 }] })");
  EXPECT_EQ(answer.table7Changes.Get(201).openFrom, DateTime(2025, 3, 12));
  EXPECT_EQ(answer.table7Changes.Get(201).openUntil, DateTime(2025, 3, 14, 20));
  EXPECT_EQ(Win(202), Ok);
  clock.Set({2025, 3, 14});
  EXPECT_EQ(Win(202), ChapterClosed);
  EXPECT_EQ(answer.table7Changes.Get(201).openFrom, DateTime(2025, 3, 19));
}

TEST_F(CalendarTest, AnEventChapterIsEnteredInItsFirstWindowAndListedInBoth) {
  Start(
      R"({ "chapters": [{ "id": 201, "chapterKind": 3, "teamId": 1 }], "stages": [{ "id": 202, "chapter": 201 }],
    "eventWindows": [{ "id": 203, "kind": 1, "endTime": "2025-03-13", "secondEnd": "2025-03-15" }, { "id": 204, "kind": 1 }],
    "eventEntries": [{ "id": 205, "activityId": 203, "targetId": 201 }, { "id": 206, "activityId": 204, "targetId": 201 }] })");
  EXPECT_EQ(answer.table7Changes.Get(201).openUntil, DateTime(2025, 3, 13));
  EXPECT_EQ(Win(202), Ok);
  clock.Set({2025, 3, 14});
  // The first end has passed and the second has not: the chapter can no longer be entered but
  // stays listed until the 15th is over.
  EXPECT_EQ(Win(202), ChapterClosed);
  EXPECT_EQ(answer.table7Changes.Get(201).changeState, ChangeState::Stored);
  LoginAt({2025, 3, 16});
  EXPECT_EQ(answer.table7Changes.Get(201).changeState, ChangeState::Removed);
}

TEST_F(CalendarTest, ProductsPayTheirBonusesAndSellOutByWeekOrWindow) {
  Start(R"({ "products": [
      { "id": 201, "baseAmount": 100, "firstBonus": 50, "repeatBonus": 10, "counterStep": 6, "openWeekdays": [2, 3] },
      { "id": 202, "stageKind": 4, "windowLimit": 1, "openWeekdays": [2, 3] },
      { "id": 203, "stageKind": 3, "cooldownDays": 30, "openWeekdays": [2, 3] },
      { "id": 204, "windowed": true, "windowLimit": 1, "openWeekdays": [2, 3] }],
    "eventWindows": [{ "id": 205, "kind": 10, "endTime": "2025-05-01" }, { "id": 206, "kind": 10, "endTime": "2025-06-01" }],
    "eventEntries": [{ "id": 207, "activityId": 205, "targetId": 204 }, { "id": 208, "activityId": 206, "targetId": 204 }] })");
  // The lambda returns a copy of the changed entry, which stays valid when the next purchase
  // replaces the answer.
  const auto buy = [&](int id) {
    Dev(DevCommandType::CompleteProduct, id);
    return answer.missionChanges.Get(id);
  };
  buy(201);
  // The first purchase pays 100 + 50, the second 100 + 10, and two steps of 6 make the monthly
  // total 12.
  EXPECT_EQ(Received(), (IdCounts{{kGem, 150}}));
  EXPECT_EQ(buy(201).used, 2);
  EXPECT_EQ(Received(), (IdCounts{{kGem, 110}}));
  EXPECT_EQ(answer.FindValue(AnswerFlag::MonthlyTotal), 12);
  const int receipt = (2 * 24 + 10) * 3600 + 1;
  EXPECT_EQ(answer.FindValue(201), receipt);
  Send(AcknowledgeProduct, receipt);
  EXPECT_EQ(Account().rewardLogTable.Count(), 1);
  Hold(kGem, 70);
  EXPECT_EQ(Account().profile.watermark, 70);

  EXPECT_EQ(buy(202).changeState, ChangeState::Removed);
  // Thirty days from 12 March is 11 April, and buying again adds thirty more to that date and not
  // to today.
  EXPECT_EQ(buy(203).since, DateTime(2025, 4, 11));
  EXPECT_EQ(buy(203).since, DateTime(2025, 5, 11));
  // The first purchase uses up the window ending in May, so the entry moves on to the one ending
  // in June. The second purchase uses that up too.
  EXPECT_EQ(buy(204).since, DateTime(2025, 6, 1));
  EXPECT_EQ(buy(204).changeState, ChangeState::Removed);

  LoginAt({2025, 4, 1});
  EXPECT_EQ(answer.missionChanges.Get(202).changeState, ChangeState::Stored);
  EXPECT_EQ(answer.FindValue(AnswerFlag::MonthlyTotal), 0);
}

}  // namespace
}  // namespace rules
