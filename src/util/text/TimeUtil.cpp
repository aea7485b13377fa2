/*
 * Converts between the world clock's local time and second counts, finds weekdays and writes
 * durations; whatever asks for local time or UTC needs a current world.
 */
#include "util/text/TimeUtil.h"

#include <cmath>

#include "base/Format.h"
#include "util/Util.h"

namespace util {
namespace TimeZoneUtil {

std::int64_t ToUnixSeconds(DateTime time) {
  // The division drops fractions of a second.
  return (World::Current().GetClock().ToUniversalTime(time) - Epoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

DateTime FromUnixSeconds(std::int64_t seconds) {
  return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime NextDayOfWeek(DateTime time, int weekday) {
  // Adding 7 keeps the remainder from going negative: from Friday (5) to Monday (1) is (1 - 5 + 7)
  // % 7 = 3 days.
  return time.AddDays((weekday - static_cast<int>(time.GetDayOfWeek()) + 7) % 7);
}

DateTime LocalNow() { return World::Current().GetClock().Now(); }
double SecondsSince(DateTime localTime) { return std::abs((LocalNow() - localTime).TotalSeconds()); }

}  // namespace TimeZoneUtil

std::string TimeTextUtil::FormatDuration(TimeSpan span) {
  // Hours come from all the ticks, so they run past 24 instead of wrapping into days.
  return Format("{0:00}:{1:00}:{2:00}", span.Ticks() / TimeSpan::kTicksPerHour, span.Minutes(),
                span.Seconds());
}

}  // namespace util
