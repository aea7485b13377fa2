/*
 * Does calendar arithmetic on ticks counted from the start of year 1, and converts between UTC and
 * local time. Calendar fields are worked out on demand by shifting the day count to 1970 and
 * asking std::chrono. Sums go back through the constructor that checks the range, so leaving the
 * calendar throws, whereas zone conversion clamps to its ends.
 */
#include "base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "base/Errors.h"

namespace base {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kDaysBefore1970 = 719'162;
// The last tick of 9999-12-31: years 1 to 9999 have 3,652,059 days.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

// Counts in whole milliseconds first: 1.5 seconds become 1500 ms and then 15,000,000 ticks.
TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
  // The largest count of milliseconds whose ticks still fit in 64 bits.
  constexpr double kMaxMilliseconds = 922'337'203'685'477;
  const double milliseconds = std::round(count * (ticksPerUnit / TimeSpan::kTicksPerMillisecond));
  // Written as a negation so that NaN, which fails every comparison, throws too.
  if (!(std::abs(milliseconds) <= kMaxMilliseconds)) throw RangeError("The time span is too long");
  return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::kTicksPerMillisecond);
}

chrono::year_month_day CalendarDay(std::int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

// Clamping lets the first moment, which stands for "none", pass through a zone behind UTC without
// an error.
DateTime Shifted(DateTime moment, TimeSpan offset, DateTimeKind kind) {
  return DateTime(std::clamp<std::int64_t>(moment.Ticks() + offset.Ticks(), 0, kMaxTicks), kind);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, kTicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return FromUnits(milliseconds, kTicksPerMillisecond);
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
  if (ticks < 0 || ticks > kMaxTicks) throw RangeError("The date is outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind(kind) {
  const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
  // DaysInMonth throws for a bad year or month, so the date built below is a real one.
  if (!below(day - 1, DaysInMonth(year, month)) || !below(hour, 24) || !below(minute, 60) ||
      !below(second, 60)) {
    throw RangeError(
        fmt::format("There is no {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
  }
  const auto days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
  ticks = TimeSpan(static_cast<int>(days) + kDaysBefore1970, hour, minute, second).Ticks();
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }
DateTime DateTime::UnixEpoch() {
  return DateTime(kDaysBefore1970 * TimeSpan::kTicksPerDay, DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > kLastYear || month < 1 || month > 12) {
    throw RangeError(fmt::format("There is no month {}-{:02}", year, month));
  }
  return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDay(ticks).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDay(ticks).day()); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// The calendar begins on a Monday.
DayOfWeek DateTime::GetDayOfWeek() const { return static_cast<DayOfWeek>((TimeSpan(ticks).Days() + 1) % 7); }

// Steps back to the week's Monday and numbers the week by that day. Wednesday 2025-01-01 goes back
// to 2024-12-30, day 365 of its year, and so gives week 364 / 7 + 1 = 53.
int DateTime::WeekOfYear() const {
  const DateTime monday = AddDays(-(TimeSpan(ticks).Days() % 7));
  return (monday.DayOfYear() - 1) / 7 + 1;
}

DateTime DateTime::AddMonths(int months) const {
  // Months are counted from zero in 64 bits, so no argument overflows. For 2024-01-31 plus one
  // month the total is 24289, which gives year 2024, month 2, and the day drops to 29. A total
  // before year 1 throws in DaysInMonth.
  const std::int64_t total = std::int64_t{Year()} * 12 + Month() - 1 + months;
  const int year = static_cast<int>(total / 12);
  const int month = static_cast<int>(total % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
  // The clamp keeps the product within an int, and a shift of 9999 years leaves the calendar from
  // any date, so it still throws.
  return AddMonths(std::clamp(years, -kLastYear, kLastYear) * 12);
}

DateTime Clock::ToLocalTime(DateTime moment) const {
  return moment.Kind() == DateTimeKind::Local ? moment
                                              : Shifted(moment, UtcOffset(moment), DateTimeKind::Local);
}

DateTime Clock::ToUniversalTime(DateTime moment) const {
  if (moment.Kind() == DateTimeKind::Utc) return moment;
  // The offset depends on the UTC moment, so estimate that first.
  const DateTime estimate = Shifted(moment, -UtcOffset(moment), DateTimeKind::Utc);
  // Starts again from the original moment, with the better offset. Say a zone goes from +1 to +2
  // hours at 01:00 UTC: local 01:30 is first read with +2, giving 23:30, where the offset is +1,
  // so the result is 00:30.
  return Shifted(moment, -UtcOffset(estimate), DateTimeKind::Utc);
}

DateTime SystemClock::UtcNow() const {
  using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  // The epoch's UTC kind carries over to the sum.
  return DateTime::UnixEpoch().AddTicks(
      chrono::floor<Ticks>(chrono::system_clock::now().time_since_epoch()).count());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  // The tm_gmtoff field holds seconds east of UTC, with daylight saving included: 3600 for one
  // hour ahead.
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace base
