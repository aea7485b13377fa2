/*
 * Converts colours to and from text and samples gradients. Named colours are stored as hex digits,
 * so names and "#" strings both end in ParseHex. A gradient samples its colour and alpha keys
 * separately through one template, then joins the results.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "000"},     {"blue", "00f"},    {"brown", "a52a2a"},  {"clear", "0000"},
    {"cyan", "0ff"},      {"gray", "808080"}, {"green", "008000"},  {"grey", "808080"},
    {"lime", "0f0"},      {"magenta", "f0f"}, {"orange", "ffa500"}, {"purple", "800080"},
    {"silver", "c0c0c0"}, {"red", "f00"},     {"white", "fff"},     {"yellow", "ff0"},
};

std::optional<Color> ParseHex(std::string_view digits) {
  // Up to four digits are one per channel, more are two; a length such as 5 then fits neither
  // check and is refused.
  const size_t width = digits.size() > 4 ? 2 : 1;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
  // Alpha stays opaque when the text has no digits for it.
  uint8_t channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    // A channel that stops early, as "1g" does, makes the whole text invalid.
    if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
    // Repeats the digit: f becomes ff, 8 becomes 88.
    if (width == 1) channels[i] *= 0x11;
  }
  return Color32(channels[0], channels[1], channels[2], channels[3]);
}

template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::* value, float time, GradientMode mode, T fallback) {
  if (keys.empty()) return fallback;
  // Takes the first key at or after the time; beyond the last key, the last value holds.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time >= time; });
  if (next == keys.end()) return keys.back().*value;
  if (next == keys.begin() || mode == GradientMode::Fixed) return (*next).*value;
  const Key& previous = next[-1];
  return previous.*value +
         ((*next).*value - previous.*value) * Mathf::InverseLerp(previous.time, next->time, time);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, digits] : kNamedColors) {
    if (name == text) return ParseHex(digits);
  }
  return std::nullopt;
}

std::string Color::ToHex() const {
  // The conversion clamps and rounds, so (1, 0.5, 0, 1) prints as FF8000FF.
  const Color32 bytes = *this;
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color Gradient::Evaluate(float time) const {
  return Sample(colorKeys, &GradientColorKey::color, time, mode, Color::White())
      .WithAlpha(Sample(alphaKeys, &GradientAlphaKey::alpha, time, mode, 1.f));
}

}  // namespace engine
