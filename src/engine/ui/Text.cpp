/*
 * Lays out strings as glyph quads for interface meshes and measures them for layout. A changed
 * setting drops the stored measurements and marks mesh and layout dirty. The next mesh build fills
 * the generator through `Populate`, and the subclass then passes its quads to `AddQuad`, which
 * turns pixels into canvas units. `TextLabel` stacks several passes over the letters for underlay,
 * outline and face, while `Text` keeps one quad for each visible character. Measuring goes through
 * a second generator, so asking for a size leaves the cached one as the mesh build left it.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Numbers.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// What a material value of 1 comes to, in ems.
constexpr float kMaterialReach = 0.16f;

/// Measuring has a generator of its own, as it must not disturb the one that a mesh was built from.
struct MeasuringGenerator {
  TextGenerator generator;
};

// Looked up by name first, so labels share one shader, made when the first of them needs it. With
// widths and offsets of 0, a fresh material changes nothing about the letters.
Shader& FontShader() {
  using namespace FontMaterialName;
  if (const auto shader = Shader::Find(kShader)) return *shader;
  MaterialProperties defaults;
  for (const auto name :
       {kFaceDilate, kOutlineWidth, kUnderlayOffsetX, kUnderlayOffsetY, kUnderlayDilate, kUnderlaySoftness}) {
    defaults.floats.emplace(name, 0.f);
  }
  for (const auto name : {kOutlineColor, kUnderlayColor}) defaults.colors.emplace(name, Color::Black());
  return Shader::Create(kShader, std::move(defaults));
}

}  // namespace

void TextGraphic::Describe(TypeBuilder<TextGraphic>& type) {
  type.Base<MaskableGraphic>()
      .Field("text", &TextGraphic::text)
      .Property("text", &TextGraphic::GetText,
                [](TextGraphic& self, const std::string& value) { self.SetText(value); })
      .Field("font", &TextGraphic::font)
      .Field("fontSize", &TextGraphic::fontSize)
      .Field("fontStyle", &TextGraphic::fontStyle)
      .Field("alignment", &TextGraphic::alignment)
      .Field("alignByGeometry", &TextGraphic::alignByGeometry)
      .Field("lineSpacing", &TextGraphic::lineSpacing)
      .Field("richText", &TextGraphic::richText)
      .Field("horizontalOverflow", &TextGraphic::horizontalOverflow)
      .Field("verticalOverflow", &TextGraphic::verticalOverflow);
}

void TextGraphic::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  ShapeChanged();
}

// Both measurements depend on the same fields as the mesh, so they are dropped together. A setter
// that skipped this would leave the layout working with the old size.
void TextGraphic::ShapeChanged() {
  preferredWidth.reset();
  wrappedSize.reset();
  SetVerticesDirty();
  SetLayoutDirty();
}

float TextGraphic::PreferredWidth() {
  if (!preferredWidth) {
    preferredWidth =
        WorldState<MeasuringGenerator>().generator.GetPreferredWidth(text, GetGenerationSettings({}));
  }
  return *preferredWidth;
}

// The stored pair holds the width in x and the height in y. A text measured at width 200 is
// answered from it until the rectangle has another width, say 150, or `ShapeChanged` clears it.
float TextGraphic::PreferredHeight() {
  const float width = GetRectTransform().GetRect().width;
  if (!wrappedSize || wrappedSize->x != width) {
    auto& measuring = WorldState<MeasuringGenerator>().generator;
    wrappedSize = Vector2(width, measuring.GetPreferredHeight(text, GetGenerationSettings({width, 0})));
  }
  return wrappedSize->y;
}

LayoutSizes TextGraphic::GetLayoutSizes(int axis) {
  return {.min = 0, .preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

float TextGraphic::PixelsPerUnit() const {
  const auto canvas = GetCanvas();
  return canvas ? canvas->ScaleFactor() : 1;
}

TextGenerationSettings TextGraphic::GetGenerationSettings(Vector2 extents) const {
  return {.font = font,
          .color = GetColor(),
          .fontSize = fontSize,
          .lineSpacing = lineSpacing,
          .fontStyle = fontStyle,
          .richText = richText,
          .textAnchor = alignment,
          .alignByGeometry = alignByGeometry,
          .horizontalOverflow = horizontalOverflow,
          .verticalOverflow = verticalOverflow,
          .generationExtents = extents,
          .pivot = GetRectTransform().Pivot(),
          .scaleFactor = PixelsPerUnit()};
}

Texture& TextGraphic::MainTexture() const { return GlyphAtlas::Current().GetTexture(); }

void TextGraphic::OnEnable() {
  Graphic::OnEnable();
  // An emptied atlas no longer holds the glyphs that the mesh's texture coordinates point to, so
  // the quads must be built again. `OnDisable` takes the same handler off.
  GlyphAtlas::Current().emptied += {this, &Graphic::SetVerticesDirty};
}

void TextGraphic::OnDisable() {
  GlyphAtlas::Current().emptied -= {this, &Graphic::SetVerticesDirty};
  Graphic::OnDisable();
}

void TextGraphic::Populate() {
  generator.Populate(text, GetGenerationSettings(GetRectTransform().GetRect().Size()));
}

// Works on a copy, as the generator's own vertices must stay in pixels. On a canvas scaled by 2, a
// corner at 30 pixels lands at 15 units.
void TextGraphic::AddQuad(VertexHelper& mesh, std::span<const UIVertex, 4> quad, float pixelsPerUnit) {
  UIQuad scaled;
  std::ranges::copy(quad, scaled.begin());
  for (UIVertex& corner : scaled) corner.position /= pixelsPerUnit;
  mesh.AddUIVertexQuad(scaled);
}

void TextGraphic::Draw(DrawContext& context, const Matrix4x4& localToWorld, Paint paint) {
  GlyphAtlas::Current().Flush();

  // Glyphs lie whole pixels from the pivot. With the pivot on a pixel too, no glyph is blurred.
  constexpr float kProbe = 100;
  const Rect probe = context.ToScreen({0, 0, kProbe, kProbe}, localToWorld);
  // An empty probe would make the divisions below divide by zero, and such a text covers no pixels
  // anyway.
  if (probe.IsEmpty()) return;
  // The distance to the nearest whole pixel, turned back into local units. If the pivot falls on x
  // = 10.3 and the 100 units span 200 pixels, the shift is -0.3 * 100 / 200 = -0.15 units.
  const Vector2 shift((std::round(probe.x) - probe.x) * kProbe / probe.width,
                      (std::round(probe.y) - probe.y) * kProbe / probe.height);
  Graphic::Draw(context, localToWorld * Matrix4x4::Translate(shift), paint);
}

void TextLabel::Describe(TypeBuilder<TextLabel>& type) {
  type.Base<TextGraphic>()
      .Field("shrinkToFit", &TextLabel::shrinkToFit)
      .Field("minFontSize", &TextLabel::minFontSize)
      .Field("outlineWidth", &TextLabel::outlineWidth)
      .Field("outlineColor", &TextLabel::outlineColor);
}

// Once the material exists, `OnPopulateMesh` reads it instead of the stored outline. Dilation and
// outline both start at `outlineWidth`, which keeps the look: at 0.5 each comes to 0.08 em, so the
// outline grows by 0.16 and the face by 0.08 - 0.08 = 0, just as without a material.
Material& TextLabel::FontMaterial() {
  using namespace FontMaterialName;
  if (!fontMaterial) {
    fontMaterial = Material::Create(FontShader());
    fontMaterial->SetFloat(kFaceDilate, outlineWidth);
    fontMaterial->SetFloat(kOutlineWidth, outlineWidth);
    fontMaterial->SetColor(kOutlineColor, outlineColor);
    if (outlineWidth > 0) fontMaterial->EnableKeyword(kOutlineKeyword);
  }
  // Marked on each call, not just the first, because the caller may change the returned material
  // and the material does not report that to the label.
  SetVerticesDirty();
  return *fontMaterial;
}

void TextLabel::OnDestroy() {
  if (fontMaterial) Destroy(fontMaterial);
}

// The upper limit is the label's own size, so fitting can shrink the text but not enlarge it.
// Being virtual, this also governs the measuring and `Populate` in the base class.
TextGenerationSettings TextLabel::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings settings = TextGraphic::GetGenerationSettings(extents);
  settings.resizeTextForBestFit = shrinkToFit;
  settings.resizeTextMinSize = minFontSize;
  settings.resizeTextMaxSize = RoundToInt(FontSize());
  return settings;
}

void TextLabel::OnPopulateMesh(VertexHelper& mesh) {
  // Should the atlas fill up between two layers, it marks this label dirty like every other.
  Populate();
  if (fontMaterial) return AddMaterialLayers(mesh);
  if (outlineWidth > 0) AddLayer(mesh, {.growth = 2 * outlineWidth * kMaterialReach, .color = outlineColor});
  AddLayer(mesh, {});
}

// Layers are added from back to front: underlay, outline, then the letters on top.
void TextLabel::AddMaterialLayers(VertexHelper& mesh) {
  using namespace FontMaterialName;
  const auto ems = [&](std::string_view name) { return fontMaterial->GetFloat(name) * kMaterialReach; };
  // The outline straddles the edge of the dilated letter.
  const float edge = ems(kFaceDilate);
  const float outline = fontMaterial->IsKeywordEnabled(kOutlineKeyword) ? ems(kOutlineWidth) : 0;
  if (fontMaterial->IsKeywordEnabled(kUnderlayKeyword)) {
    AddLayer(mesh, {edge + outline + ems(kUnderlayDilate),
                    {ems(kUnderlayOffsetX), ems(kUnderlayOffsetY)},
                    fontMaterial->GetColor(kUnderlayColor)});
  }
  if (outline > 0) AddLayer(mesh, {.growth = edge + outline, .color = fontMaterial->GetColor(kOutlineColor)});
  // An outline wider than the dilation makes this negative, and `AddLayer` then draws the letters
  // at their plain size.
  AddLayer(mesh, {.growth = edge - outline});
}

void TextLabel::AddLayer(VertexHelper& mesh, const Layer& layer) {
  const TextGenerator& source = CachedTextGenerator();
  const float pixelsPerUnit = PixelsPerUnit();
  // Ems become pixels here, since the generator's quads are in pixels until `AddQuad`. An offset
  // of 0.08 em at size 22 and scale 2 is 3.52 pixels, or 1.76 units in the mesh.
  const Vector3 offset = layer.offset * (source.Layout().FontSize() * pixelsPerUnit);
  for (int i = 0; i < source.CharacterCountVisible(); ++i) {
    // Characters without ink get no quad, so a quad's place in a label's mesh does not tell which
    // character it belongs to.
    if (!source.Layout().Characters()[i].glyph.metrics.HasInk()) continue;
    UIQuad quad = source.MakeQuad(i, std::max(0.f, layer.growth));
    for (UIVertex& corner : quad) {
      corner.position += offset;
      // The letter's own alpha is multiplied in, so the outline of a half transparent letter fades
      // with it: 0.5 * 0.5 gives 0.25.
      if (layer.color) corner.color = layer.color->WithAlpha(layer.color->a * Color(corner.color).a);
    }
    AddQuad(mesh, quad, pixelsPerUnit);
  }
}

void Text::Describe(TypeBuilder<Text>& type) {
  type.Base<TextGraphic>()
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings settings = TextGraphic::GetGenerationSettings(extents);
  settings.resizeTextForBestFit = resizeTextForBestFit;
  settings.resizeTextMinSize = resizeTextMinSize;
  settings.resizeTextMaxSize = resizeTextMaxSize;
  return settings;
}

// Character i owns the vertices from 4 * i to 4 * i + 3, so the fourth character starts at vertex
// 12. Skipping a quad here would break that numbering for mesh effects.
void Text::OnPopulateMesh(VertexHelper& mesh) {
  Populate();
  const std::span<const UIVertex> vertices = CachedTextGenerator().Vertices();
  const float pixelsPerUnit = PixelsPerUnit();
  for (int i = 0; i < CachedTextGenerator().CharacterCountVisible(); ++i) {
    AddQuad(mesh, vertices.subspan(4 * i).first<4>(), pixelsPerUnit);
  }
}

}  // namespace engine
