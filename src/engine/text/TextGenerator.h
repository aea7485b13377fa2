#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/text/UIVertex.h"

namespace engine {

struct UILineInfo {
  int startCharIdx = 0;
  /// In pixels, like the vertices.
  float topY = 0;
  float height = 0;
};

/// Turns a text into quads over the glyph atlas.
class TextGenerator {
 public:
  void Populate(std::string_view text, const TextGenerationSettings& settings);

  /// Four for each visible character, clockwise from the top left, then one trailing quad. Tags and blanks
  /// have empty quads, and an image tag has its one quad at its first character. Positions are in whole
  /// pixels (units times the scale factor) from the rectangle's pivot, y up.
  std::vector<UIVertex>& Vertices() { return vertices; }
  const std::vector<UILineInfo>& Lines() const { return lines; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  /// Tags included; what is truncated and the trailing quad are not.
  int CharacterCountVisible() const { return layout.VisibleCount(); }
  int FontSizeUsedForBestFit() const { return static_cast<int>(layout.FontSize()); }
  const TextLayout& Layout() const { return layout; }

  /// The quad of a populated character with its outline grown by `growth` ems, for outlines and shadows.
  UIQuad MakeQuad(int index, float growth) const;

  /// The width without wrapping, and the height when wrapped to the settings' width, in units. Best fit
  /// counts at its largest size. Both replace what was populated.
  float GetPreferredWidth(std::string_view text, TextGenerationSettings settings);
  float GetPreferredHeight(std::string_view text, TextGenerationSettings settings);

 private:
  Vector2 MeasureUnbounded(std::string_view text, TextGenerationSettings settings);
  Vector2 ToPixels(Vector2 point) const;

  TextLayout layout;
  float scaleFactor = 1;
  std::vector<UIVertex> vertices;
  std::vector<UILineInfo> lines;
};

}  // namespace engine
