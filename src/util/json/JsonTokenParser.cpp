#include "util/json/JsonTokenParser.h"

#include <charconv>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/ScopeGuard.h"
#include "base/Text.h"

namespace util {
namespace detail {

struct UnicodeJsonCharacters {
  static bool IsWhiteSpace(int character) {
    if (character < 0x80) return character == ' ' || (character >= '\t' && character <= '\r');
    return base::IsWhiteSpace(static_cast<char32_t>(character));
  }
};

struct PlainJsonCharacters {
  static bool IsWhiteSpace(int character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
  }
};

}  // namespace detail

namespace {

constexpr std::uint32_t kFirstHighSurrogate = 0xD800;
constexpr std::uint32_t kFirstLowSurrogate = 0xDC00;
constexpr std::uint32_t kPastLowSurrogates = 0xE000;

bool IsStructural(int character) {
  switch (character) {
    case '{':
    case '}':
    case '[':
    case ']':
    case ',':
    case ':':
    case '"': return true;
    default: return false;
  }
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

bool IsPlainInteger(std::string_view word) {
  const std::size_t start = !word.empty() && word[0] == '-' ? 1 : 0;
  if (word.size() == start) return false;
  for (std::size_t i = start; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return false;
  }
  return true;
}

}  // namespace

template <class Characters>
void BasicJsonTokenParser<Characters>::Dispose() {
  text = {};
  position = 0;
  disposed = true;
}

template <class Characters>
void BasicJsonTokenParser<Characters>::CheckUsable() const {
  if (disposed) throw base::StateError("The JSON parser was disposed");
}

template <class Characters>
int BasicJsonTokenParser<Characters>::PeekChar() const {
  CheckUsable();
  if (position >= text.size()) return -1;
  const auto byte = static_cast<unsigned char>(text[position]);
  if (byte < 0x80) return byte;
  std::size_t ahead = position;
  return static_cast<int>(base::NextCharacter(text, ahead));
}

template <class Characters>
int BasicJsonTokenParser<Characters>::NextChar() {
  CheckUsable();
  if (position >= text.size()) return -1;
  const auto byte = static_cast<unsigned char>(text[position]);
  if (byte < 0x80) {
    ++position;
    return byte;
  }
  return static_cast<int>(base::NextCharacter(text, position));
}

template <class Characters>
bool BasicJsonTokenParser<Characters>::IsWordBreak(int character) const {
  return IsStructural(character) || Characters::IsWhiteSpace(character);
}

template <class Characters>
void BasicJsonTokenParser<Characters>::SkipWhitespace() {
  while (true) {
    const int next = PeekChar();
    if (next < 0 || !Characters::IsWhiteSpace(next)) return;
    NextChar();
  }
}

template <class Characters>
std::string_view BasicJsonTokenParser<Characters>::NextWord() {
  CheckUsable();
  const std::size_t start = position;
  while (position < text.size()) {
    const auto byte = static_cast<unsigned char>(text[position]);
    if (byte < 0x80) {
      if (IsWordBreak(byte)) break;
      ++position;
    } else {
      std::size_t after = position;
      if (IsWordBreak(static_cast<int>(base::NextCharacter(text, after)))) break;
      position = after;
    }
  }
  return text.substr(start, position - start);
}

template <class Characters>
auto BasicJsonTokenParser<Characters>::NextToken() -> Token {
  SkipWhitespace();
  switch (PeekChar()) {
    case -1: return Token::None;
    case '"': return Token::String;
    case ',': NextChar(); return Token::Comma;
    case ':': return Token::Colon;
    case '[': return Token::ArrayOpen;
    case ']': NextChar(); return Token::ArrayClose;
    case '{': return Token::ObjectOpen;
    case '}': NextChar(); return Token::ObjectClose;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': return Token::Number;
    default: break;
  }
  const std::string_view word = NextWord();
  if (word == "false") return Token::False;
  if (word == "true") return Token::True;
  if (word == "null") return Token::Null;
  return Token::None;
}

template <class Characters>
base::Value BasicJsonTokenParser<Characters>::ParseValue() {
  return ParseByToken(NextToken());
}

template <class Characters>
base::Value BasicJsonTokenParser<Characters>::ParseByToken(Token token) {
  switch (token) {
    case Token::ObjectOpen: return ParseObject();
    case Token::ArrayOpen: return ParseArray();
    case Token::String: return ParseString();
    case Token::Number: return ParseNumber();
    case Token::True: return true;
    case Token::False: return false;
    default: return {};
  }
}

// Too deep a nesting unwinds to the outermost container, which gives null for all of it.
template <class Characters>
base::Value BasicJsonTokenParser<Characters>::Nested(base::Value (BasicJsonTokenParser::*read)()) {
  CheckUsable();
  if (depth == 0) {
    try {
      depth = 1;
      base::Value result = (this->*read)();
      depth = 0;
      return result;
    } catch (const TooDeep&) {
      depth = 0;
      return {};
    } catch (...) {
      depth = 0;
      throw;
    }
  }
  if (++depth > kMaxDepth) throw TooDeep{};
  base::Value result = (this->*read)();
  --depth;
  return result;
}

template <class Characters>
base::Value BasicJsonTokenParser<Characters>::ParseObject() {
  return Nested(&BasicJsonTokenParser::ReadObject);
}

template <class Characters>
base::Value BasicJsonTokenParser<Characters>::ParseArray() {
  return Nested(&BasicJsonTokenParser::ReadArray);
}

template <class Characters>
base::Value BasicJsonTokenParser<Characters>::ReadObject() {
  NextChar();
  JsonMap map;
  while (true) {
    switch (NextToken()) {
      case Token::None: return {};
      case Token::Comma: continue;
      case Token::ObjectClose: return base::Value(std::move(map));
      default: {
        std::string key = ParseString();
        if (NextToken() != Token::Colon) return {};
        NextChar();
        map.Set(key, ParseValue());
      }
    }
  }
}

template <class Characters>
base::Value BasicJsonTokenParser<Characters>::ReadArray() {
  NextChar();
  JsonList list;
  while (true) {
    switch (const Token token = NextToken()) {
      case Token::None: return {};
      case Token::ArrayClose: return base::Value(std::move(list));
      case Token::Comma: continue;
      case Token::Colon:
        // The token reader leaves a colon in place; taking it here keeps the loop going.
        NextChar();
        list.emplace_back();
        continue;
      default: list.push_back(ParseByToken(token));
    }
  }
}

template <class Characters>
std::string BasicJsonTokenParser<Characters>::ParseString() {
  NextChar();
  std::string out;
  while (position < text.size()) {
    // Plain ASCII runs are copied whole.
    std::size_t run = position;
    while (run < text.size()) {
      const auto byte = static_cast<unsigned char>(text[run]);
      if (byte == '"' || byte == '\\' || byte >= 0x80) break;
      ++run;
    }
    out.append(text.substr(position, run - position));
    position = run;
    if (position >= text.size()) break;
    const auto byte = static_cast<unsigned char>(text[position]);
    if (byte == '"') {
      ++position;
      break;
    }
    if (byte == '\\') {
      ++position;
      if (!AppendEscape(out)) break;
    } else {
      out += base::EncodeUtf8(base::NextCharacter(text, position));
    }
  }
  return out;
}

// False when the text ends inside the escape, which ends the string too.
template <class Characters>
bool BasicJsonTokenParser<Characters>::AppendEscape(std::string& out) {
  const int escaped = NextChar();
  switch (escaped) {
    case -1: return false;
    case '"':
    case '\\':
    case '/': out += static_cast<char>(escaped); return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'u': break;
    default: return true;
  }
  const std::optional<std::uint32_t> unit = ReadHexUnit();
  if (!unit) return false;
  out += base::EncodeUtf8(CombineSurrogates(*unit));
  return true;
}

// Four hex digits; none when the text ends first, if that ends the string.
template <class Characters>
std::optional<std::uint32_t> BasicJsonTokenParser<Characters>::ReadHexUnit() {
  if (text.size() - position < 4) {
    if (cutEscape == CutEscape::Fails) {
      throw base::FormatError("The text ends inside the escape \\u" + std::string(text.substr(position)));
    }
    position = text.size();
    return std::nullopt;
  }
  std::uint32_t unit = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexDigit(text[position + i]);
    if (digit < 0) {
      throw base::FormatError("The escape \\u" + std::string(text.substr(position, 4)) +
                              " has characters that are no hex digits");
    }
    unit = unit * 16 + digit;
  }
  position += 4;
  return unit;
}

// A high unit takes the low one that follows it; a unit without its partner is U+FFFD.
template <class Characters>
char32_t BasicJsonTokenParser<Characters>::CombineSurrogates(std::uint32_t unit) {
  if (unit < kFirstHighSurrogate || unit >= kPastLowSurrogates) return static_cast<char32_t>(unit);
  if (unit >= kFirstLowSurrogate) return base::kReplacementCharacter;
  const std::string_view rest = text.substr(position);
  if (rest.size() < 6 || rest[0] != '\\' || rest[1] != 'u') return base::kReplacementCharacter;
  std::uint32_t low = 0;
  for (int i = 2; i < 6; ++i) {
    const int digit = HexDigit(rest[i]);
    if (digit < 0) return base::kReplacementCharacter;
    low = low * 16 + digit;
  }
  if (low < kFirstLowSurrogate || low >= kPastLowSurrogates) return base::kReplacementCharacter;
  position += 6;
  return static_cast<char32_t>(0x10000 + ((unit - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate));
}

template <class Characters>
base::Value BasicJsonTokenParser<Characters>::ParseNumber() {
  const std::string_view word = NextWord();
  const bool whole = word.find('.') == word.npos;
  if (IsPlainInteger(word)) {
    std::int64_t integer = 0;
    if (std::from_chars(word.data(), word.data() + word.size(), integer).ec == std::errc()) return integer;
  } else if (whole) {
    if (const std::optional<std::int64_t> integer = base::TryParseLong(word)) return *integer;
  }
  double real = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), real);
  if (error == std::errc() && end == word.data() + word.size()) return real;
  if (const std::optional<double> parsed = base::TryParseDouble(word)) return *parsed;
  if (whole) return std::int64_t{0};
  return 0.0;
}

template class BasicJsonTokenParser<detail::UnicodeJsonCharacters>;
template class BasicJsonTokenParser<detail::PlainJsonCharacters>;

base::Value CompactJsonParser::Parse(std::string_view text) {
  CompactJsonParser parser(text);
  const base::ScopeGuard disposing([&parser] { parser.Dispose(); });
  return parser.ParseValue();
}

}  // namespace util
