/*
 * Joins and splits lists at the field separator, and refuses values that would break a joined
 * text. Splitting a joined list need not give back the empty items at its end.
 */
#include "mobile/native/Separators.h"

#include <fmt/format.h>

namespace mobile {

std::string JoinList(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) {
    joined += item;
    joined += kFieldSeparator;
  }
  // The items "a", "" and "" join to "a|||" and are cut to "a"; when only separators are present,
  // nothing is found and the text becomes empty.
  const size_t kept = joined.find_last_not_of(kFieldSeparator.front());
  joined.resize(kept == std::string::npos ? 0 : kept + 1);
  return joined;
}

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  for (size_t start = 0;;) {
    const size_t end = text.find(kFieldSeparator.front(), start);
    items.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return items;
    start = end + 1;
  }
}

void RequireNoSeparator(std::string_view value, std::string_view operation,
                        std::initializer_list<std::string_view> separators) {
  for (const std::string_view separator : separators) {
    // An empty separator would be found in every value, so it is skipped.
    if (!separator.empty() && value.find(separator) != std::string_view::npos)
      throw base::ArgumentError(
          fmt::format("{}: the value \"{}\" holds the separator \"{}\"", operation, value, separator));
  }
}

}  // namespace mobile
