/*
 * Turns text into bools, integers and reals without throwing, and wraps that in variants that
 * throw FormatError. TryParse trims the text and picks a reader by type; the readers take the sign
 * off themselves and leave the digits to std::from_chars. A reader must use up the whole text, so
 * trailing characters make the parse fail.
 */
#include "base/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <concepts>
#include <limits>
#include <string>

#include "base/Errors.h"
#include "base/Text.h"

namespace base {
namespace {

std::string_view WithoutSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  // For " 12 " the first kept place is 1 and the last is 2, so the length is 2 + 1 - 1 = 2.
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

/// Takes a sign off the text; true for a minus.
bool TakeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

bool StartsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

template <class T>
std::optional<T> ReadDigits(std::string_view text, int radix) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, radix);
  // std::from_chars stops quietly at the first character it cannot use, so "12x" is caught by the
  // end check; an empty text is caught by the error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ReadInteger(std::string_view text) {
  const bool negative = TakeSign(text);
  const auto magnitude = ReadDigits<std::uint64_t>(text, 10);
  // The magnitude is read unsigned, so that the lowest number needs no special case: for int8_t
  // the limit is 128 after a minus and 127 otherwise. For unsigned types the limit after a minus
  // is 0, so "-0" is read and "-1" is refused.
  const std::uint64_t limit = negative ? -static_cast<std::uint64_t>(std::numeric_limits<T>::min())
                                       : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  if (!magnitude || *magnitude > limit) return std::nullopt;
  return static_cast<T>(negative ? -*magnitude : *magnitude);
}

template <class T>
std::optional<T> ReadReal(std::string_view text) {
  if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
  const T sign = TakeSign(text) ? -1 : 1;
  if (text == "Infinity") return sign * std::numeric_limits<T>::infinity();
  // Keeps out what std::from_chars would accept by itself: a second minus, "inf" and "nan".
  if (!StartsWithDigit(text) && !text.starts_with('.')) return std::nullopt;

  // Commas are dropped only before the first point or exponent: "1,234.5" becomes "1234.5", while
  // "1.2,3" keeps its comma and fails.
  const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
  const std::string plain = Replace(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd));
  T value{};
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (end != plain.data() + plain.size()) return std::nullopt;
  if (error == std::errc()) return sign * value;

  // An out-of-range error does not tell too large from too small, so the spelling decides:
  // "1e-999" gives 0 and "1e999" gives nothing.
  const bool tooSmall = ContainsText(plain, "e-") || ContainsText(plain, "E-") || plain.starts_with("0.0");
  return tooSmall ? std::optional<T>(0) : std::nullopt;
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = WithoutSpace(text);
  if constexpr (std::same_as<T, bool>) {
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
  } else if constexpr (std::integral<T>) {
    return ReadInteger<T>(text);
  } else {
    return ReadReal<T>(text);
  }
}

template <class T>
T Parse(std::string_view text) {
  // This tests whether there is a value, not the value itself, so a parsed "false" or 0 is
  // returned and does not throw.
  if (const auto value = TryParse<T>(text)) return *value;
  const char* wanted = std::same_as<T, bool> ? "true or false"
                       : std::integral<T>    ? "a whole number in range"
                                             : "a number in range";
  throw FormatError(fmt::format("\"{}\" is not {}", text, wanted));
}

std::optional<std::uint32_t> TryParseHex(std::string_view text) {
  return ReadDigits<std::uint32_t>(WithoutSpace(text), 16);
}

std::uint32_t ParseHex(std::string_view text) {
  if (const auto value = TryParseHex(text)) return *value;
  throw FormatError(fmt::format("\"{}\" is not a hex number in range", text));
}

// The templates are defined in this file alone, so a type must be listed below before other files
// can link against its parsers.
#define INSTANTIATE_PARSERS(T)                          \
  template std::optional<T> TryParse(std::string_view); \
  template T Parse(std::string_view);
INSTANTIATE_PARSERS(bool)
INSTANTIATE_PARSERS(std::int8_t)
INSTANTIATE_PARSERS(std::uint8_t)
INSTANTIATE_PARSERS(std::int16_t)
INSTANTIATE_PARSERS(std::uint16_t)
INSTANTIATE_PARSERS(std::int32_t)
INSTANTIATE_PARSERS(std::uint32_t)
INSTANTIATE_PARSERS(std::int64_t)
INSTANTIATE_PARSERS(std::uint64_t)
INSTANTIATE_PARSERS(float)
INSTANTIATE_PARSERS(double)

}  // namespace base
