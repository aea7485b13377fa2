/*
 * Evaluates the easing curves and finds them by kind. Some curves are split into a Share function,
 * which gives the fraction of the way at t, and Along, which scales it between the ends, so that a
 * caller can evaluate the fraction once for several axes. The in-out curves other than sine join
 * two halves at t = 0.5. A table in the enumeration's order ties each kind to its functions, and
 * the three selectors at the end check the range before indexing it.
 */
#include "tween/Ease.h"

#include <array>
#include <cmath>

namespace tween::Ease {
namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kElasticPeriod = 0.3f;
// A quarter of the period, 0.3 / 4, so that the sine is at -1 when u is 0, where the decaying term
// is 1.
constexpr float kElasticPhase = 0.075f;
constexpr float kBackOvershoot = 1.70158f;
// One more than the overshoot, so that slope minus overshoot is 1 and the curve lands on its end;
// the in-out pair below keeps the same rule.
constexpr float kBackSlope = 2.70158f;
constexpr float kBackInOutOvershoot = 2.5949094f;
constexpr float kBackInOutSlope = 3.5949094f;
// This is 2.75 squared, so the first bounce arc reaches 1 at t = 1 / 2.75.
constexpr float kBounceFactor = 7.5625f;
// The bounce thresholds and centres are k / 2.75 as floats.

float Pow2(float exponent) { return std::pow(2.0f, exponent); }

float Elastic(float u) { return std::sin((u - kElasticPhase) * kTwoPi / kElasticPeriod); }

float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

}  // namespace

float EaseQuadIn(float s, float e, float t) { return (e - s) * t * t + s; }

float EaseQuadOut(float s, float e, float t) { return -(e - s) * t * (t - 2.0f) + s; }

float EaseQuadInOut(float s, float e, float t) {
  const float d = e - s;
  const float u = 2.0f * t;
  if (u < 1.0f) return d / 2.0f * u * u + s;
  // From 0 to 10 at t = 0.75, w is 0.5 and the result is 8.75; at w = 0 it is 5, where the first
  // half ends.
  const float w = u - 1.0f;
  return -d / 2.0f * (w * (w - 2.0f) - 1.0f) + s;
}

float EaseCubicIn(float s, float e, float t) { return (e - s) * t * t * t + s; }

float ShareCubicOut(float t) {
  const float u = t - 1.0f;
  return u * u * u + 1.0f;
}

float EaseCubicOut(float s, float e, float t) { return Along(s, e, ShareCubicOut(t)); }

float EaseCubicInOut(float s, float e, float t) {
  const float d = e - s;
  float u = 2.0f * t;
  if (u < 1.0f) return d / 2.0f * u * u * u + s;
  u -= 2.0f;
  return d / 2.0f * (u * u * u + 2.0f) + s;
}

float EaseQuartIn(float s, float e, float t) { return (e - s) * t * t * t * t + s; }

float EaseQuartOut(float s, float e, float t) {
  const float u = t - 1.0f;
  return -(e - s) * (u * u * u * u - 1.0f) + s;
}

float EaseQuartInOut(float s, float e, float t) {
  const float d = e - s;
  float u = 2.0f * t;
  if (u < 1.0f) return d / 2.0f * u * u * u * u + s;
  u -= 2.0f;
  return -d / 2.0f * (u * u * u * u - 2.0f) + s;
}

float EaseQuintIn(float s, float e, float t) { return (e - s) * t * t * t * t * t + s; }

float ShareQuintOut(float t) {
  const float u = t - 1.0f;
  return u * u * u * u * u + 1.0f;
}

float EaseQuintOut(float s, float e, float t) { return Along(s, e, ShareQuintOut(t)); }

float EaseQuintInOut(float s, float e, float t) {
  const float d = e - s;
  float u = 2.0f * t;
  if (u < 1.0f) return d / 2.0f * u * u * u * u * u + s;
  u -= 2.0f;
  return d / 2.0f * (u * u * u * u * u + 2.0f) + s;
}

float EaseSineIn(float s, float e, float t) {
  const float d = e - s;
  return -d * std::cos(t * kHalfPi) + d + s;
}

float ShareSineOut(float t) { return std::sin(t * kHalfPi); }

float EaseSineOut(float s, float e, float t) { return Along(s, e, ShareSineOut(t)); }

float EaseSineInOut(float s, float e, float t) { return -(e - s) / 2.0f * (std::cos(kPi * t) - 1.0f) + s; }

// At 0 the share is 1/1024, not 0, and at 1 it is 1; ShareExpoOut mirrors this, going from 0 to
// 1023/1024.
float ShareExpoIn(float t) { return Pow2(10.0f * (t - 1.0f)); }

float EaseExpoIn(float s, float e, float t) { return Along(s, e, ShareExpoIn(t)); }

float ShareExpoOut(float t) { return 1.0f - Pow2(-10.0f * t); }

float EaseExpoOut(float s, float e, float t) { return Along(s, e, ShareExpoOut(t)); }

float EaseExpoInOut(float s, float e, float t) {
  const float d = e - s;
  const float u = 2.0f * t;
  if (u < 1.0f) return d / 2.0f * Pow2(10.0f * (u - 1.0f)) + s;
  return d / 2.0f * (2.0f - Pow2(-10.0f * (u - 1.0f))) + s;
}

// Needs t no greater than 1: past it the root is taken of a negative number and the result is not
// a number.
float EaseCircIn(float s, float e, float t) { return -(e - s) * (std::sqrt(1.0f - t * t) - 1.0f) + s; }

float ShareCircOut(float t) {
  const float u = t - 1.0f;
  return std::sqrt(1.0f - u * u);
}

float EaseCircOut(float s, float e, float t) { return Along(s, e, ShareCircOut(t)); }

float EaseCircInOut(float s, float e, float t) {
  const float d = e - s;
  float u = 2.0f * t;
  if (u < 1.0f) return -d / 2.0f * (std::sqrt(1.0f - u * u) - 1.0f) + s;
  u -= 2.0f;
  return d / 2.0f * (std::sqrt(1.0f - u * u) + 1.0f) + s;
}

float ShareLinear(float t) { return Clamp01(t); }

float EaseLinear(float s, float e, float t) { return Along(s, e, ShareLinear(t)); }

float ShareSpring(float t) {
  // Without the clamp, t above 1 would raise a negative base to 2.2 and give not-a-number. At t =
  // 1 that power is 0, the sine drops out and the share is 1.
  t = Clamp01(t);
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
         (1.0f + 1.2f * (1.0f - t));
}

float EaseSpring(float s, float e, float t) { return Along(s, e, ShareSpring(t)); }

// Four pieces of one parabola that meet at a share of 1. Between the meeting points the curve dips
// to 0.75, 0.9375 and 0.984375, each dip a quarter as deep as the one before.
float ShareBounceOut(float t) {
  if (t < 0.36363637f) return kBounceFactor * t * t;
  if (t < 0.72727275f) {
    const float u = t - 0.54545456f;
    return kBounceFactor * u * u + 0.75f;
  }
  // The last threshold is compared in double precision, as the curve has always done.
  if (static_cast<double>(t) < 2.5 / 2.75) {
    const float u = t - 0.8181818f;
    return kBounceFactor * u * u + 0.9375f;
  }
  const float u = t - 0.95454544f;
  return kBounceFactor * u * u + 0.984375f;
}

float EaseBounceOut(float s, float e, float t) { return Along(s, e, ShareBounceOut(t)); }

float EaseBounceIn(float s, float e, float t) {
  const float d = e - s;
  // The out curve run backwards: from 0 to 10 at t = 0.5, the out curve gives 7.65625, so this
  // gives 2.34375.
  return d - EaseBounceOut(0.0f, d, 1.0f - t) + s;
}

float EaseBounceInOut(float s, float e, float t) {
  const float d = e - s;
  if (t < 0.5f) return EaseBounceIn(0.0f, d, 2.0f * t) * 0.5f + s;
  return EaseBounceOut(0.0f, d, 2.0f * t - 1.0f) * 0.5f + d * 0.5f + s;
}

float EaseBackIn(float s, float e, float t) {
  // Goes back past the start first: from 0 to 10, t = 0.5 gives about -0.88, so a caller must
  // accept values outside the two ends.
  return (e - s) * t * t * (kBackSlope * t - kBackOvershoot) + s;
}

float ShareBackOut(float t) {
  const float u = t - 1.0f;
  return u * u * (kBackSlope * u + kBackOvershoot) + 1.0f;
}

float EaseBackOut(float s, float e, float t) { return Along(s, e, ShareBackOut(t)); }

float EaseBackInOut(float s, float e, float t) {
  const float d = e - s;
  float u = 2.0f * t;
  if (u < 1.0f) return d / 2.0f * u * u * (kBackInOutSlope * u - kBackInOutOvershoot) + s;
  u -= 2.0f;
  return d / 2.0f * (u * u * (kBackInOutSlope * u + kBackInOutOvershoot) + 2.0f) + s;
}

float EaseElasticIn(float s, float e, float t) {
  const float d = e - s;
  if (t == 0.0f) return s;
  if (t == 1.0f) return s + d;
  const float u = t - 1.0f;
  return s - d * Pow2(10.0f * u) * Elastic(u);
}

float EaseElasticOut(float s, float e, float t) {
  const float d = e - s;
  if (t == 0.0f) return s;
  if (t == 1.0f) return s + d;
  return d * Pow2(-10.0f * t) * Elastic(t) + d + s;
}

float EaseElasticInOut(float s, float e, float t) {
  const float d = e - s;
  if (t == 0.0f) return s;
  const float u = 2.0f * t;
  if (u == 2.0f) return s + d;
  const float w = u - 1.0f;
  if (u < 1.0f) return -0.5f * d * Pow2(10.0f * w) * Elastic(w) + s;
  // At w = 0 Elastic is -1, so both halves give the midpoint: half of d from the first, d less its
  // half from this one.
  return 0.5f * d * Pow2(-10.0f * w) * Elastic(w) + d + s;
}

float EaseAngle(float s, float e, float t) {
  const float diff = e - s;
  // From 10 to 350 the difference is 340, so the value falls by 20 in all and ends at -10. A
  // difference of exactly 180 goes straight.
  if (diff < -180.0f) return s + (360.0f - s + e) * t;
  if (diff > 180.0f) return s - (360.0f - e + s) * t;
  return s + diff * t;
}

float EasePunch(float amplitude, float t) {
  if (t == 0.0f || t == 1.0f) return 0.0f;
  // No phase shift here, so it swings out from 0: amplitude 10 at t = 0.075 gives about 5.95, and
  // the sine crosses 0 every 0.15.
  return amplitude * Pow2(-10.0f * t) * std::sin(t * kTwoPi / kElasticPeriod);
}

namespace {

struct Curve {
  const char* name;
  EaseFunction function;
  // Null where a curve has no Share function; such a curve has to be evaluated whole for each
  // axis.
  EaseShare share = nullptr;
};

// In the order of the enumeration.
constexpr std::array<Curve, kEaseKindCount> kCurves{{
    {"QuadIn", EaseQuadIn},
    {"QuadOut", EaseQuadOut},
    {"QuadInOut", EaseQuadInOut},
    {"CubicIn", EaseCubicIn},
    {"CubicOut", EaseCubicOut, ShareCubicOut},
    {"CubicInOut", EaseCubicInOut},
    {"QuartIn", EaseQuartIn},
    {"QuartOut", EaseQuartOut},
    {"QuartInOut", EaseQuartInOut},
    {"QuintIn", EaseQuintIn},
    {"QuintOut", EaseQuintOut, ShareQuintOut},
    {"QuintInOut", EaseQuintInOut},
    {"SineIn", EaseSineIn},
    {"SineOut", EaseSineOut, ShareSineOut},
    {"SineInOut", EaseSineInOut},
    {"ExpoIn", EaseExpoIn, ShareExpoIn},
    {"ExpoOut", EaseExpoOut, ShareExpoOut},
    {"ExpoInOut", EaseExpoInOut},
    {"CircIn", EaseCircIn},
    {"CircOut", EaseCircOut, ShareCircOut},
    {"CircInOut", EaseCircInOut},
    {"Linear", EaseLinear, ShareLinear},
    {"Spring", EaseSpring, ShareSpring},
    {"BounceIn", EaseBounceIn},
    {"BounceOut", EaseBounceOut, ShareBounceOut},
    {"BounceInOut", EaseBounceInOut},
    {"BackIn", EaseBackIn},
    {"BackOut", EaseBackOut, ShareBackOut},
    {"BackInOut", EaseBackInOut},
    {"ElasticIn", EaseElasticIn},
    {"ElasticOut", EaseElasticOut},
    {"ElasticInOut", EaseElasticInOut},
    {"Punch", nullptr},
}};

}  // namespace

EaseFunction SelectEase(EaseKind kind) {
  const int value = static_cast<int>(kind);
  if (value < 0 || value >= kEaseKindCount) return nullptr;
  // Punch, 32, passes the check and gets the null of its own row; 33 is stopped above.
  return kCurves[value].function;
}

EaseShare SelectShare(EaseKind kind) {
  const int value = static_cast<int>(kind);
  if (value < 0 || value >= kEaseKindCount) return nullptr;
  return kCurves[value].share;
}

const char* EaseKindName(EaseKind kind) {
  const int value = static_cast<int>(kind);
  if (value < 0 || value >= kEaseKindCount) return "";
  return kCurves[value].name;
}

}  // namespace tween::Ease
