#pragma once

#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. What speaks of characters counts code points; a byte that is not UTF-8 counts as one.
namespace base {

/// Raw data. It shares the text's type, as it does in files, messages and the database.
using Bytes = std::string;
using BytesView = std::string_view;

constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Reads the character that starts at a byte offset inside the text, and moves the offset past it.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
bool IsValidUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

int CharacterCount(std::string_view text);
/// By characters. Throws `RangeError` when the stretch is not inside the text.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);
/// The character index of the first or last occurrence, or -1.
int IndexOfText(std::string_view text, std::string_view part, int start = 0);
int LastIndexOfText(std::string_view text, std::string_view part);

inline bool ContainsText(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsUpper(char32_t character);
bool IsLower(char32_t character);
/// True for an empty text too.
bool IsBlank(std::string_view text);

char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Without white space, or without any of the given characters, at the ends.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

/// Fills up to a width in characters.
std::string PadLeft(std::string_view text, int width, char filler = ' ');
std::string PadRight(std::string_view text, int width, char filler = ' ');

enum class EmptyParts { Keep, Drop };

/// An empty text has one part, which is empty.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);
/// Splits at each of the characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty = EmptyParts::Keep);
/// Lines end in LF, CR LF or CR; the last line's ending starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

/// Replaces every occurrence, from the left. Throws `ArgumentError` when `from` is empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Joins texts or whole numbers.
template <std::ranges::input_range Range>
std::string Join(std::string_view separator, Range&& parts) {
  std::string result;
  std::string_view lead;
  for (const auto& part : parts) {
    result += lead;
    if constexpr (std::integral<std::ranges::range_value_t<Range>>) {
      result += std::to_string(part);
    } else {
      result += part;
    }
    lead = separator;
  }
  return result;
}

enum class LetterCase { Lower, Upper };

std::string ToHex(BytesView bytes, LetterCase letters = LetterCase::Lower);
/// Throws `FormatError`.
Bytes FromHex(std::string_view text);

std::string ToBase64(BytesView bytes);
/// White space is skipped. Throws `FormatError`.
Bytes FromBase64(std::string_view text);

/// JSON's two-character escape of a quote, a backslash or one of five control characters; empty for any other
/// character.
std::string_view JsonShortEscape(char32_t character);
/// The inside of a JSON string: quotes, backslashes and the control characters below 0x20 escaped, all else,
/// also text beyond ASCII, as it stands.
std::string EscapeJson(std::string_view text);

/// Percent-encodes all but letters, digits and `-._~`.
std::string EscapeUrl(std::string_view text);
/// As a form does it: a space is `+`, and hex digits are lower case.
std::string EscapeUrlForm(std::string_view text);
/// A `%` without two hex digits stays as it is.
std::string UnescapeUrl(std::string_view text);
std::string UnescapeUrlForm(std::string_view text);

}  // namespace base
