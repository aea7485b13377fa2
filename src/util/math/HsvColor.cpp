/*
 * Converts colours to hue, saturation and value and back, and blends them in that form. The hue is
 * worked out in degrees, over six sextants of 60, and stored as a fraction of a turn. Both
 * conversions pass alpha through unchanged, while `Lerp` blends it along with the value.
 */
#include "util/math/HsvColor.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"

namespace util {
namespace {

constexpr float kTurn = 360;
constexpr float kPerDegree = 0.0027777778f;
constexpr float kSextant = 60;

float Blend(float from, float to, float t) { return from + (to - from) * t; }

// Equal channels return first, since `delta` would be 0. Otherwise the largest channel picks a
// base of 0, 120 or 240 degrees and the other two shift it by up to 60 either way. Red with more
// blue than green lands below 0, so a turn is added: (1, 0, 0.5) gives -30, then 330.
float HueDegrees(float r, float g, float b, float max, float min) {
  if (max == min) return 0;
  const float delta = max - min;
  float degrees;
  if (g == max) {
    degrees = 120 + kSextant * (b - r) / delta;
  } else if (b != max) {
    degrees = kSextant * (g - b) / delta;
    if (g < b) degrees += kTurn;
  } else {
    degrees = 240 + kSextant * (r - g) / delta;
  }
  return degrees < 0 ? degrees + kTurn : degrees;
}

/// The hue of `from` turned by `t` of the shorter way to `to`.
float ShorterTurn(float from, float to, float t) {
  float d = (to - from) * kTurn;
  // Taking off whole turns leaves 0 to 360, and above 180 the way back is shorter. From 0.9 to
  // 0.1, -288 becomes 72, so the hue rises through red.
  d = std::clamp(d - std::floor(d / kTurn) * kTurn, 0.f, kTurn);
  if (d > 180) d -= kTurn;
  float degrees = from * kTurn + t * d;
  if (degrees < 0) degrees += kTurn;
  if (degrees > kTurn) degrees -= kTurn;
  return degrees / kTurn;
}

}  // namespace

HsvColor::HsvColor(engine::Color color) : a(color.a) {
  const float max = std::max({color.r, color.g, color.b});
  // Black keeps the zero defaults, which also avoids dividing by `max` below.
  if (max <= 0) return;
  const float min = std::min({color.r, color.g, color.b});
  h = HueDegrees(color.r, color.g, color.b, max, min) * kPerDegree;
  s = (max - min) / max;
  v = max;
}

engine::Color HsvColor::ToColor(const HsvColor& hsv) {
  const float v = hsv.v;
  float r = v, g = v, b = v;
  if (hsv.s != 0) {
    const float degrees = hsv.h * kTurn;
    const float chroma = v * hsv.s;
    // The smallest channel. In each sextant one channel is `v`, one is `m` and the third slides
    // between them: hue 1/12, s 0.5, v 0.8 gives (0.8, 0.6, 0.4).
    const float m = v - chroma;
    if (degrees < 60) {
      r = v, g = m + chroma * degrees / kSextant, b = m;
    } else if (degrees < 120) {
      r = m + chroma * (120 - degrees) / kSextant, g = v, b = m;
    } else if (degrees < 180) {
      r = m, g = v, b = m + chroma * (degrees - 120) / kSextant;
    } else if (degrees < 240) {
      r = m, g = m + chroma * (240 - degrees) / kSextant, b = v;
    } else if (degrees < 300) {
      r = m + chroma * (degrees - 240) / kSextant, g = m, b = v;
    } else if (degrees <= kTurn) {
      r = v, g = m, b = m + chroma * (kTurn - degrees) / kSextant;
    } else {
      r = g = b = 0;
    }
  }
  return {std::clamp(r, 0.f, 1.f), std::clamp(g, 0.f, 1.f), std::clamp(b, 0.f, 1.f), hsv.a};
}

HsvColor HsvColor::Lerp(const HsvColor& from, const HsvColor& to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  HsvColor result(0, 0, Blend(from.v, to.v, t), Blend(from.a, to.a, t));
  // Black has no hue or saturation to blend, so only the value fades.
  if (from.v == 0) {
    result.h = to.h, result.s = to.s;
  } else if (to.v == 0) {
    result.h = from.h, result.s = from.s;
  } else {
    result.s = Blend(from.s, to.s, t);
    // With a grey end the saturation still blends; only the hue is borrowed.
    result.h = from.s == 0 ? to.h : to.s == 0 ? from.h : ShorterTurn(from.h, to.h, t);
  }
  return result;
}

std::string HsvColor::ToString() const {
  return "H: " + base::ToText(h) + " S: " + base::ToText(s) + " V: " + base::ToText(v);
}

}  // namespace util
