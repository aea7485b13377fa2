#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Shows a sprite, or without one a plain rectangle of its colour.
class Image : public MaskableGraphic, public ILayoutElement {
 public:
  enum class Kind { Simple = 0, Sliced = 1, Filled = 3 };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  static void Describe(TypeBuilder<Image>& type);

  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> value);
  Kind GetKind() const { return kind; }
  void SetKind(Kind value);
  bool PreserveAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool value);

  /// How much of a filled image shows, from 0 to 1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value);
  /// `origin` is where the filling starts. Horizontal: left, right. Vertical: bottom, top. Radial90: bottom
  /// left and on clockwise. Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
  void SetFill(FillMethod method, int origin = 0, bool clockwise = true);

  /// Without a sprite, a texture of no size.
  Texture& MainTexture() const override;
  void SetNativeSize() override;
  LayoutSizes GetLayoutSizes(int axis) override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;
  void UpdateMaterial() override;

 private:
  /// Canvas units for each pixel of the sprite.
  float UnitsPerPixel() const { return Canvas::kReferencePixelsPerUnit / sprite->PixelsPerUnit(); }
  Vector4 SliceBorder() const;
  void AddSliced(VertexHelper& mesh, const Rect& area) const;
  void AddFilled(VertexHelper& mesh, const Rect& area, const Rect& uv) const;

  Ref<Sprite> sprite;
  Kind kind = Kind::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  /// Above 1, the borders of a sliced image are finer.
  float pixelsPerUnitMultiplier = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool fillClockwise = true;
  int fillOrigin = 0;
};

void Describe(TypeBuilder<Image::Kind>& type);
void Describe(TypeBuilder<Image::FillMethod>& type);

/// Shows any texture, such as one that a camera or a video draws into.
class RawImage : public MaskableGraphic {
 public:
  static void Describe(TypeBuilder<RawImage>& type);

  Ref<Texture> GetTexture() const { return texture; }
  void SetTexture(Ref<Texture> value);
  Rect UvRect() const { return uvRect; }
  void SetUvRect(Rect value);

  Texture& MainTexture() const override { return texture ? *texture : Graphic::MainTexture(); }
  void SetNativeSize() override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  Ref<Texture> texture;
  Rect uvRect = {0, 0, 1, 1};
};

}  // namespace engine
