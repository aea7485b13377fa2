#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, with what it takes to place and stretch it.
class Sprite : public Object {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  static void Describe(TypeBuilder<Sprite>& type);

  /// `pivot` is a fraction of `rect`. Throws when the rectangle or the border does not fit.
  static Sprite& Create(Texture2D& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                        float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {});

  Ref<Texture2D> GetTexture() const { return texture; }
  /// In pixels of the texture, from its bottom left.
  Rect GetRect() const { return rect; }
  /// The same rectangle in texture coordinates.
  Rect Uv() const { return uv; }
  /// In pixels from the bottom left of the rectangle.
  Vector2 Pivot() const { return pivot; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  /// The margins that keep their size when the sprite is sliced, in pixels: left, bottom, right, top.
  Vector4 Border() const { return border; }
  /// The area it covers around its pivot, in world units.
  Rect LocalRect() const { return {-pivot / pixelsPerUnit, rect.Size() / pixelsPerUnit}; }

 private:
  Ref<Texture2D> texture;
  Rect rect;
  Rect uv;
  Vector2 pivot;
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  Vector4 border;
};

}  // namespace engine
