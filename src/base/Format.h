#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/DateTime.h"

namespace base {

class Value;

/// One argument of `Format`: a number, a text, a date, a time span, or anything with a `ToString()`.
class FormatArg {
 public:
  FormatArg(std::string text) : value(std::move(text)) {}
  FormatArg(std::string_view text) : value(std::string(text)) {}
  FormatArg(const char* text) : value(std::string(text ? text : "")) {}
  FormatArg(const std::optional<std::string>& text) : value(text.value_or("")) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(DateTime date) : value(date) {}
  FormatArg(TimeSpan span) : value(span) {}

  template <std::integral T>
  FormatArg(T number) {
    if constexpr (std::same_as<T, bool>) {
      value = std::string(number ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      value = std::string(1, number);
    } else {
      value = Integer{static_cast<std::uint64_t>(number), sizeof(T), std::is_signed_v<T>};
    }
  }

  /// A boxed number or date stays one, so that it takes its formats.
  template <std::same_as<Value> T>
  FormatArg(const T& boxed) : FormatArg(Unbox(boxed)) {}

  template <class T>
    requires(!std::same_as<T, Value>) && requires(const T& object) {
      { object.ToString() } -> std::convertible_to<std::string>;
    }
  FormatArg(const T& object) : value(std::string(object.ToString())) {}

  /// Numbers take the standard formats D, E, F, G, N, P, R and X with a precision, and pictures such as "00",
  /// "0.##", "#,0" and "0%"; they round halves away from zero. Dates and spans take their own. Texts ignore
  /// it.
  std::string Render(std::string_view format = {}) const;

 private:
  static FormatArg Unbox(const Value& boxed);

  struct Integer {
    std::uint64_t bits;
    int bytes;
    bool isSigned;
  };

  std::variant<std::string, Integer, float, double, DateTime, TimeSpan> value;
};

/// Fills `{index[,width][:format]}` places; `{{` and `}}` are braces. Throws `FormatError` for a bad pattern
/// or a missing argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> arguments);
std::string FormatList(std::string_view pattern, const std::vector<Value>& arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(arguments)...};
  return FormatList(pattern, std::span<const FormatArg>(list));
}

/// One value as `Format` shows it. Without a format a real number is as short as reads back: 3.0f is "3".
inline std::string ToText(const FormatArg& value, std::string_view format = {}) {
  return value.Render(format);
}

}  // namespace base
