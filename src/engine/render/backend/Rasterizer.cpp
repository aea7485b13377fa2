#include "engine/render/backend/Rasterizer.h"

#include "engine/render/backend/TriangleFill.h"

namespace engine {
namespace {

void Desaturate(Bitmap& bitmap) {
  for (Color32& pixel : bitmap.pixels) {
    pixel.r = pixel.g = pixel.b =
        static_cast<uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b + 500) / 1000);
  }
}

}  // namespace

Bitmap Rasterizer::Paint(const Picture& picture, Color32 background) {
  Bitmap target(picture.width, picture.height, background);
  for (const Picture::Batch& batch : picture.batches) {
    if (batch.texture.IsSet() && !batch.texture) continue;
    FillTriangles(target, picture.CornersOf(batch), TextureOf(batch), batch.blend, batch.clip);
  }
  return target;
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
