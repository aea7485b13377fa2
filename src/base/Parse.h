#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The parsers know no locale. All accept white space around the text, and numbers a sign; real numbers also
// an exponent, commas between whole digits, "NaN" and "Infinity".
namespace base {

/// For bool, the integer types, float and double. Nothing for a bad text or a number that does not fit.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// Throws `FormatError` where `TryParse` gives nothing.
template <class T>
T Parse(std::string_view text);

inline int ParseInt(std::string_view text) { return Parse<int>(text); }
inline std::int64_t ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }
inline float ParseFloat(std::string_view text) { return Parse<float>(text); }
inline double ParseDouble(std::string_view text) { return Parse<double>(text); }
/// "true" or "false", in any case.
inline bool ParseBool(std::string_view text) { return Parse<bool>(text); }

inline std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
inline std::optional<std::int64_t> TryParseLong(std::string_view text) {
  return TryParse<std::int64_t>(text);
}
inline std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
inline std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }
inline std::optional<bool> TryParseBool(std::string_view text) { return TryParse<bool>(text); }

/// Hex digits alone, without a sign or a prefix.
std::optional<std::uint32_t> TryParseHex(std::string_view text);
std::uint32_t ParseHex(std::string_view text);

}  // namespace base
