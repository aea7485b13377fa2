/*
 * Converts colours between float channels, packed integers, hex text and hue-saturation-lightness,
 * and builds heat colours and alpha bars. Unpacking goes through ByteOf and packing through
 * PackChannel, which must agree on the byte order. ToHsl and FromHsl cut the hue circle into the
 * same six sextants, so a change to one needs the matching change in the other.
 */
#include "util/math/ColorUtil.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace util::ColorUtil {

using namespace base;

namespace {

constexpr float kByteToChannel = 0.003921569f;

// The unsigned parameter makes the shift bring in zeros, even for a negative int. Index 2 of
// 0x44332211 is 0x33.
constexpr int ByteOf(std::uint32_t packed, int index) { return packed >> (8 * index) & 0xFF; }

// Clamping before scaling keeps the number within one byte: 0.5 at index 1 becomes 127, shifted to
// 0x7F00.
std::uint32_t PackChannel(float channel, int index) {
  return static_cast<std::uint32_t>(TruncateToInt(Clamp01(channel) * 255) & 0xFF) << (8 * index);
}

/// From 0 to 6, for a colour that is no grey.
float HueSextants(Color color, float min, float max) {
  const auto fall = [&](float channel) { return (max - channel) / (max - min); };
  // Exact comparison works because min and max are copies of channels. Yellow (1, 1, 0) gives 1 -
  // 0 = 1, and red gives 5 + 1 = 6.
  if (color.r == max) return color.g == min ? 5 + fall(color.b) : 1 - fall(color.g);
  if (color.g == max) return color.b == min ? 1 + fall(color.r) : 3 - fall(color.b);
  return color.r == min ? 3 + fall(color.g) : 5 - fall(color.r);
}

}  // namespace

Color FromHex(std::string_view text) {
  if (CharacterCount(text) < 6) return Color::Magenta();
  const std::string digits = Replace(text, "#", "");
  const auto channel = [&](int index) {
    return static_cast<float>(ParseHex(Substring(digits, 2 * index, 2))) / 255;
  };
  return {channel(0), channel(1), channel(2), CharacterCount(digits) == 8 ? channel(3) : 1};
}

Color FromBytes(int r, int g, int b, int a) { return Color(r, g, b, a) * kByteToChannel; }

Color FromRgba32U(std::uint32_t packed) {
  return FromBytes(ByteOf(packed, 0), ByteOf(packed, 1), ByteOf(packed, 2), ByteOf(packed, 3));
}

std::uint32_t ToRgba32U(Color color) {
  return PackChannel(color.r, 0) | PackChannel(color.g, 1) | PackChannel(color.b, 2) |
         PackChannel(color.a, 3);
}

int SwapRedBlue(int packed) { return ByteOf(packed, 0) << 16 | ByteOf(packed, 1) << 8 | ByteOf(packed, 2); }

std::string FormatPacked(Color color) { return ToText(ToRgba32(color), "X8"); }
std::string FormatRgbBytes(int packed) { return ToText(SwapRedBlue(packed), "X6"); }

std::string ToHexBytes(Color color, bool includeAlpha) {
  Bytes bytes;
  for (const float channel : {color.r, color.g, color.b, color.a})
    bytes += static_cast<char>(TruncateToInt(channel * 255));
  if (!includeAlpha) bytes.pop_back();
  return ToHex(bytes, LetterCase::Upper);
}

Color WithAverage(Color color, float average) {
  if (IsBlack(color)) return {average, average, average, color.a};
  // WithAlpha keeps the original alpha whatever the factor. (0.2, 0.4, 0.6) brought to an average
  // of 0.2 is halved.
  return (color * (average / Average(color))).WithAlpha(color.a);
}

Color Heat(float level) {
  if (level <= 0.25f) return Lerp(Color::Blue(), Color::Cyan(), 4 * level);
  // From here on the bands blend backwards from their upper end, so neighbours meet: both sides of
  // 0.25 give cyan.
  if (level <= 0.5f) return Lerp(Color::Green(), Color::Cyan(), 4 * (0.5f - level));
  if (level <= 0.75f) return Lerp(Color::Yellow(), Color::Green(), 4 * (0.75f - level));
  if (level > 0.75f) return Lerp(Color::Red(), Color::Yellow(), 4 * (1 - level));
  // Only NaN gets here, as it fails all the comparisons above.
  return Color::White();
}

std::string AlphaBar(Color color, int cells) {
  std::string bar;
  for (int i = 0; i < cells; ++i) bar += cells * color.a > i ? "█" : "▓";
  return bar;
}

engine::Vector4 ToHsl(Color color) {
  const auto [min, max] = std::minmax({color.r, color.g, color.b});
  const float lightness = (min + max) / 2;
  // Greys leave early because both divisions below need max to differ from min.
  if (lightness <= 0 || max - min <= 0) return {0, 0, lightness, color.a};
  const float saturation = (max - min) / (lightness <= 0.5f ? max + min : 2 - max - min);
  return {HueSextants(color, min, max) / 6, saturation, lightness, color.a};
}

Color FromHsl(float hue, float saturation, float lightness, float alpha) {
  const Color grey(lightness, lightness, lightness, alpha);
  const float max =
      lightness <= 0.5f ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
  if (max <= 0 || hue < 0) return grey;

  // Lightness lies midway between min and max. Hue 0.25 with saturation 1 and lightness 0.5 gives
  // max 1, min 0, sextant 1 and step 0.5, hence (0.5, 1, 0).
  const float min = 2 * lightness - max;
  // Hue 1, which ToHsl gives for pure red, would otherwise land in sextant 6 and turn grey.
  const float sextants = hue == 1 ? 0 : hue * 6;
  const int sextant = TruncateToInt(sextants);
  const float step = max * ((max - min) / max) * (sextants - sextant);
  switch (sextant) {
    case 0: return {max, min + step, min, alpha};
    case 1: return {max - step, max, min, alpha};
    case 2: return {min, max, min + step, alpha};
    case 3: return {min, max - step, max, alpha};
    case 4: return {min + step, min, max, alpha};
    case 5: return {max, min, max - step, alpha};
    default: return grey;
  }
}

}  // namespace util::ColorUtil
