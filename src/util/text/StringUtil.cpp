/*
 * Cuts, joins, recases and compares UTF-8 texts, and reads dates in one fixed form. The functions
 * keep no state and return fresh strings, so no result depends on the lifetime of its input. The
 * marker cutters search bytes and leave the missing-marker case to two shared helpers, while the
 * character counts decode to UTF-32 first. The line takers share one split and one join, so both
 * ends use the same separator.
 */
#include "util/text/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Regex.h"
#include "base/Text.h"

namespace util::StringUtil {

using namespace base;

namespace {

// The test for `npos` has to come first: with a marker of one byte, `npos` + 1 wraps to 0 and the
// whole text would come back as if the marker had been found.
std::string After(View text, size_t place, View marker) {
  return place == text.npos ? "" : std::string(text.substr(place + marker.size()));
}

// Without the test, `substr(0, npos)` would give the whole text for a missing marker.
std::string Before(View text, size_t place) {
  return place == text.npos ? "" : std::string(text.substr(0, place));
}

}  // namespace

std::string ConcatAll(std::span<const std::string> parts) { return Join("", parts); }
std::string ConcatAllThen(std::span<const std::string> parts, View last) {
  return ConcatAll(parts).append(last);
}

// Takes the prefix off once only: "aab" without "a" is "ab".
std::string RemovePrefix(View text, View prefix) {
  return std::string(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
}

// For "a.b.c" and ".", the four give "b.c", "a", "c" and "a.b" in this order.
std::string AfterFirst(View text, View marker) { return After(text, text.find(marker), marker); }
std::string BeforeFirst(View text, View marker) { return Before(text, text.find(marker)); }
std::string AfterLast(View text, View marker) { return After(text, text.rfind(marker), marker); }
std::string BeforeLast(View text, View marker) { return Before(text, text.rfind(marker)); }

// Compares decoded characters, because different ones can share bytes: "é" (C3 A9) and "è" (C3 A8)
// have their first byte in common but give 0. The comparison ends with the shorter text.
int CommonPrefixLength(View a, View b) {
  const std::u32string first = DecodeUtf8(a);
  const std::u32string second = DecodeUtf8(b);
  return static_cast<int>(std::ranges::mismatch(first, second).in1 - first.begin());
}

// The pair goes first so that it becomes a single line break; with the lone CR first, "\r\n" would
// end up as two.
std::string ReplaceFixedPair(View text) { return Replace(Replace(text, "\r\n", "\n"), "\r", "\n"); }

std::string CapitalizeFirst(View text) { return ToUpper(Substring(text, 0, 1)) + Substring(text, 1); }
std::string LowercaseFirst(View text) { return ToLower(Substring(text, 0, 1)) + Substring(text, 1); }

// Every capital starts a word, so "parseURL" becomes "Parse U R L". No space goes before the first
// letter or after an existing space, so "my Text" becomes "My Text".
std::string SplitCamelCase(View text) {
  std::u32string words;
  for (const char32_t character : DecodeUtf8(CapitalizeFirst(text))) {
    if (IsUpper(character) && !words.empty() && words.back() != ' ') words += ' ';
    words += character;
  }
  return EncodeUtf8(words);
}

// Pairs compare by their first part, then by the second, which has one digit per character: "ab"
// gives {"ab", "00"}, "Ab" gives {"ab", "10"} and "B" gives {"b", "1"}, so they sort in that
// order.
std::pair<std::string, std::string> DictionaryKey(View text) {
  std::string cases;
  for (const char32_t character : DecodeUtf8(text)) cases += IsUpper(character) ? '1' : '0';
  return {ToLower(text), cases};
}

}  // namespace util::StringUtil

namespace util::StringUtil {
namespace {

// Brackets are excluded inside the tag, so only an innermost pair matches: in "a<b<c>" that is
// "<c>".
constexpr std::string_view kFirstStripPattern = "<[^<>]*>";
constexpr std::string_view kSecondStripPattern = R"(\[[^\[\]]*\])";
constexpr std::string_view kStripReplacement = "";
constexpr std::string_view kNamePattern = "^[^:]*:";
constexpr std::string_view kNameSuffix = ":";
constexpr std::string_view kMatchPattern = "^[a-z0-9_]+$";
// `ParseDate` relies on the order of these six groups.
constexpr std::string_view kDatePattern = R"(^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})$)";

std::vector<std::string> Lines(View text, int skip) {
  // Splits at one character, so the separator must stay one character long for `JoinLines` to
  // restore what was split.
  std::vector<std::string> lines = base::Split(text, kLineSeparator[0]);
  // Clamped at both ends: 5 of 3 lines erases 3, and a negative skip erases none. Unclamped, -1
  // would turn into a huge unsigned count and erase them all.
  lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(std::max(skip, 0), lines.size()));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  return base::Join(std::string(kLineSeparator), lines);
}

}  // namespace

// Fills the usual edit table row by row, one row per character of the shorter text, and keeps just
// two rows. Cell k of row j holds the edits between the first j characters of the shorter text and
// the first k of the longer. For "cat" and "cart" the last cell is 1, the inserted "r".
int LevenshteinDistance(View a, View b) {
  const std::u32string first = base::DecodeUtf8(a);
  const std::u32string second = base::DecodeUtf8(b);
  const std::u32string& shorter = second.size() < first.size() ? second : first;
  const std::u32string& longer = second.size() < first.size() ? first : second;
  if (shorter.empty()) return static_cast<int>(longer.size());
  const std::size_t n = longer.size();
  std::vector<int> rows[2] = {std::vector<int>(n + 1), std::vector<int>(n + 1)};
  // Row 0 stands for an empty text, from which k characters take k insertions.
  for (std::size_t k = 0; k <= n; ++k) rows[0][k] = static_cast<int>(k);
  for (std::size_t j = 1; j <= shorter.size(); ++j) {
    // Row j overwrites row j - 2, which is no longer needed, since a cell looks only at its own
    // row and the one before.
    std::vector<int>& row = rows[j % 2];
    const std::vector<int>& other = rows[(j + 1) % 2];
    row[0] = static_cast<int>(j);
    for (std::size_t k = 1; k <= n; ++k) {
      const int change = longer[k - 1] == shorter[j - 1] ? 0 : 1;
      // In order: drop a character of the shorter text, add one of the longer, or pair the two,
      // which is free when they are equal.
      row[k] = std::min({other[k] + 1, row[k - 1] + 1, other[k - 1] + change});
    }
  }
  // The last row written has the index of the shorter length, so its parity picks the vector.
  return rows[shorter.size() % 2][n];
}

std::string TakeLines(View text, int skip, int take) {
  std::vector<std::string> kept;
  for (const std::string& line : Lines(text, skip)) {
    // The signed size lets a negative `take` stop the loop at once instead of turning into a huge
    // count.
    if (std::ssize(kept) >= take) break;
    kept.push_back(base::Trim(line));
  }
  return JoinLines(kept);
}

std::string TakeLinesFiltered(View text, View prefix, int skip, int take) {
  std::vector<std::string> kept;
  for (const std::string& line : Lines(text, skip)) {
    if (std::ssize(kept) >= take) break;
    // Cleaned before the prefix test, so indentation does not hide a prefix. Dropped lines do
    // count towards `skip`, which `Lines` has already applied.
    const std::string clean = base::Replace(base::Trim(line), kLineNoise, "");
    if (clean.starts_with(prefix)) continue;
    // Without a marker, `find` gives `npos` and the whole line stays. A line that is all comment
    // is kept as an empty one and counts towards `take`.
    kept.push_back(clean.substr(0, clean.find(kLineCutMarker)));
  }
  return JoinLines(kept);
}

std::string JoinNonEmpty(std::span<const std::string> parts) {
  std::vector<std::string> kept;
  for (const std::string& part : parts) {
    // Tested before trimming, so {"a", "", " "} gives "a, ".
    if (!part.empty()) kept.push_back(base::Trim(part));
  }
  return base::Join(std::string(kListSeparator), kept);
}

std::vector<std::string> SplitCommaList(View text) {
  std::vector<std::string> entries;
  for (const std::string& entry : base::Split(text, ',', base::EmptyParts::Drop))
    entries.push_back(base::Trim(entry));
  return entries;
}

// The second pattern works on the result of the first, so "[<b>]" shrinks to "[]" and then to
// nothing. Each runs once: "<<b>>" leaves "<>".
std::string StripPatterns(View text) {
  const std::string once = base::Regex(kFirstStripPattern).Replace(text, kStripReplacement);
  return base::Regex(kSecondStripPattern).Replace(once, kStripReplacement);
}

// "Ann: Hi" with the name "Bob" becomes "Bob: Hi". A text without a colon is only trimmed.
std::string ReplacePatternWithName(View text, View name) {
  return base::Trim(base::Regex(kNamePattern).Replace(text, std::string(name) + std::string(kNameSuffix)));
}

bool MatchesPattern(View text) { return base::Regex(kMatchPattern, {.ignoreCase = true}).IsMatch(text); }

// The pattern settles the shape alone, so month 13 passes it and is left to the `DateTime`
// constructor.
base::DateTime ParseDate(View text) {
  const auto match = base::Regex(kDatePattern).Match(text);
  if (!match) throw base::FormatError(fmt::format("\"{}\" is no date in the form {}", text, kDateFormat));
  const auto part = [&](int group) { return base::Parse<int>(match->Group(group).value); };
  // Turns errors from the numbers or the date into `FormatError`, so callers handle one type for
  // both a wrong shape and an impossible value.
  try {
    return base::DateTime(part(1), part(2), part(3), part(4), part(5), part(6));
  } catch (const base::Error&) {
    throw base::FormatError(fmt::format("\"{}\" is no date", text));
  }
}

}  // namespace util::StringUtil
