#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/json/JsonTokenCodec.h"

namespace util {

/// The token kinds of the lenient readers, by the numbers the readers have always used.
struct JsonTokenKinds {
  enum class Token : std::uint8_t {
    None = 0,  ///< The end of the text, or a word that is no keyword.
    ObjectOpen = 1,
    ObjectClose = 2,
    ArrayOpen = 3,
    ArrayClose = 4,
    Colon = 5,
    Comma = 6,
    String = 7,
    Number = 8,
    True = 9,
    False = 10,
    Null = 11,
  };
};

namespace detail {
/// Which characters a reader skips and which end a word.
struct UnicodeJsonCharacters;
struct PlainJsonCharacters;
}  // namespace detail

/// A recursive-descent reader over UTF-8 text with one character of look-ahead, used once. The two readers
/// differ only in what they take for white space. Characters are code points; a byte that is not UTF-8 reads
/// as U+FFFD.
template <class Characters>
class BasicJsonTokenParser : public JsonTokenKinds {
 public:
  /// What a `\u` escape that the text cuts short does.
  enum class CutEscape { EndsTheString, Fails };

  /// The text must outlive the parser.
  explicit BasicJsonTokenParser(std::string_view text, CutEscape cutEscape = CutEscape::EndsTheString)
      : text(text), cutEscape(cutEscape) {}

  /// Lets go of the text. Any later call throws `StateError`.
  void Dispose();

  /// The next character without taking it; -1 at the end.
  int PeekChar() const;
  /// Takes the next character; -1 at the end.
  int NextChar();
  /// The characters up to the next word break or the end, taken.
  std::string_view NextWord();
  /// Skips white space and classifies what follows. Openers, quotes, colons and numbers are left in place.
  Token NextToken();
  void SkipWhitespace();
  bool IsWordBreak(int character) const;

  /// One value; null for a broken structure, an unknown word or too deep a nesting.
  base::Value ParseValue();
  base::Value ParseByToken(Token token);
  base::Value ParseObject();
  base::Value ParseArray();
  /// Takes the opening quote, or whatever stands in its place, and reads to the closing quote or the end.
  /// Throws `FormatError` for a `\u` escape whose four characters are no hex digits, and under
  /// `CutEscape::Fails` for one that the end of the text cuts short.
  std::string ParseString();
  /// An `int64_t` for a whole number that fits, else a double where the word reads as one, else 0.
  base::Value ParseNumber();

 private:
  static constexpr int kMaxDepth = 512;
  struct TooDeep {};

  void CheckUsable() const;
  base::Value Nested(base::Value (BasicJsonTokenParser::*read)());
  base::Value ReadObject();
  base::Value ReadArray();
  bool AppendEscape(std::string& out);
  std::optional<std::uint32_t> ReadHexUnit();
  char32_t CombineSurrogates(std::uint32_t unit);

  std::string_view text;
  CutEscape cutEscape;
  std::size_t position = 0;
  int depth = 0;
  bool disposed = false;
};

/// The token codec's reader: any Unicode white space separates tokens and ends words.
class JsonTokenParser : public BasicJsonTokenParser<detail::UnicodeJsonCharacters> {
 public:
  using BasicJsonTokenParser::BasicJsonTokenParser;
};

/// The platform layer's reader: only space, tab, line feed and carriage return are white space.
class CompactJsonParser : public BasicJsonTokenParser<detail::PlainJsonCharacters> {
 public:
  using BasicJsonTokenParser::BasicJsonTokenParser;

  /// A new parser reads one value and is disposed on every path.
  static base::Value Parse(std::string_view text);
};

}  // namespace util
