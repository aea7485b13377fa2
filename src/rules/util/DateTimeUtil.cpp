/*
 * Works out the bounds of the present week and the time since 1970 from the clock.
 */
#include "rules/util/DateTimeUtil.h"

#include "base/Numbers.h"

namespace rules {

int DateTimeUtil::IsoWeekday(DateTime date) {
  const base::DayOfWeek day = date.GetDayOfWeek();
  return day == base::DayOfWeek::Sunday ? 7 : static_cast<int>(day);
}

DateTime DateTimeUtil::WeekStart() const {
  const DateTime today = Today();
  // Wednesday is 3, so 1 - 3 goes back two days to Monday; from Sunday it is six.
  return today.AddDays(1 - IsoWeekday(today));
}

DateTime DateTimeUtil::WeekEnd() const { return WeekStart().AddDays(7).AddSeconds(-1); }

int DateTimeUtil::HoursSinceEpoch() const { return RoundToInt((UtcNow() - UnixEpoch()).TotalHours()); }

int64_t DateTimeUtil::UnixSeconds() const {
  return TruncateToLong(RoundHalfToEven((UtcNow() - UnixEpoch()).TotalSeconds()));
}

}  // namespace rules
