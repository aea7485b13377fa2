#pragma once

#include "cutscene/Cutscene.h"
#include "util/math/Easing.h"

namespace cutscene {

/// The library's kinds, numbered as stored data keeps them.
using util::EaseType;

namespace Easing {

/// Clamps `t` to [0, 1]. The elastic and back kinds overshoot on the way.
using EaseFunction = float (*)(float from, float to, float t);

/// Throws `RangeError` for a number that is no kind.
EaseFunction GetEaseFunction(EaseType type);

/// Exactly `from` at 0 and below, and exactly `to` at 1 and above.
float Ease(EaseType type, float from, float to, float t);
Vector2 Ease(EaseType type, Vector2 from, Vector2 to, float t);
Vector3 Ease(EaseType type, Vector3 from, Vector3 to, float t);
Quaternion Ease(EaseType type, Quaternion from, Quaternion to, float t);
Color Ease(EaseType type, Color from, Color to, float t);

float Linear(float from, float to, float t);
float QuadIn(float from, float to, float t);
float QuadOut(float from, float to, float t);
float QuadInOut(float from, float to, float t);
float QuartIn(float from, float to, float t);
float QuartOut(float from, float to, float t);
float QuartInOut(float from, float to, float t);
float QuintIn(float from, float to, float t);
float QuintOut(float from, float to, float t);
float QuintInOut(float from, float to, float t);
float CubicIn(float from, float to, float t);
float CubicOut(float from, float to, float t);
float CubicInOut(float from, float to, float t);
float ExpoIn(float from, float to, float t);
float ExpoOut(float from, float to, float t);
float ExpoInOut(float from, float to, float t);
float CircIn(float from, float to, float t);
float CircOut(float from, float to, float t);
float CircInOut(float from, float to, float t);
float SineIn(float from, float to, float t);
float SineOut(float from, float to, float t);
float SineInOut(float from, float to, float t);
float ElasticIn(float from, float to, float t);
float ElasticOut(float from, float to, float t);
float ElasticInOut(float from, float to, float t);
float BounceIn(float from, float to, float t);
float BounceOut(float from, float to, float t);
float BounceInOut(float from, float to, float t);
float BackIn(float from, float to, float t);
float BackOut(float from, float to, float t);
float BackInOut(float from, float to, float t);

}  // namespace Easing
}  // namespace cutscene
