#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace util {

/// Dates as second counts. Local time is that of the world's clock.
namespace TimeZoneUtil {

inline base::DateTime ZeroTime() { return {}; }
inline base::DateTime Epoch() { return base::DateTime(1970, 1, 1); }
inline base::DateTime MaxTime() { return base::DateTime::MaxValue(); }
/// Marks a time that was never set.
inline base::DateTime UnsetTime() { return Epoch(); }

inline bool IsSet(base::DateTime time) { return time != UnsetTime() && time != ZeroTime(); }

/// These two count from the epoch in UTC.
std::int64_t ToUnixSeconds(base::DateTime time);
base::DateTime FromUnixSeconds(std::int64_t seconds);

/// These two know no time zone.
inline double ToSeconds(base::DateTime time) { return (time - Epoch()).TotalSeconds(); }
inline base::DateTime FromSeconds(double seconds) { return Epoch().AddSeconds(seconds); }

/// The same time on the next such day, which may be the day itself. Sunday is 0.
base::DateTime NextDayOfWeek(base::DateTime time, int weekday);

base::DateTime LocalNow();
/// Never negative.
double SecondsSince(base::DateTime localTime);

}  // namespace TimeZoneUtil

namespace TimeTextUtil {

inline std::string FormatDateTime(base::DateTime time, std::string_view pattern) {
  return time.ToString(pattern);
}
/// Like "25:03:04".
std::string FormatDuration(base::TimeSpan span);

}  // namespace TimeTextUtil

namespace TimeSpanUtil {

constexpr base::TimeSpan Zero(base::TimeSpan = {}, base::TimeSpan = {}) { return {}; }

}  // namespace TimeSpanUtil
}  // namespace util
