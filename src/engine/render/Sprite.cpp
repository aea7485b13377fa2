/*
 * Cuts a sprite out of a texture. Create checks the rectangle, border and scale before it makes
 * the object, so a refused sprite leaves none behind. It then stores the values in the units that
 * the getters and LocalRect work with.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "base/Describe.h"

namespace engine {

void Sprite::Describe(TypeBuilder<Sprite>& type) { type.Base<Object>(); }

Sprite& Sprite::Create(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  if (rect.IsEmpty() || rect.x < 0 || rect.y < 0 || rect.XMax() > texture.Width() ||
      rect.YMax() > texture.Height()) {
    throw ArgumentError("The sprite's rectangle does not lie in its texture");
  }
  if (std::min({border.x, border.y, border.z, border.w}) < 0 || border.x + border.z > rect.width ||
      border.y + border.w > rect.height) {
    throw ArgumentError("The sprite's border does not fit in its rectangle");
  }
  // Written as a negation so that NaN is refused too.
  if (!(pixelsPerUnit > 0)) throw ArgumentError("A sprite's pixels per unit must be above 0");

  auto& sprite = CreateObject<Sprite>();
  sprite.SetName(texture.Name());
  sprite.texture = texture;
  sprite.rect = rect;
  const Vector2 size = texture.Size();
  sprite.uv = {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
  // From a fraction to pixels: the middle of a 64 by 32 rectangle becomes (32, 16), which
  // LocalRect at 100 pixels per unit turns into a corner at (-0.32, -0.16).
  sprite.pivot = Vector2::Scale(pivot, rect.Size());
  sprite.pixelsPerUnit = pixelsPerUnit;
  sprite.border = border;
  return sprite;
}

}  // namespace engine
