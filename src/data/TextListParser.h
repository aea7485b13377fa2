#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Parse.h"
#include "core/ListText.h"

/// Reads the lists in the text fields of rows, such as `1001*2|1002*5`. Nothing here throws: an empty text
/// gives an empty result, and a bad item is skipped. A later key replaces an earlier one.
namespace game::TextListParser {

base::OrderedMap<std::string, std::string> ParseStringPairs(std::string_view text,
                                                            char itemSeparator = ListText::ItemSeparator,
                                                            char pairSeparator = ListText::PairSeparator);

base::OrderedMap<int, int> ParseIntPairs(std::string_view text, char itemSeparator = ListText::ItemSeparator,
                                         char pairSeparator = ListText::PairSeparator);

base::OrderedMap<int, float> ParseIntFloatPairs(std::string_view text,
                                                char itemSeparator = ListText::ItemSeparator,
                                                char pairSeparator = ListText::PairSeparator);

/// One element for each item; a bad or empty one gives `fallback`.
std::vector<int> ParseIntList(std::string_view text, char separator = ListText::ItemSeparator,
                              int fallback = 0);

base::OrderedSet<int> ParseIntSet(std::string_view text, char separator = ListText::ItemSeparator);

/// By position, counting empty items.
base::OrderedMap<int, int> ParseIndexedInts(std::string_view text, char separator = ListText::ItemSeparator);

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator = ListText::ItemSeparator);

/// By position, not counting empty items.
template <class T>
base::OrderedMap<int, T> ParseIndexed(std::string_view text, char separator = ListText::ItemSeparator) {
  base::OrderedMap<int, T> values;
  int position = 0;
  for (const std::string& item : SplitNonEmpty(text, separator)) {
    if (const auto value = base::TryParse<T>(item)) values.Set(position, *value);
    ++position;
  }
  return values;
}

template <class Key, class T>
base::OrderedMap<Key, T> ParsePairs(std::string_view text, char itemSeparator = ListText::ItemSeparator,
                                    char pairSeparator = ListText::PairSeparator) {
  base::OrderedMap<Key, T> pairs;
  for (const auto& [keyText, valueText] : ParseStringPairs(text, itemSeparator, pairSeparator)) {
    const auto key = base::TryParse<Key>(keyText);
    const auto value = base::TryParse<T>(valueText);
    if (key && value) pairs.Set(*key, *value);
  }
  return pairs;
}

inline constexpr std::string_view kDigitAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// A number written in `kDigitAlphabet`; 0 when the text has any other character.
int DecodeDigits(std::string_view text);

}  // namespace game::TextListParser
