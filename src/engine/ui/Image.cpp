/*
 * Turns a sprite or a texture into the vertices that a canvas draws. Setters only mark the graphic
 * dirty; OnPopulateMesh later chooses between a plain quad, nine slices and a partial fill, and
 * leaves the shapes to ImageMesh. Sizes pass from sprite pixels to canvas units through
 * UnitsPerPixel, which reads the sprite, so callers check that there is one first. RawImage takes
 * a shorter path, with one quad and a UV rectangle of the caller's choice.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/ui/ImageMesh.h"

namespace engine {
namespace {

// MainTexture returns a reference, so it needs a texture to give even when there is no sprite.
struct NoSpriteTexture {
  Ref<Texture2D> texture = Texture2D::Create(Bitmap());
};

/// The hub of a radial fill, and the direction in which it starts when it runs clockwise.
struct RadialStart {
  Vector2 hub;
  float degrees;
};

// Indexed by fillOrigin. The first quarter starts straight up from the bottom left corner, and 90
// degrees clockwise from there end at the right.
constexpr RadialStart kQuarterStarts[] = {{{0, 0}, 90}, {{0, 1}, 0}, {{1, 1}, 270}, {{1, 0}, 180}};
constexpr RadialStart kHalfStarts[] = {{{0.5f, 0}, 180}, {{0, 0.5f}, 90}, {{0.5f, 1}, 0}, {{1, 0.5f}, 270}};
constexpr RadialStart kFullStarts[] = {
    {{0.5f, 0.5f}, 270}, {{0.5f, 0.5f}, 0}, {{0.5f, 0.5f}, 90}, {{0.5f, 0.5f}, 180}};

}  // namespace

void Describe(TypeBuilder<Image::Kind>& type) {
  using enum Image::Kind;
  type.Enumerator("Simple", Simple).Enumerator("Sliced", Sliced).Enumerator("Filled", Filled);
}

void Describe(TypeBuilder<Image::FillMethod>& type) {
  using enum Image::FillMethod;
  type.Enumerator("Horizontal", Horizontal)
      .Enumerator("Vertical", Vertical)
      .Enumerator("Radial90", Radial90)
      .Enumerator("Radial180", Radial180)
      .Enumerator("Radial360", Radial360);
}

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<MaskableGraphic>()
      .Field("sprite", &Image::sprite)
      .Property("sprite", &Image::GetSprite, &Image::SetSprite)
      .Field("type", &Image::kind)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillCenter", &Image::fillCenter)
      .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillOrigin", &Image::fillOrigin);
}

void Image::SetSprite(Ref<Sprite> value) {
  if (Assign(sprite, value)) SetAllDirty();
}

void Image::SetKind(Kind value) {
  if (Assign(kind, value)) SetAllDirty();
}

void Image::SetPreserveAspect(bool value) {
  if (Assign(preserveAspect, value)) SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
  // Nothing of nothing, as in a bar whose maximum is 0, is not a number; it shows as empty.
  if (Assign(fillAmount, value > 0 ? std::min(value, 1.f) : 0.f)) SetVerticesDirty();
}

// Leaves the kind and the amount alone, so it shows only on a Filled image whose amount is below
// 1. An origin out of range is accepted here and handled in AddFilled.
void Image::SetFill(FillMethod method, int origin, bool clockwise) {
  fillMethod = method;
  fillOrigin = origin;
  fillClockwise = clockwise;
  SetVerticesDirty();
}

Texture& Image::MainTexture() const {
  return sprite && sprite->GetTexture() ? *sprite->GetTexture() : *WorldState<NoSpriteTexture>().texture;
}

void Image::UpdateMaterial() {
  Graphic::UpdateMaterial();
  // Comes after the base call, so that the null is what remains.
  if (!sprite) GetCanvasRenderer().SetTexture(nullptr);
}

void Image::SetNativeSize() {
  if (sprite) SetFixedSize(sprite->GetRect().Size() * UnitsPerPixel());
}

Vector4 Image::SliceBorder() const {
  // At one unit per pixel, a border of 10 with a multiplier of 2 gives 5 units. The floor of 0.01
  // keeps a multiplier of 0 from dividing by zero.
  return sprite->Border() * (UnitsPerPixel() / std::max(0.01f, pixelsPerUnitMultiplier));
}

LayoutSizes Image::GetLayoutSizes(int axis) {
  if (!sprite) return {.min = 0, .preferred = 0};
  // Entries `axis` and `axis + 2` are opposite sides: left and right, or bottom and top. The
  // centre asks for no room.
  if (kind == Kind::Sliced) return {.min = 0, .preferred = SliceBorder()[axis] + SliceBorder()[axis + 2]};
  return {.min = 0, .preferred = sprite->GetRect().Size()[axis] * UnitsPerPixel()};
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  Rect area = GetRectTransform().GetRect();
  // A sprite without borders falls through to the plain quad. One with borders returns here, so
  // preserveAspect has no effect on it.
  if (kind == Kind::Sliced && sprite && sprite->Border() != Vector4::Zero()) return AddSliced(mesh, area);

  if (preserveAspect && sprite)
    area = ImageMesh::FitAspect(area, sprite->GetRect().Size(), GetRectTransform().Pivot());
  const Rect uv = sprite ? sprite->Uv() : Rect(0, 0, 1, 1);
  // A full image is a plain quad and an empty one adds nothing, so AddFilled gets only amounts
  // between 0 and 1.
  if (kind != Kind::Filled || fillAmount >= 1) {
    mesh.AddRect(area, GetColor(), uv);
  } else if (fillAmount > 0) {
    AddFilled(mesh, area, uv);
  }
}

void Image::AddSliced(VertexHelper& mesh, const Rect& area) const {
  const Rect uv = sprite->Uv();
  // UV per sprite pixel. A border of 8 on a sprite 64 wide that spans 0.25 of its texture becomes
  // 0.03125. The multiplier is left out, as it changes the size of the border and not where the
  // sprite is cut.
  const float across = uv.width / sprite->GetRect().width;
  const float up = uv.height / sprite->GetRect().height;
  const Vector4 uvBorder = Vector4::Scale(sprite->Border(), {across, up, across, up});
  ImageMesh::AddSliced(mesh, area, SliceBorder(), uv, uvBorder, GetColor(), fillCenter);
}

void Image::AddFilled(VertexHelper& mesh, const Rect& area, const Rect& uv) const {
  // Both directions cover the same arc, from opposite ends. Radial90 from the bottom left at 0.5
  // runs from 90 down to 45 when clockwise, and otherwise from 0 up to 45.
  const auto sweep = [&](const RadialStart(&starts)[4], float whole) {
    const auto [hub, degrees] = starts[std::clamp(fillOrigin, 0, 3)];
    ImageMesh::AddSweep(mesh, area, uv, GetColor(), hub, fillClockwise ? degrees : degrees - whole,
                        (fillClockwise ? -whole : whole) * fillAmount);
  };
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // Only origin 1 fills from the far end; other values count as 0.
      return ImageMesh::AddBar(mesh, area, uv, GetColor(), 0, fillOrigin == 1, fillAmount);
    case FillMethod::Vertical:
      return ImageMesh::AddBar(mesh, area, uv, GetColor(), 1, fillOrigin == 1, fillAmount);
    case FillMethod::Radial90: return sweep(kQuarterStarts, 90);
    case FillMethod::Radial180: return sweep(kHalfStarts, 180);
    case FillMethod::Radial360: return sweep(kFullStarts, 360);
  }
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Base<MaskableGraphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::SetTexture(Ref<Texture> value) {
  // The mesh does not depend on the texture, so the vertices can stay.
  if (Assign(texture, value)) SetMaterialDirty();
}

void RawImage::SetUvRect(Rect value) {
  if (Assign(uvRect, value)) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  // A texture of 256 by 128 with a uvRect of half the width gives 128 by 128.
  if (texture) SetFixedSize(Vector2::Scale(texture->Size(), uvRect.Size()));
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
  mesh.AddRect(GetRectTransform().GetRect(), GetColor(), uvRect);
}

}  // namespace engine
