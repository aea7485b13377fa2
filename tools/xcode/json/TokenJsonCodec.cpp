#include "xcode/json/TokenJsonCodec.h"

#include <fmt/format.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "base/Errors.h"
#include "base/Text.h"

namespace xcode {

JsonValue JsonValue::List(std::vector<JsonValue> items) {
  JsonValue value;
  value.kind = JsonKind::List;
  value.items = std::move(items);
  return value;
}

JsonValue JsonValue::Table() {
  JsonValue value;
  value.kind = JsonKind::Table;
  return value;
}

JsonValue JsonValue::TextMap() {
  JsonValue value;
  value.kind = JsonKind::TextMap;
  return value;
}

void JsonValue::Expect(JsonKind wanted) const {
  if (kind != wanted) {
    throw base::CastError(fmt::format("a JSON {} where a {} was expected", KindName(kind), KindName(wanted)));
  }
}

bool JsonValue::AsBoolean() const {
  Expect(JsonKind::Boolean);
  return boolean;
}

double JsonValue::AsNumber() const {
  Expect(JsonKind::Number);
  return number;
}

const std::string& JsonValue::AsText() const {
  Expect(JsonKind::Text);
  return text;
}

const std::vector<JsonValue>& JsonValue::Items() const {
  if (!IsKeyed()) Expect(JsonKind::List);
  return items;
}

std::vector<JsonValue>& JsonValue::Items() {
  if (!IsKeyed()) Expect(JsonKind::List);
  return items;
}

const std::vector<std::string>& JsonValue::Keys() const {
  if (!IsKeyed()) Expect(JsonKind::Table);
  return keys;
}

void JsonValue::Append(JsonValue item) {
  Expect(JsonKind::List);
  items.push_back(std::move(item));
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  if (!IsKeyed()) Expect(JsonKind::Table);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return &items[i];
  }
  return nullptr;
}

void JsonValue::Set(std::string_view key, JsonValue value) {
  if (const JsonValue* present = Find(key)) {
    items[present - items.data()] = std::move(value);
    return;
  }
  keys.emplace_back(key);
  items.push_back(std::move(value));
}

bool operator==(const JsonValue& a, const JsonValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case JsonKind::Null: return true;
    case JsonKind::Boolean: return a.boolean == b.boolean;
    case JsonKind::Number: return a.number == b.number;
    case JsonKind::Text: return a.text == b.text;
    default: return a.keys == b.keys && a.items == b.items;
  }
}

std::string_view KindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::Null: return "null";
    case JsonKind::Boolean: return "boolean";
    case JsonKind::Number: return "number";
    case JsonKind::Text: return "string";
    case JsonKind::List: return "array";
    case JsonKind::Table: return "object";
    case JsonKind::TextMap: return "text map";
  }
  return "value";
}

namespace {

enum class Token {
  None,
  ObjectOpen,
  ObjectClose,
  ArrayOpen,
  ArrayClose,
  NameSeparator,
  ValueSeparator,
  String,
  Number,
  True,
  False,
  Null
};

constexpr std::string_view kWhiteSpace = " \t\n\r";
constexpr std::string_view kNumberCharacters = "0123456789+-.eE";

struct ErrorRecord {
  int position = -1;
  std::string lastText;
};

ErrorRecord& Record() {
  thread_local ErrorRecord record;
  return record;
}

bool IsWhiteSpace(char c) { return kWhiteSpace.find(c) != std::string_view::npos; }
bool IsNumberCharacter(char c) { return kNumberCharacters.find(c) != std::string_view::npos; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

/// One decode. Each reader returns false on failure, and the first failure keeps its position.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text(text) {}

  JsonValue Decode() {
    JsonValue value;
    if (!ReadValue(value, 0)) {
      Record().position = static_cast<int>(std::min<std::size_t>(failure, std::numeric_limits<int>::max()));
      return {};
    }
    Record().position = -1;
    return value;
  }

 private:
  bool Fail(std::size_t at) {
    if (failure == std::string_view::npos) failure = at;
    return false;
  }

  void SkipBlanks(std::size_t& at) const {
    while (at < text.size() && IsWhiteSpace(text[at])) ++at;
  }

  Token TakeToken(std::size_t& at) const {
    SkipBlanks(at);
    if (at == text.size()) return Token::None;
    switch (text[at++]) {
      case '{': return Token::ObjectOpen;
      case '}': return Token::ObjectClose;
      case '[': return Token::ArrayOpen;
      case ']': return Token::ArrayClose;
      case ':': return Token::NameSeparator;
      case ',': return Token::ValueSeparator;
      case '"': return Token::String;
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
    --at;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("false")) return at += 5, Token::False;
    if (rest.starts_with("true")) return at += 4, Token::True;
    if (rest.starts_with("null")) return at += 4, Token::Null;
    return Token::None;
  }

  Token PeekToken(std::size_t at) const { return TakeToken(at); }

  bool ReadValue(JsonValue& out, int depth) {
    if (depth > TokenJsonCodec::kMaxDepth) return Fail(position);
    switch (PeekToken(position)) {
      case Token::String: out = JsonValue(std::string()); return ReadText(out.text);
      case Token::Number: return ReadNumber(out);
      case Token::ObjectOpen: out = JsonValue::Table(); return ReadTable(out, depth);
      case Token::ArrayOpen: out = JsonValue::List(); return ReadList(out, depth);
      case Token::True:
        TakeToken(position);
        out = JsonValue(true);
        return true;
      case Token::False:
        TakeToken(position);
        out = JsonValue(false);
        return true;
      case Token::Null:
        TakeToken(position);
        out = JsonValue();
        return true;
      default: SkipBlanks(position); return Fail(position);
    }
  }

  bool ReadTable(JsonValue& table, int depth) {
    TakeToken(position);
    std::unordered_map<std::string, std::size_t> index;
    while (true) {
      switch (PeekToken(position)) {
        case Token::None: SkipBlanks(position); return Fail(position);
        case Token::ValueSeparator: TakeToken(position); continue;
        case Token::ObjectClose: TakeToken(position); return true;
        default: break;
      }
      std::string name;
      if (!ReadText(name)) return false;
      if (TakeToken(position) != Token::NameSeparator) return Fail(position - 1);
      JsonValue value;
      if (!ReadValue(value, depth + 1)) return false;
      const auto [place, added] = index.try_emplace(name, table.keys.size());
      if (added) {
        table.keys.push_back(std::move(name));
        table.items.push_back(std::move(value));
      } else {
        table.items[place->second] = std::move(value);
      }
    }
  }

  bool ReadList(JsonValue& list, int depth) {
    TakeToken(position);
    while (true) {
      switch (PeekToken(position)) {
        case Token::None: SkipBlanks(position); return Fail(position);
        case Token::ValueSeparator: TakeToken(position); continue;
        case Token::ArrayClose: TakeToken(position); return true;
        default: break;
      }
      list.items.emplace_back();
      if (!ReadValue(list.items.back(), depth + 1)) return false;
    }
  }

  /// The opening character is taken as the quotation mark without looking at it. A text must be UTF-8.
  bool ReadText(std::string& out) {
    SkipBlanks(position);
    if (position >= text.size()) return Fail(position);
    const std::size_t start = ++position;
    if (!ReadTextBody(out)) return false;
    for (char c : out) {
      if (static_cast<unsigned char>(c) >= 0x80) return base::IsValidUtf8(out) || Fail(start);
    }
    return true;
  }

  bool ReadTextBody(std::string& out) {
    while (true) {
      const std::size_t run = position;
      while (position < text.size() && text[position] != '"' && text[position] != '\\') ++position;
      out.append(text.substr(run, position - run));
      if (position >= text.size()) return Fail(position);
      if (text[position++] == '"') return true;
      if (position >= text.size()) return Fail(position);
      const std::size_t escape = position - 1;
      switch (text[position++]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u':
          if (!ReadUnicodeEscape(out, escape)) return false;
          break;
        default: break;
      }
    }
  }

  /// Four hex digits, at the position; a surrogate needs its partner in the escape right after it.
  bool ReadCodeUnit(char32_t& unit) {
    if (text.size() - position < 4) return Fail(position);
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(text[position + i]);
      if (digit < 0) return Fail(position + i);
      unit = unit << 4 | static_cast<char32_t>(digit);
    }
    position += 4;
    return true;
  }

  bool ReadUnicodeEscape(std::string& out, std::size_t escape) {
    char32_t unit = 0;
    if (!ReadCodeUnit(unit)) return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail(escape);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (text.substr(position, 2) != "\\u") return Fail(escape);
      position += 2;
      char32_t low = 0;
      if (!ReadCodeUnit(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return Fail(escape);
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    out += base::EncodeUtf8(unit);
    return true;
  }

  bool ReadNumber(JsonValue& out) {
    SkipBlanks(position);
    const std::size_t start = position;
    while (position < text.size() && IsNumberCharacter(text[position])) ++position;
    std::string digits(text.substr(start, position - start));
    const char* begin = digits.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    const bool parsed = end == begin + digits.size() && !digits.empty() &&
                        digits.find_first_of("0123456789") != std::string::npos;
    if (!parsed) throw base::FormatError(fmt::format("byte {}: \"{}\" is not a number", start, digits));
    if (errno == ERANGE && (value == HUGE_VAL || value == -HUGE_VAL)) {
      throw base::RangeError(fmt::format("byte {}: the number {} is out of range", start, digits));
    }
    out = JsonValue(value);
    return true;
  }

  std::string_view text;
  std::size_t position = 0;
  std::size_t failure = std::string_view::npos;
};

namespace {

void WriteText(std::string& out, std::string_view text) {
  out += '"';
  std::size_t at = 0;
  while (at < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c <= 0x7E && c != '"' && c != '\\') {
      out += static_cast<char>(c);
      ++at;
      continue;
    }
    if (const std::string_view escape = base::JsonShortEscape(c); !escape.empty()) {
      out += escape;
      ++at;
      continue;
    }
    const char32_t character = base::NextCharacter(text, at);
    for (char16_t unit : base::ToUtf16(base::EncodeUtf8(character)))
      out += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
  }
  out += '"';
}

void WriteNumber(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else if (std::isinf(value)) {
    out += value > 0 ? "Infinity" : "-Infinity";
  } else {
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.15G", value);
    out += digits;
  }
}

bool WriteValue(std::string& out, const JsonValue& value, int depth) {
  if (depth > TokenJsonCodec::kMaxDepth) return false;
  switch (value.Kind()) {
    case JsonKind::Null: out += "null"; return true;
    case JsonKind::Boolean: out += value.AsBoolean() ? "true" : "false"; return true;
    case JsonKind::Number: WriteNumber(out, value.AsNumber()); return true;
    case JsonKind::Text: WriteText(out, value.AsText()); return true;
    case JsonKind::List:
      out += '[';
      for (std::size_t i = 0; i < value.Items().size(); ++i) {
        if (i > 0) out += ',';
        if (!WriteValue(out, value.Items()[i], depth + 1)) return false;
      }
      out += ']';
      return true;
    case JsonKind::Table:
    case JsonKind::TextMap:
      out += '{';
      for (std::size_t i = 0; i < value.Items().size(); ++i) {
        if (i > 0) out += ',';
        WriteText(out, value.Keys()[i]);
        out += ':';
        const JsonValue& member = value.Items()[i];
        if (value.Is(JsonKind::TextMap)) {
          std::string memberText;
          if (!member.Is(JsonKind::Text) && !WriteValue(memberText, member, depth + 1)) return false;
          WriteText(out, member.Is(JsonKind::Text) ? member.AsText() : memberText);
        } else if (!WriteValue(out, member, depth + 1)) {
          return false;
        }
      }
      out += '}';
      return true;
  }
  return false;
}

}  // namespace

namespace TokenJsonCodec {

JsonValue Decode(std::string_view text) {
  Record().lastText = std::string(text);
  return JsonReader(text).Decode();
}

std::optional<std::string> Encode(const JsonValue& value) {
  std::string out;
  out.reserve(2000);
  if (!WriteValue(out, value, 0)) return std::nullopt;
  return out;
}

bool DecodeSucceeded() { return Record().position == -1; }

int ErrorPosition() { return Record().position; }

std::string ErrorExcerpt() {
  const ErrorRecord& record = Record();
  if (record.position < 0 || record.lastText.empty()) return {};
  const int start = std::max(0, record.position - 5);
  const int end = std::min(record.position + 15, static_cast<int>(record.lastText.size()) - 1);
  if (start > end) return {};
  return record.lastText.substr(start, end - start + 1);
}

}  // namespace TokenJsonCodec

namespace TokenJsonExtensions {

std::optional<JsonValue> ParseList(std::string_view text) {
  JsonValue value = TokenJsonCodec::Decode(text);
  if (!value.Is(JsonKind::List)) return std::nullopt;
  return value;
}

std::optional<JsonValue> ParseTable(std::string_view text) {
  JsonValue value = TokenJsonCodec::Decode(text);
  if (!value.Is(JsonKind::Table)) return std::nullopt;
  return value;
}

std::optional<std::string> ToJsonText(const JsonValue& container) {
  if (!container.Is(JsonKind::List) && !container.Is(JsonKind::Table) && !container.Is(JsonKind::TextMap)) {
    return std::nullopt;
  }
  return TokenJsonCodec::Encode(container);
}

}  // namespace TokenJsonExtensions

}  // namespace xcode
