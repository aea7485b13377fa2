/*
 * Rebuilds the player's local reminders from the notification table. RefreshLocalNotifications
 * clears what is pending, then goes through the rows twice, first for the refill reminders and
 * then for those with a set time. A row that passes the channel filter ends in Schedule, in Cancel
 * or in nothing, depending on the player's notice settings and the time. The clock is read once
 * per refresh, so the rows are all measured against the same moment. Schedule goes through
 * GameRoot::ScheduleNotification, which may still drop a reminder that falls at night.
 */
#include "base/Parse.h"
#include "content/LocalNotificationService.h"
#include "core/ConstantId.h"
#include "core/RowIds.h"
#include "core/root/GameRoot.h"
#include "core/settings/LocalSettingsStore.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/QuestRows.h"
#include "data/rows/SystemRows.h"
#include "engine/scene/World.h"
#include "model/PlayerDataCache.h"
#include "rules/util/DateTimeUtil.h"

namespace game {
namespace {

constexpr char kChannel[] = "Reminders";
constexpr int kDaysPerWeek = 7;

// Each reminder fires once; the next refresh schedules the one after.
void Schedule(int id, DateTime fireTime, const NotificationRow& row) {
  GameRoot::ScheduleNotification(std::to_string(id), fireTime, row.GetNameText(), row.GetDescText(), 0,
                                 kChannel);
}

void Cancel(const NotificationRow& row) { LocalNotificationService::Cancel(row.GetIdString()); }

void ScheduleRefill(const NotificationRow& row, DateTime now, const PlayerDataCache& player) {
  if (!LocalSettingsStore::GetNoticeGroupB()) return Cancel(row);

  const std::optional<std::string> secondsPerPoint = GameRoot::TryGetConstant(ConstKey::RefillSeconds);
  if (!secondsPerPoint) throw RangeError(fmt::format("No constant has the key {}", ConstKey::RefillSeconds));
  // Levels count from 1 and table positions from 0, so level 1 reads the first row.
  const int cap = ConfigTables::GetTable<PlayerLevelRow>().At(player.profile->level - 1)->staminaCap;
  const int missing = cap - player.GetOwnedCount(ItemId::Stamina);
  if (missing <= 0) return Cancel(row);
  // The reminder is due when the last missing point is back. With a cap of 120, 100 points held
  // and 360 seconds per point, 20 points are missing and it fires 7200 seconds from now.
  Schedule(row.id, now.AddSeconds(missing * ParseInt(*secondsPerPoint)), row);
}

/// A time of day alone is today's.
std::optional<DateTime> ParseTime(std::string_view text, DateTime now) {
  // An empty time counts as valid, so that ScheduleFixedTime logs no error for it and can still
  // cancel a row that is switched off.
  if (text.empty()) return now;
  if (const auto moment = DateTime::TryParse(text)) return moment;
  // Text without a colon is not tried as a time span, so a bare number that is no date either
  // gives nothing.
  const auto timeOfDay = text.find(':') != text.npos ? TimeSpan::TryParse(text) : std::nullopt;
  return timeOfDay ? std::optional(now.Date() + *timeOfDay) : std::nullopt;
}

void ScheduleWeekly(const NotificationRow& row, DateTime today, DateTime now) {
  for (const int weekday : TextListParser::ParseIntList(row.weekdays)) {
    // Adding the week before the remainder keeps the result from going negative: from day 3 to day
    // 1 it is (1 - 3 + 7) % 7 = 5 days.
    const int daysAhead = (weekday - static_cast<int>(today.GetDayOfWeek()) + kDaysPerWeek) % kDaysPerWeek;
    const DateTime fireTime = today.AddDays(daysAhead);
    // Each weekday of a row needs its own id, or one would replace another: row 12 gives 123 for
    // day 3. If the day is today and the time has passed, the reminder moves on a week.
    Schedule(weekday + 10 * row.id, fireTime > now ? fireTime : fireTime.AddDays(kDaysPerWeek), row);
  }
}

void ScheduleFixedTime(const NotificationRow& row, DateTime now) {
  if (!GameRoot::HasTextRow(row.nameTextId) || !GameRoot::HasTextRow(row.descTextId)) return;
  const std::optional<DateTime> time = ParseTime(row.time, now);
  if (!time) {
    Log::Error("Reminder {} has a bad time: \"{}\"", row.id, row.time);
    return;
  }
  if (!row.enabled || !LocalSettingsStore::GetNoticeGroupA()) return Cancel(row);
  if (row.time.empty()) return;

  // Only the time of day is kept and laid on today's date, so a daily or weekly row may carry a
  // full date without its day mattering.
  const DateTime today = now.Date() + TimeSpan(time->Hour(), time->Minute(), time->Second());
  switch (row.typeCode) {
    // A single reminder keeps its own date. Given as a bare time of day, it means today and is
    // cancelled once that time has passed.
    case NotificationKind::Once: return *time > now ? Schedule(row.id, *time, row) : Cancel(row);
    case NotificationKind::Daily: return Schedule(row.id, today > now ? today : today.AddDays(1), row);
    case NotificationKind::Weekly: return ScheduleWeekly(row, today, now);
  }
}

}  // namespace

void GameRoot::RefreshLocalNotifications() {
  // Without tables there is nothing to rebuild from, so the pending reminders are left as they
  // are.
  if (!ConfigTables::Store().loaded) return;
  // This comes before the check of the main switch, so that turning notices off also clears those
  // already scheduled.
  LocalNotificationService::CancelAll();
  if (!LocalSettingsStore::GetNoticesOn()) return;

  const DateTime now = World::Current().GetClock().Now();
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  const auto rows = ConfigTables::GetTable<NotificationRow>();
  for (const auto& row : rows) {
    const bool isRefill = row->typeCode == NotificationKind::Refill;
    // The refill time depends on the player's level, so these rows wait until there is a profile.
    if (isRefill && player.profile && IsInListSetting(row->channelList)) ScheduleRefill(*row, now, player);
  }
  for (const auto& row : rows) {
    const bool isRefill = row->typeCode == NotificationKind::Refill;
    if (!isRefill && IsInListSetting(row->channelList)) ScheduleFixedTime(*row, now);
  }
}

void GameRoot::ScheduleNotification(const std::string& id, DateTime fireTime, const std::string& title,
                                    const std::string& body, int repeatSeconds, const std::string& channel) {
  // The hour tested is the one at which the reminder would fire, not the present one. A dropped
  // reminder is not moved to the morning.
  if (!LocalSettingsStore::GetNightNotices() && rules::DateTimeUtil::IsNightHour(fireTime)) return;
  Log::Info("Reminder {} is due at {}", id, fireTime.ToString());
  LocalNotificationService::Schedule(id, fireTime, title, body, 0, repeatSeconds, channel);
}

}  // namespace game
