#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "base/Numbers.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4096;
/// Larger glyphs are stretched from this size.
constexpr int kLargestPixelSize = 256;
constexpr float kLargestGrowth = 0.25f;
/// Clear texels around each glyph, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;
constexpr int kShelfStep = 4;
/// An atlas that fills again within this many frames is too small for what is on screen.
constexpr int kThrashingFrames = 60;

GlyphBox BoxOf(const GlyphMetrics& metrics, int pixelSize, float growth) {
  const auto size = static_cast<float>(pixelSize);
  const int left = FloorToInt(metrics.left * size - growth) - kMargin;
  const int right = CeilToInt(metrics.right * size + growth) + kMargin;
  const int bottom = FloorToInt(metrics.bottom * size - growth) - kMargin;
  const int top = CeilToInt(metrics.top * size + growth) + kMargin;
  return {left, top, right - left, top - bottom};
}

/// The coverage at one pixel once the outline has moved out by `radius` pixels.
std::uint8_t Grown(std::span<const std::uint8_t> coverage, const GlyphBox& box, int x, int y, float radius) {
  const int reach = CeilToInt(radius);
  float depth = 0;
  for (int row = std::max(0, y - reach); row <= std::min(box.height - 1, y + reach); ++row) {
    for (int column = std::max(0, x - reach); column <= std::min(box.width - 1, x + reach); ++column) {
      const float inside = static_cast<float>(coverage[row * box.width + column]) / 255;
      if (inside == 0) continue;
      // Coverage tells how far the edge lies from the pixel's centre. Faint pixels tell little, and count
      // less.
      const float distance = Vector2(static_cast<float>(column - x), static_cast<float>(row - y)).Magnitude();
      depth = std::max(depth, std::min(inside + radius - distance, inside * 4));
    }
  }
  return static_cast<std::uint8_t>(Mathf::Clamp01(depth) * 255);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Current() { return WorldState<GlyphAtlas>(); }

GlyphAtlas::Cell GlyphAtlas::Find(const Glyph& glyph, float pixelSize, float growth) {
  const int size = std::clamp(RoundToInt(pixelSize), 1, kLargestPixelSize);
  const float growthInPixels =
      Mathf::Clamp(growth + glyph.weight, 0.f, kLargestGrowth) * static_cast<float>(size);
  const Key key{glyph.face, glyph.character, size, RoundToInt(growthInPixels * 4)};

  auto found = slots.find(key);
  if (found == slots.end()) {
    Slot slot{BoxOf(glyph.metrics, size, growthInPixels)};
    if (!Place(slot)) {
      StartAfresh();
      if (!Place(slot)) return {};
    }
    found = slots.emplace(key, slot).first;
    unpainted.push_back(key);
  }

  const auto& [box, x, y] = found->second;
  const Vector2 extent(box.width, box.height);
  const float stretch = std::max(1.f, pixelSize / kLargestPixelSize);
  const float texel = 1 / static_cast<float>(side);
  return {{Vector2(box.left, box.top - box.height) * stretch, extent * stretch},
          {Vector2(x, y) * texel, extent * texel}};
}

bool GlyphAtlas::Place(Slot& slot) {
  const int height = (slot.box.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    return candidate.height == height && candidate.filled + slot.box.width <= side;
  });
  if (shelf == shelves.end()) {
    const int y = shelves.empty() ? kMargin : shelves.back().y + shelves.back().height;
    if (y + height > side || slot.box.width > side) return false;
    shelf = shelves.insert(shelves.end(), {y, height});
  }
  slot.x = shelf->filled;
  slot.y = shelf->y;
  shelf->filled += slot.box.width;
  return true;
}

void GlyphAtlas::StartAfresh() {
  const bool thrashing = lastEmptiedFrame >= 0 && Time::FrameCount() - lastEmptiedFrame < kThrashingFrames;
  if (thrashing) side = std::min(side * 2, kLargestSide);
  lastEmptiedFrame = Time::FrameCount();
  slots.clear();
  unpainted.clear();
  shelves.clear();
  startsBlank = true;
  ++generation;
  emptied();
}

void GlyphAtlas::Flush() {
  if (unpainted.empty()) return;
  // The texture holds the glyphs painted so far, and the atlas keeps no copy of its own between flushes.
  Bitmap pixels = std::exchange(startsBlank, false) || GetTexture().Width() != side
                      ? Bitmap(side, side, {255, 255, 255, 0})
                      : GetTexture().Pixels();
  // Sorted, each face changes its size as seldom as can be.
  std::ranges::sort(unpainted, {}, &Key::pixelSize);
  for (const Key& key : unpainted) Paint(pixels, key, slots.at(key));
  unpainted.clear();
  GetTexture().SetPixels(std::move(pixels));
}

void GlyphAtlas::Paint(Bitmap& pixels, const Key& key, const Slot& slot) {
  const GlyphBox& box = slot.box;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(box.width) * box.height);
  key.face->Rasterize(key.character, key.pixelSize, box, coverage);
  const float growth = static_cast<float>(key.growthInQuarterPixels) / 4;
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      pixels.At(slot.x + x, slot.y + box.height - 1 - y).a =
          growth > 0 ? Grown(coverage, box, x, y, growth) : coverage[y * box.width + x];
    }
  }
}

Texture2D& GlyphAtlas::GetTexture() {
  if (!texture) {
    texture = Texture2D::Create(Bitmap(1, 1));
    texture->SetName("GlyphAtlas");
  }
  return *texture;
}

}  // namespace engine
