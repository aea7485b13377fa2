#include "engine/render/backend/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSizesPerDoubling = 2;
constexpr float kSmallestScale = 1 / 16.f;
constexpr float kLongestSide = 4096;

float ArtScale(float magnification, Vector2 size) {
  // The slack keeps art that is shown at just its own size from going up a step through rounding.
  constexpr float kSlack = 0.05f;
  const float step =
      std::ceil(std::log2(std::max(kSmallestScale, magnification)) * kSizesPerDoubling - kSlack);
  return std::min(std::exp2(step / kSizesPerDoubling), kLongestSide / std::max(size.x, size.y));
}

}  // namespace

TextureVariant::TextureVariant(const Picture::Batch& batch, float zoom)
    : texture(batch.texture), grayscale(batch.grayscale) {
  const Ref<Texture2D> image = texture.As<Texture2D>();
  if (image && image->IsVectorArt()) scale = ArtScale(batch.magnification * zoom, image->Size());
}

}  // namespace engine
