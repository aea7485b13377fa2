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
  /// Not cached.
  Bitmap PixelsOf(const TextureVariant& variant);
  /// Lets go of textures that are no longer drawn.
  void EndFrame() { textures.EndFrame(); }

 private:
  const Bitmap& TextureOf(const Picture::Batch& batch);

  const Bitmap white{1, 1, Color::White()};
  TextureCache<Bitmap> textures;
};

}  // namespace engine
