/*
 * Lays out a text in units of its font size and draws the glyph quads in the world through the
 * glyph atlas. Draw measures how large the text appears on screen, has Populate rebuild the mesh
 * at that resolution and submits it. GetBounds reads the extent that Populate leaves behind, so
 * both rest on the same layout state.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>

#include "base/Describe.h"
#include "engine/math/TransformedBounds.h"
#include "engine/render/Drawable.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// Glyphs are drawn no coarser than this, however far away the text stands, and no finer.
constexpr float kFewestPixelsPerUnit = 0.25f;
constexpr float kMostPixelsPerUnit = 8;

}  // namespace

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
  type.Base<Renderer>()
      .Field("text", &TextMesh::text)
      .Field("font", &TextMesh::font)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("anchor", &TextMesh::anchor)
      .Field("color", &TextMesh::color)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("richText", &TextMesh::richText);
}

// At a character size of 1 and a font size of 20, a line comes out 20 / 10 = 2 units tall.
Matrix4x4 TextMesh::TextToLocal() const {
  const float scale = characterSize / kFontSizePerUnit;
  return Matrix4x4::Scale({scale, scale, 1});
}

void TextMesh::Populate(float pixelsPerUnit) {
  // With both overflow modes set and no extents given, nothing wraps or is cut off. The scale
  // factor only affects glyph detail.
  generator.Populate(text, {.font = font,
                            .color = color,
                            .fontSize = fontSize,
                            .lineSpacing = lineSpacing,
                            .richText = richText,
                            .textAnchor = anchor,
                            .horizontalOverflow = HorizontalWrapMode::Overflow,
                            .verticalOverflow = VerticalWrapMode::Overflow,
                            .pivot = {0.5f, 0.5f},
                            .scaleFactor = pixelsPerUnit});
  vertices.clear();
  indices.clear();
  const std::vector<UIVertex>& quads = generator.Vertices();
  // The last quad follows the text and shows nothing.
  const std::size_t shown = quads.size() >= 4 ? quads.size() - 4 : 0;
  // Both corners start at the origin, so the extent includes the anchor point even when the glyphs
  // lie to one side of it.
  Vector2 low(0, 0), high(0, 0);
  for (std::size_t corner = 0; corner < shown; ++corner) {
    const UIVertex& glyph = quads[corner];
    // Dividing by the resolution undoes the scale factor, so the mesh keeps its size however
    // finely the glyphs are drawn.
    const Vector3 position = glyph.position / pixelsPerUnit;
    vertices.push_back({position, {glyph.uv0.x, glyph.uv0.y}, glyph.color});
    low = Vector2::Min(low, position);
    high = Vector2::Max(high, position);
  }
  for (int first = 0; first + 3 < static_cast<int>(vertices.size()); first += 4) {
    // Two triangles share the diagonal from corner 0 to corner 2. The second glyph gets 4, 5, 6,
    // 6, 7, 4.
    for (const int offset : {0, 1, 2, 2, 3, 0}) indices.push_back(first + offset);
  }
  extent = Rect::MinMax(low, high);
}

Bounds TextMesh::GetBounds() {
  if (text.empty()) return Renderer::GetBounds();
  // Before the first draw there is no mesh yet, and one pixel per unit is enough to measure by.
  if (vertices.empty()) Populate(1);
  return TransformedBounds({extent.Center(), extent.Size()},
                           GetTransform().LocalToWorldMatrix() * TextToLocal());
}

void TextMesh::Draw(DrawContext& context) {
  if (text.empty()) return;
  const Matrix4x4 textToWorld = GetTransform().LocalToWorldMatrix() * TextToLocal();
  // How many screen pixels a unit of the font size covers here decides how finely the glyphs are drawn.
  constexpr float kProbe = 100;
  // The larger side counts: a probe that covers 250 by 50 pixels gives 250 / 100 = 2.5 pixels per
  // unit.
  const Rect probe = context.ToScreen({0, 0, kProbe, kProbe}, textToWorld);
  if (probe.IsEmpty()) return;
  Populate(
      std::clamp(std::max(probe.width, probe.height) / kProbe, kFewestPixelsPerUnit, kMostPixelsPerUnit));
  GlyphAtlas& atlas = GlyphAtlas::Current();
  // The flush stands between the layout, which asks for glyphs, and the draw that samples their
  // texture.
  atlas.Flush();
  context.Draw(vertices, indices, textToWorld,
               {.texture = &atlas.GetTexture(), .material = SharedMaterial()});
}

}  // namespace engine
