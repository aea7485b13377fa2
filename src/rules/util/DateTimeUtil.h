#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "protocol/Proto.h"

namespace rules {

/// The rules' calendar. Days start at 00:00 UTC and weeks on Monday, wherever the player is.
class DateTimeUtil {
 public:
  explicit DateTimeUtil(const Clock& clock) : clock(&clock) {}

  /// No stored time stamp counts from before this.
  static DateTime BaseDate() { return {2017, 1, 1}; }
  static DateTime UnixEpoch() { return {1970, 1, 1}; }

  /// Monday is 1 and Sunday 7.
  static int IsoWeekday(DateTime date);
  /// The first full week of the year is week 1.
  static int WeekOfYear(DateTime date) { return date.WeekOfYear(); }
  /// From 21:00 to 07:59.
  static bool IsNightHour(DateTime time) { return time.Hour() > 20 || time.Hour() < 8; }

  DateTime UtcNow() const { return clock->UtcNow(); }
  int64_t UtcNowTicks() const { return UtcNow().Ticks(); }
  DateTime Today() const { return UtcNow().Date(); }

  int Year() const { return Today().Year(); }
  int Month() const { return Today().Month(); }
  int DayOfMonth() const { return Today().Day(); }
  /// Sunday is 0.
  int DayOfWeek() const { return static_cast<int>(Today().GetDayOfWeek()); }
  int DayOfYear() const { return Today().DayOfYear(); }
  int HourUtc() const { return UtcNow().Hour(); }
  int MinuteUtc() const { return UtcNow().Minute(); }

  /// Days and weeks since the year 1, which began on a Monday.
  int DayIndex() const { return static_cast<int>(UtcNowTicks() / TimeSpan::kTicksPerDay); }
  int WeekIndex() const { return DayIndex() / 7; }

  int IsoWeekdayToday() const { return IsoWeekday(Today()); }
  int WeekOfYearToday() const { return WeekOfYear(Today()); }
  bool IsCurrentWeek(int weekNumber) const { return weekNumber == WeekOfYearToday(); }
  DateTime WeekStart() const;
  /// Sunday, 23:59:59.
  DateTime WeekEnd() const;

  /// Both are rounded to the nearest, halves to even.
  int HoursSinceEpoch() const;
  int64_t UnixSeconds() const;

 private:
  const Clock* clock;
};

}  // namespace rules
