#include "mobile/services/SdkUtil.h"

#include <cmath>
#include <limits>

#include "base/Crypto.h"
#include "base/Text.h"

namespace mobile::SdkUtil {

base::DateTime FromUnixSeconds(int64_t seconds) {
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
  if (seconds > std::numeric_limits<int32_t>::max() || seconds < std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(seconds);
}

std::string FormatDate(base::DateTime moment) {
  if (moment.Ticks() == 0) return std::string(kNoDate);
  return moment.ToString("yyyy-MM-dd HH:mm:ss");
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
  return base::ToHex(base::HmacSha256(key, message), base::LetterCase::Lower);
}

}  // namespace mobile::SdkUtil
