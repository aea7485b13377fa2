/*
 * Computes changed copies of rectangles: resized, inset, moved, cut into pieces or laid out as
 * rows, columns and cells, with a few point and overlap tests. Rectangles come in by value, so a
 * caller's own changes only where a reference parameter receives a result. The edge setters and
 * the `Axis` helpers at the top do the arithmetic for the edge, resize, take and split functions,
 * which pass in an axis or an amount. Sizes are generally not clamped, so an amount larger than
 * the rectangle can leave a negative width or height.
 */
#include "util/math/RectLayout.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "engine/math/Random.h"

namespace util::RectUtil {
namespace {

// Edge setters, as the engine's rectangle has them: a low edge keeps the high one, a high edge the low one.
Rect SetXMin(Rect r, float v) { return {v, r.y, r.XMax() - v, r.height}; }
Rect SetYMin(Rect r, float v) { return {r.x, v, r.width, r.YMax() - v}; }
Rect SetXMax(Rect r, float v) { return {r.x, r.y, v - r.x, r.height}; }
Rect SetYMax(Rect r, float v) { return {r.x, r.y, r.width, v - r.y}; }

// One axis of a rectangle, so that what is done along x is written once for y too.
enum class Axis { X, Y };

// These accessors and the three `With` helpers below are where the axis is turned into actual
// fields, so the code built on them needs no case for x or y.
float Start(Rect r, Axis axis) { return axis == Axis::X ? r.x : r.y; }
float Length(Rect r, Axis axis) { return axis == Axis::X ? r.width : r.height; }
float End(Rect r, Axis axis) { return Start(r, axis) + Length(r, axis); }
Rect WithLength(Rect r, Axis axis, float length) {
  return axis == Axis::X ? Rect{r.x, r.y, length, r.height} : Rect{r.x, r.y, r.width, length};
}
/// Moves the low edge and keeps the high one.
Rect WithStart(Rect r, Axis axis, float start) {
  return axis == Axis::X ? SetXMin(r, start) : SetYMin(r, start);
}
Rect WithSpan(Rect r, Axis axis, float start, float length) {
  return axis == Axis::X ? Rect{start, r.y, length, r.height} : Rect{r.x, start, r.width, length};
}

// The sign of `size` picks the meaning. For x 0 and width 100, a size of 40 gives x 30 and width
// 40, while -40 gives x 20 and width 60. Zero takes the second path and changes nothing.
Rect ResizeCentered(Rect r, Axis axis, float size) {
  if (size > 0) return WithSpan(r, axis, Start(r, axis) + (Length(r, axis) - size) / 2, size);
  return WithSpan(r, axis, Start(r, axis) - size / 2, Length(r, axis) + size);
}

// For a length of 100, a `d` of 30 keeps 0..30 and -30 keeps 0..70, leaving 30 at the far end.
// Zero counts as leaving nothing, so the whole rectangle is taken.
Rect TakeFirst(Rect r, Axis axis, float d) { return WithLength(r, axis, d > 0 ? d : Length(r, axis) + d); }
Rect TakeLast(Rect r, Axis axis, float d) {
  // The mirror image of `TakeFirst`: from 0..100, a `d` of 30 keeps 70..100, and -30 moves the
  // start up to 30 and keeps 30..100.
  return WithStart(r, axis, d > 0 ? End(r, axis) - d : Start(r, axis) - d);
}
Rect SplitFirst(Rect r, Axis axis, float d, Rect& piece) {
  piece = TakeFirst(r, axis, d);
  // The rest begins where the piece ends. With 0..100 and `d` -30 the piece is 0..70, so the rest
  // starts at 100 - 30 = 70. `r` is a copy, so `piece` may be the very variable the caller passed
  // as `r`.
  return WithStart(r, axis, d < 0 ? End(r, axis) + d : Start(r, axis) + d);
}
Rect SplitLast(Rect r, Axis axis, float d, Rect& piece) {
  piece = TakeLast(r, axis, d);
  // The rest keeps the low edge and ends where the piece starts: from 0..100, `d` 30 leaves a
  // length of 70, and -30 leaves 30.
  return WithLength(r, axis, d < 0 ? -d : Length(r, axis) - d);
}

// Runs before `Row` and `Column` divide by the count. The index is not checked by either.
void RequireCount(int count) {
  if (count < 1) throw base::ArgumentError("A rectangle splits into at least one row or column");
}

}  // namespace

Rect WithWidth(Rect r, float w) { return {r.x, r.y, w, r.height}; }
Rect WithHeight(Rect r, float h) { return {r.x, r.y, r.width, h}; }
Rect WithSize(Rect r, float w, float h) { return {r.x, r.y, w, h}; }
Rect WithSize(Rect r, Vector2 size) { return WithSize(r, size.x, size.y); }
// The limits move only the high edge; x and y stay.
Rect AtLeastWidth(Rect r, float v) { return WithWidth(r, std::max(r.width, v)); }
Rect AtMostWidth(Rect r, float v) { return WithWidth(r, std::min(r.width, v)); }
Rect AtLeastHeight(Rect r, float v) { return WithHeight(r, std::max(r.height, v)); }
Rect AtMostHeight(Rect r, float v) { return WithHeight(r, std::min(r.height, v)); }
// Unlike `ResizeWidthCentered`, this takes `w` as the new width whatever its sign.
Rect WithWidthCentered(Rect r, float w) { return {r.x + r.width / 2 - w / 2, r.y, w, r.height}; }
Rect WithHeightCentered(Rect r, float h) { return {r.x, r.y + r.height / 2 - h / 2, r.width, h}; }
Rect WithSizeCentered(Rect r, float w, float h) { return WithHeightCentered(WithWidthCentered(r, w), h); }
Rect WithWidthKeepMax(Rect r, float w) { return {r.x + r.width - w, r.y, w, r.height}; }
Rect WithHeightKeepMax(Rect r, float h) { return {r.x, r.y + r.height - h, r.width, h}; }

Rect ResizeWidthCentered(Rect r, float w) { return ResizeCentered(r, Axis::X, w); }
Rect ResizeHeightCentered(Rect r, float h) { return ResizeCentered(r, Axis::Y, h); }

Rect InsetHorizontal(Rect r, float d) { return {r.x + d, r.y, r.width - 2 * d, r.height}; }
Rect InsetHorizontal(Rect r, float left, float right) {
  return {r.x + left, r.y, r.width - (left + right), r.height};
}
Rect InsetVertical(Rect r, float d) { return {r.x, r.y + d, r.width, r.height - 2 * d}; }
Rect InsetVertical(Rect r, float top, float bottom) {
  return {r.x, r.y + top, r.width, r.height - (top + bottom)};
}
Rect Inset(Rect r, float d) { return Inset(r, d, d); }
Rect Inset(Rect r, float h, float v) { return {r.x + h, r.y + v, r.width - 2 * h, r.height - 2 * v}; }
Rect Inset(Rect r, float left, float right, float top, float bottom) {
  return {r.x + left, r.y + top, r.width - (left + right), r.height - (top + bottom)};
}
// Growing is insetting by negative amounts, so the side order must stay the same as in `Inset`.
Rect Expand(Rect r, float h, float v) { return Inset(r, -h, -v); }
Rect Expand(Rect r, float left, float right, float top, float bottom) {
  return Inset(r, -left, -right, -top, -bottom);
}
Rect EdgesInset(Rect r, float d) { return EdgesInset(r, d, d, d, d); }
Rect EdgesInset(Rect r, float left, float right, float top, float bottom) {
  return Rect::MinMax({r.x + left, r.y + top}, {r.XMax() - right, r.YMax() - bottom});
}
Rect StripAtMaxY(Rect r, float h) { return Rect::MinMax({r.XMin(), r.YMax() - h}, r.Max()); }

Rect WithX(Rect r, float v) { return {v, r.y, r.width, r.height}; }
Rect AddX(Rect r, float d) { return WithX(r, r.x + d); }
Rect SubX(Rect r, float d) { return WithX(r, r.x - d); }
Rect WithY(Rect r, float v) { return {r.x, v, r.width, r.height}; }
Rect AddY(Rect r, float d) { return WithY(r, r.y + d); }
Rect SubY(Rect r, float d) { return WithY(r, r.y - d); }
Rect WithPosition(Rect r, Vector2 v) { return {v, r.Size()}; }
Rect Move(Rect r, Vector2 v) { return WithPosition(r, r.Position() + v); }
Rect AtOrigin(Rect r) { return WithPosition(r, {}); }
// Half the size is taken off to get the low corner, so the size is kept and only the position
// changes.
Rect WithCenter(Rect r, Vector2 v) { return {v - r.Size() / 2, r.Size()}; }
Rect WithCenter(Rect r, float x, float y) { return WithCenter(r, Vector2(x, y)); }
Rect WithCenterX(Rect r, float v) { return WithCenter(r, v, r.Center().y); }
Rect WithCenterY(Rect r, float v) { return WithCenter(r, r.Center().x, v); }
Rect WithMin(Rect r, Vector2 v) { return Rect::MinMax(v, r.Max()); }
Rect AddMin(Rect r, Vector2 v) { return WithMin(r, r.Min() + v); }
Rect SubMin(Rect r, Vector2 v) { return WithMin(r, r.Min() - v); }
Rect WithMax(Rect r, Vector2 v) { return Rect::MinMax(r.Min(), v); }
Rect AddMax(Rect r, Vector2 v) { return WithMax(r, r.Max() + v); }
Rect SubMax(Rect r, Vector2 v) { return WithMax(r, r.Max() - v); }
Rect WithXMin(Rect r, float v) { return SetXMin(r, v); }
// Adding to a low edge narrows the rectangle, because the high edge stays: x 10, width 20 and `d`
// 5 give x 15, width 15. `AddXMax` widens it instead.
Rect AddXMin(Rect r, float d) { return SetXMin(r, r.x + d); }
Rect SubXMin(Rect r, float d) { return SetXMin(r, r.x - d); }
Rect WithXMax(Rect r, float v) { return SetXMax(r, v); }
Rect AddXMax(Rect r, float d) { return SetXMax(r, r.XMax() + d); }
Rect SubXMax(Rect r, float d) { return SetXMax(r, r.XMax() - d); }
Rect WithYMin(Rect r, float v) { return SetYMin(r, v); }
Rect AddYMin(Rect r, float d) { return SetYMin(r, r.y + d); }
Rect SubYMin(Rect r, float d) { return SetYMin(r, r.y - d); }
Rect WithYMax(Rect r, float v) { return SetYMax(r, v); }
Rect AddYMax(Rect r, float d) { return SetYMax(r, r.YMax() + d); }
Rect SubYMax(Rect r, float d) { return SetYMax(r, r.YMax() - d); }

// Moves just the edges the point lies beyond, so a point already within leaves the rectangle as it
// is. A point beyond a high edge ends up on that edge, which `ContainsPoint` counts as outside.
Rect Encapsulate(Rect r, Vector2 point) {
  if (point.x < r.x) {
    r = SetXMin(r, point.x);
  } else if (point.x > r.XMax()) {
    r = SetXMax(r, point.x);
  }
  if (point.y < r.y) {
    r = SetYMin(r, point.y);
  } else if (point.y > r.YMax()) {
    r = SetYMax(r, point.y);
  }
  return r;
}

Rect TakeStart(Rect r, float d) { return TakeFirst(r, Axis::X, d); }
Rect TakeEnd(Rect r, float d) { return TakeLast(r, Axis::X, d); }
Rect SplitStart(Rect r, float d, Rect& piece) { return SplitFirst(r, Axis::X, d, piece); }
Rect SplitEnd(Rect r, float d, Rect& piece) { return SplitLast(r, Axis::X, d, piece); }
Rect TakeStartVertical(Rect r, float d) { return TakeFirst(r, Axis::Y, d); }
Rect TakeEndVertical(Rect r, float d) { return TakeLast(r, Axis::Y, d); }
Rect SplitStartVertical(Rect r, float d, Rect& piece) { return SplitFirst(r, Axis::Y, d, piece); }
Rect SplitEndVertical(Rect r, float d, Rect& piece) { return SplitLast(r, Axis::Y, d, piece); }

Rect Row(Rect r, int index, int count) {
  RequireCount(count);
  // Rounding down leaves the remainder unused at the high end: height 100 in 3 rows gives 33 each,
  // with 1 left over.
  const float h = std::trunc(r.height / static_cast<float>(count));
  return {r.x, r.y + static_cast<float>(index) * h, r.width, h};
}

// The columns together fill the width exactly. For width 11.5 and 4 columns, `f` is 2 and `e` is
// 3, so the widths are 3, 3, 3 and 2.5, at offsets 0, 3, 6 and 9.
Rect Column(Rect r, int index, int count) {
  RequireCount(count);
  const float whole = std::trunc(r.width);
  const int f = static_cast<int>(std::trunc(r.width / static_cast<float>(count)));
  const int e = static_cast<int>(whole) % count;
  // The number of wider columns to the left of this one, each of which pushes it one unit further.
  const int before = std::min(index, e);
  float width = static_cast<float>(index < e ? f + 1 : f);
  // Only the last column takes the fraction, so the others keep whole-number widths and offsets.
  if (index == count - 1) width += r.width - whole;
  return {r.x + static_cast<float>(index * f + before), r.y, width, r.height};
}

Rect Cell(Rect r, float cellWidth, float cellHeight, int index) {
  // At least one cell per row, even when the rectangle is narrower than a cell; otherwise the
  // remainder below would divide by zero. `cellWidth` must be positive. With width 100 and cells
  // 30 wide, 3 fit, so index 4 is the second cell of the second row.
  const int perRow = std::max(1, static_cast<int>(std::trunc(r.width / cellWidth)));
  return {r.x + static_cast<float>(index % perRow) * cellWidth,
          r.y + static_cast<float>(index / perRow) * cellHeight, cellWidth, cellHeight};
}

// x is drawn before y; swapping the draws would give other points from the same generator state.
Vector2 RandomPoint(Rect r) {
  const float x = engine::Random::Range(r.x, r.XMax());
  const float y = engine::Random::Range(r.y, r.YMax());
  return {x, y};
}

// The corners are not sorted: unless `b` is the high one on both axes, a size comes out negative.
Rect FromCorners(Vector2 a, Vector2 b) { return {a.x, a.y, b.x - a.x, b.y - a.y}; }
Vector3 CenterOnGround(Rect r) { return {r.Center().x, 0, r.Center().y}; }
// The rectangle's height becomes the z size, and `depth` the vertical one.
Bounds ToBounds(Rect r, float depth) { return {CenterOnGround(r), {r.width, depth, r.height}}; }
bool ContainsPoint(Rect r, int x, int y) {
  return r.Contains({static_cast<float>(x), static_cast<float>(y)});
}

// The left, right and bottom edges may touch, but the top may not, so a rectangle does not contain
// itself.
bool ContainsRectYUp(Rect outer, Rect inner) {
  return inner.x >= outer.x && inner.x + inner.width <= outer.x + outer.width && inner.y < outer.y &&
         inner.y - inner.height >= outer.y - outer.height;
}

bool OverlapsYUp(Rect a, Rect b) {
  return b.x < a.x + a.width && a.x < b.x + b.width && b.y > a.y - a.height && a.y > b.y - b.height;
}

// Containment is not covered by overlap alone: a zero-width rectangle on the left edge of `a` can
// be contained without overlapping.
bool ContainsOrOverlapsYUp(Rect a, Rect b) { return ContainsRectYUp(a, b) || OverlapsYUp(a, b); }
Vector2 MinXMinY(Rect r) { return {r.x, r.y}; }
Vector2 MaxXMinY(Rect r) { return {r.XMax(), r.y}; }
Vector2 MinXMaxY(Rect r) { return {r.x, r.YMax()}; }
Vector2 MaxXMaxY(Rect r) { return {r.XMax(), r.YMax()}; }
void CopyTo(Rect r, Rect& copy) { copy = r; }

}  // namespace util::RectUtil
