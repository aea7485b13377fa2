#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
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
  /// Bands of rows that a picture is painted in at once, each on a thread of its own.
  static constexpr int kMostBands = 8;

  const Bitmap& TextureOf(const Picture::Batch& batch);

  const Bitmap white{1, 1, Color::White()};
  TextureCache<Bitmap> textures;
};

}  // namespace engine
