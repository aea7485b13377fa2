#include "util/text/StringUtil.h"

#include <algorithm>

#include "base/Text.h"

namespace util::StringUtil {

using namespace base;

namespace {

std::string After(View text, size_t place, View marker) {
  return place == text.npos ? "" : std::string(text.substr(place + marker.size()));
}

std::string Before(View text, size_t place) {
  return place == text.npos ? "" : std::string(text.substr(0, place));
}

}  // namespace

std::string ConcatAll(std::span<const std::string> parts) { return Join("", parts); }
std::string ConcatAllThen(std::span<const std::string> parts, View last) {
  return ConcatAll(parts).append(last);
}

std::string RemovePrefix(View text, View prefix) {
  return std::string(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
}

std::string AfterFirst(View text, View marker) { return After(text, text.find(marker), marker); }
std::string BeforeFirst(View text, View marker) { return Before(text, text.find(marker)); }
std::string AfterLast(View text, View marker) { return After(text, text.rfind(marker), marker); }
std::string BeforeLast(View text, View marker) { return Before(text, text.rfind(marker)); }

int CommonPrefixLength(View a, View b) {
  const std::u32string first = DecodeUtf8(a);
  const std::u32string second = DecodeUtf8(b);
  return static_cast<int>(std::ranges::mismatch(first, second).in1 - first.begin());
}

std::string ReplaceFixedPair(View text) { return Replace(Replace(text, "\r\n", "\n"), "\r", "\n"); }

std::string CapitalizeFirst(View text) { return ToUpper(Substring(text, 0, 1)) + Substring(text, 1); }
std::string LowercaseFirst(View text) { return ToLower(Substring(text, 0, 1)) + Substring(text, 1); }

std::string SplitCamelCase(View text) {
  std::u32string words;
  for (const char32_t character : DecodeUtf8(CapitalizeFirst(text))) {
    if (IsUpper(character) && !words.empty() && words.back() != ' ') words += ' ';
    words += character;
  }
  return EncodeUtf8(words);
}

std::pair<std::string, std::string> DictionaryKey(View text) {
  std::string cases;
  for (const char32_t character : DecodeUtf8(text)) cases += IsUpper(character) ? '1' : '0';
  return {ToLower(text), cases};
}

}  // namespace util::StringUtil
