/*
 * Turns a laid-out text into textured quads in whole pixels. Populate runs the layout in units,
 * scales its lines, and asks the glyph atlas for a cell for each visible character with ink. The
 * preferred sizes run through the same layout object, so Populate must be called again before
 * quads are read after measuring.
 */
#include "engine/text/TextGenerator.h"

#include <cmath>

#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kItalicSlant = 0.2f;

/// Corners clockwise from the top left.
UIQuad QuadOver(const Rect& area, const Rect& uv, Color32 color) {
  constexpr Vector2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  UIQuad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    quad[i] = UIVertex::At(area.PointAt(kCorners[i]), color, uv.PointAt(kCorners[i]));
  }
  return quad;
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  layout.Set(text, settings);
  // Set before any quad is made, since MakeQuad and ToPixels read it.
  scaleFactor = settings.scaleFactor;

  lines.clear();
  for (const auto& line : layout.Lines()) {
    lines.push_back({line.first, line.top * scaleFactor, line.height * scaleFactor});
  }

  GlyphAtlas::Current().Use([&] {
    // The atlas may run this more than once, so each round starts from nothing.
    vertices.clear();
    for (int i = 0; i < layout.VisibleCount(); ++i) {
      const UIQuad quad = MakeQuad(i, 0);
      vertices.insert(vertices.end(), quad.begin(), quad.end());
    }
  });
  // All four corners lie at the caret position behind the last visible character.
  const Vector2 end = ToPixels(layout.CaretPosition(layout.VisibleCount()));
  vertices.insert(vertices.end(), 4, UIVertex::At(end, Color32(settings.color), {}));
}

UIQuad TextGenerator::MakeQuad(int index, float growth) const {
  const StyledCharacter& style = layout.Styles().at(index);
  const TextLayout::Character& character = layout.Characters()[index];
  const Vector2 pen = ToPixels(character.position);
  if (style.kind == StyledCharacter::Kind::Image) {
    return QuadOver({pen, Vector2(character.advance, style.size) * scaleFactor}, {}, style.color);
  }
  // Tags and blanks still take a quad, so the vertices of character i start at 4 * i.
  if (!character.glyph.metrics.HasInk()) return QuadOver({pen, {}}, {}, style.color);

  const auto cell = GlyphAtlas::Current().Find(character.glyph, style.size * scaleFactor, growth);
  UIQuad quad = QuadOver({pen + cell.area.Position(), cell.area.Size()}, cell.uv, style.color);
  if (style.italic) {
    // A corner 10 pixels above the baseline moves 2 to the right, and one below it moves left.
    for (UIVertex& corner : quad) corner.position.x += (corner.position.y - pen.y) * kItalicSlant;
  }
  return quad;
}

Vector2 TextGenerator::ToPixels(Vector2 point) const {
  return {std::round(point.x * scaleFactor), std::round(point.y * scaleFactor)};
}

float TextGenerator::GetPreferredWidth(std::string_view text, TextGenerationSettings settings) {
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  return MeasureUnbounded(text, settings).x;
}

float TextGenerator::GetPreferredHeight(std::string_view text, TextGenerationSettings settings) {
  return MeasureUnbounded(text, settings).y;
}

Vector2 TextGenerator::MeasureUnbounded(std::string_view text, TextGenerationSettings settings) {
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  // The largest size is used directly, without the search for one that fits.
  if (settings.resizeTextForBestFit) settings.fontSize = static_cast<float>(settings.resizeTextMaxSize);
  settings.resizeTextForBestFit = false;
  layout.Set(text, settings);
  // The old quads and lines no longer match the layout.
  vertices.clear();
  lines.clear();
  return layout.Size();
}

}  // namespace engine
