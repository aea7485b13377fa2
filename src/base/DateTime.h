#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// A length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
              seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}

  /// These round to the millisecond, and throw `RangeError` for what does not fit.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  /// "[-][d.]hh:mm[:ss[.fffffff]]", or whole days.
  static std::optional<TimeSpan> TryParse(std::string_view text);
  static TimeSpan Parse(std::string_view text);

  constexpr std::int64_t Ticks() const { return ticks; }

  /// The parts of the span, each with its sign.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  /// "[-][d.]hh:mm:ss[.fffffff]", or by a pattern of d, h, m, s and f, which shows no sign.
  std::string ToString(std::string_view pattern = {}) const;

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment of the years 1 to 9999, in ticks of 100 ns; leaving that range throws `RangeError`. The default,
/// the first moment, stands for "none". Comparisons ignore the kind. A `Clock` tells the time and the zone.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();
  static int DaysInMonth(int year, int month);

  /// Year first ("2024-03-09", "2024/3/9"), month first ("03/09/2024") or "Sat, 09 Mar 2024", then perhaps a
  /// time after a space or a "T". A "Z", a "GMT" or an offset at the end gives a UTC moment.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// Throws `FormatError`.
  static DateTime Parse(std::string_view text);

  constexpr std::int64_t Ticks() const { return ticks; }
  constexpr DateTimeKind Kind() const { return kind; }
  DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  DayOfWeek GetDayOfWeek() const;
  int DayOfYear() const;
  /// Weeks start on Monday; days before a year's first Monday belong to the last week of the year before.
  int WeekOfYear() const;
  /// Midnight at the start of the day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }

  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddTicks(std::int64_t count) const { return *this + TimeSpan(count); }

  /// "MM/dd/yyyy HH:mm:ss", or by a pattern of y, M, d, H, h, m, s, f, F, t and K with English names, or by
  /// one of the standard letters d, D, g, G, o, r, s, t, T and u.
  std::string ToString(std::string_view pattern = {}) const;

  DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks(), kind); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

/// The time and the time zone. It is handed in, so that tests and scripts can set both.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  /// Local time minus UTC, at a UTC moment.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;

  DateTime Now() const { return ToLocalTime(UtcNow()); }
  /// A moment of unspecified kind is taken to be of the other kind. The result stays within the calendar.
  DateTime ToLocalTime(DateTime moment) const;
  DateTime ToUniversalTime(DateTime moment) const;
};

/// The machine's clock and zone.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime utcNow, TimeSpan utcOffset = {}) : now(utcNow), offset(utcOffset) {}

  void Set(DateTime utcNow) { now = utcNow; }
  void Advance(TimeSpan span) { now += span; }

  DateTime UtcNow() const override { return now.WithKind(DateTimeKind::Utc); }
  TimeSpan UtcOffset(DateTime) const override { return offset; }

 private:
  DateTime now;
  TimeSpan offset;
};

}  // namespace base
