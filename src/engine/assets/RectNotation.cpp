/*
 * Turns a short text into the anchors, pivot, position and size of a rectangle. The text is split
 * into a word and its numbers, the word selects a form, and each axis is worked out separately as
 * a Span. Text that fits no form comes back as an empty optional, which ApplyRectNotation reports
 * before it touches the rectangle.
 */
#include "engine/assets/RectNotation.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/Parse.h"
#include "base/Text.h"

namespace engine {
namespace {

/// A rectangle's extent along one axis.
struct Span {
  float anchorMin;
  float anchorMax;
  float pivot;
  float position;
  float sizeDelta;
};

// Anchor and pivot coincide, so the position is measured between like points of parent and
// rectangle: anchor 1 with position -10 on the y axis puts the top edge 10 below the parent's top.
Span Fixed(float anchor, float position, float size) { return {anchor, anchor, anchor, position, size}; }
// The margins become a centre shift and a negative size difference. Margins 10 and 30 give
// position -10 and size -40, so the edges lie 10 and 30 inside the parent.
Span Stretched(float lowMargin, float highMargin) {
  return {0, 1, 0.5f, (lowMargin - highMargin) / 2, -(lowMargin + highMargin)};
}

// A Row stretches along x and is fixed in y, and a Column the reverse.
enum class Shape { Fixed, Row, Column };

struct Form {
  std::string_view word;
  Shape shape;
  Vector2 anchor;
};

// Rows use only the y of their anchor and columns only the x, as the other axis is stretched.
constexpr Form kForms[] = {
    {"center", Shape::Fixed, {0.5f, 0.5f}},  {"top", Shape::Fixed, {0.5f, 1}},
    {"bottom", Shape::Fixed, {0.5f, 0}},     {"left", Shape::Fixed, {0, 0.5f}},
    {"right", Shape::Fixed, {1, 0.5f}},      {"top-left", Shape::Fixed, {0, 1}},
    {"top-right", Shape::Fixed, {1, 1}},     {"bottom-left", Shape::Fixed, {0, 0}},
    {"bottom-right", Shape::Fixed, {1, 0}},  {"row-top", Shape::Row, {0, 1}},
    {"row-middle", Shape::Row, {0, 0.5f}},   {"row-bottom", Shape::Row, {0, 0}},
    {"column-left", Shape::Column, {0, 0}},  {"column-center", Shape::Column, {0.5f, 0}},
    {"column-right", Shape::Column, {1, 0}},
};

struct Spans {
  Span x;
  Span y;
};

// Four margins are left, top, right, bottom; two are horizontal and vertical; one serves all
// sides. "fill 8" thus ends as four eights, with position 0 and size -16 on each axis.
std::optional<Spans> Fill(const std::vector<float>& margins) {
  switch (margins.size()) {
    case 0: return Spans{Stretched(0, 0), Stretched(0, 0)};
    case 1: return Fill({margins[0], margins[0]});
    case 2: return Fill({margins[0], margins[1], margins[0], margins[1]});
    case 4: return Spans{Stretched(margins[0], margins[2]), Stretched(margins[3], margins[1])};
    default: return std::nullopt;
  }
}

std::optional<Spans> Interpret(std::string_view word, const std::vector<float>& n) {
  if (word == "fill") return Fill(n);
  if (word == "size" && n.size() == 2) return Interpret("center", {0, 0, n[0], n[1]});

  const Form* form = std::ranges::find(kForms, word, &Form::word);
  if (form == std::end(kForms) || n.size() != 4) return std::nullopt;
  if (form->shape == Shape::Row) return Spans{Stretched(n[0], n[1]), Fixed(form->anchor.y, n[2], n[3])};
  // Numbers are written top margin first, but the low end of y is the bottom, hence the swap.
  if (form->shape == Shape::Column) return Spans{Fixed(form->anchor.x, n[2], n[3]), Stretched(n[1], n[0])};
  return Spans{Fixed(form->anchor.x, n[0], n[2]), Fixed(form->anchor.y, n[1], n[3])};
}

std::optional<Spans> ParseNotation(std::string_view notation) {
  const std::vector<std::string> words = Split(notation, ' ', EmptyParts::Drop);
  if (words.empty()) return std::nullopt;
  std::vector<float> numbers;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::optional<float> number = TryParseFloat(words[i]);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return Interpret(words[0], numbers);
}

}  // namespace

void ApplyRectNotation(const Json& notation, RectTransform& rect) {
  const std::optional<Spans> spans = ParseNotation(notation.AsText());
  if (!spans) {
    notation.Fail(fmt::format(
        R"("{}" is no rectangle (such as "top-left X Y WIDTH HEIGHT" or "fill MARGIN"))", notation.AsText()));
  }
  const auto [x, y] = *spans;
  rect.SetAnchorMin({x.anchorMin, y.anchorMin});
  rect.SetAnchorMax({x.anchorMax, y.anchorMax});
  rect.SetPivot({x.pivot, y.pivot});
  rect.SetAnchoredPosition({x.position, y.position});
  rect.SetSizeDelta({x.sizeDelta, y.sizeDelta});
}

void MovePivot(RectTransform& rect, Vector2 pivot) {
  // The edges are noted before the pivot changes and written back afterwards, which recomputes
  // position and size for the new pivot.
  const Vector2 min = rect.OffsetMin();
  const Vector2 max = rect.OffsetMax();
  rect.SetPivot(pivot);
  rect.SetOffsets(min, max);
}

}  // namespace engine
