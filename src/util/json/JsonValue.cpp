#include "util/json/JsonValue.h"

#include <charconv>
#include <cstdio>

#include "base/Text.h"

namespace util {
namespace {

constexpr int kEnd = -1;
constexpr std::u32string_view kBreakCharacters = U"{}[],:\"";
constexpr std::string_view kNoObjects = "[]";
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastLowSurrogate = 0xDFFF;

struct TooDeep {};

/// Counts one level of nesting for as long as it lives.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth(depth) {
    if (++depth > JsonValueReader::kMaxDepth) throw TooDeep();
  }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  ~DepthGuard() { --depth; }

 private:
  int& depth;
};

bool IsHighSurrogate(char32_t unit) { return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate; }
bool IsLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate; }

std::optional<int> HexDigit(int unit) {
  if (unit >= '0' && unit <= '9') return unit - '0';
  if (unit >= 'a' && unit <= 'f') return unit - 'a' + 10;
  if (unit >= 'A' && unit <= 'F') return unit - 'A' + 10;
  return std::nullopt;
}

/// The shortest digits that read back, in fixed notation for exponents from -4 to 15, else scientific, and
/// always with a point or an exponent, so that the text reads back as a double.
std::string FormatDouble(double value) {
  char buffer[64];
  const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string text(buffer, scientific.ptr);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;  // inf or nan
  const bool negative = text[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  const int exponent = std::stoi(text.substr(e + 1));
  std::string result = negative ? "-" : "";
  if (exponent >= -4 && exponent < 16) {
    if (exponent < 0) {
      result += "0." + std::string(-exponent - 1, '0') + digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
      result += digits + std::string(exponent + 1 - digits.size(), '0') + ".0";
    } else {
      result += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    return result;
  }
  result += digits.substr(0, 1);
  if (digits.size() > 1) result += "." + digits.substr(1);
  char exponentText[8];
  std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return result + exponentText;
}

void WriteString(std::string& out, std::string_view text) {
  out += '"';
  for (const char16_t unit : base::ToUtf16(text)) {
    if (const std::string_view escape = base::JsonShortEscape(unit); !escape.empty()) {
      out += escape;
    } else if (unit >= 32 && unit <= 126) {
      out += static_cast<char>(unit);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
      out += escape;
    }
  }
  out += '"';
}

void WriteValue(std::string& out, const base::Value& value) {
  if (value.IsNull()) {
    out += "null";
  } else if (value.Is<std::string>()) {
    WriteString(out, value.As<std::string>());
  } else if (value.Is<bool>()) {
    out += value.As<bool>() ? "true" : "false";
  } else if (value.Is<JsonList>()) {
    out += '[';
    bool first = true;
    for (const base::Value& element : value.As<JsonList>()) {
      if (!std::exchange(first, false)) out += ',';
      WriteValue(out, element);
    }
    out += ']';
  } else if (value.Is<JsonDictionary>()) {
    out += '{';
    bool first = true;
    for (const auto& [key, element] : value.As<JsonDictionary>()) {
      if (!std::exchange(first, false)) out += ',';
      WriteString(out, key);
      out += ':';
      WriteValue(out, element);
    }
    out += '}';
  } else if (value.Is<char>()) {
    WriteString(out, std::string(1, value.As<char>()));
  } else if (value.Is<char32_t>()) {
    WriteString(out, base::EncodeUtf8(value.As<char32_t>()));
  } else if (value.Is<float>()) {
    out += FormatDouble(value.As<float>());
  } else if (value.Is<double>()) {
    out += FormatDouble(value.As<double>());
  } else if (value.Is<int>() || value.Is<std::int64_t>() || value.Is<unsigned>() ||
             value.Is<std::uint64_t>() || value.Is<short>() || value.Is<unsigned short>() ||
             value.Is<signed char>() || value.Is<unsigned char>()) {
    out += value.ToString();
  } else {
    WriteString(out, value.ToString());
  }
}

}  // namespace

JsonValueReader::JsonValueReader(std::string_view text) : input(base::DecodeUtf8(text)) {}

int JsonValueReader::Peek() const { return at < input.size() ? static_cast<int>(input[at]) : kEnd; }

int JsonValueReader::Read() { return at < input.size() ? static_cast<int>(input[at++]) : kEnd; }

JsonToken JsonValueReader::NextToken() {
  while (Peek() != kEnd && base::IsWhiteSpace(static_cast<char32_t>(Peek()))) Read();
  switch (Peek()) {
    case kEnd: return JsonToken::None;
    case '"': return JsonToken::String;
    case ',': Read(); return JsonToken::Comma;
    case ':': return JsonToken::Colon;
    case '[': return JsonToken::ArrayStart;
    case '{': return JsonToken::ObjectStart;
    case ']': Read(); return JsonToken::ArrayEnd;
    case '}': Read(); return JsonToken::ObjectEnd;
    default: break;
  }
  if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return JsonToken::Number;
  const std::u32string word = ReadWord();
  if (word == U"false") return JsonToken::False;
  if (word == U"true") return JsonToken::True;
  if (word == U"null") return JsonToken::Null;
  return JsonToken::None;
}

std::u32string JsonValueReader::ReadWord() {
  std::u32string word;
  while (Peek() != kEnd) {
    const auto unit = static_cast<char32_t>(Peek());
    if (base::IsWhiteSpace(unit) || kBreakCharacters.find(unit) != std::u32string_view::npos) break;
    word += unit;
    Read();
  }
  return word;
}

base::Value JsonValueReader::ReadValue() {
  try {
    return ValueFor(NextToken());
  } catch (const TooDeep&) {
    return {};
  }
}

base::Value JsonValueReader::ValueFor(JsonToken token) {
  switch (token) {
    case JsonToken::String: return base::Value(ReadString());
    case JsonToken::Number: return ReadNumber();
    case JsonToken::ObjectStart: return ReadObject();
    case JsonToken::ArrayStart: return ReadArray();
    case JsonToken::True: return base::Value(true);
    case JsonToken::False: return base::Value(false);
    default: return {};
  }
}

base::Value JsonValueReader::ReadObject() {
  const DepthGuard level(depth);
  JsonDictionary dictionary;
  Read();
  for (;;) {
    const JsonToken token = NextToken();
    if (token == JsonToken::None) return {};
    if (token == JsonToken::Comma) continue;
    if (token == JsonToken::ObjectEnd) break;
    std::string key = ReadString();
    if (NextToken() != JsonToken::Colon) return {};
    Read();
    dictionary.GetOrAdd(key) = ValueFor(NextToken());
  }
  return base::Value(std::move(dictionary));
}

base::Value JsonValueReader::ReadArray() {
  const DepthGuard level(depth);
  JsonList list;
  Read();
  for (;;) {
    const JsonToken token = NextToken();
    // A colon has no place in an array; left unread, it would be met again for ever.
    if (token == JsonToken::None || token == JsonToken::Colon) return {};
    if (token == JsonToken::ArrayEnd) break;
    if (token == JsonToken::Comma) continue;
    list.push_back(ValueFor(token));
  }
  return base::Value(std::move(list));
}

std::optional<char32_t> JsonValueReader::ReadEscapedUnit() {
  char32_t unit = 0;
  for (int digit = 0; digit < 4; ++digit) {
    const std::optional<int> value = HexDigit(Read());
    if (!value) return std::nullopt;
    unit = unit << 4 | static_cast<char32_t>(*value);
  }
  return unit;
}

// Escaped surrogate pairs are joined into one character; a lone surrogate becomes the replacement character.
std::string JsonValueReader::ReadString() {
  std::u32string text;
  Read();
  std::optional<char32_t> pendingHigh;
  const auto flushHigh = [&] {
    if (pendingHigh) text += base::kReplacementCharacter;
    pendingHigh.reset();
  };
  for (;;) {
    const int unit = Read();
    if (unit == kEnd || unit == '"') break;
    if (unit != '\\') {
      flushHigh();
      text += static_cast<char32_t>(unit);
      continue;
    }
    const int escaped = Read();
    if (escaped == kEnd) break;
    if (escaped == 'u') {
      const std::optional<char32_t> code = ReadEscapedUnit();
      if (!code) break;
      if (IsLowSurrogate(*code) && pendingHigh) {
        text += 0x10000 + ((*pendingHigh - kFirstHighSurrogate) << 10) + (*code - kFirstLowSurrogate);
        pendingHigh.reset();
      } else {
        flushHigh();
        if (IsHighSurrogate(*code)) {
          pendingHigh = code;
        } else {
          text += IsLowSurrogate(*code) ? base::kReplacementCharacter : *code;
        }
      }
      continue;
    }
    flushHigh();
    switch (escaped) {
      case '"':
      case '\\':
      case '/': text += static_cast<char32_t>(escaped); break;
      case 'b': text += U'\b'; break;
      case 'f': text += U'\f'; break;
      case 'n': text += U'\n'; break;
      case 'r': text += U'\r'; break;
      case 't': text += U'\t'; break;
      default: break;
    }
  }
  flushHigh();
  return base::EncodeUtf8(text);
}

base::Value JsonValueReader::ReadNumber() {
  const std::string word = base::EncodeUtf8(ReadWord());
  const char* const begin = word.data();
  const char* const end = begin + word.size();
  if (word.find_first_of(".eE") == std::string::npos) {
    std::int64_t integer = 0;
    const auto [stop, error] = std::from_chars(begin, end, integer);
    return base::Value(error == std::errc() && stop == end ? integer : std::int64_t{0});
  }
  double real = 0;
  const auto [stop, error] = std::from_chars(begin, end, real);
  return base::Value(error == std::errc() && stop == end ? real : 0.0);
}

std::vector<std::string> JsonValueReader::ReadObjectList() {
  std::string rest = base::EncodeUtf8(std::u32string_view(input).substr(at));
  at = input.size();
  rest.erase(rest.find_last_not_of("] ") + 1);
  std::vector<std::string> objects;
  int braces = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char unit = rest[i];
    if (unit == '"') {
      for (++i; i < rest.size() && rest[i] != '"'; ++i) {
        if (rest[i] == '\\') ++i;
      }
    } else if (unit == '{') {
      if (braces++ == 0) start = i;
    } else if (unit == '}' && braces > 0 && --braces == 0) {
      objects.push_back(rest.substr(start, i - start + 1));
    }
  }
  return objects;
}

namespace JsonValue {

base::Value Parse(std::optional<std::string_view> text) {
  if (!text) return {};
  return JsonValueReader(*text).ReadValue();
}

std::string Stringify(const base::Value& value) {
  std::string out;
  WriteValue(out, value);
  return out;
}

std::optional<std::vector<std::string>> SplitObjects(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  if (text->empty() || *text == kNoObjects) return std::vector<std::string>{};
  return JsonValueReader(*text).ReadObjectList();
}

}  // namespace JsonValue
}  // namespace util
