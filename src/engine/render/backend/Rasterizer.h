#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/render/backend/BandThreads.h"
#include "engine/render/backend/TextureCache.h"

namespace engine {

/// Paints pictures without a display or a graphics card. SDL's own software renderer will not do: it crashes
/// on large textured triangles that are turned.
class Rasterizer {
 public:
  Bitmap Paint(const Picture& picture, Color32 background = {});
  /// Paints the whole pixels of `area` anew, as `Paint` would, and leaves the others of `target` as they are.
  void Repaint(Bitmap& target, const Picture& picture, Color32 background, Rect area);
  /// Not cached.
  Bitmap PixelsOf(const TextureVariant& variant);
  /// Lets go of textures that are no longer drawn.
  void EndFrame() { textures.EndFrame(); }

 private:
  /// Threads that paint bands of rows at once, the caller's among them.
  static constexpr int kMostThreads = 8;
  /// More bands than threads, so that a thread that is done with a band of few triangles takes another.
  static constexpr int kBandsPerThread = 4;

  const Bitmap& TextureOf(const Picture::Batch& batch);

  const Bitmap white{1, 1, Color::White()};
  TextureCache<Bitmap> textures{[](const Bitmap& copy) { return copy.pixels.size() * sizeof(Color32); }};
  BandThreads bandThreads;
};

}  // namespace engine
