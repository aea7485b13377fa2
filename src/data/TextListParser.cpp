/*
 * Cuts text into items and, for pairs, items into halves, then keeps what parses. The map parsers
 * leave out an item that does not fit, while `ParseIntList` puts a fallback in its place.
 * `DecodeDigits` stands apart and reads one number in base 36.
 */
#include "data/TextListParser.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/Text.h"

namespace game::TextListParser {

using namespace base;

namespace {

// An empty text has no items at all, whatever `Split` makes of it; `ParseIntList` therefore gives
// an empty list for it and not one fallback.
std::vector<std::string> Items(std::string_view text, char separator) {
  return text.empty() ? std::vector<std::string>() : Split(text, separator);
}

template <class T>
OrderedMap<int, T> ParseIntKeyed(std::string_view text, char itemSeparator, char pairSeparator) {
  OrderedMap<int, T> pairs;
  for (const std::string& item : Items(text, itemSeparator)) {
    const auto halves = Split(item, pairSeparator);
    // With `|` and `*`, `1001*2|1002|1003*x` gives just 1001 = 2: the second item has one half,
    // and the value of the third is no number.
    if (halves.size() != 2) continue;
    const auto key = TryParseInt(halves[0]);
    const auto value = TryParse<T>(halves[1]);
    if (key && value) pairs.Set(*key, *value);
  }
  return pairs;
}

}  // namespace

OrderedMap<std::string, std::string> ParseStringPairs(std::string_view text, char itemSeparator,
                                                      char pairSeparator) {
  OrderedMap<std::string, std::string> pairs;
  for (const std::string& item : Items(text, itemSeparator)) {
    const auto halves = Split(item, pairSeparator);
    if (halves.size() == 2) pairs.Set(halves[0], halves[1]);
  }
  return pairs;
}

OrderedMap<int, int> ParseIntPairs(std::string_view text, char itemSeparator, char pairSeparator) {
  return ParseIntKeyed<int>(text, itemSeparator, pairSeparator);
}

OrderedMap<int, float> ParseIntFloatPairs(std::string_view text, char itemSeparator, char pairSeparator) {
  return ParseIntKeyed<float>(text, itemSeparator, pairSeparator);
}

std::vector<int> ParseIntList(std::string_view text, char separator, int fallback) {
  std::vector<int> values;
  // A bad item still takes its place, so an element's index is that of its item.
  for (const std::string& item : Items(text, separator))
    values.push_back(TryParseInt(item).value_or(fallback));
  return values;
}

OrderedSet<int> ParseIntSet(std::string_view text, char separator) {
  OrderedSet<int> values;
  for (const std::string& item : Items(text, separator)) {
    if (const auto value = TryParseInt(item)) values.Add(*value);
  }
  return values;
}

OrderedMap<int, int> ParseIndexedInts(std::string_view text, char separator) {
  OrderedMap<int, int> values;
  int position = 0;
  for (const std::string& item : Items(text, separator)) {
    if (const auto value = TryParseInt(item)) values.Set(position, *value);
    // Counts a skipped item too: `5||7` gives 0 = 5 and 2 = 7.
    ++position;
  }
  return values;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  // Dropping empty parts closes the gaps, so `5||7` has its 7 at index 1.
  return Split(text, separator, EmptyParts::Drop);
}

int DecodeDigits(std::string_view text) {
  int sum = 0;
  for (size_t place = 0; place < text.size(); ++place) {
    const size_t digit = kDigitAlphabet.find(text[text.size() - 1 - place]);
    if (digit == std::string_view::npos) return 0;
    // Works from the last character, whose weight is 36^0. `1A` gives 10 * 1 + 1 * 36 = 46.
    // Lower-case letters are not in the alphabet and make the whole result 0.
    sum += TruncateToInt(std::pow(kDigitAlphabet.size(), place) * static_cast<double>(digit));
  }
  return sum;
}

}  // namespace game::TextListParser
