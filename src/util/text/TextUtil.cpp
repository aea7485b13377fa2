/*
 * Decodes bytes into UTF-8, measures and filters characters, lays out JSON, reads typed numbers
 * and writes sizes. Nothing is kept between calls. Typed numbers go through a clean-up of spaces
 * and signs before the forgiving parsers, which turn failure into 0. The encoding helpers
 * recognise a byte order mark first and then read code units in the order it tells.
 */
#include "util/text/TextUtil.h"

#include <array>
#include <utility>

#include "base/BinaryStream.h"
#include "base/Collections.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Graphemes.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "util/text/StringUtil.h"

namespace util {

using namespace base;

namespace {

// The bytes must start with a mark, which is exactly one unit long in UTF-16 and UTF-32 and is
// skipped here. Trailing bytes too few for a unit are ignored: 7 bytes of UTF-16 give the mark,
// two units and one byte left over.
template <class Unit>
std::basic_string<Unit> ReadUnits(BytesView bytes, std::endian order) {
  std::basic_string<Unit> units;
  BinaryReader reader(bytes.substr(sizeof(Unit)), order);
  while (reader.Remaining() >= sizeof(Unit)) units += reader.Read<Unit>();
  return units;
}

/// The length of the JSON string that the text starts with, quotes included.
size_t StringLength(std::string_view json) {
  // Starts past the opening quote and steps over a backslash with the character after it, so an
  // escaped quote does not end the string. For "a\"b" in its quotes, i goes 1, 2, 4, 5 and the
  // length is 6.
  for (size_t i = 1; i < json.size(); i += json[i] == '\\' ? 2 : 1) {
    if (json[i] == '"') return i + 1;
  }
  // An unclosed string takes all the rest, which the caller can still remove as a prefix.
  return json.size();
}

std::string NewLine(int depth) {
  // Has to come before the padding, whose count would turn a negative depth into a huge size.
  if (depth < 0) throw FormatError("The JSON text closes more than it opens");
  return '\n' + std::string(2 * depth, ' ');
}

}  // namespace

namespace TextUtil {

VisibleText VisibleLength(std::string_view text) {
  auto tags = Regex("<[^<>]+>").Matches(text);
  // Braces evaluate from left to right, so the lengths are summed before the tags are moved out.
  // "a<b>c" gives 5 - 3 = 2.
  return {CharacterCount(text) - Sum(tags, &RegexMatch::length), std::move(tags)};
}

std::string BytesToText(BytesView bytes) {
  using namespace std::string_view_literals;
  // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so it must be tested first. The
  // `sv` suffix keeps the zero bytes; as a plain C string, the next literal would be empty and
  // match any input.
  if (bytes.starts_with("\xFF\xFE\0\0"sv)) return EncodeUtf8(ReadUnits<char32_t>(bytes, std::endian::little));
  if (bytes.starts_with("\0\0\xFE\xFF"sv)) return EncodeUtf8(ReadUnits<char32_t>(bytes, std::endian::big));
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(ReadUnits<char16_t>(bytes, std::endian::little));
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(ReadUnits<char16_t>(bytes, std::endian::big));
  return EncodeUtf8(DecodeUtf8(WithoutByteOrderMark(bytes)));
}

// The mark takes three bytes in UTF-8, so "ab" makes a stream of five.
std::stringstream TextToStream(std::string_view text) {
  return std::stringstream(EncodeUtf8(U'\uFEFF').append(text));
}

std::string RemoveSurrogates(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t character) { return character > 0xFFFF; });
  return EncodeUtf8(characters);
}

// "1.9" raised by 3 becomes "1.12". The number is written without padding, so "1.007" raised by 1
// becomes "1.8".
std::string IncrementTrailingNumber(std::string_view text, int increment) {
  const size_t dot = text.rfind('.');
  // Without a dot, `npos` + 1 wraps to 0 and the whole text is read as the number before the next
  // line throws.
  const int number = ParseInt(text.substr(dot + 1)) + increment;
  if (dot == text.npos) throw RangeError(fmt::format("\"{}\" has no dot before its number", text));
  Log::Info("The trailing number is now {}", number);
  return Format("{0}.{1}", text.substr(0, dot), number);
}

std::string UniqueTextElements(std::string_view text) {
  auto elements = Distinct(SplitGraphemes(text));
  // CR LF forms a single grapheme, so it needs its own entry beside the two lone characters.
  for (const char* lineBreak : {"\n", "\r", "\r\n"}) std::erase(elements, lineBreak);
  return Concat(OrderBy(elements, StringUtil::DictionaryKey));
}

// Joins the files before removing duplicates, so a character found in several files appears once.
std::string UniqueTextElementsOfFiles(std::span<const std::filesystem::path> files) {
  return UniqueTextElements(Concat(Select(files, ReadTextFile)));
}

// Eats the text from the front, a whole string or one character at a time, so braces and commas
// inside strings cause no breaks. Closing brackets break the line before themselves, opening ones
// and commas after. Whitespace between tokens is copied as it is, and brackets left open at the
// end raise no error.
std::string PrettyJson(std::string_view json) {
  std::string pretty;
  for (int depth = 0; !json.empty();) {
    const char first = json.front();
    const size_t length = first == '"' ? StringLength(json) : 1;
    if (first == '}' || first == ']') pretty += NewLine(--depth);
    pretty += json.substr(0, length);
    if (first == '{' || first == '[') pretty += NewLine(++depth);
    if (first == ',') pretty += NewLine(depth);
    json.remove_prefix(length);
  }
  return pretty;
}

}  // namespace TextUtil

namespace NumberText {

std::string Normalize(std::string_view text) {
  // No replacement contains the text it replaces, which is what lets the loop below end. It
  // repeats because one pass may leave new pairs: four spaces become two, then one.
  constexpr std::pair<const char*, const char*> kReplacements[] = {{"  ", " "}, {"\u3000", " "}, {"．", "."},
                                                                   {"。", "."}, {"－", "-"},     {"＋", "+"}};
  std::string normal(text);
  for (const auto& [from, to] : kReplacements) {
    while (ContainsText(normal, from)) normal = Replace(normal, from, to);
  }
  return normal;
}

// An unreadable text and a typed "0" look the same to the caller.
int ParseInt(std::string_view text) { return TryParseInt(text).value_or(0); }

// A comma might be meant as a decimal point, so it is not taken for a group separator.
float ParseFloat(std::string_view text) {
  return ContainsText(text, ",") ? 0 : TryParseFloat(text).value_or(0);
}

// Takes off a space at either end so that no empty entry is read there: " 1  2.5 " gives 1 and
// 2.5. An unreadable entry becomes 0 and keeps its place, so "1 x 3" gives 1, 0, 3.
std::vector<float> ParseFloatList(std::string_view text) {
  std::string list = StringUtil::RemovePrefix(Normalize(text), " ");
  if (list.ends_with(' ')) list.pop_back();
  return Select(Split(list, ' '), ParseFloat);
}

}  // namespace NumberText

namespace RegexUtil {

// Accepts "+12" but not "1.5" or an empty text, and says nothing about whether the number fits an
// `int`.
bool MatchesPatternA(std::string_view text) { return Regex("^[+-]?[0-9]+$").IsMatch(text); }
bool MatchesPatternB(std::string_view text) { return Regex("^[A-Za-z0-9]+$").IsMatch(text); }
// Unanchored, so one character from this range is enough; kana lie outside it.
bool MatchesPatternC(std::string_view text) { return Regex(R"([\x{4E00}-\x{9FFF}])").IsMatch(text); }
int CountPatternD(std::string_view text) { return Count(Regex(R"([^\x00-\x7F])").Matches(text)); }

}  // namespace RegexUtil

namespace SizeText {

std::string Megabytes(std::int64_t bytes) {
  return Format("{0:F2} MB", static_cast<float>(bytes) * 0x1p-20f);
}

std::string ByteSize(std::int64_t bytes, std::string_view pattern) {
  constexpr std::array kUnits = {"B", "KB", "MB", "GB"};
  constexpr int kStep = 1024;
  std::int64_t divisor = 1;
  size_t unit = 0;
  // Stops at the last unit, so 5120 GB stays in GB. 1023 remains in B, while 1536 gives the
  // divisor 1024 and 1.5 KB.
  for (; bytes / divisor >= kStep && unit + 1 < kUnits.size(); ++unit) divisor *= kStep;
  return Format(pattern, static_cast<float>(bytes) / static_cast<float>(divisor), kUnits[unit]);
}

// Up to two decimals, without trailing zeros: "1.5 KB". `file_size` throws when the file is
// missing.
std::string FileSize(const std::filesystem::path& file) {
  return ByteSize(static_cast<std::int64_t>(std::filesystem::file_size(file)), "{0:0.##} {1}");
}

}  // namespace SizeText
}  // namespace util
