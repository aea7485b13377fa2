/*
 * Checks dates, time spans and clocks: the tick count and its limits, week numbers, the reading
 * and writing of text, and conversion between zones. Results outside the supported years are
 * refused by date arithmetic, whereas a clock's conversion stops at the limit. The clock is a
 * manual one with a fixed zone, so the results do not depend on the machine.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Format.h"

namespace base {
namespace {

TEST(DateTimeTest, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1), DateTime());
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
  // A day that the target month lacks becomes its last day, but the constructor below refuses such
  // a day.
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
  EXPECT_THROW(DateTime(2023, 2, 29), RangeError);
  EXPECT_THROW(DateTime().AddSeconds(-1), RangeError);
  EXPECT_THROW(TimeSpan::FromDays(1e300), RangeError);
}

TEST(DateTimeTest, TheFirstWeekIsTheFirstFullOne) {
  EXPECT_EQ(DateTime(2023, 1, 1).GetDayOfWeek(), DayOfWeek::Sunday);
  // Weeks start on Monday, and days before the year's first Monday belong to the last week of the
  // year before. In 2023 that Monday is January 2, so the Sunday before is still in week 52.
  EXPECT_EQ(DateTime(2023, 1, 1, 12).WeekOfYear(), 52);
  EXPECT_EQ(DateTime(2023, 1, 2).WeekOfYear(), 1);
  EXPECT_EQ(DateTime(2025, 1, 5).WeekOfYear(), 53);
  EXPECT_EQ(DateTime().WeekOfYear(), 1);
}

TEST(DateTimeTest, ReadsAndWritesText) {
  const DateTime date(2024, 3, 9, 15, 4, 5);
  EXPECT_EQ(Format("{0} | {0:yy-M-d h:mm tt ddd MMMM 'day'}", date),
            "03/09/2024 15:04:05 | 24-3-9 3:04 PM Sat March day");
  // The last text gives an offset: 23:04:05 at +08:00 is 15:04:05 in universal time.
  for (const char* text : {"2024-03-09 15:04:05", "2024/3/9 3:04:05 PM", "03/09/2024 15:04:05",
                           "Sat, 09 Mar 2024 15:04:05 GMT", "2024-03-09T23:04:05.0+08:00"}) {
    EXPECT_EQ(DateTime::TryParse(text), date) << text;
  }
  for (const char* bad :
       {"", "2023-02-29", "2024-13-01", "2024-03-09 24:00", "2024-03-09x", "2024-03-09 1:2:3."}) {
    EXPECT_EQ(DateTime::TryParse(bad), std::nullopt) << bad;
  }
  EXPECT_EQ((-TimeSpan(1, 2, 3, 4, 500)).ToString(), "-1.02:03:04.5000000");
  EXPECT_EQ(TimeSpan::Parse("-1.02:03:04.5"), -TimeSpan(1, 2, 3, 4, 500));
  EXPECT_EQ(TimeSpan::FromSeconds(65).ToString(R"(mm\:ss)"), "01:05");
}

TEST(ClockTest, ConvertsByItsOwnZoneAndOnlyOnce) {
  const ManualClock clock(DateTime(2024, 3, 9, 20), TimeSpan::FromHours(8));
  EXPECT_EQ(clock.Now(), DateTime(2024, 3, 10, 4));
  // A converted value is known to be local, so a second conversion must not add another eight
  // hours.
  EXPECT_EQ(clock.ToLocalTime(clock.Now()), clock.Now());
  EXPECT_EQ(clock.ToUniversalTime(clock.Now()), DateTime(2024, 3, 9, 20));
  // Eight hours before the first moment cannot be represented, so the result stays there.
  EXPECT_EQ(clock.ToUniversalTime(DateTime()), DateTime());
}

}  // namespace
}  // namespace base
