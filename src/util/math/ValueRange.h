#pragma once

#include <concepts>

#include "base/Numbers.h"
#include "engine/math/Random.h"
#include "util/Util.h"

// Ranges include both ends. The ends need not be in order, and are used as they are.
namespace util {

template <class T>
struct ValueRange {
  T min = 0;
  T max = 0;

  T Clamp(T value) const { return base::Clamp(value, min, max); }
  bool Contains(T value) const { return min <= value && value <= max; }
  bool IsOutside(T value) const { return value < min || value > max; }
  T Random() const { return engine::Random::Range(min, std::integral<T> ? max + 1 : max); }

  float Lerp(float t) const { return Mathf::Lerp(min, max, t); }
  /// From 0 to 1; not a number for the one value of a range whose ends are equal.
  float InverseLerp(T value) const {
    return Clamp01(static_cast<float>(value - min) / static_cast<float>(max - min));
  }

  bool operator==(const ValueRange&) const = default;
};

using FloatRange = ValueRange<float>;
using IntRange = ValueRange<int>;

struct Vector2Range {
  Vector2 min;
  Vector2 max;

  Vector2 Lerp(float t) const { return Vector2::Lerp(min, max, t); }
  Vector2 Random() const { return {X().Random(), Y().Random()}; }
  Vector2 Clamp(Vector2 value) const { return {X().Clamp(value.x), Y().Clamp(value.y)}; }

  FloatRange X() const { return {min.x, max.x}; }
  FloatRange Y() const { return {min.y, max.y}; }
};

struct Vector3Range {
  Vector3 min;
  Vector3 max;

  Vector3 Lerp(float t) const { return Vector3::Lerp(min, max, t); }
  Vector3 Random() const { return {Vector2Range{min, max}.Random(), FloatRange{min.z, max.z}.Random()}; }
};

void Describe(TypeBuilder<FloatRange>& type);
void Describe(TypeBuilder<IntRange>& type);
void Describe(TypeBuilder<Vector2Range>& type);
void Describe(TypeBuilder<Vector3Range>& type);

}  // namespace util
