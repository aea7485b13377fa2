#pragma once

#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/text/TextGenerator.h"

namespace engine {

/// A text that stands in the world, in its object's xy plane, rather than on a canvas. It is laid out
/// without a box: lines break only where the text does, and the anchor says which of its points lies at the
/// object's origin.
class TextMesh : public Renderer {
 public:
  /// A text of this font size stands one unit tall per line at a character size of 1.
  static constexpr float kFontSizePerUnit = 10;

  static void Describe(TypeBuilder<TextMesh>& type);

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value) { text = value; }
  /// Null shows in the built-in font.
  Ref<Font> GetFont() const { return font; }
  void SetFont(Ref<Font> value) { font = value; }
  float FontSize() const { return fontSize; }
  void SetFontSize(float value) { fontSize = value; }
  /// Scales the whole text, without changing how finely its glyphs are drawn.
  float CharacterSize() const { return characterSize; }
  void SetCharacterSize(float value) { characterSize = value; }
  /// Also how lines of several are aligned: on the left, about the middle or on the right.
  TextAnchor Anchor() const { return anchor; }
  void SetAnchor(TextAnchor value) { anchor = value; }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float LineSpacing() const { return lineSpacing; }
  void SetLineSpacing(float value) { lineSpacing = value; }
  bool RichText() const { return richText; }
  void SetRichText(bool value) { richText = value; }

  Bounds GetBounds() override;
  void Draw(DrawContext& context) override;

 private:
  /// Lays the text out at `pixelsPerUnit` screen pixels for each unit of the font size.
  void Populate(float pixelsPerUnit);
  /// From the text's own units, those of the font size, to the object's.
  Matrix4x4 TextToLocal() const;

  std::string text;
  Ref<Font> font;
  float fontSize = 20;
  float characterSize = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  Color color = Color::White();
  float lineSpacing = 1;
  bool richText = true;

  TextGenerator generator;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  /// What the vertices were made for, in the text's units.
  Rect extent;
};

}  // namespace engine
