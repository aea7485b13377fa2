/*
 * Turns dotted version text into four numbers and back, with -1 for each absent one; Parse wraps
 * TryParse and throws where that returns nothing.
 */
#include "base/Version.h"

#include <fmt/format.h>

#include <vector>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace base {

std::optional<Version> Version::TryParse(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, '.')) {
    // Unreadable and negative parts both end as -1 and are refused, since -1 is kept for an absent
    // number.
    numbers.push_back(TryParseInt(part).value_or(-1));
    if (numbers.back() < 0) return std::nullopt;
  }
  if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
  // "1.2" becomes {1, 2, -1, -1}, which ToString writes as "1.2" again.
  numbers.resize(4, -1);
  return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Version Version::Parse(std::string_view text) {
  if (const auto version = TryParse(text)) return *version;
  throw FormatError(fmt::format("\"{}\" is not a version", text));
}

std::string Version::ToString() const {
  std::vector<int> numbers = {major, minor, build, revision};
  std::erase(numbers, -1);
  return Join(".", numbers);
}

}  // namespace base
