#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

/// A packed colour has red in its lowest byte, then green, blue and alpha.
namespace util::ColorUtil {

using engine::Color;

/// "RRGGBB" or "RRGGBBAA", with or without "#". A text of fewer than six characters gives magenta; any other
/// bad text throws.
Color FromHex(std::string_view text);
/// Not clamped.
Color FromBytes(int r, int g, int b, int a);

Color FromRgba32U(std::uint32_t packed);
inline Color FromRgba32(int packed) { return FromRgba32U(packed); }
/// Clamps each channel and rounds it down.
std::uint32_t ToRgba32U(Color color);
inline int ToRgba32(Color color) { return static_cast<int>(ToRgba32U(color)); }
/// Also clears the alpha byte.
int SwapRedBlue(int packed);

/// "AABBGGRR".
std::string FormatPacked(Color color);
/// "RRGGBB".
std::string FormatRgbBytes(int packed);
/// "RRGGBB" or "RRGGBBAA". A channel out of range wraps.
std::string ToHexBytes(Color color, bool includeAlpha);

constexpr Color Opaque(Color color) { return color.WithAlpha(1); }
constexpr Color Transparent(Color color) { return color.WithAlpha(0); }
constexpr Color AddToRgb(Color color, float amount) { return color + Color(amount, amount, amount, 0); }
constexpr Color SubtractFromRgb(Color color, float amount) { return AddToRgb(color, -amount); }

constexpr float Average(Color color) { return (color.r + color.g + color.b) / 3; }
constexpr bool IsBlack(Color color) { return color.r + color.g + color.b <= engine::Mathf::kEpsilon; }
constexpr bool IsBright(Color color) { return color.r + color.g + color.b >= 1; }
/// Scales red, green and blue to that mean; black turns grey.
Color WithAverage(Color color, float average);

inline Color Lerp(Color from, Color to, float t) { return Color::Lerp(from, to, t); }
/// From blue at 0 through cyan, green and yellow to red at 1.
Color Heat(float level);
/// The alpha as a bar of block characters.
std::string AlphaBar(Color color, int cells);

/// Hue, saturation, lightness and alpha, each from 0 to 1. Pure red has hue 1.
engine::Vector4 ToHsl(Color color);
Color FromHsl(float hue, float saturation, float lightness, float alpha);

}  // namespace util::ColorUtil
