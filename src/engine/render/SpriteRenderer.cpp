/*
 * Draws a sprite as one textured quad and reports the box that it fills. Draw and GetBounds both
 * start from the sprite's LocalRect and must apply the flips alike, or the bounds would no longer
 * surround what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "base/Describe.h"
#include "engine/math/TransformedBounds.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite || !sprite->GetTexture()) return;
  // As the right-hand factor, the flip acts before the object's own transform, so it mirrors about
  // the pivot whatever the rotation.
  const Matrix4x4 flip = Matrix4x4::Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f, 1});
  context.DrawQuad(sprite->LocalRect(), sprite->Uv(), GetTransform().LocalToWorldMatrix() * flip,
                   {.texture = sprite->GetTexture(), .material = SharedMaterial(), .tint = color});
}

Bounds SpriteRenderer::GetBounds() {
  if (!sprite) return Renderer::GetBounds();
  const Rect rect = sprite->LocalRect();
  // Mirroring about the origin negates the centre and keeps the size: a centre at x = 1 moves to
  // -1.
  const Vector2 center = Vector2::Scale(rect.Center(), {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
  return TransformedBounds({center, rect.Size()}, GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
