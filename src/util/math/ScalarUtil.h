#pragma once

#include <cstdint>

#include "base/Numbers.h"

namespace util {

namespace ScalarUtil {

constexpr bool IsPositive(int value) { return value > 0; }
constexpr bool IsZeroOrOne(std::uint32_t value) { return value <= 1; }
constexpr int ToInt(bool flag) { return flag ? 1 : 0; }

/// One step only: a value far outside stays outside.
constexpr float WrapOnce(float value, float min, float max) {
  return value > max ? value - max + min : value < min ? max - (min - value) : value;
}

/// From an empty range the result is infinite, or not a number.
inline float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
  return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

inline float RemapClamped(float value, float fromMin, float fromMax, float toMin, float toMax) {
  return base::Clamp(Remap(value, fromMin, fromMax, toMin, toMax), toMin, toMax);
}

/// Halves go to the even neighbour.
inline int RemapToInt(int value, int fromMin, int fromMax, int toMin, int toMax) {
  return base::RoundToInt(Remap(value, fromMin, fromMax, toMin, toMax));
}

}  // namespace ScalarUtil

/// An edge mask has bits 0 and 2 for the horizontal axis, and bits 1 and 3 for the vertical one.
namespace EdgeFlags {

constexpr int kNoEdge = 0;
constexpr int kFirstEdge = 2;
constexpr int kSecondEdge = 3;

/// Of two edges the first wins.
constexpr int HorizontalCode(int mask) { return mask & 1 ? kFirstEdge : mask & 4 ? kSecondEdge : kNoEdge; }
constexpr int VerticalCode(int mask) { return HorizontalCode(mask >> 1); }

}  // namespace EdgeFlags
}  // namespace util
