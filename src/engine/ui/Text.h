#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextGenerator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

/// What `TextLabel` and `Text` share. Both wrap, and read the tags of `StyleText`.
class TextGraphic : public MaskableGraphic, public ILayoutElement {
 public:
  static void Describe(TypeBuilder<TextGraphic>& type);

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  /// Null shows in the built-in font.
  Ref<Font> GetFont() const { return font; }
  void SetFont(Ref<Font> value) { Change(font, value); }
  float FontSize() const { return fontSize; }
  void SetFontSize(float value) { Change(fontSize, value); }
  FontStyle GetFontStyle() const { return fontStyle; }
  void SetFontStyle(FontStyle value) { Change(fontStyle, value); }
  TextAnchor Alignment() const { return alignment; }
  void SetAlignment(TextAnchor value) { Change(alignment, value); }
  bool AlignByGeometry() const { return alignByGeometry; }
  void SetAlignByGeometry(bool value) { Change(alignByGeometry, value); }
  /// A multiple of the line's height.
  float LineSpacing() const { return lineSpacing; }
  void SetLineSpacing(float value) { Change(lineSpacing, value); }
  bool SupportRichText() const { return richText; }
  void SetSupportRichText(bool value) { Change(richText, value); }
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode value) { Change(horizontalOverflow, value); }
  VerticalWrapMode VerticalOverflow() const { return verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode value) { Change(verticalOverflow, value); }

  /// Without wrapping, and wrapped to the present width. Both are right as soon as the text is set.
  float PreferredWidth();
  float PreferredHeight();
  LayoutSizes GetLayoutSizes(int axis) override;

  /// Screen pixels for each unit of its rectangle, as its canvas is scaled.
  float PixelsPerUnit() const;
  virtual TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  /// As the last mesh build left it.
  TextGenerator& CachedTextGenerator() { return generator; }
  /// The glyph atlas.
  Texture& MainTexture() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawContext& context, const Matrix4x4& localToWorld, Paint paint) override;

  /// Sets a field that the shape of the text depends on.
  template <class T>
  void Change(T& field, std::type_identity_t<T> value) {
    if (Assign(field, value)) ShapeChanged();
  }
  /// Populates the cached generator for the present rectangle.
  void Populate();
  /// Adds a quad of the generator, whose positions are in pixels.
  static void AddQuad(VertexHelper& mesh, std::span<const UIVertex, 4> quad, float pixelsPerUnit);

  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;

 private:
  void ShapeChanged();

  std::string text;
  Ref<Font> font;
  float fontSize = 22;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool alignByGeometry = false;
  float lineSpacing = 1;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

  TextGenerator generator;
  std::optional<float> preferredWidth;
  /// The width that was last asked about, and the height that the text has at it.
  std::optional<Vector2> wrappedSize;
};

/// The names by which a label's font material is told to outline or underlay the letters. The numbers run
/// from 0 to 1, and offsets from -1.
namespace FontMaterialName {
inline constexpr std::string_view kShader = "Font";
inline constexpr std::string_view kFaceDilate = "faceDilate";
inline constexpr std::string_view kOutlineKeyword = "outline";
inline constexpr std::string_view kOutlineColor = "outlineColor";
inline constexpr std::string_view kOutlineWidth = "outlineWidth";
inline constexpr std::string_view kUnderlayKeyword = "underlay";
inline constexpr std::string_view kUnderlayColor = "underlayColor";
inline constexpr std::string_view kUnderlayOffsetX = "underlayOffsetX";
inline constexpr std::string_view kUnderlayOffsetY = "underlayOffsetY";
inline constexpr std::string_view kUnderlayDilate = "underlayDilate";
/// Kept, not drawn.
inline constexpr std::string_view kUnderlaySoftness = "underlaySoftness";
}  // namespace FontMaterialName

/// The usual text of the game's screens. It can be outlined, and can shrink to fit its rectangle.
class TextLabel : public TextGraphic {
 public:
  static void Describe(TypeBuilder<TextLabel>& type);

  bool ShrinkToFit() const { return shrinkToFit; }
  void SetShrinkToFit(bool value) { Change(shrinkToFit, value); }

  /// Its own material, made on first use from the stored outline. Ask for it anew for each round of changes:
  /// that is how the label learns of them.
  Material& FontMaterial();

  TextGenerationSettings GetGenerationSettings(Vector2 extents) const override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;
  void OnDestroy() override;

 private:
  /// One pass over the letters. Lengths are in ems; no colour means the letters' own.
  struct Layer {
    float growth = 0;
    Vector2 offset;
    std::optional<Color> color;
  };

  void AddMaterialLayers(VertexHelper& mesh);
  void AddLayer(VertexHelper& mesh, const Layer& layer);

  bool shrinkToFit = false;
  int minFontSize = 12;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  Ref<Material> fontMaterial;
};

/// The simple text, for effects that address its mesh: it has one quad for every character, tags included.
class Text : public TextGraphic {
 public:
  Text() { verticalOverflow = VerticalWrapMode::Truncate; }

  static void Describe(TypeBuilder<Text>& type);

  bool ResizeTextForBestFit() const { return resizeTextForBestFit; }
  void SetResizeTextForBestFit(bool value) { Change(resizeTextForBestFit, value); }
  int ResizeTextMinSize() const { return resizeTextMinSize; }
  void SetResizeTextMinSize(int value) { Change(resizeTextMinSize, value); }
  int ResizeTextMaxSize() const { return resizeTextMaxSize; }
  void SetResizeTextMaxSize(int value) { Change(resizeTextMaxSize, value); }

  TextGenerationSettings GetGenerationSettings(Vector2 extents) const override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
};

}  // namespace engine
