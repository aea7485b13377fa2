/*
 * Measures the children of rows, columns and grids, and then positions them inside the padding.
 * `CalculateLayoutInput` collects the children and stores their padded total for the group's
 * parent or fitter to read; placing works from the same list and measures again without the
 * padding, to match `Room`. Rows and columns treat each axis by itself, while a grid waits for the
 * vertical pass to position its cells on both.
 */
#include "engine/ui/LayoutGroups.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Numbers.h"

namespace engine {

void Describe(TypeBuilder<RectOffset>& type) {
  type.Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Base<LayoutBehaviour>()
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::CalculateLayoutInput(int axis) {
  if (axis == 0) {
    // The list is built in the horizontal pass only and reused for the vertical one and for
    // placing, so axis 0 has to be measured first. `IgnoreLayout` counts only on an enabled
    // `LayoutElement`.
    children.clear();
    for (const Transform* child : GetTransform().ChildSpan()) {
      if (!child->AsRect() || !child->GetGameObject().ActiveSelf()) continue;
      const auto* element = FindEnabled<LayoutElement>(child->GetGameObject());
      if (!element || !element->IgnoreLayout()) children.push_back(child->AsRect());
    }
  }
  LayoutSizes& total = totals.at(axis) = MeasureChildren(axis);
  // The flexible size is a weight and not a length, so it gets no padding.
  total.min += padding.Total(axis);
  total.preferred += padding.Total(axis);
}

float LayoutGroup::Room(int axis) const {
  return GetRectTransform().GetRect().Size()[axis] - padding.Total(axis);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  const Vector2 pivot = TextAnchorPivot(childAlignment);
  return axis == 0 ? pivot.x : 1 - pivot.y;
}

float LayoutGroup::StartOffset(int axis, float contentSize) const {
  // With a leading padding of 10, room for 200 and centred content of 120, this is 10 + 80 * 0.5 =
  // 50. Content larger than the room makes the difference negative and, when centred, sticks out
  // equally on both sides.
  return padding.Leading(axis) + (Room(axis) - contentSize) * AlignmentOnAxis(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float start, float size) {
  Vector2 sizeDelta = child.SizeDelta();
  Vector2 position = child.AnchoredPosition();
  sizeDelta[axis] = size;
  // The position is that of the pivot, and y grows upwards while `start` counts down from the top:
  // a start of 20, a size of 40 and a pivot of 0.5 give -40. The other axis keeps the numbers read
  // above.
  position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
  child.SetAnchorMin(Vector2::Up());
  child.SetAnchorMax(Vector2::Up());
  child.SetSizeDelta(sizeDelta);
  child.SetAnchoredPosition(position);
}

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
  using Group = HorizontalOrVerticalLayoutGroup;
  type.Base<LayoutGroup>()
      .Field("spacing", &Group::spacing)
      .Field("childControlWidth", &Group::childControlWidth)
      .Field("childControlHeight", &Group::childControlHeight)
      .Field("childForceExpandWidth", &Group::childForceExpandWidth)
      .Field("childForceExpandHeight", &Group::childForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
  type.Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) {
  type.Base<HorizontalOrVerticalLayoutGroup>();
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
  const float own = child.SizeDelta()[axis];
  // An uncontrolled child asks for exactly the size it has. Forced expansion then lifts its weight
  // to 1 but leaves a larger one alone.
  LayoutSizes sizes = Controls(axis) ? LayoutUtility::GetSizes(child, axis) : LayoutSizes{own, own, 0};
  if (axis == 0 ? childForceExpandWidth : childForceExpandHeight)
    sizes.flexible = std::max(sizes.flexible, 1.f);
  return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::MeasureChildren(int axis) {
  const auto& laidOut = LaidOutChildren();
  const bool along = axis == mainAxis;
  // Without the test for an empty list, the unsigned `size() - 1` would wrap round to a huge
  // number.
  const float gaps = along && !laidOut.empty() ? spacing * static_cast<float>(laidOut.size() - 1) : 0;
  const auto join = [along](float& total, float size) {
    total = along ? total + size : std::max(total, size);
  };

  LayoutSizes total{gaps, gaps, 0};
  for (const auto& child : laidOut) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    join(total.min, sizes.min);
    join(total.preferred, sizes.preferred);
    join(total.flexible, sizes.flexible);
  }
  return total;
}

void HorizontalOrVerticalLayoutGroup::PlaceChildren(int axis) {
  axis == mainAxis ? PlaceAlong(axis) : PlaceAcross(axis);
}

void HorizontalOrVerticalLayoutGroup::PlaceInCell(RectTransform& child, int axis, float start,
                                                  float cellSize) const {
  // An uncontrolled child may be smaller than its cell, and is then aligned within it.
  const float size = Controls(axis) ? cellSize : child.SizeDelta()[axis];
  PlaceChild(child, axis, start + (cellSize - size) * AlignmentOnAxis(axis), size);
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis) {
  const LayoutSizes total = MeasureChildren(axis);
  // Room between the minimum and the preferred total moves all children the same fraction of the
  // way: two that ask for 50 to 100 get 75 each in 150. Room beyond that is shared by weight: in
  // 260, weights of 1 and 2 split the spare 60 and give 120 and 140.
  const float spare = std::max(0.f, Room(axis) - total.preferred);
  const float towardsPreferred = Mathf::InverseLerp(total.min, total.preferred, Room(axis));
  const float perFlexible = total.flexible > 0 ? spare / total.flexible : 0;

  // Alignment matters only when spare room is left that no child takes up. Otherwise the children
  // start right after the padding.
  float start =
      spare > 0 && total.flexible == 0 ? StartOffset(axis, total.preferred) : Padding().Leading(axis);
  for (const auto& child : LaidOutChildren()) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    const float cellSize =
        Mathf::Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
    PlaceInCell(*child, axis, start, cellSize);
    start += cellSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis) {
  for (const auto& child : LaidOutChildren()) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    // In a room of 200, a child that asks for 50 to 120 gets 120, or all 200 if it is flexible. In
    // a room of 30 it still gets 50.
    const float cellSize =
        Mathf::Clamp(Room(axis), sizes.min, sizes.flexible > 0 ? Mathf::kInfinity : sizes.preferred);
    PlaceInCell(*child, axis, StartOffset(axis, cellSize), cellSize);
  }
}

void Describe(TypeBuilder<GridLayoutGroup::Corner>& type) {
  using enum GridLayoutGroup::Corner;
  type.Enumerator("UpperLeft", UpperLeft)
      .Enumerator("UpperRight", UpperRight)
      .Enumerator("LowerLeft", LowerLeft)
      .Enumerator("LowerRight", LowerRight);
}

void Describe(TypeBuilder<GridLayoutGroup::Axis>& type) {
  using enum GridLayoutGroup::Axis;
  type.Enumerator("Horizontal", Horizontal).Enumerator("Vertical", Vertical);
}

void Describe(TypeBuilder<GridLayoutGroup::Constraint>& type) {
  using enum GridLayoutGroup::Constraint;
  type.Enumerator("Flexible", Flexible)
      .Enumerator("FixedColumnCount", FixedColumnCount)
      .Enumerator("FixedRowCount", FixedRowCount);
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

int GridLayoutGroup::LinesNeeded(int cellsInLine) const {
  const int count = static_cast<int>(LaidOutChildren().size());
  // Rounds up: 7 children in lines of 3 need 6 / 3 + 1 = 3 lines. Nothing is added to
  // `cellsInLine`, which may be `kIntMax` and would overflow.
  return count == 0 ? 0 : (count - 1) / cellsInLine + 1;
}

float GridLayoutGroup::Span(int axis, int cells) const {
  // One gap fewer than there are cells: 3 cells of 100 with gaps of 10 take 320.
  return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

int GridLayoutGroup::Capacity(int axis) const {
  if (constraint != Constraint::Flexible) {
    const int fixedAxis = constraint == Constraint::FixedColumnCount ? 0 : 1;
    return axis == fixedAxis ? ConstraintCount() : std::max(1, LinesNeeded(ConstraintCount()));
  }
  constexpr float kTolerance = 0.001f;
  const float step = cellSize[axis] + spacing[axis];
  // The last cell needs no gap, hence the added spacing: 320 holds (320 + 10) / 110 = 3 cells of
  // 100. The tolerance keeps a rounding error from making that 2. A step that is not positive sets
  // no limit and must not be divided by.
  return step <= 0 ? kIntMax : std::max(1, FloorToInt((Room(axis) + spacing[axis] + kTolerance) / step));
}

LayoutSizes GridLayoutGroup::MeasureChildren(int axis) {
  if (constraint == Constraint::Flexible && axis == 0) {
    // The width is not settled in this pass, so the grid asks for one column at least and prefers
    // a rough square: 3 columns for 7 children.
    const int square = CeilToInt(std::sqrt(LaidOutChildren().size()));
    return {.min = Span(0, 1), .preferred = Span(0, square)};
  }
  const int cells = constraint == Constraint::FixedRowCount
                        ? (axis == 0 ? LinesNeeded(Capacity(1)) : Capacity(1))
                        : (axis == 0 ? Capacity(0) : LinesNeeded(Capacity(0)));
  return {.min = Span(axis, cells), .preferred = Span(axis, cells)};
}

void GridLayoutGroup::PlaceChildren(int axis) {
  const auto& cells = LaidOutChildren();
  // A cell's column may depend on the grid's height, which the first pass does not know yet.
  if (axis == 0) {
    for (const auto& cell : cells) PlaceChild(*cell, 0, cell->OffsetMin().x, cellSize.x);
    return;
  }

  const int count = static_cast<int>(cells.size());
  const int lineAxis = startAxis == Axis::Horizontal ? 0 : 1;
  const int cellsInLine = Capacity(lineAxis);
  for (const int placedAxis : {0, 1}) {
    const bool alongLine = placedAxis == lineAxis;
    // Counting only the cells in use aligns a part-filled line as a block, and keeps a `kIntMax`
    // capacity out of `Span`.
    const int used = alongLine ? std::min(cellsInLine, count) : LinesNeeded(cellsInLine);
    const bool reversed = placedAxis == 0
                              ? startCorner == Corner::UpperRight || startCorner == Corner::LowerRight
                              : startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    const float start = StartOffset(placedAxis, Span(placedAxis, used));
    const float step = cellSize[placedAxis] + spacing[placedAxis];
    for (int i = 0; i < count; ++i) {
      const int place = alongLine ? i % cellsInLine : i / cellsInLine;
      PlaceChild(*cells[i], placedAxis,
                 start + step * static_cast<float>(reversed ? used - 1 - place : place),
                 cellSize[placedAxis]);
    }
  }
}

}  // namespace engine
