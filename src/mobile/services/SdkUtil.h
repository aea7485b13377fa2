#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "util/reflection/EnumUtil.h"

// Dates, digests and names that the service layer's requests need.
namespace mobile::SdkUtil {

/// The UTC moment that many seconds after 1970-01-01.
base::DateTime FromUnixSeconds(int64_t seconds);
/// Whole seconds from 1970-01-01 to the moment in UTC, cut toward zero; a moment of unspecified kind is
/// local.
int64_t ToUnixSeconds(base::DateTime moment, const base::Clock& clock);
/// The same for now, in 32 bits: the smallest 32-bit number beyond that range.
int32_t UnixNowSeconds(const base::Clock& clock);
/// The date texts that `TryParseDate` accepts, whole: with a "Z" or an offset, with a space before the time,
/// or a day alone.
const std::vector<std::string>& DateFormats();
/// Sets the date, in local time, to the text's moment; a text without a zone counts as UTC. False for a text
/// in none of the formats, with the date set to now.
bool TryParseDate(std::string_view text, base::DateTime& date, const base::Clock& clock);
/// "yyyy-MM-dd HH:mm:ss", or `kNoDate` for the smallest date.
std::string FormatDate(base::DateTime moment);
inline constexpr std::string_view kNoDate = "-";
/// HMAC-SHA256 of the UTF-8 message under the UTF-8 key, as 64 lower-case hex digits.
std::string HmacSha256Hex(std::string_view key, std::string_view message);

/// The member that the text names in any letter case. Throws `ArgumentError` when there is none.
template <class Enum>
Enum ParseEnum(std::string_view text) {
  return util::PluginEnumUtil::Parse<Enum>(text);
}

}  // namespace mobile::SdkUtil
