/*
 * Converts between Unix seconds and date values, reads and writes date texts, and computes a keyed
 * digest. Conversions to and from seconds work on ticks measured from the Unix epoch in UTC. The
 * current time and the local zone come from the clock that the caller passes in.
 */
#include "mobile/services/SdkUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Crypto.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "engine/scene/WorldState.h"

namespace mobile::SdkUtil {

base::DateTime FromUnixSeconds(int64_t seconds) {
  // Seconds are scaled to ticks and added to the epoch's own: 60 gives one minute past midnight on
  // the first day, and a negative count gives a moment before it.
  return base::DateTime(base::DateTime::UnixEpoch().Ticks() + seconds * base::TimeSpan::kTicksPerSecond,
                        base::DateTimeKind::Utc);
}

int64_t ToUnixSeconds(base::DateTime moment, const base::Clock& clock) {
  const base::DateTime utc =
      moment.Kind() == base::DateTimeKind::Utc ? moment : clock.ToUniversalTime(moment);
  return (utc.Ticks() - base::DateTime::UnixEpoch().Ticks()) / base::TimeSpan::kTicksPerSecond;
}

int32_t UnixNowSeconds(const base::Clock& clock) {
  const int64_t seconds = ToUnixSeconds(clock.UtcNow(), clock);
  // Tested before the cast, which would wrap a larger number: 2147483647 still passes, while
  // 2147483648 gives the smallest value.
  if (seconds > std::numeric_limits<int32_t>::max() || seconds < std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(seconds);
}

namespace {

// The two lists run in parallel, each pattern describing the format at the same index.
// `DateFormats` shows the first list but `TryParseDate` tests only the second, so a new form
// belongs in both.
struct DatePatterns {
  std::vector<std::string> formats = {"yyyy-MM-ddTHH:mm:ssZ", "yyyy-MM-ddTHH:mm:sszzz", "yyyy-MM-dd HH:mm:ss",
                                      "yyyy-MM-dd"};
  std::vector<base::Regex> patterns = {
      base::Regex(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z$)"),
      base::Regex(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[+-]\d{2}:\d{2}$)"),
      base::Regex(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$)"),
      base::Regex(R"(^\d{4}-\d{2}-\d{2}$)"),
  };
};

DatePatterns& Patterns() { return engine::WorldState<DatePatterns>(); }

}  // namespace

const std::vector<std::string>& DateFormats() { return Patterns().formats; }

bool TryParseDate(std::string_view text, base::DateTime& date, const base::Clock& clock) {
  date = clock.Now();
  const std::vector<base::Regex>& patterns = Patterns().patterns;
  // The patterns test only the shape: "2000-13-45" matches the last one but names no day, so the
  // parse below can still fail.
  if (std::ranges::none_of(patterns, [&](const base::Regex& pattern) { return pattern.IsMatch(text); }))
    return false;
  const std::optional<base::DateTime> parsed = base::DateTime::TryParse(text);
  if (!parsed) return false;
  // A text without a zone is marked as UTC before the conversion: "12:00:00" becomes 14:00:00
  // where local time is two hours ahead.
  date = clock.ToLocalTime(parsed->WithKind(base::DateTimeKind::Utc));
  return true;
}

std::string FormatDate(base::DateTime moment) {
  if (moment.Ticks() == 0) return std::string(kNoDate);
  return moment.ToString("yyyy-MM-dd HH:mm:ss");
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
  // Both arguments are texts, so swapping key and message would compile and give a different
  // digest.
  return base::ToHex(base::HmacSha256(key, message), base::LetterCase::Lower);
}

}  // namespace mobile::SdkUtil
