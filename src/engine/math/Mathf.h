#pragma once

#include <limits>
#include <numbers>

#include "base/Numbers.h"

/// Scalar helpers that the standard library lacks. Angles are in degrees.
namespace engine::Mathf {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDeg2Rad = kPi / 180;
inline constexpr float kRad2Deg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// The smallest float above zero.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

using base::Clamp;
using base::Clamp01;

/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two ends, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from != to ? Clamp01((value - from) / (to - from)) : 0;
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

/// Equal to about six significant digits.
bool Approximately(float a, float b);

/// Wraps into [0, length], also from below.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float from, float to, float t);

/// One step of a critically damped spring, which never overshoots. `velocity` is kept between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime);

}  // namespace engine::Mathf
