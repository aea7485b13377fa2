/*
 * Converts bytes and text to and from hex, Base64, JSON string and URL forms. All of it works byte
 * by byte, so UTF-8 needs no decoding: bytes of characters beyond ASCII are 0x80 or more and
 * cannot be mistaken for a quote, percent sign or digit. The hex and Base64 readers throw on bad
 * input, while the URL reader leaves a malformed escape as text. The form variants wrap the plain
 * URL ones and differ in how they treat spaces and plus signs.
 */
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
  // The length is tested first, so a text cut short gives -1 instead of a read past its end.
  if (text.size() < 2 || HexDigit(text[0]) < 0 || HexDigit(text[1]) < 0) return -1;
  return HexDigit(text[0]) * 16 + HexDigit(text[1]);
}

bool IsUnreserved(char byte) {
  // The ranges are ASCII alone, so each byte of a longer character gets its own escape: "é"
  // becomes %C3%A9.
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
    // An odd length ends up here as well: "abc" fails at position 2, where a single digit is left.
    if (byte < 0) throw FormatError(fmt::format("No pair of hex digits at position {}", i));
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

// Three bytes at a time into a text sized once, since ciphers hand over megabytes.
std::string ToBase64(BytesView bytes) {
  // Rounded up to whole groups of four and filled with the padding sign, so the tail below writes
  // just its digits.
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  char* out = text.data();
  const std::size_t whole = bytes.size() / 3 * 3;
  for (std::size_t at = 0; at < whole; at += 3, out += 4) {
    const std::uint32_t bits = std::uint32_t{in[at]} << 16 | std::uint32_t{in[at + 1]} << 8 | in[at + 2];
    out[0] = kBase64Digits[bits >> 18];
    out[1] = kBase64Digits[bits >> 12 & 63];
    out[2] = kBase64Digits[bits >> 6 & 63];
    out[3] = kBase64Digits[bits & 63];
  }
  // One byte left over needs two digits and two bytes need three. "M", 0x4D, splits into 010011
  // and 010000, which gives "TQ==".
  if (const std::size_t rest = bytes.size() - whole; rest > 0) {
    const std::uint32_t bits =
        std::uint32_t{in[whole]} << 16 | (rest > 1 ? std::uint32_t{in[whole + 1]} << 8 : 0);
    out[0] = kBase64Digits[bits >> 18];
    out[1] = kBase64Digits[bits >> 12 & 63];
    if (rest > 1) out[2] = kBase64Digits[bits >> 6 & 63];
  }
  return text;
}

Bytes FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0) throw FormatError("The length of a Base64 text must be a multiple of 4");
  // Takes off two padding signs at most; one anywhere else fails the digit lookup below.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  Bytes bytes;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char digit : digits) {
    const std::size_t value = kBase64Digits.find(digit);
    if (value == kBase64Digits.npos) throw FormatError("The text has a character that is not Base64");
    // Older bits may run off the top, since just the lowest `held` bits are still needed.
    bits = bits << 6 | value;
    held += 6;
    if (held < 8) continue;
    held -= 8;
    // The cast cuts off bytes already written. For "TQ" 12 bits come in, one byte goes out, and
    // the 4 left over are dropped.
    bytes += static_cast<char>(bits >> held);
  }
  return bytes;
}

std::string_view JsonShortEscape(char32_t character) {
  switch (character) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: return {};
  }
}

std::string EscapeJson(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, because a negative char would pass the test for control characters below.
    const auto byte = static_cast<unsigned char>(c);
    if (const std::string_view escape = JsonShortEscape(byte); !escape.empty()) {
      out += escape;
    } else if (byte < 0x20) {
      // Strict readers refuse the other control characters raw.
      out += fmt::format("\\u{:04x}", byte);
    } else {
      out += c;
    }
  }
  return out;
}

std::string EscapeUrl(std::string_view text) { return PercentEncode(text, LetterCase::Upper); }

std::string EscapeUrlForm(std::string_view text) {
  // Percent-encoding has already turned a real plus into %2b and a real percent sign into %25, so
  // each %20 found here stands for a space.
  return Replace(PercentEncode(text, LetterCase::Lower), "%20", "+");
}

std::string UnescapeUrl(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For a percent sign at the very end the rest is empty, which is allowed and gives -1, so
    // "100%" stays as it is.
    const int byte = text[i] == '%' ? HexByte(text.substr(i + 1)) : -1;
    result += byte < 0 ? text[i] : static_cast<char>(byte);
    // Skips the two digits, so a decoded percent sign starts no new escape: "%2541" becomes "%41",
    // not "A".
    if (byte >= 0) i += 2;
  }
  return result;
}

// Plus signs become spaces before decoding; the other order would also turn an escaped plus, %2B,
// into a space.
std::string UnescapeUrlForm(std::string_view text) { return UnescapeUrl(Replace(text, "+", " ")); }

}  // namespace base
