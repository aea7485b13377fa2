/*
 * Evaluates easing curves between two values, chosen by direct call or through an EaseType. A
 * family supplies one shape function, and In, Out and InOut turn it into its three public variants
 * by clamping, mirroring and scaling. The kKinds table ties each enum value to a name and a
 * function, and lookup and type description both read it. Custom animation curves take a separate
 * path through Curve and FromCurve.
 */
#include "util/math/Easing.h"

#include <array>
#include <cmath>

#include "base/Collections.h"
#include "engine/math/Math.h"

namespace util {
namespace Easing {
namespace {

namespace Mathf = engine::Mathf;
using base::At;
using base::Clamp01;

// Each family is one curve from (0, 0) to (1, 1) that starts gently. Its other two kinds are mirror images.
using Shape = float (*)(float t);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
// The formula alone would give 2^-10, about 0.001, at 0, so the start is forced to 0 to keep the
// curve from jumping away from its first value.
float Expo(float t) { return Mathf::Approximately(t, 0) ? 0 : std::exp2(10 * (t - 1)); }
// A quarter circle: 0.6 gives 1 - 0.8 = 0.2. Input above 1 would put a negative number under the
// root, so this relies on the clamping in In, Out and InOut.
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Sine(float t) { return 1 - std::cos(t * Mathf::kPi / 2); }
// The two factors differ by 1, which makes the curve end at 1. Below about 0.63 the result is
// negative, which is the pull back before the start: 0.5 gives about -0.088.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
/// Swings out further, so that the overshoot is the same when it is played at half size.
float WideBack(float t) { return t * t * (3.5949094f * t - 2.5949094f); }

float Elastic(float t) {
  constexpr float kPeriod = 0.4f;
  if (Mathf::Approximately(t, 1)) return 1;
  // A sine whose swings grow with Expo. At 0.8 the sine part is -1 and Expo is 0.25, so the curve
  // dips to -0.25. The quarter-period shift puts a crest at 1, so the curve arrives there at full
  // height.
  return -std::sin((t - 1 - kPeriod / 4) * 2 * Mathf::kPi / kPeriod) * Expo(t);
}

float Bounce(float t) {
  // The arcs are laid out in reversed time, tallest first, so the bounces grow towards the end of
  // t. Each limit below is where two neighbouring arcs touch 0. For t = 0.5, x is 0.5 and the
  // second arc gives 1 - (0.0156 + 0.75), about 0.234.
  const float x = 1 - t;
  const auto arc = [x](float middle, float lowest) {
    return 1 - (7.5625f * (x - middle) * (x - middle) + lowest);
  };
  if (x < 0.36363637f) return arc(0, 0);
  if (x < 0.72727275f) return arc(0.54545456f, 0.75f);
  if (x < 0.90909094f) return arc(0.8181818f, 0.9375f);
  return arc(0.95454544f, 0.984375f);
}

float In(Shape curve, float from, float to, float t) {
  // Time is clamped but the blend is not, because Back and Elastic must be able to leave the range
  // between from and to.
  return Mathf::LerpUnclamped(from, to, curve(Clamp01(t)));
}

float Out(Shape curve, float from, float to, float t) {
  // Turns the curve half round about its centre, so the gentle part comes last. Quad at 0.25 gives
  // 1 - 0.5625 = 0.4375.
  return Mathf::LerpUnclamped(from, to, 1 - curve(1 - Clamp01(t)));
}

float InOut(Shape curve, float from, float to, float t) {
  const float doubled = 2 * Clamp01(t);
  // Each half plays the whole curve at half size. Quad gives 0.125 at 0.25 and 0.875 at 0.75, and
  // the halves meet at 0.5 because a shape ends at 1.
  return Mathf::LerpUnclamped(from, to, doubled < 1 ? curve(doubled) / 2 : 1 - curve(2 - doubled) / 2);
}

struct Kind {
  const char* name;
  EaseFunction function;
};

/// In the order of `EaseType`.
constexpr std::array<Kind, 31> kKinds = {{
    {"Linear", Linear},
    {"QuadIn", QuadIn},
    {"QuadOut", QuadOut},
    {"QuadInOut", QuadInOut},
    {"QuartIn", QuartIn},
    {"QuartOut", QuartOut},
    {"QuartInOut", QuartInOut},
    {"QuintIn", QuintIn},
    {"QuintOut", QuintOut},
    {"QuintInOut", QuintInOut},
    {"CubicIn", CubicIn},
    {"CubicOut", CubicOut},
    {"CubicInOut", CubicInOut},
    {"ExpoIn", ExpoIn},
    {"ExpoOut", ExpoOut},
    {"ExpoInOut", ExpoInOut},
    {"CircIn", CircIn},
    {"CircOut", CircOut},
    {"CircInOut", CircInOut},
    {"SineIn", SineIn},
    {"SineOut", SineOut},
    {"SineInOut", SineInOut},
    {"ElasticIn", ElasticIn},
    {"ElasticOut", ElasticOut},
    {"ElasticInOut", ElasticInOut},
    {"BounceIn", BounceIn},
    {"BounceOut", BounceOut},
    {"BounceInOut", BounceInOut},
    {"BackIn", BackIn},
    {"BackOut", BackOut},
    {"BackInOut", BackInOut},
}};

}  // namespace

// The enum's number is the table index, so a new or moved kind must change place in EaseType and
// kKinds together, or callers get another curve without any error.
EaseFunction GetFunction(EaseType type) { return At(kKinds, base::ToUnderlying(type)).function; }
const char* KindName(EaseType type) { return At(kKinds, base::ToUnderlying(type)).name; }

float Curve(float start, float end, float t, const engine::AnimationCurve& curve) {
  // Here t reaches the curve unclamped, unlike in the built-in kinds.
  return start + Change(start, end) * curve.Evaluate(t);
}

CurveFunction FromCurve(engine::AnimationCurve curve) {
  // The returned function owns its curve, so it stays valid after the caller's curve is gone.
  return [curve = std::move(curve)](float start, float end, float t) { return Curve(start, end, t, curve); };
}

float Linear(float from, float to, float t) { return Mathf::Lerp(from, to, t); }
// These wrappers fix the shape argument, leaving the plain three-number signature that the table
// stores.
float QuadIn(float from, float to, float t) { return In(Quad, from, to, t); }
float QuadOut(float from, float to, float t) { return Out(Quad, from, to, t); }
float QuadInOut(float from, float to, float t) { return InOut(Quad, from, to, t); }
float QuartIn(float from, float to, float t) { return In(Quart, from, to, t); }
float QuartOut(float from, float to, float t) { return Out(Quart, from, to, t); }
float QuartInOut(float from, float to, float t) { return InOut(Quart, from, to, t); }
float QuintIn(float from, float to, float t) { return In(Quint, from, to, t); }
float QuintOut(float from, float to, float t) { return Out(Quint, from, to, t); }
float QuintInOut(float from, float to, float t) { return InOut(Quint, from, to, t); }
float CubicIn(float from, float to, float t) { return In(Cubic, from, to, t); }
float CubicOut(float from, float to, float t) { return Out(Cubic, from, to, t); }
float CubicInOut(float from, float to, float t) { return InOut(Cubic, from, to, t); }
float ExpoIn(float from, float to, float t) { return In(Expo, from, to, t); }
float ExpoOut(float from, float to, float t) { return Out(Expo, from, to, t); }
float ExpoInOut(float from, float to, float t) { return InOut(Expo, from, to, t); }
float CircIn(float from, float to, float t) { return In(Circ, from, to, t); }
float CircOut(float from, float to, float t) { return Out(Circ, from, to, t); }
float CircInOut(float from, float to, float t) { return InOut(Circ, from, to, t); }
float SineIn(float from, float to, float t) { return In(Sine, from, to, t); }
float SineOut(float from, float to, float t) { return Out(Sine, from, to, t); }
float SineInOut(float from, float to, float t) { return InOut(Sine, from, to, t); }
float ElasticIn(float from, float to, float t) { return In(Elastic, from, to, t); }
float ElasticOut(float from, float to, float t) { return Out(Elastic, from, to, t); }
float ElasticInOut(float from, float to, float t) { return InOut(Elastic, from, to, t); }
float BounceIn(float from, float to, float t) { return In(Bounce, from, to, t); }
float BounceOut(float from, float to, float t) { return Out(Bounce, from, to, t); }
float BounceInOut(float from, float to, float t) { return InOut(Bounce, from, to, t); }
float BackIn(float from, float to, float t) { return In(Back, from, to, t); }
float BackOut(float from, float to, float t) { return Out(Back, from, to, t); }
// WideBack dips to about -0.2, which InOut halves to about -0.1, the same depth that BackIn
// reaches with Back.
float BackInOut(float from, float to, float t) { return InOut(WideBack, from, to, t); }

}  // namespace Easing

void Describe(base::TypeBuilder<EaseType>& type) {
  // Names come from the same table as the functions, so the two cannot drift apart. The count must
  // not exceed the table's 31 entries.
  for (int kind = 0; kind < Easing::kKindCount; ++kind) {
    type.Enumerator(Easing::KindName(static_cast<EaseType>(kind)), static_cast<EaseType>(kind));
  }
}

}  // namespace util
