#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "base/Errors.h"

// Arithmetic that has a defined result, or throws, whatever the data holds.
namespace base {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

/// Truncates towards zero. Throws `RangeError` for a divisor of 0; the lowest number over -1 wraps.
template <std::integral A, std::integral B>
constexpr auto Divide(A dividend, B divisor) {
  using Result = decltype(dividend / divisor);
  if (divisor == 0) throw RangeError("Division by zero");
  if constexpr (std::is_signed_v<Result> && std::is_signed_v<B>) {
    if (divisor == -1) return static_cast<Result>(-static_cast<Result>(dividend));
  }
  return dividend / divisor;
}

/// Has the dividend's sign. Throws `RangeError` for a divisor of 0.
template <std::integral A, std::integral B>
constexpr auto Remainder(A dividend, B divisor) {
  return dividend - Divide(dividend, divisor) * divisor;
}

/// Truncates towards zero. What does not fit, and NaN, gives the lowest int.
constexpr int TruncateToInt(double value) {
  return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value) : kIntMin;
}

constexpr std::int64_t TruncateToLong(double value) {
  return value >= -0x1p63 && value < 0x1p63 ? static_cast<std::int64_t>(value)
                                            : std::numeric_limits<std::int64_t>::min();
}

/// Halves go to the even neighbour: 0.5 is 0, 1.5 and 2.5 are 2.
template <std::floating_point T>
T RoundHalfToEven(T value) {
  return std::nearbyint(value);
}

inline double RoundHalfToEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::abs(value) < 1e16 ? RoundHalfToEven(value * scale) / scale : value;
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(RoundHalfToEven(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

/// The bounds may cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// The count is taken modulo the width, so `ShiftLeft(1, 33)` is 2.
template <std::integral T>
constexpr auto ShiftLeft(T value, int count) {
  return value << (count & (sizeof(+value) * 8 - 1));
}

template <std::integral T>
constexpr auto ShiftRight(T value, int count) {
  return value >> (count & (sizeof(+value) * 8 - 1));
}

/// An enumerator's number.
template <class Enum>
  requires std::is_enum_v<Enum>
constexpr auto ToUnderlying(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

}  // namespace base
