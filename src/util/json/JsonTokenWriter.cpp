#include "util/json/JsonTokenWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/Text.h"
#include "base/Type.h"
#include "util/json/JsonTokenCodec.h"

namespace util {
namespace {

template <class T>
bool WriteIntegerAs(const base::Value& value, std::string& out) {
  if (!value.Is<T>()) return false;
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value.As<T>()).ptr;
  out.append(digits, end);
  return true;
}

template <class... Ts>
bool WriteAnyInteger(const base::Value& value, std::string& out) {
  return (WriteIntegerAs<Ts>(value, out) || ...);
}

}  // namespace

template <base::LetterCase HexDigits>
void BasicJsonTokenWriter<HexDigits>::WriteValue(const base::Value& value) {
  if (value.IsNull()) {
    out += "null";
  } else if (value.Is<std::string>()) {
    WriteString(*static_cast<const std::string*>(value.Address()));
  } else if (value.Is<bool>()) {
    out += value.As<bool>() ? "true" : "false";
  } else if (value.Is<JsonList>() || (value.GetType() && value.GetType()->kind == base::TypeKind::List)) {
    WriteArray(value);
  } else if (value.Is<JsonMap>() || (value.GetType() && value.GetType()->kind == base::TypeKind::Map)) {
    WriteObject(value);
  } else if (value.Is<char>()) {
    WriteString(std::string(1, value.As<char>()));
  } else {
    WriteOther(value);
  }
}

template <base::LetterCase HexDigits>
void BasicJsonTokenWriter<HexDigits>::WriteArray(const base::Value& list) {
  out += '[';
  if (list.Is<JsonList>()) {
    bool first = true;
    for (const base::Value& item : *static_cast<const JsonList*>(list.Address())) {
      if (!first) out += ',';
      first = false;
      WriteValue(item);
    }
  } else {
    const base::Type& type = *list.GetType();
    void* address = const_cast<void*>(list.Address());
    const size_t size = type.ops.size(address);
    for (size_t i = 0; i < size; ++i) {
      if (i > 0) out += ',';
      WriteValue(type.element->ops.box(type.ops.at(address, i)));
    }
  }
  out += ']';
}

template <base::LetterCase HexDigits>
void BasicJsonTokenWriter<HexDigits>::WriteObject(const base::Value& map) {
  out += '{';
  bool first = true;
  if (map.Is<JsonMap>()) {
    for (const auto& [key, item] : *static_cast<const JsonMap*>(map.Address())) {
      if (!first) out += ',';
      first = false;
      WriteString(key);
      out += ':';
      WriteValue(item);
    }
  } else {
    const base::Type& type = *map.GetType();
    type.ops.forEachEntry(const_cast<void*>(map.Address()), [&](const void* key, void* item) {
      if (!first) out += ',';
      first = false;
      WriteString(type.key->ops.box(key).ToString());
      out += ':';
      WriteValue(type.element->ops.box(item));
    });
  }
  out += '}';
}

template <base::LetterCase HexDigits>
void BasicJsonTokenWriter<HexDigits>::WriteString(std::string_view text) {
  out += '"';
  std::size_t offset = 0;
  while (offset < text.size()) {
    std::size_t run = offset;
    while (run < text.size()) {
      const auto byte = static_cast<unsigned char>(text[run]);
      if (byte < 32 || byte > 126 || byte == '"' || byte == '\\') break;
      ++run;
    }
    out.append(text.substr(offset, run - offset));
    offset = run;
    if (offset >= text.size()) break;
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (byte < 0x80) {
      ++offset;
      if (const std::string_view escape = base::JsonShortEscape(byte); !escape.empty()) {
        out += escape;
      } else {
        WriteUnitEscape(byte);
      }
      continue;
    }
    const char32_t character = base::NextCharacter(text, offset);
    if (character < 0x10000) {
      WriteUnitEscape(character);
    } else {
      const char32_t above = character - 0x10000;
      WriteUnitEscape(0xD800 + (above >> 10));
      WriteUnitEscape(0xDC00 + (above & 0x3FF));
    }
  }
  out += '"';
}

template <base::LetterCase HexDigits>
void BasicJsonTokenWriter<HexDigits>::WriteUnitEscape(unsigned unit) {
  static constexpr char kLower[] = "0123456789abcdef";
  static constexpr char kUpper[] = "0123456789ABCDEF";
  const char* digits = HexDigits == base::LetterCase::Lower ? kLower : kUpper;
  const char escape[6] = {'\\',
                          'u',
                          digits[(unit >> 12) & 15],
                          digits[(unit >> 8) & 15],
                          digits[(unit >> 4) & 15],
                          digits[unit & 15]};
  out.append(escape, 6);
}

template <base::LetterCase HexDigits>
template <class Real>
void BasicJsonTokenWriter<HexDigits>::WriteReal(Real number) {
  if (!std::isfinite(number)) {
    out += "null";
    return;
  }
  char digits[40];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

template <base::LetterCase HexDigits>
void BasicJsonTokenWriter<HexDigits>::WriteOther(const base::Value& value) {
  if (value.Is<float>()) {
    WriteReal(value.As<float>());
  } else if (value.Is<double>()) {
    WriteReal(value.As<double>());
  } else if (!WriteAnyInteger<std::int64_t, int, std::uint64_t, unsigned, std::int16_t, std::uint16_t,
                              std::int8_t, std::uint8_t, long long, unsigned long long, signed char>(value,
                                                                                                     out)) {
    WriteString(value.ToString());
  }
}

template class BasicJsonTokenWriter<base::LetterCase::Upper>;
template class BasicJsonTokenWriter<base::LetterCase::Lower>;

std::string CompactJsonWriter::Serialize(const base::Value& value) {
  CompactJsonWriter writer;
  writer.WriteValue(value);
  return writer.TakeText();
}

}  // namespace util
