/*
 * Blends a value between two ends along a curve that `util::Easing` computes. Floats go through
 * the curve directly, while vectors, rotations and colours share `EaseParts`, which eases a factor
 * from 0 to 1 and then interpolates with it. Both paths settle the ends themselves, so a `t` at or
 * beyond an end never reaches the curve. The functions named after a curve pass straight to the
 * library, without that step.
 */
#include "cutscene/core/Easing.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "util/math/Easing.h"

namespace cutscene {
namespace Easing {
namespace {

// Runs the curve once, from 0 to 1, and blends with the result, so that all parts of the value
// move in step. `T` needs a static `LerpUnclamped`.
template <class T>
T EaseParts(EaseType type, T from, T to, float t) {
  if (t <= 0) return from;
  // The blend must be unclamped, or the overshoot of the elastic and back curves would be cut off.
  // A factor of 1.1 takes a part going from 0 to 10 on to 11.
  return t >= 1 ? to : T::LerpUnclamped(from, to, GetEaseFunction(type)(0, 1, t));
}

}  // namespace

EaseFunction GetEaseFunction(EaseType type) { return util::Easing::GetFunction(type); }

// A number that is no kind goes unnoticed at the ends, because the lookup that throws is reached
// only past both checks.
float Ease(EaseType type, float from, float to, float t) {
  if (t <= 0) return from;
  // The curve gets the real ends here, so its result is the value itself and needs no further
  // blend.
  return t >= 1 ? to : GetEaseFunction(type)(from, to, t);
}

Vector2 Ease(EaseType type, Vector2 from, Vector2 to, float t) { return EaseParts(type, from, to, t); }
Vector3 Ease(EaseType type, Vector3 from, Vector3 to, float t) { return EaseParts(type, from, to, t); }
Quaternion Ease(EaseType type, Quaternion from, Quaternion to, float t) {
  return EaseParts(type, from, to, t);
}
Color Ease(EaseType type, Color from, Color to, float t) { return EaseParts(type, from, to, t); }

// These have the signature of `EaseFunction`, so each can stand where a result of
// `GetEaseFunction` is expected. What they give at the ends is up to the library alone.
float Linear(float from, float to, float t) { return util::Easing::Linear(from, to, t); }
float QuadIn(float from, float to, float t) { return util::Easing::QuadIn(from, to, t); }
float QuadOut(float from, float to, float t) { return util::Easing::QuadOut(from, to, t); }
float QuadInOut(float from, float to, float t) { return util::Easing::QuadInOut(from, to, t); }
float QuartIn(float from, float to, float t) { return util::Easing::QuartIn(from, to, t); }
float QuartOut(float from, float to, float t) { return util::Easing::QuartOut(from, to, t); }
float QuartInOut(float from, float to, float t) { return util::Easing::QuartInOut(from, to, t); }
float QuintIn(float from, float to, float t) { return util::Easing::QuintIn(from, to, t); }
float QuintOut(float from, float to, float t) { return util::Easing::QuintOut(from, to, t); }
float QuintInOut(float from, float to, float t) { return util::Easing::QuintInOut(from, to, t); }
float CubicIn(float from, float to, float t) { return util::Easing::CubicIn(from, to, t); }
float CubicOut(float from, float to, float t) { return util::Easing::CubicOut(from, to, t); }
float CubicInOut(float from, float to, float t) { return util::Easing::CubicInOut(from, to, t); }
float ExpoIn(float from, float to, float t) { return util::Easing::ExpoIn(from, to, t); }
float ExpoOut(float from, float to, float t) { return util::Easing::ExpoOut(from, to, t); }
float ExpoInOut(float from, float to, float t) { return util::Easing::ExpoInOut(from, to, t); }
float CircIn(float from, float to, float t) { return util::Easing::CircIn(from, to, t); }
float CircOut(float from, float to, float t) { return util::Easing::CircOut(from, to, t); }
float CircInOut(float from, float to, float t) { return util::Easing::CircInOut(from, to, t); }
float SineIn(float from, float to, float t) { return util::Easing::SineIn(from, to, t); }
float SineOut(float from, float to, float t) { return util::Easing::SineOut(from, to, t); }
float SineInOut(float from, float to, float t) { return util::Easing::SineInOut(from, to, t); }
float ElasticIn(float from, float to, float t) { return util::Easing::ElasticIn(from, to, t); }
float ElasticOut(float from, float to, float t) { return util::Easing::ElasticOut(from, to, t); }
float ElasticInOut(float from, float to, float t) { return util::Easing::ElasticInOut(from, to, t); }
float BounceIn(float from, float to, float t) { return util::Easing::BounceIn(from, to, t); }
float BounceOut(float from, float to, float t) { return util::Easing::BounceOut(from, to, t); }
float BounceInOut(float from, float to, float t) { return util::Easing::BounceInOut(from, to, t); }
float BackIn(float from, float to, float t) { return util::Easing::BackIn(from, to, t); }
float BackOut(float from, float to, float t) { return util::Easing::BackOut(from, to, t); }
float BackInOut(float from, float to, float t) { return util::Easing::BackInOut(from, to, t); }
}  // namespace Easing

}  // namespace cutscene
