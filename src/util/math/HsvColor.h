#pragma once

#include <string>

#include "engine/math/Math.h"

namespace util {

/// A colour as hue, saturation, value and alpha. The hue is a fraction of a turn: 0 red, 1/3 green, 2/3 blue.
struct HsvColor {
  float h = 0;
  float s = 0;
  /// The largest of red, green and blue.
  float v = 0;
  float a = 1;

  HsvColor() = default;
  HsvColor(float h, float s, float v, float a = 1) : h(h), s(s), v(v), a(a) {}
  explicit HsvColor(engine::Color color);

  static HsvColor FromColor(engine::Color color) { return HsvColor(color); }
  /// Channels clamped to 0..1; a hue above 1 gives black.
  static engine::Color ToColor(const HsvColor& hsv);
  engine::Color ToColor() const { return ToColor(*this); }
  /// Turns the hue the shorter way round; black and grey take the other colour's hue. `t` is clamped to 0..1.
  static HsvColor Lerp(const HsvColor& from, const HsvColor& to, float t);
  /// Without the alpha.
  std::string ToString() const;
};

}  // namespace util
