#pragma once

#include <functional>

#include "base/Describe.h"
#include "engine/math/AnimationCurve.h"

namespace util {

/// The classic easing kinds, numbered in this order, which stored data keeps. Quartic and quintic come
/// before cubic.
enum class EaseType {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  QuartIn,
  QuartOut,
  QuartInOut,
  QuintIn,
  QuintOut,
  QuintInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  ExpoIn,
  ExpoOut,
  ExpoInOut,
  CircIn,
  CircOut,
  CircInOut,
  SineIn,
  SineOut,
  SineInOut,
  ElasticIn,
  ElasticOut,
  ElasticInOut,
  BounceIn,
  BounceOut,
  BounceInOut,
  BackIn,
  BackOut,
  BackInOut,
};
void Describe(base::TypeBuilder<EaseType>& type);

/// Eased values between a start and an end. Every function clamps `t` to [0, 1]; the elastic and back kinds
/// overshoot on the way.
namespace Easing {

inline constexpr int kKindCount = 31;

using EaseFunction = float (*)(float start, float end, float t);
using CurveFunction = std::function<float(float start, float end, float t)>;

/// Throws `RangeError` for a number that is no kind.
EaseFunction GetFunction(EaseType type);
const char* KindName(EaseType type);

/// `start` plus the change times the curve's value at `t`.
float Curve(float start, float end, float t, const engine::AnimationCurve& curve);
CurveFunction FromCurve(engine::AnimationCurve curve);
inline float Change(float start, float end) { return end - start; }

float Linear(float start, float end, float t);
float QuadIn(float start, float end, float t);
float QuadOut(float start, float end, float t);
float QuadInOut(float start, float end, float t);
float QuartIn(float start, float end, float t);
float QuartOut(float start, float end, float t);
float QuartInOut(float start, float end, float t);
float QuintIn(float start, float end, float t);
float QuintOut(float start, float end, float t);
float QuintInOut(float start, float end, float t);
float CubicIn(float start, float end, float t);
float CubicOut(float start, float end, float t);
float CubicInOut(float start, float end, float t);
float ExpoIn(float start, float end, float t);
float ExpoOut(float start, float end, float t);
float ExpoInOut(float start, float end, float t);
float CircIn(float start, float end, float t);
float CircOut(float start, float end, float t);
float CircInOut(float start, float end, float t);
float SineIn(float start, float end, float t);
float SineOut(float start, float end, float t);
float SineInOut(float start, float end, float t);
float ElasticIn(float start, float end, float t);
float ElasticOut(float start, float end, float t);
float ElasticInOut(float start, float end, float t);
float BounceIn(float start, float end, float t);
float BounceOut(float start, float end, float t);
float BounceInOut(float start, float end, float t);
float BackIn(float start, float end, float t);
float BackOut(float start, float end, float t);
float BackInOut(float start, float end, float t);

}  // namespace Easing
}  // namespace util
