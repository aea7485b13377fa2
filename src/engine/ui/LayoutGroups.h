#pragma once

#include <array>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Layout.h"

namespace engine {

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  /// Left or top.
  float Leading(int axis) const { return axis == 0 ? left : top; }
  float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

void Describe(TypeBuilder<RectOffset>& type);

/// Places its active children, anchoring them to its top left corner.
class LayoutGroup : public LayoutBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  RectOffset Padding() const { return padding; }
  void SetPadding(RectOffset value) { Change(padding, value); }
  TextAnchor ChildAlignment() const { return childAlignment; }
  void SetChildAlignment(TextAnchor value) { Change(childAlignment, value); }

  void CalculateLayoutInput(int axis) final;
  LayoutSizes GetLayoutSizes(int axis) final { return totals.at(axis); }
  void SetLayoutHorizontal() final { PlaceChildren(0); }
  void SetLayoutVertical() final { PlaceChildren(1); }

 protected:
  /// What the children ask for together, without the padding.
  virtual LayoutSizes MeasureChildren(int axis) = 0;
  virtual void PlaceChildren(int axis) = 0;

  const std::vector<Ref<RectTransform>>& LaidOutChildren() const { return children; }
  /// The group's size less the padding.
  float Room(int axis) const;
  /// 0 at the left or top, 1 at the right or bottom.
  float AlignmentOnAxis(int axis) const;
  /// Where content of that size starts, counted from the left or top edge.
  float StartOffset(int axis, float contentSize) const;
  static void PlaceChild(RectTransform& child, int axis, float start, float size);

  void OnTransformChildrenChanged() override { SetDirty(); }

 private:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  std::vector<Ref<RectTransform>> children;
  std::array<LayoutSizes, 2> totals;
};

/// A row or a column. Children keep their own size on an axis that it does not control.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

  float Spacing() const { return spacing; }
  void SetSpacing(float value) { Change(spacing, value); }
  void SetChildControlWidth(bool value) { Change(childControlWidth, value); }
  void SetChildControlHeight(bool value) { Change(childControlHeight, value); }
  /// Shares the spare room out among all children, flexible or not.
  void SetChildForceExpandWidth(bool value) { Change(childForceExpandWidth, value); }
  void SetChildForceExpandHeight(bool value) { Change(childForceExpandHeight, value); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

  LayoutSizes MeasureChildren(int axis) final;
  void PlaceChildren(int axis) final;

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
  void PlaceInCell(RectTransform& child, int axis, float start, float cellSize) const;
  void PlaceAlong(int axis);
  void PlaceAcross(int axis);

  int mainAxis;
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
  static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
  static void Describe(TypeBuilder<VerticalLayoutGroup>& type);
};

/// Cells of one size, in rows and columns.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static void Describe(TypeBuilder<GridLayoutGroup>& type);

  Vector2 CellSize() const { return cellSize; }
  void SetCellSize(Vector2 value) { Change(cellSize, value); }
  Vector2 Spacing() const { return spacing; }
  void SetSpacing(Vector2 value) { Change(spacing, value); }
  void SetStartCorner(Corner value) { Change(startCorner, value); }
  void SetStartAxis(Axis value) { Change(startAxis, value); }
  Constraint GetConstraint() const { return constraint; }
  void SetConstraint(Constraint value) { Change(constraint, value); }
  int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
  void SetConstraintCount(int value) { Change(constraintCount, value); }

 protected:
  LayoutSizes MeasureChildren(int axis) override;
  void PlaceChildren(int axis) override;

 private:
  /// How many columns or rows there may be, at least 1.
  int Capacity(int axis) const;
  /// How many lines of that length hold all children.
  int LinesNeeded(int cellsInLine) const;
  float Span(int axis, int cells) const;

  Vector2 cellSize = {100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
};

void Describe(TypeBuilder<GridLayoutGroup::Corner>& type);
void Describe(TypeBuilder<GridLayoutGroup::Axis>& type);
void Describe(TypeBuilder<GridLayoutGroup::Constraint>& type);

}  // namespace engine
