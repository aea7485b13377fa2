#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sprite in its object's xy plane, with the pivot at the origin.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& type);

  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> value) { sprite = value; }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  /// Flips mirror the sprite about its pivot.
  bool FlipX() const { return flipX; }
  void SetFlipX(bool value) { flipX = value; }
  bool FlipY() const { return flipY; }
  void SetFlipY(bool value) { flipY = value; }

  Bounds GetBounds() override;
  void Draw(DrawContext& context) override;

 private:
  Ref<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
};

}  // namespace engine
