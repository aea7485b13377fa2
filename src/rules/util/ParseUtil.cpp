/*
 * Turns the compact texts of table rows into points and pairs, and converts numbers to and from
 * the digits of a given alphabet. ParsePoints throws for a malformed part, while ParsePairs drops
 * it. DecodeBase undoes EncodeBase for positive values when both get the same alphabet and its
 * characters all differ.
 */
#include "rules/util/ParseUtil.h"

#include "base/Collections.h"
#include "base/Errors.h"

namespace rules::ParseUtil {
namespace {

constexpr int kGridHalfWidth = 7;
constexpr int kGridHalfHeight = 4;

}  // namespace

std::vector<std::pair<float, float>> ParsePoints(std::string_view text, bool keepSign) {
  std::vector<std::pair<float, float>> points;
  if (text == kGridKeyword) {
    // 15 columns of 9 points make 135. keepSign plays no part here, as the grid is symmetric about
    // x = 0.
    for (int x = -kGridHalfWidth; x <= kGridHalfWidth; ++x) {
      for (int y = -kGridHalfHeight; y <= kGridHalfHeight; ++y) points.emplace_back(x, y);
    }
  } else if (!text.empty()) {
    for (const std::string& part : Split(text, '|')) {
      const std::vector<std::string> fields = Split(part, '*');
      // Fields after the second are ignored.
      if (fields.size() < 2) throw FormatError(fmt::format("\"{}\" is not a point of the form x*y", part));
      const float x = Parse<float>(fields[0]);
      // Subtracted from 0, so that the middle column is not written -0.
      points.emplace_back(keepSign ? x : 0 - x, Parse<float>(fields[1]));
    }
  }
  return points;
}

OrderedMap<std::string, std::string> ParsePairs(std::string_view text, char pairSeparator,
                                                char valueSeparator) {
  OrderedMap<std::string, std::string> pairs;
  for (const std::string& part : Split(text, pairSeparator)) {
    const std::vector<std::string> fields = Split(part, valueSeparator);
    if (fields.size() == 2) pairs.Set(fields[0], fields[1]);
  }
  return pairs;
}

std::string EncodeBase(int64_t value, std::string_view alphabet) {
  // Decoded first, so that a character of several bytes counts as one digit.
  const std::u32string digits = DecodeUtf8(alphabet);
  if (digits.size() < 2) throw ArgumentError("An alphabet needs at least two characters");
  std::u32string text;
  // The lowest digit is found first, so each is put in front: 5 in the alphabet 01 gives 1, then
  // 01, then 101.
  for (; value > 0; value /= Count(digits)) text.insert(text.begin(), digits[value % Count(digits)]);
  return EncodeUtf8(text);
}

int64_t DecodeBase(std::string_view text, std::string_view alphabet) {
  const std::u32string digits = DecodeUtf8(alphabet);
  int64_t value = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    const int digit = IndexOf(digits, character);
    if (digit < 0) return 0;
    value = value * Count(digits) + digit;
  }
  return value;
}

}  // namespace rules::ParseUtil
