/*
 * Handles UTF-8 text by code point. The character loops step through NextCharacter, which always
 * moves forward, by one byte where the bytes are malformed, so they end and agree on what one
 * character is. Positions in characters become byte offsets through ByteOffset and come back
 * through CharacterIndex; both walk the text, so their cost grows with its length. Trimming and
 * splitting narrow views of the caller's text and copy just the results.
 */
#include "base/Text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>

#include "base/Errors.h"

namespace base {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr char32_t kSurrogateBits = 0x3FF;

/// The character's length in bytes, or a negative number where the text is not UTF-8.
utf8proc_ssize_t Decode(std::string_view text, utf8proc_int32_t& character) {
  return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text),
                          &character);
}

utf8proc_category_t Category(char32_t character) { return utf8proc_category(character); }

// A count equal to the text's length is allowed and gives the offset of its end. A larger count
// runs out of text, and a negative one never enters the loop; both leave `passed` different from
// `characters` and throw.
std::size_t ByteOffset(std::string_view text, int characters) {
  std::size_t offset = 0;
  int passed = 0;
  for (; passed < characters && offset < text.size(); ++passed) NextCharacter(text, offset);
  if (passed != characters) {
    throw RangeError(fmt::format("Character {} is outside the text \"{}\"", characters, text));
  }
  return offset;
}

// Passes a failed search on as -1; otherwise counts the characters before the offset.
int CharacterIndex(std::string_view text, std::size_t offset) {
  return offset == text.npos ? -1 : CharacterCount(text.substr(0, offset));
}

// Maps one character to one character, so the character count stays while the byte length may
// change. A malformed byte reaches the map as the replacement character.
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string result;
  for (std::size_t offset = 0; offset < text.size();) result += EncodeUtf8(map(NextCharacter(text, offset)));
  return result;
}

// The set is decoded first, so that a character of several bytes is compared whole and not byte by
// byte. The returned test owns its set and does not depend on the argument's lifetime.
auto OneOf(std::string_view characters) {
  return [set = DecodeUtf8(characters)](char32_t character) { return set.find(character) != set.npos; };
}

std::string_view DropLeading(std::string_view text, auto unwanted) {
  while (!text.empty()) {
    std::size_t length = 0;
    if (!unwanted(NextCharacter(text, length))) break;
    text.remove_prefix(length);
  }
  return text;
}

// Scans forward and remembers the end of the last wanted character: for "a b  " with white space
// unwanted, `end` goes to 1, then 3, and the result is "a b". Nothing wanted leaves it at 0, an
// empty text.
std::string_view DropTrailing(std::string_view text, auto unwanted) {
  std::size_t end = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    if (!unwanted(NextCharacter(text, offset))) end = offset;
  }
  return text.substr(0, end);
}

// Empty when the text already has the width or more, so padding never cuts a text.
std::string Filling(std::string_view text, int width, char filler) {
  return std::string(std::max(0, width - CharacterCount(text)), filler);
}

void AddPart(std::vector<std::string>& parts, std::string_view part, EmptyParts empty) {
  if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
}

}  // namespace

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
  utf8proc_int32_t character = 0;
  const utf8proc_ssize_t length = Decode(text.substr(offset), character);
  // Stepping one byte past malformed input lets the next call try again from there, so valid
  // characters after it are still read.
  offset += length > 0 ? length : 1;
  return length > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
  return characters;
}

std::string EncodeUtf8(char32_t character) {
  // Surrogates and values above 0x10FFFF have no UTF-8 form and are written as the replacement
  // character.
  if (!utf8proc_codepoint_valid(character)) character = kReplacementCharacter;
  utf8proc_uint8_t bytes[4];
  return std::string(bytes, bytes + utf8proc_encode_char(character, bytes));
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += EncodeUtf8(character);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : DecodeUtf8(text)) {
    if (character < kFirstPairedCharacter) {
      units += static_cast<char16_t>(character);
    } else {
      // The offset above 0x10000 has 20 bits, ten for each half. U+1F600 gives 0xF600, whose upper
      // bits are 0x3D, so the halves are 0xD83D and 0xDE00. The low half needs no subtraction,
      // because 0x10000 has no bits among the lowest ten.
      units += static_cast<char16_t>(kFirstHighSurrogate + ((character - kFirstPairedCharacter) >> 10));
      units += static_cast<char16_t>(kFirstLowSurrogate + (character & kSurrogateBits));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  // Clearing the ten payload bits leaves the mark of a high or low half. The bounds check lets the
  // caller ask about the unit after the last one.
  const auto isHalf = [&](std::size_t i, char32_t first) {
    return i < units.size() && (units[i] & ~kSurrogateBits) == first;
  };
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    if (isHalf(i, kFirstHighSurrogate) && isHalf(i + 1, kFirstLowSurrogate)) {
      // The increment consumes the low half, so the loop does not visit it again. A half without
      // its partner skips this branch and EncodeUtf8 replaces it.
      character =
          kFirstPairedCharacter + ((character & kSurrogateBits) << 10) + (units[++i] & kSurrogateBits);
    }
    text += EncodeUtf8(character);
  }
  return text;
}

bool IsValidUtf8(std::string_view text) {
  for (utf8proc_int32_t character = 0; !text.empty();) {
    const utf8proc_ssize_t length = Decode(text, character);
    if (length <= 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
  return count;
}

std::string Substring(std::string_view text, int start) {
  return std::string(text.substr(ByteOffset(text, start)));
}

std::string Substring(std::string_view text, int start, int length) {
  // The length is then measured within the rest, so a stretch that runs past the end throws
  // instead of being shortened.
  const std::string_view rest = text.substr(ByteOffset(text, start));
  return std::string(rest.substr(0, ByteOffset(rest, length)));
}

int IndexOfText(std::string_view text, std::string_view part, int start) {
  // The search compares bytes from `start` on, but the index returned counts from the beginning of
  // the text. A `start` outside the text throws, even if the part occurs nowhere.
  return CharacterIndex(text, text.find(part, ByteOffset(text, start)));
}

int LastIndexOfText(std::string_view text, std::string_view part) {
  return CharacterIndex(text, text.rfind(part));
}

bool IsWhiteSpace(char32_t character) {
  // These are control characters by Unicode category, so the separator check below would miss
  // them.
  if ((character >= '\t' && character <= '\r') || character == U'\x85') return true;
  const auto category = Category(character);
  // Relies on the library numbering the space, line and paragraph separator categories in a row;
  // IsLetter does the same with the five letter categories.
  return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

bool IsLetter(char32_t character) {
  const auto category = Category(character);
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t character) { return Category(character) == UTF8PROC_CATEGORY_ND; }
bool IsUpper(char32_t character) { return Category(character) == UTF8PROC_CATEGORY_LU; }
bool IsLower(char32_t character) { return Category(character) == UTF8PROC_CATEGORY_LL; }
bool IsBlank(std::string_view text) { return DropLeading(text, IsWhiteSpace).empty(); }

char32_t ToUpper(char32_t character) { return utf8proc_toupper(character); }
char32_t ToLower(char32_t character) { return utf8proc_tolower(character); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, ToUpper); }
std::string ToLower(std::string_view text) { return MapCharacters(text, ToLower); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }

// The start is dropped on a view, so just the final result is copied.
std::string Trim(std::string_view text) { return TrimEnd(DropLeading(text, IsWhiteSpace)); }
std::string TrimStart(std::string_view text) { return std::string(DropLeading(text, IsWhiteSpace)); }
std::string TrimEnd(std::string_view text) { return std::string(DropTrailing(text, IsWhiteSpace)); }

std::string Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(DropLeading(text, OneOf(characters)), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
  return std::string(DropLeading(text, OneOf(characters)));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
  return std::string(DropTrailing(text, OneOf(characters)));
}

std::string PadLeft(std::string_view text, int width, char filler) {
  return Filling(text, width, filler).append(text);
}

std::string PadRight(std::string_view text, int width, char filler) {
  return std::string(text) + Filling(text, width, filler);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
  std::vector<std::string> parts;
  // An empty separator would be found at offset 0 forever, so it skips the loop and the whole text
  // becomes one part. Otherwise "a,,b" at "," gives "a", "" and "b", or "a" and "b" with Drop.
  for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    AddPart(parts, text.substr(0, end), empty);
    text.remove_prefix(end + separator.size());
  }
  // What follows the last separator is a part too, so "a," keeps an empty second part.
  AddPart(parts, text, empty);
  return parts;
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty) {
  const auto isSeparator = OneOf(separators);
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    // Taken before the read moves `offset`, so the part ends ahead of the separator and the next
    // starts behind it, however many bytes it has.
    const std::size_t end = offset;
    if (!isSeparator(NextCharacter(text, offset))) continue;
    AddPart(parts, text.substr(start, end - start), empty);
    start = offset;
  }
  AddPart(parts, text.substr(start), empty);
  return parts;
}

std::vector<std::string> SplitLines(std::string_view text) {
  // Folding CR LF first keeps the pair from counting as two line ends with an empty line between
  // them.
  std::vector<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
  // Keep leaves at least one part, so back() is valid here. One empty part goes at most: "a\n\n"
  // gives "a" and "", and an empty text gives no lines.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Split would take an empty separator as absent and return the text unchanged, so the error has
  // to be raised here.
  if (from.empty()) throw ArgumentError("The text to replace is empty");
  // Inserted text is not searched again: replacing "aa" by "a" in "aaa" joins "" and "a" into
  // "aa".
  return Join(to, Split(text, from));
}

}  // namespace base
