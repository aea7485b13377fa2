#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Parse.h"
#include "protocol/Proto.h"

/// Reads the compound texts of table rows: lists separated by `|`, fields by `*`.
namespace rules::ParseUtil {

/// Stands for every point of the battle field.
inline constexpr std::string_view kGridKeyword = "all";

/// 0 for a text that is no such number.
inline int ParseInt(std::string_view text) { return TryParseInt(text).value_or(0); }
inline float ParseFloat(std::string_view text) { return TryParseFloat(text).value_or(0); }

/// The points of "x*y|x*y" in order, mirrored in x unless `keepSign`. Throws for a malformed point.
std::vector<std::pair<float, float>> ParsePoints(std::string_view text, bool keepSign);

/// The same as a set, of any point type that is made from x and y.
template <class Point>
OrderedSet<Point> ParseVector2List(std::string_view text, bool keepSign) {
  OrderedSet<Point> points;
  for (const auto& [x, y] : ParsePoints(text, keepSign)) points.Add(Point{x, y});
  return points;
}

/// Parts that are not exactly a key and a value are skipped; of equal keys the later holds.
OrderedMap<std::string, std::string> ParsePairs(std::string_view text, char pairSeparator,
                                                char valueSeparator);

inline std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  return Split(text, separator, EmptyParts::Drop);
}

/// Writes a value with the alphabet's characters as digits; the empty text for 0 and less.
std::string EncodeBase(int64_t value, std::string_view alphabet);
/// 0 when a character is not in the alphabet.
int64_t DecodeBase(std::string_view text, std::string_view alphabet);

// The typed parsers take any type that `TryParse` does, and skip what does not parse.

template <class T>
OrderedMap<int, T> ParseIntKeyedDictionary(std::string_view text, char entrySeparator = '|',
                                           char pairSeparator = '*') {
  OrderedMap<int, T> map;
  for (const auto& [keyText, valueText] : ParsePairs(text, entrySeparator, pairSeparator)) {
    const std::optional<int> key = TryParseInt(keyText);
    const std::optional<T> value = TryParse<T>(valueText);
    if (key && value) map.Set(*key, *value);
  }
  return map;
}

template <class T>
std::vector<T> ParseTypedList(std::string_view text, char separator) {
  std::vector<T> list;
  for (const std::string& part : SplitNonEmpty(text, separator)) {
    if (const std::optional<T> value = TryParse<T>(part)) list.push_back(*value);
  }
  return list;
}

/// "a*b|c" gives two rows. A row stays even when none of its items parses.
template <class T>
std::vector<std::vector<T>> ParseNestedList(std::string_view text) {
  std::vector<std::vector<T>> rows;
  for (const std::string& row : SplitNonEmpty(text, '|')) {
    if (!IsBlank(row)) rows.push_back(ParseTypedList<T>(row, '*'));
  }
  return rows;
}

}  // namespace rules::ParseUtil
