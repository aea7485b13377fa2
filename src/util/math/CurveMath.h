#pragma once

#include <concepts>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"

namespace util::CurveMath {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

/// For numbers and vectors. All the blends clamp `t` to 0 to 1, and hit both ends exactly.
template <class T>
constexpr T Lerp(T a, std::type_identity_t<T> b, float t) {
  t = engine::Mathf::Clamp01(t);
  return a * (1 - t) + b * t;
}

inline Quaternion Slerp(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }
/// Blends position and rotation; the result has scale 1.
Matrix4x4 LerpPose(const Matrix4x4& a, const Matrix4x4& b, float t);
/// Gives `a` when the lengths differ.
std::vector<float> LerpArray(std::vector<float> a, std::span<const float> b, float t);

/// The curve from `p0` to `p1` with the slopes `m0` and `m1`. `t` is not clamped.
template <class T>
constexpr T Hermite(T p0, T m0, T p1, T m1, float t) {
  const float square = t * t;
  const float cube = square * t;
  return p0 * (2 * cube - 3 * square + 1) + m0 * (cube - 2 * square + t) + p1 * (-2 * cube + 3 * square) +
         m1 * (cube - square);
}

/// Not clamped. From an empty range the value comes back as it is.
template <std::floating_point T>
constexpr T Remap(T value, T fromMin, T fromMax, T toMin, T toMax) {
  return fromMax == fromMin ? value : (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

float ExpEase(float t);
/// Halves go to the even neighbour.
float RoundTo(float value, int digits);
constexpr bool IsOdd(int number) { return number % 2 != 0; }

/// A sine wave on a sloping line.
struct WaveShape {
  float amplitude = 1;
  float frequency = 1;
  float phase = 0;
  float offset = 0;
  float slope = 0;
};

float Wave(const WaveShape& wave, float time);
/// The three rates of change leave out the factors of 2 pi.
float WaveRate(const WaveShape& wave, float time);
float WaveAccel(const WaveShape& wave, float time);
float WaveJerk(const WaveShape& wave, float time);

/// Angles are in degrees. Turns about y, then x, then z.
Quaternion EulerZXY(float z, float x, float y);
inline Quaternion Multiply(Quaternion a, Quaternion b) { return a * b; }
/// No turn for an empty list.
Quaternion AverageRotation(std::span<const Quaternion> rotations);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// The point beyond `a`, as far from it as `b` is, and turned about `a`.
Vector3 PivotRotate(Vector3 a, Vector3 b, Vector3 axis, float angle);

/// The way forward from `a` to `b` on a circle of length 1.
float WrapDelta(float a, float b);
/// 0 points up, and 0.25 right.
Vector2 TurnToVector(float turns);

}  // namespace util::CurveMath
