/*
 * Finds listed words by walking a character tree, and masks them. AddWord lays down a path for
 * each word, MatchLength follows the text along it, and Mask applies the result from left to
 * right. Characters are compared exactly, so case counts.
 */
#include "rules/util/WordFilter.h"

#include <algorithm>

#include "base/Collections.h"
#include "protocol/Proto.h"

namespace rules {

void WordFilterNode::AddWord(std::string_view word, int startIndex) {
  const std::u32string characters = DecodeUtf8(word);
  if (characters.empty() || startIndex < 0) return;
  WordFilterNode* node = this;
  int index = startIndex;
  for (; index < Count(characters); ++index) {
    node->depth = index;
    auto& child = node->children[characters[index]];
    if (!child) child = std::make_unique<WordFilterNode>();
    node = child.get();
  }
  node->depth = index;
  node->isWordEnd = true;
}

int WordFilterNode::MatchLength(std::u32string_view text, int position) const {
  const auto child = HasIndex(text, position) ? children.find(text[position]) : children.end();
  // The deeper answer wins, and 0 falls back to a word that ends here. With `ab` and `abcd`
  // listed, `abcx` fails below c and gives 2.
  const int longer = child != children.end() ? child->second->MatchLength(text, position + 1) : 0;
  if (longer != 0) return longer;
  return isWordEnd ? depth : 0;
}

std::string WordFilter::Mask(const WordFilterNode& root, std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  for (int position = 0; position < Count(characters);) {
    const int length = root.MatchLength(characters, position);
    characters.replace(position, length, length, U'*');
    // Skips a masked word whole, and moves by 1 without a match so that the loop ends.
    position += std::max(length, 1);
  }
  return EncodeUtf8(characters);
}

bool WordFilter::IsClean(const WordFilterNode& root, std::string_view text) {
  return Mask(root, text) == text;
}

}  // namespace rules
