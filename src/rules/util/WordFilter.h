#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rules {

/// A tree of forbidden words, one character to a level. Indexes count characters.
struct WordFilterNode {
  std::map<char32_t, std::unique_ptr<WordFilterNode>> children;
  int depth = 0;
  bool isWordEnd = false;

  void AddWord(std::string_view word, int startIndex = 0);
  /// The length of the longest forbidden word that starts at the position, or 0.
  int MatchLength(std::u32string_view text, int position) const;
};

namespace WordFilter {

/// Replaces each character of each forbidden word with an asterisk.
std::string Mask(const WordFilterNode& root, std::string_view text);
bool IsClean(const WordFilterNode& root, std::string_view text);

}  // namespace WordFilter
}  // namespace rules
