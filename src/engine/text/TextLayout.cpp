/*
 * Places the characters of a styled text in lines within a rectangle. For one font size, the text
 * is styled, its characters are measured, lines are broken, and the lines are given their heights;
 * each step reads what the one before it stored. Best fit repeats this for several sizes. Until
 * Align runs, x counts from the start of each line and y from the top of the first, going down
 * into negatives; afterwards both count from the rectangle's pivot. Caret queries read these final
 * positions.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "base/Describe.h"

namespace engine {
namespace {

using Kind = StyledCharacter::Kind;

/// A rectangle that was sized to the text must hold it despite rounding.
constexpr float kTolerance = 0.01f;
constexpr int kSpacesInTab = 4;
constexpr char32_t kZeroWidthSpace = U'\u200b';

constexpr std::u32string_view kNeverStartsLine =
    U"!%),.:;?]}"
    U"’”…‥、。〉》」』】〕〗！％），．：；？］｝～・ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverEndsLine = U"([{‘“〈《「『【〔〖（［｛";

// The zero width space counts, so it allows a break without taking room. The no-break space does
// not, so it holds its neighbours together.
bool IsSpace(char32_t code) {
  return code == U' ' || code == U'\t' || code == U'\u3000' || code == kZeroWidthSpace;
}

bool IsBlank(char32_t code) { return code < U' ' || IsSpace(code); }

/// Chinese and Japanese have no spaces and break between any two characters. Korean breaks between words.
bool BreaksFreely(char32_t code) {
  // The gaps leave out the Korean letters from 0x3130 and the Korean syllables from 0xac00.
  return (code >= 0x2e80 && code <= 0x312f) || (code >= 0x31f0 && code <= 0x9fff) ||
         (code >= 0xf900 && code <= 0xfaff) || (code >= 0xff00 && code <= 0xffef) ||
         (code >= 0x20000 && code <= 0x3ffff);
}

bool MayBreakBetween(const StyledCharacter& before, const StyledCharacter& after) {
  // A break waits for the end of a run of spaces, so the spaces stay on the earlier line.
  if (IsSpace(after.code)) return false;
  if (IsSpace(before.code)) return true;
  const bool open = before.code == U'-' || before.kind == Kind::Image || after.kind == Kind::Image ||
                    BreaksFreely(before.code) || BreaksFreely(after.code);
  return open && kNeverStartsLine.find(after.code) == kNeverStartsLine.npos &&
         kNeverEndsLine.find(before.code) == kNeverEndsLine.npos;
}

}  // namespace

void Describe(TypeBuilder<TextAnchor>& type) {
  type.Enumerator("UpperLeft", TextAnchor::UpperLeft)
      .Enumerator("UpperCenter", TextAnchor::UpperCenter)
      .Enumerator("UpperRight", TextAnchor::UpperRight)
      .Enumerator("MiddleLeft", TextAnchor::MiddleLeft)
      .Enumerator("MiddleCenter", TextAnchor::MiddleCenter)
      .Enumerator("MiddleRight", TextAnchor::MiddleRight)
      .Enumerator("LowerLeft", TextAnchor::LowerLeft)
      .Enumerator("LowerCenter", TextAnchor::LowerCenter)
      .Enumerator("LowerRight", TextAnchor::LowerRight);
}

void Describe(TypeBuilder<FontStyle>& type) {
  type.Enumerator("Normal", FontStyle::Normal)
      .Enumerator("Bold", FontStyle::Bold)
      .Enumerator("Italic", FontStyle::Italic)
      .Enumerator("BoldAndItalic", FontStyle::BoldAndItalic);
}

void Describe(TypeBuilder<HorizontalWrapMode>& type) {
  type.Enumerator("Wrap", HorizontalWrapMode::Wrap).Enumerator("Overflow", HorizontalWrapMode::Overflow);
}

void Describe(TypeBuilder<VerticalWrapMode>& type) {
  type.Enumerator("Truncate", VerticalWrapMode::Truncate).Enumerator("Overflow", VerticalWrapMode::Overflow);
}

// Needs the anchors numbered from 0, row by row from the upper left. The value 5 gives column 2
// and row 1, and so (1, 0.5).
Vector2 TextAnchorPivot(TextAnchor anchor) {
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

void TextLayout::Set(std::string_view text, const TextGenerationSettings& settings) {
  // The search for the best fit leaves the layout at the last size it tried, so the text is laid
  // out again at the chosen one.
  SetAtSize(
      text, settings,
      settings.resizeTextForBestFit ? static_cast<float>(BestFitSize(text, settings)) : settings.fontSize);
  // Lines are dropped before aligning, because Align places the text by the height that remains.
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) Truncate(settings.generationExtents.y);
  Align(settings);
}

void TextLayout::SetAtSize(std::string_view text, const TextGenerationSettings& settings, float newFontSize) {
  fontSize = newFontSize;
  const FontStyle style = settings.fontStyle;
  StyleText(text,
            {.bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic,
             .italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic,
             .color = Color32(settings.color),
             .size = fontSize},
            settings.richText, styles);

  Font& font = settings.font ? *settings.font : Font::BuiltIn();
  Measure(font);
  const bool wraps = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  // With an infinite width, only newlines end a line.
  BreakLines(wraps ? settings.generationExtents.x : std::numeric_limits<float>::infinity());
  MeasureLines(font, settings.lineSpacing);
  UpdateSize();
}

int TextLayout::BestFitSize(std::string_view text, const TextGenerationSettings& settings) {
  const auto fits = [&](int candidate) {
    SetAtSize(text, settings, static_cast<float>(candidate));
    // A size that cuts a word in two does not count as fitting, even when the lines stay within
    // the rectangle.
    return !splitsWord && size.x <= settings.generationExtents.x + kTolerance &&
           size.y <= settings.generationExtents.y + kTolerance;
  };
  int low = std::max(1, std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize));
  int high = std::max(low, settings.resizeTextMaxSize);
  // The largest size is tried first, which spares the search when the text is short.
  if (fits(high)) return high;
  for (--high; low < high;) {
    // Rounded up, so that `low = middle` always gains ground: between 10 and 11 the middle is 11,
    // where rounding down would try 10 forever.
    const int middle = (low + high + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  // When no size fits, this is the smallest one allowed.
  return low;
}

void TextLayout::Measure(Font& font) {
  characters.assign(styles.size(), {});
  const Glyph* previous = nullptr;
  for (std::size_t i = 0; i < styles.size(); ++i) {
    const StyledCharacter& style = styles[i];
    Character& character = characters[i];
    // Tags keep zero advance and leave `previous` alone, so letters on either side of a tag are
    // still kerned if they share a face.
    if (style.kind == Kind::Markup) continue;

    if (style.kind == Kind::Image) {
      character.advance = style.size * style.aspect;
    } else if (style.code == U'\t') {
      character.advance = kSpacesInTab * font.GetGlyph(U' ', style.bold).metrics.advance * style.size;
    } else if (style.code >= U' ' && style.code != kZeroWidthSpace) {
      character.glyph = font.GetGlyph(style.code, style.bold);
      const Glyph& glyph = character.glyph;
      character.advance = glyph.metrics.advance * style.size;
      // An image, tab or newline has no face here, which stops kerning across it.
      if (previous && glyph.face && previous->face == glyph.face) {
        character.kerning = glyph.face->Kerning(previous->character, glyph.character) * style.size;
      }
    }
    previous = &character.glyph;
  }
}

void TextLayout::BreakLines(float width) {
  lines.clear();
  splitsWord = false;
  const int count = static_cast<int>(styles.size());
  // FindLineEnd returns an index beyond `first`, so the loop moves on.
  for (int first = 0; first < count; first = lines.back().end) {
    lines.push_back({.first = first, .end = FindLineEnd(first, width)});
  }
  // An empty text still has one line, which the later steps rely on when they take the last line.
  // A final newline opens an empty line for the caret.
  if (styles.empty() || styles.back().code == U'\n') lines.push_back({.first = count, .end = count});
}

// Returns the index after the line's last character. With a width of 50 and advances of 20, the
// line "ab cd" reaches 60 at the space, which may hang over, and 80 at "c", so it ends at index 3,
// before "c".
int TextLayout::FindLineEnd(int first, float width) {
  const int count = static_cast<int>(styles.size());
  float pen = 0;
  int previous = -1;
  int lastBreak = -1;
  for (int i = first; i < count; ++i) {
    const StyledCharacter& style = styles[i];
    if (style.kind == Kind::Markup) continue;
    // The newline belongs to the line that it ends.
    if (style.code == U'\n') return i + 1;

    // Noted before the width is tested, so a line can also break right before the character that
    // overflows.
    if (previous >= 0 && MayBreakBetween(styles[previous], style)) lastBreak = i;
    pen += (previous >= 0 ? characters[i].kerning : 0) + characters[i].advance;
    // Spaces may hang over the edge, and every line takes at least one character.
    if (pen > width + kTolerance && previous >= 0 && !IsBlank(style.code)) {
      if (lastBreak >= 0) return lastBreak;
      splitsWord = true;
      return i;
    }
    previous = i;
  }
  return count;
}

void TextLayout::MeasureLines(const Font& font, float lineSpacing) {
  float top = 0;
  for (Line& line : lines) {
    float pen = 0;
    float descent = 0;
    for (int i = line.first; i < line.end; ++i) {
      const StyledCharacter& style = styles[i];
      Character& character = characters[i];
      // Kerning refers to the character before, which the first one on a line does not have beside
      // it.
      if (pen > 0) pen += character.kerning;
      character.position.x = pen;
      pen += character.advance;
      if (style.kind == Kind::Markup) continue;

      // Blanks at the end are left out of the width, so they do not shift centred or right-aligned
      // lines.
      if (!IsBlank(style.code)) line.width = pen;
      const bool isImage = style.kind == Kind::Image;
      line.ascent = std::max(line.ascent, isImage ? style.size : style.size * font.ascent);
      // An image stands on the baseline and adds only the descent of the text's base size.
      descent = std::max(descent, (isImage ? fontSize : style.size) * font.descent);
    }
    // A line that is empty or holds only tags takes the height of the base size.
    if (line.ascent == 0) {
      line.ascent = fontSize * font.ascent;
      descent = fontSize * font.descent;
    }
    line.height = line.ascent + descent;
    line.top = top;
    top -= line.height * lineSpacing;
  }
}

void TextLayout::Truncate(float height) {
  while (lines.size() > 1 && lines.back().height - lines.back().top > height + kTolerance) lines.pop_back();
  UpdateSize();
}

void TextLayout::UpdateSize() {
  size = {std::ranges::max(lines, {}, &Line::width).width, lines.back().height - lines.back().top};
}

void TextLayout::Align(const TextGenerationSettings& settings) {
  const Vector2 anchor = TextAnchorPivot(settings.textAnchor);
  const Vector2 extents = settings.generationExtents;
  // In a rectangle 100 high with pivot and anchor in the middle, a text 24 high starts at 50 - 76
  // * 0.5 = 12 and ends at -12.
  const float top = extents.y * (1 - settings.pivot.y) - (extents.y - size.y) * (1 - anchor.y);
  for (Line& line : lines) {
    line.top += top;
    line.left = -extents.x * settings.pivot.x + (extents.x - line.width) * anchor.x;
    // InkOffset reads positions that still count from the line's start, so it must come before the
    // loop that moves them.
    if (settings.alignByGeometry) line.left += InkOffset(line, anchor.x);
    for (int i = line.first; i < line.end; ++i) {
      characters[i].position = {line.left + characters[i].position.x, line.top - line.ascent};
    }
  }
}

float TextLayout::InkOffset(const Line& line, float alignment) const {
  float left = line.width;
  float right = 0;
  for (int i = line.first; i < line.end; ++i) {
    const Character& character = characters[i];
    const GlyphMetrics& metrics = character.glyph.metrics;
    if (styles[i].kind == Kind::Image) {
      left = std::min(left, character.position.x);
      right = std::max(right, character.position.x + character.advance);
    } else if (metrics.HasInk()) {
      left = std::min(left, character.position.x + metrics.left * styles[i].size);
      right = std::max(right, character.position.x + metrics.right * styles[i].size);
    }
  }
  return right > left ? (line.width - right) * alignment - left * (1 - alignment) : 0;
}

const TextLayout::Line& TextLayout::LineOf(int index) const {
  // Finds the first line that ends after `index`, so an index on a boundary belongs to the later
  // line.
  const auto line = std::ranges::upper_bound(lines, index, {}, &Line::end);
  return line == lines.end() ? lines.back() : *line;
}

Vector2 TextLayout::CaretPosition(int index) const {
  const Line& line = LineOf(index);
  if (index < line.end) return {characters[std::max(0, index)].position.x, line.top};
  // An empty line has no last character to stand behind.
  if (line.first == line.end) return {line.left, line.top};
  const Character& last = characters[line.end - 1];
  return {last.position.x + last.advance, line.top};
}

int TextLayout::CaretIndexAt(Vector2 point) const {
  // The last line is left out of the search and serves as the answer for points below the text.
  const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const Line& candidate) {
    return point.y > candidate.top - candidate.height;
  });
  for (int i = line->first; i < line->end; ++i) {
    // A point on the left half of a character gives the caret before it: at 10 with an advance of
    // 8, the halves meet at 14.
    if (point.x < characters[i].position.x + characters[i].advance / 2) return i;
  }
  // The end of any line but the last is the start of the next.
  return line == lines.end() - 1 ? line->end : line->end - 1;
}

}  // namespace engine
