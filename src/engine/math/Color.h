/*
 * Holds colours as floats for arithmetic and as bytes for storage, with gradients built on the
 * float form. The two colour types convert implicitly: going to bytes clamps and rounds, so values
 * outside 0 to 1 are lost there, while float arithmetic keeps them. A gradient keeps colour and
 * alpha in separate key lists, so each can change at its own times.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

/// Channels run from 0 to 1; alpha is not multiplied in. Transparent black by default.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  // Three channels make an opaque colour, whereas the default constructor makes a transparent one.
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color White() { return {1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color Clear() { return {}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
  static constexpr Color Red() { return {1, 0, 0}; }
  // Full green, which Parse calls "lime"; its "green" is 008000.
  static constexpr Color Green() { return {0, 1, 0}; }
  static constexpr Color Blue() { return {0, 0, 1}; }
  // Slightly warmer than the pure ff0 that Parse gives for "yellow".
  static constexpr Color Yellow() { return {1, 235 / 255.f, 4 / 255.f}; }
  static constexpr Color Cyan() { return {0, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1}; }

  /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour's name.
  static std::optional<Color> Parse(std::string_view text);
  /// "RRGGBBAA".
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The weights add up to 1, so white stays 1. Alpha plays no part.
  constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr Vector4 ToVector() const { return {r, g, b, a}; }

  // Holds the ends for t outside 0 to 1 and blends alpha like the other channels.
  static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
  static Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

  // The operators work on alpha too and clamp nothing, so a sum can exceed 1.
  constexpr Color operator+(Color other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(Color other) const {
    return {r - other.r, g - other.g, b - other.b, a - other.a};
  }
  // Tints channel by channel: half-transparent times half-transparent gives an alpha of 0.25.
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator/(float divisor) const {
    return {r / divisor, g / divisor, b / divisor, a / divisor};
  }
  constexpr Color& operator*=(Color other) { return *this = *this * other; }
  /// Approximate.
  constexpr bool operator==(const Color& other) const { return ToVector() == other.ToVector(); }
};

/// A colour of four bytes, as in a vertex or a pixel. Converts to and from `Color` freely.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  // Deliberately not explicit, so that a Color can be passed wherever bytes are wanted; precision
  // is lost without a cast to show it.
  constexpr Color32(Color color)
      : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}
  constexpr operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

  // Blends in floats and rounds once at the end: halfway from 0 to 255 gives 128.
  static Color32 Lerp(Color32 from, Color32 to, float t) { return Color::Lerp(from, to, t); }

  // Exact, unlike the comparison of Color.
  constexpr bool operator==(const Color32&) const = default;

 private:
  static constexpr uint8_t ToByte(float channel) {
    // Adding 0.5 rounds to the nearest byte, as the cast truncates. The tests come first because
    // casting a float outside the byte's range is undefined; NaN fails both and becomes 0.
    return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
  }
};

struct GradientColorKey {
  // Its alpha has no effect on a gradient, where the alpha keys decide.
  Color color;
  float time = 0;

  // Compares the colour approximately but the time exactly.
  bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;

  bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode {
  Blend,
  /// Takes the next key as it stands.
  Fixed,
};

/// A colour that changes from time 0 to time 1. Keys are in order of time; without any it is opaque white.
struct Gradient {
  // Evaluate searches from the front and does not sort, so whoever fills the lists must keep the
  // order.
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;

  // A time before the first key or after the last takes that key's value.
  Color Evaluate(float time) const;

  bool operator==(const Gradient&) const = default;
};

// These are defined in MathTypes.cpp, together with those of the other math types.
void Describe(base::TypeBuilder<Color>& type);
void Describe(base::TypeBuilder<Color32>& type);
void Describe(base::TypeBuilder<GradientColorKey>& type);
void Describe(base::TypeBuilder<GradientAlphaKey>& type);
void Describe(base::TypeBuilder<GradientMode>& type);
void Describe(base::TypeBuilder<Gradient>& type);

}  // namespace engine
