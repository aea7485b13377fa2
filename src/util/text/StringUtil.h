#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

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

}  // namespace util::StringUtil
