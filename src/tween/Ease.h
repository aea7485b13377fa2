#pragma once

// The easing curves of the tween engine. Every curve takes a start value, an end value and a progress t
// (normally 0..1) and returns the eased value, in single precision throughout so that a tween lands on the
// same figures on every machine.
namespace tween {

// The curve a tween follows. The values are stored in argument tables as numbers, so they never move. Punch
// selects no curve: the punch kinds use EasePunch directly.
enum class EaseKind {
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  QuartIn,
  QuartOut,
  QuartInOut,
  QuintIn,
  QuintOut,
  QuintInOut,
  SineIn,
  SineOut,
  SineInOut,
  ExpoIn,
  ExpoOut,
  ExpoInOut,
  CircIn,
  CircOut,
  CircInOut,
  Linear,
  Spring,
  BounceIn,
  BounceOut,
  BounceInOut,
  BackIn,
  BackOut,
  BackInOut,
  ElasticIn,
  ElasticOut,
  ElasticInOut,
  Punch
};

// The number of ease kinds, Punch included.
inline constexpr int kEaseKindCount = 33;

using EaseFunction = float (*)(float start, float end, float t);
// How far along from start to end a curve is at t, for the curves that are `Along(start, end, share(t))`:
// a vector's three axes then share one evaluation of the curve.
using EaseShare = float (*)(float t);

namespace Ease {

// The value a share of the way from start to end.
inline float Along(float start, float end, float share) { return (end - start) * share + start; }

float EaseQuadIn(float start, float end, float t);
float EaseQuadOut(float start, float end, float t);
float EaseQuadInOut(float start, float end, float t);
float EaseCubicIn(float start, float end, float t);
float EaseCubicOut(float start, float end, float t);
float EaseCubicInOut(float start, float end, float t);
float EaseQuartIn(float start, float end, float t);
float EaseQuartOut(float start, float end, float t);
float EaseQuartInOut(float start, float end, float t);
float EaseQuintIn(float start, float end, float t);
float EaseQuintOut(float start, float end, float t);
float EaseQuintInOut(float start, float end, float t);
float EaseSineIn(float start, float end, float t);
float EaseSineOut(float start, float end, float t);
float EaseSineInOut(float start, float end, float t);
float EaseExpoIn(float start, float end, float t);
float EaseExpoOut(float start, float end, float t);
float EaseExpoInOut(float start, float end, float t);
float EaseCircIn(float start, float end, float t);
float EaseCircOut(float start, float end, float t);
float EaseCircInOut(float start, float end, float t);
// Clamps t to 0..1.
float EaseLinear(float start, float end, float t);
// Clamps t to 0..1; overshoots the end and settles back onto it.
float EaseSpring(float start, float end, float t);
float EaseBounceIn(float start, float end, float t);
float EaseBounceOut(float start, float end, float t);
float EaseBounceInOut(float start, float end, float t);
float EaseBackIn(float start, float end, float t);
float EaseBackOut(float start, float end, float t);
float EaseBackInOut(float start, float end, float t);
// The elastic curves are exact at 0 and 1 by equality, since their oscillation never quite reaches the end.
float EaseElasticIn(float start, float end, float t);
float EaseElasticOut(float start, float end, float t);
float EaseElasticInOut(float start, float end, float t);

// Angles in degrees, the shorter way round. The result is not wrapped into 0..360: (350, 10, 0.5) gives 360.
float EaseAngle(float start, float end, float t);
// A decaying oscillation of the given amplitude, 0 at t = 0 and at t = 1.
float EasePunch(float amplitude, float t);

// The curve of a kind, or null for Punch and for any value outside the enumeration.
EaseFunction SelectEase(EaseKind kind);

// The share of a kind whose curve is one share of the way for any start and end, else null.
EaseShare SelectShare(EaseKind kind);

// The member name of a kind ("QuadIn"), or empty outside the enumeration.
const char* EaseKindName(EaseKind kind);

}  // namespace Ease
}  // namespace tween
