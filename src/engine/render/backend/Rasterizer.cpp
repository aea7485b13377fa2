#include "engine/render/backend/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/backend/TriangleFill.h"

namespace engine {
namespace {

void Desaturate(Bitmap& bitmap) {
  for (Color32& pixel : bitmap.pixels) {
    pixel.r = pixel.g = pixel.b =
        static_cast<uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b + 500) / 1000);
  }
}

/// How far up and down a batch's triangles reach.
struct Reach {
  float lowest = 0;
  float highest = 0;

  /// Whether a triangle of the batch can hold the centre of a pixel in the rows from `from` to before `to`.
  bool Meets(int from, int to) const { return std::floor(lowest) < to && std::ceil(highest) > from; }
};

Reach ReachOf(std::span<const Picture::Corner> corners) {
  if (corners.empty()) return {};
  Reach reach{corners.front().position.y, corners.front().position.y};
  for (const Picture::Corner& corner : corners) {
    reach.lowest = std::min(reach.lowest, corner.position.y);
    reach.highest = std::max(reach.highest, corner.position.y);
  }
  return reach;
}

}  // namespace

Bitmap Rasterizer::Paint(const Picture& picture, Color32 background) {
  Bitmap target(picture.width, picture.height, background);
  Repaint(target, picture, background, picture.Area());
  return target;
}

void Rasterizer::Repaint(Bitmap& target, const Picture& picture, Color32 background, Rect area) {
  area = area.Intersection(Rect(0, 0, target.width, target.height));
  if (area.IsEmpty()) return;
  const int left = RoundToInt(area.XMin());
  const int right = RoundToInt(area.XMax());
  const int bottom = RoundToInt(area.YMin());
  const int top = RoundToInt(area.YMax());

  // The textures are made ready first, so that bands of rows can be painted side by side: a pixel is painted
  // by the same batches in the same order whichever band it is in.
  std::vector<const Bitmap*> fills(picture.batches.size(), nullptr);
  std::vector<Reach> reaches(picture.batches.size());
  for (size_t i = 0; i < picture.batches.size(); ++i) {
    const Picture::Batch& batch = picture.batches[i];
    if ((batch.texture.IsSet() && !batch.texture) || !batch.clip.Overlaps(area)) continue;
    fills[i] = &TextureOf(batch);
    reaches[i] = ReachOf(picture.CornersOf(batch));
  }
  const auto paintRows = [&](int from, int to) {
    for (int y = from; y < to; ++y)
      std::fill(&target.At(left, y), &target.At(left, y) + (right - left), background);
    const Rect band(left, from, right - left, to - from);
    for (size_t i = 0; i < picture.batches.size(); ++i) {
      const Picture::Batch& batch = picture.batches[i];
      // A band meets only some of the batches; the others are not walked triangle by triangle.
      if (fills[i] && reaches[i].Meets(from, to))
        FillTriangles(target, picture.CornersOf(batch), *fills[i], batch.blend, batch.clip, band);
    }
  };

  constexpr int kLeastPixelsPerBand = 32 * 1024;
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
  const int bands =
      std::clamp((right - left) * (top - bottom) / kLeastPixelsPerBand, 1, threads * kBandsPerThread);
  bandThreads.Run(bands, threads - 1, [&](int band) {
    paintRows(bottom + (top - bottom) * band / bands, bottom + (top - bottom) * (band + 1) / bands);
  });
}

Bitmap Rasterizer::PixelsOf(const TextureVariant& variant) {
  Bitmap bitmap;
  if (const auto image = variant.texture.As<Texture2D>()) bitmap = image->Pixels(variant.scale);
  if (const auto drawn = variant.texture.As<RenderTexture>(); drawn && drawn->Content()) {
    bitmap = Paint(*drawn->Content());
  }
  if (variant.grayscale) Desaturate(bitmap);
  return bitmap;
}

const Bitmap& Rasterizer::TextureOf(const Picture::Batch& batch) {
  if (!batch.texture) return white;
  const TextureVariant variant(batch, 1);
  return textures.Get(variant, [&](Bitmap& copy) { copy = PixelsOf(variant); });
}

}  // namespace engine
