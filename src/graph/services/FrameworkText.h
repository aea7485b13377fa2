#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "graph/Framework.h"

/// Labels, the display of values, and the search for types and members by name.
namespace graph::FrameworkText {

inline constexpr std::string_view kMissingValue = "NULL";

/// "m_moveSpeed" gives "Move Speed".
std::string ReadableIdentifier(std::string_view identifier);
std::string CapitalizeFirst(std::string_view text);
/// The ellipsis counts towards the maximum. A maximum of 3 or less cuts nothing.
std::string Truncate(std::string_view text, int maxLength);
std::string UpperCaseInitials(std::string_view text);
/// "A" for 0; the number itself past "Z"; nothing for a negative index.
std::optional<std::string> AlphabetLetter(int index);
/// `start` and `end` are pieces of a regular expression. Empty when they do not occur.
std::string TextBetween(std::string_view text, std::string_view start, std::string_view end);
/// Replaces each token, delimiters included, by what `replace` makes of its inside: `replace` is asked once
/// for all places of one token. The search goes on just after the token's opening character, so tokens that a
/// replacement brings are filled in too. An opening character that is never closed stays.
std::string ReplaceDelimited(std::string_view text, char opening, char closing,
                             const std::function<std::string(const std::string&)>& replace);

/// The value's own text; `kMissingValue` for null.
std::string PlainText(const Value& value);
/// As a label shows it: a text in quotes, an object by name, a set of flags in a word.
std::string ValueToText(const Value& value);

/// Whether the words of the query occur, in order, in "leaf.candidate". `leaf` is the group that the
/// candidate is in, such as a member's class; a query that ends in a full stop asks for that alone.
bool SearchMatches(std::string_view query, std::string_view candidate, std::string_view leaf = {});
/// Lower is better.
float SearchScore(std::string_view query, std::string_view candidate, std::string_view leaf = {});

}  // namespace graph::FrameworkText
