#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

/// Where content lies in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

void Describe(TypeBuilder<TextAnchor>& type);
void Describe(TypeBuilder<FontStyle>& type);
void Describe(TypeBuilder<HorizontalWrapMode>& type);
void Describe(TypeBuilder<VerticalWrapMode>& type);

/// The anchor as a point of the unit square, y up.
Vector2 TextAnchorPivot(TextAnchor anchor);

/// How to set a text. Lengths are in the units of the text's rectangle.
struct TextGenerationSettings {
  /// None is the built-in font.
  Ref<Font> font;
  Color color = Color(1, 1, 1, 1);
  float fontSize = 14;
  float lineSpacing = 1;
  FontStyle fontStyle = FontStyle::Normal;
  bool richText = true;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  /// Aligns lines sideways by their ink and not by their advances.
  bool alignByGeometry = false;
  /// Takes the largest whole size between the two bounds at which the text fits, in place of `fontSize`.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  /// Truncating never takes the first line.
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  /// The rectangle's size, and where its origin lies in it.
  Vector2 generationExtents;
  Vector2 pivot;
  /// Screen pixels for each unit. It decides how finely glyphs are drawn, never where lines break.
  float scaleFactor = 1;
};

/// Breaks a text into lines and places its characters. It only measures: nothing is drawn. Setting one text
/// after another reuses the memory.
class TextLayout {
 public:
  struct Character {
    Glyph glyph;
    /// The pen, on the baseline.
    Vector2 position;
    float advance = 0;
    /// Added to the pen before this character, unless it starts a line.
    float kerning = 0;
  };

  struct Line {
    int first = 0;
    int end = 0;
    /// Without trailing spaces.
    float width = 0;
    float ascent = 0;
    float height = 0;
    float left = 0;
    float top = 0;
  };

  void Set(std::string_view text, const TextGenerationSettings& settings);

  /// One entry each for every character of the text, tags included.
  const std::vector<StyledCharacter>& Styles() const { return styles; }
  const std::vector<Character>& Characters() const { return characters; }
  /// The lines that are shown; an empty text has one.
  const std::vector<Line>& Lines() const { return lines; }
  /// The characters before the place where the text is truncated.
  int VisibleCount() const { return lines.empty() ? 0 : lines.back().end; }
  float FontSize() const { return fontSize; }
  /// The extent of the lines that are shown.
  Vector2 Size() const { return size; }

  /// The pen before the character at `index`, or behind the text, at the top of its line.
  Vector2 CaretPosition(int index) const;
  /// The caret index that is nearest to a point.
  int CaretIndexAt(Vector2 point) const;
  const Line& LineOf(int index) const;

 private:
  void SetAtSize(std::string_view text, const TextGenerationSettings& settings, float newFontSize);
  int BestFitSize(std::string_view text, const TextGenerationSettings& settings);
  void Measure(Font& font);
  void BreakLines(float width);
  int FindLineEnd(int first, float width);
  void MeasureLines(const Font& font, float lineSpacing);
  void Truncate(float height);
  void UpdateSize();
  void Align(const TextGenerationSettings& settings);
  float InkOffset(const Line& line, float alignment) const;

  std::vector<StyledCharacter> styles;
  std::vector<Character> characters;
  std::vector<Line> lines;
  float fontSize = 0;
  Vector2 size;
  /// A word was longer than a line.
  bool splitsWord = false;
};

}  // namespace engine
