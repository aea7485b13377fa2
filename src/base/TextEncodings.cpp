#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "base/Errors.h"
#include "base/Text.h"

namespace base {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

/// The byte that the text's first two digits spell, or -1.
int HexByte(std::string_view text) {
  if (text.size() < 2 || HexDigit(text[0]) < 0 || HexDigit(text[1]) < 0) return -1;
  return HexDigit(text[0]) * 16 + HexDigit(text[1]);
}

bool IsUnreserved(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
         ContainsText("-._~", {&byte, 1});
}

std::string PercentEncode(std::string_view text, LetterCase letters) {
  std::string result;
  for (const char byte : text) {
    if (IsUnreserved(byte)) {
      result += byte;
    } else {
      result += '%' + ToHex({&byte, 1}, letters);
    }
  }
  return result;
}

}  // namespace

std::string ToHex(BytesView bytes, LetterCase letters) {
  const char* digits = letters == LetterCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text(2 * bytes.size(), '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    text[2 * i] = digits[byte >> 4];
    text[2 * i + 1] = digits[byte & 15];
  }
  return text;
}

Bytes FromHex(std::string_view text) {
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int byte = HexByte(text.substr(i));
    if (byte < 0) throw FormatError(fmt::format("No pair of hex digits at position {}", i));
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string ToBase64(BytesView bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int held = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (held += 8; held >= 6; held -= 6) text += kBase64Digits[bits >> (held - 6) & 63];
  }
  if (held > 0) text += kBase64Digits[bits << (6 - held) & 63];
  text.append(-text.size() % 4, '=');
  return text;
}

Bytes FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0) throw FormatError("The length of a Base64 text must be a multiple of 4");
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  Bytes bytes;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char digit : digits) {
    const std::size_t value = kBase64Digits.find(digit);
    if (value == kBase64Digits.npos) throw FormatError("The text has a character that is not Base64");
    bits = bits << 6 | value;
    held += 6;
    if (held < 8) continue;
    held -= 8;
    bytes += static_cast<char>(bits >> held);
  }
  return bytes;
}

std::string EscapeUrl(std::string_view text) { return PercentEncode(text, LetterCase::Upper); }

std::string EscapeUrlForm(std::string_view text) {
  return Replace(PercentEncode(text, LetterCase::Lower), "%20", "+");
}

std::string UnescapeUrl(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int byte = text[i] == '%' ? HexByte(text.substr(i + 1)) : -1;
    result += byte < 0 ? text[i] : static_cast<char>(byte);
    if (byte >= 0) i += 2;
  }
  return result;
}

std::string UnescapeUrlForm(std::string_view text) { return UnescapeUrl(Replace(text, "+", " ")); }

}  // namespace base
