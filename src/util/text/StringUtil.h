#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"

#include "util/text/TextOf.h"

namespace util::StringUtil {

/// The text forms of the parts, with nothing between them.
template <class... Parts>
std::string Concat(const Parts&... parts) {
  return (std::string() + ... + TextOf(parts));
}

using View = std::string_view;

inline std::string Concat3(View a, View b, View c) { return Concat(a, b, c); }
inline std::string Concat4(View a, View b, View c, View d) { return Concat(a, b, c, d); }
inline std::string Concat5(View a, View b, View c, View d, View e) { return Concat(a, b, c, d, e); }
std::string ConcatAll(std::span<const std::string> parts);
std::string ConcatAllThen(std::span<const std::string> parts, View last);

/// The text as it is when it lacks the prefix.
std::string RemovePrefix(View text, View prefix);
/// These four give an empty text when the marker does not occur.
std::string AfterFirst(View text, View marker);
std::string BeforeFirst(View text, View marker);
std::string AfterLast(View text, View marker);
std::string BeforeLast(View text, View marker);
/// In characters.
int CommonPrefixLength(View a, View b);
/// Turns CR LF, and then CR, into LF.
std::string ReplaceFixedPair(View text);

/// These three throw `RangeError` for an empty text.
std::string CapitalizeFirst(View text);
std::string LowercaseFirst(View text);
/// "helloWorld" becomes "Hello World".
std::string SplitCamelCase(View text);

/// Sorts texts as a dictionary does: by letter whatever the case, and only then lower case first.
std::pair<std::string, std::string> DictionaryKey(View text);

/// Between lines, for splitting and joining.
inline constexpr std::string_view kLineSeparator = "\n";
/// Between the parts of `JoinNonEmpty`.
inline constexpr std::string_view kListSeparator = ", ";
/// Removed from every line by `TakeLinesFiltered`: the carriage return of a line written on Windows.
inline constexpr std::string_view kLineNoise = "\r";
/// `TakeLinesFiltered` keeps what a line has before it: the line's comment goes.
inline constexpr std::string_view kLineCutMarker = "//";
/// The exact form that `ParseDate` reads.
inline constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";

/// Edits, character by character, that turn one text into the other.
int LevenshteinDistance(View a, View b);
/// Lines after the first `skip`, trimmed, at most `take` of them. Negative counts are 0.
std::string TakeLines(View text, int skip, int take);
/// The same, but trimmed lines lose the line noise, those that start with `prefix` go before `take`
/// counts, and each is cut before the line cut marker.
std::string TakeLinesFiltered(View text, View prefix, int skip, int take);
/// Trimmed parts, the empty ones left out, joined with `kListSeparator`. A part of spaces stays, empty.
std::string JoinNonEmpty(std::span<const std::string> parts);
/// Trimmed entries between commas; empty ones between adjacent commas are left out.
std::vector<std::string> SplitCommaList(View text);
/// Takes out markup tags, `<b>` and `[b]` alike.
std::string StripPatterns(View text);
/// Puts the name in place of the speaker before the first colon, trimmed.
std::string ReplacePatternWithName(View text, View name);
/// Whether the text is one identifier of letters, digits and underscores, in any case.
bool MatchesPattern(View text);
/// Exactly in `kDateFormat`; throws `FormatError` for anything else.
base::DateTime ParseDate(View text);

}  // namespace util::StringUtil
