/*
 * Wraps PCRE2 for UTF-8 text: compiling, matching, replacing and splitting. MatchFrom runs one
 * match and turns byte bounds into groups that also carry character positions. Matches calls it
 * repeatedly, handing each match on as the place to count from, and Replace and Split copy the
 * text between the matches it returns.
 */
#include "base/Regex.h"

// Must come before pcre2.h, which uses it to map the plain function names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <algorithm>

#include "base/Collections.h"
#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace base {
namespace {

PCRE2_SPTR Raw(std::string_view text) {
  // An empty view may hold a null pointer, so PCRE2 is given a real address instead.
  return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ErrorText(int code) {
  PCRE2_UCHAR text[256] = {};
  pcre2_get_error_message(code, text, sizeof text);
  return reinterpret_cast<const char*>(text);
}

/// Characters are counted on from an `earlier` place, so that finding all matches stays linear.
RegexGroup MakeGroup(std::string_view text, std::size_t start, std::size_t end, const RegexGroup& earlier) {
  // A group that took no part in the match has unset bounds and gives a default group.
  if (start == PCRE2_UNSET) return {};
  const std::string_view value = text.substr(start, end - start);
  // With `earlier` at byte 10 and character 8, a start at byte 15 counts just bytes 10 to 14 and
  // adds 8. A group inside a lookbehind can start before `earlier`; then the count begins at the
  // text's start.
  const int index = start < earlier.offset
                        ? CharacterCount(text.substr(0, start))
                        : earlier.index + CharacterCount(text.substr(earlier.offset, start - earlier.offset));
  return {true, std::string(value), start, index, CharacterCount(value)};
}

}  // namespace

struct Regex::Compiled {
  std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> code;
};

RegexGroup RegexMatch::Group(int number) const {
  return HasIndex(groups, number) ? groups[number] : RegexGroup();
}

Regex::Regex(std::string_view pattern, RegexOptions options) {
  const std::uint32_t flags =
      PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | (options.ignoreCase ? PCRE2_CASELESS : 0) |
      (options.singleLine ? PCRE2_DOTALL : 0) | (options.multiLine ? PCRE2_MULTILINE : 0);
  int error = 0;
  PCRE2_SIZE place = 0;
  pcre2_code* code = pcre2_compile(Raw(pattern), pattern.size(), flags, &error, &place, nullptr);
  if (!code)
    throw ArgumentError(fmt::format("Bad pattern \"{}\" at {}: {}", pattern, place, ErrorText(error)));
  compiled = std::make_shared<Compiled>(Compiled{{code, pcre2_code_free}});
}

std::string Regex::Escape(std::string_view text) {
  std::string pattern;
  for (const char c : text) {
    // The space and # are escaped too, as they lose their literal meaning in PCRE2's extended
    // syntax.
    if (ContainsText("\\*+?|{}[]()^$.# -", {&c, 1})) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

std::optional<RegexMatch> Regex::MatchFrom(std::string_view text, std::size_t offset,
                                           const RegexGroup& earlier) const {
  const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
      pcre2_match_data_create_from_pattern(compiled->code.get(), nullptr), pcre2_match_data_free);
  // The whole text is passed with an offset, not cut, so that lookbehinds, \b and ^ still see what
  // comes before.
  const int result =
      pcre2_match(compiled->code.get(), Raw(text), text.size(), offset, 0, data.get(), nullptr);
  if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (result < 0) throw StateError("Cannot match the pattern: " + ErrorText(result));

  RegexMatch match;
  const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
  // The count comes from the pattern, not from this match, so groups that took no part keep their
  // numbers. Group i has its bounds at 2i and 2i + 1.
  for (std::uint32_t i = 0; i < pcre2_get_ovector_count(data.get()); ++i) {
    match.groups.push_back(MakeGroup(text, bounds[2 * i], bounds[2 * i + 1], earlier));
  }
  static_cast<RegexGroup&>(match) = match.groups[0];
  return match;
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const { return MatchFrom(text, 0, {}); }

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
  std::vector<RegexMatch> matches;
  for (auto match = Match(text); match;) {
    matches.push_back(std::move(*match));
    const RegexMatch& last = matches.back();
    std::size_t offset = last.EndOffset();
    // Searching again from the end of an empty match could find it for ever, so the search moves
    // on by one character. `x*` on "ab" matches at 0, 1 and 2, then stops at the text's end.
    if (last.value.empty()) {
      if (offset == text.size()) break;
      NextCharacter(text, offset);
    }
    match = MatchFrom(text, offset, last);
  }
  return matches;
}

int Regex::GroupNumber(const std::string& name) const {
  // PCRE2 reports an unknown or ambiguous name by various negative codes, which all become -1.
  return std::max(-1, pcre2_substring_number_from_name(compiled->code.get(), Raw(name)));
}

std::string Regex::Expand(std::string_view replacement, const RegexMatch& match) const {
  std::string text;
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    const std::string_view rest = replacement[i] == '$' ? replacement.substr(i + 1) : "";
    // All digits after the $ are taken as one number: "$12" means group 12, never group 1 followed
    // by a 2.
    std::size_t length = std::min(rest.find_first_not_of("0123456789"), rest.size());
    int number = TryParseInt(rest.substr(0, length)).value_or(-1);
    if (rest.starts_with('&')) {
      number = 0;
      length = 1;
    } else if (rest.starts_with('{') && ContainsText(rest, "}")) {
      length = rest.find('}') + 1;
      const std::string name(rest.substr(1, length - 2));
      // For "${2}" the length is 3 and the name is "2". A name that reads as a number is taken as
      // one; others are looked up.
      number = TryParseInt(name).value_or(GroupNumber(name));
    }

    if (HasIndex(match.groups, number)) {
      text += match.groups[number].value;
      // Skips what followed the $; the loop's own step passes the $ itself.
      i += length;
    } else {
      // Ordinary characters land here, and so does a $ that names no group, which stays as
      // written. "$$" gives one $.
      text += replacement[i];
      if (rest.starts_with('$')) ++i;
    }
  }
  return text;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  return Replace(text, [&](const RegexMatch& match) { return Expand(replacement, match); });
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& replace) const {
  std::string result;
  std::size_t copied = 0;
  for (const RegexMatch& match : Matches(text)) {
    result.append(text.substr(copied, match.offset - copied)).append(replace(match));
    copied = match.EndOffset();
  }
  return result.append(text.substr(copied));
}

std::vector<std::string> Regex::Split(std::string_view text) const {
  std::vector<std::string> parts;
  std::size_t copied = 0;
  for (const RegexMatch& match : Matches(text)) {
    parts.emplace_back(text.substr(copied, match.offset - copied));
    // Captured separators are kept between the parts: "a1b" split by `(\d)` gives "a", "1", "b".
    for (const RegexGroup& group : match.groups | std::views::drop(1)) {
      if (group.success) parts.push_back(group.value);
    }
    copied = match.EndOffset();
  }
  // Added even when empty, so a text without a match comes back whole and one that ends in a
  // separator gets an empty last part.
  parts.emplace_back(text.substr(copied));
  return parts;
}

}  // namespace base
