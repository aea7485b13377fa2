// The cells: which of them exist, and where they lie in the whole list.

#include "ui/widgets/scroll/RecyclingScrollView.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {
namespace {

constexpr float kMarginInLines = 1.5f;
constexpr float kSmallestJump = 0.01f;
constexpr float kEmptyListPosition = 0.5f;

/// It goes by local values where it can: a panel that opens from a scale of 0 has no inverse.
Rect BoundsIn(const RectTransform& view, const RectTransform& rect) {
  if (!rect.IsChildOf(view)) {
    const Bounds bounds = RectTransformUtility::RelativeBounds(view, rect);
    return Rect::MinMax(bounds.Min(), bounds.Max());
  }
  // An inverted, infinite box, so that the first corner replaces both ends.
  Vector2 min = Vector2::One() * Mathf::kInfinity;
  Vector2 max = -min;
  for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    Vector3 point = rect.GetRect().PointAt(corner);
    for (const Transform* step = &rect; step != &view; step = step->Parent().Get()) {
      // Carries the corner up one parent at a time, by scale, then rotation, then position, until
      // it is in the view's space. Nothing is inverted on the way.
      point = step->LocalRotation() * Vector3::Scale(point, step->LocalScale()) + step->LocalPosition();
    }
    min = Vector2::Min(min, point);
    max = Vector2::Max(max, point);
  }
  return Rect::MinMax(min, max);
}

}  // namespace

void Describe(TypeBuilder<RecyclingScrollView::ScrollbarVisibility>& type) {
  using enum RecyclingScrollView::ScrollbarVisibility;
  type.Enumerator("Permanent", Permanent)
      .Enumerator("AutoHide", AutoHide)
      .Enumerator("AutoHideAndExpandViewport", AutoHideAndExpandViewport);
}

void RecyclingScrollView::Describe(TypeBuilder<RecyclingScrollView>& type) {
  using Self = RecyclingScrollView;
  type.Base<UIBehaviour>()
      .Field("cellPool", &Self::cellPool)
      .Field("cellCount", &Self::cellCount)
      .Field("preloadMargin", &Self::preloadMargin)
      .Field("reversed", &Self::reversed)
      .Field("overscrollScale", &Self::overscrollScale)
      .Field("content", &Self::content)
      .Field("horizontal", &Self::horizontal)
      .Field("vertical", &Self::vertical)
      .Field("movementType", &Self::movementType)
      .Field("elasticity", &Self::elasticity)
      .Field("inertia", &Self::inertia)
      .Field("decelerationRate", &Self::decelerationRate)
      .Field("scrollSensitivity", &Self::scrollSensitivity)
      .Field("viewport", &Self::viewport)
      .Field("horizontalScrollbar", &Self::horizontalScrollbar)
      .Field("verticalScrollbar", &Self::verticalScrollbar)
      .Field("horizontalScrollbarVisibility", &Self::horizontalScrollbarVisibility)
      .Field("verticalScrollbarVisibility", &Self::verticalScrollbarVisibility)
      .Field("horizontalScrollbarSpacing", &Self::horizontalScrollbarSpacing)
      .Field("verticalScrollbarSpacing", &Self::verticalScrollbarSpacing);
}

void RecyclingScrollView::Awake() {
  using enum GridLayoutGroup::Constraint;
  UIBehaviour::Awake();
  const auto grid = content ? content->GetComponent<GridLayoutGroup>() : nullptr;
  // The constraint count is taken as the length of a line, so it has to count the cells across the
  // scroll axis: rows for a sideways list, columns for one that runs down.
  if (grid && grid->GetConstraint() != (scrollAxis == 0 ? FixedRowCount : FixedColumnCount)) {
    Log::Error("The grid of list {} needs a fixed number of cells across the list", Name());
  }
}

int RecyclingScrollView::CellsPerLine() {
  // Zero means not yet looked up. Without a grid each cell is a line of its own.
  if (cellsPerLineCache > 0) return cellsPerLineCache;
  const auto grid = content ? content->GetComponent<GridLayoutGroup>() : nullptr;
  if (grid && grid->GetConstraint() == GridLayoutGroup::Constraint::Flexible) {
    Log::Warning("List {} cannot recycle the lines of a flexible grid", Name());
  }
  return cellsPerLineCache = grid ? grid->ConstraintCount() : 1;
}

float RecyclingScrollView::LineSpacing() {
  if (lineSpacingCache) return *lineSpacingCache;
  lineSpacingCache = 0;
  if (!content) return 0;
  if (const auto group = content->GetComponent<HorizontalOrVerticalLayoutGroup>()) {
    lineSpacingCache = group->Spacing();
  }
  gridCache = content->GetComponent<GridLayoutGroup>();
  // `AxisComponent` negates x, so a sideways spacing of 10 would come out as -10.
  if (gridCache) lineSpacingCache = std::abs(AxisComponent(gridCache->Spacing()));
  return *lineSpacingCache;
}

float RecyclingScrollView::GetLineSize(const Transform& cell) {
  // Has to come first: `LineSpacing` also looks up `gridCache`, which the next line tests.
  const float spacing = LineSpacing();
  if (gridCache) return spacing + gridCache->CellSize()[scrollAxis];
  return spacing + LayoutUtility::GetSizes(cell.GetRectTransform(), scrollAxis).preferred;
}

void RecyclingScrollView::BindCell(Transform& cell, int index) {
  // A copy, as a listener may replace the source.
  const Shared<CellDataSource> source = dataSource ? dataSource : CellIndexEventSource::Instance();
  source->Provide(cell, index);
}

Transform& RecyclingScrollView::TakeCell(int index) {
  RectTransform& cell = cellPool.Take().GetRectTransform();
  cell.SetParent(content, false);
  cell.GetGameObject().SetActive(true);
  // Bound before the callers measure the cell, as its preferred size may depend on what the source
  // puts in it.
  BindCell(cell, index);
  return cell;
}

float RecyclingScrollView::ReturnCell(int childIndex) {
  Transform& cell = content->GetChild(childIndex);
  const float size = GetLineSize(cell);
  cellPool.Return(cell);
  return size;
}

void RecyclingScrollView::ReturnAllCells() {
  // Goes from the last child down, so that a cell that leaves the content does not shift the ones
  // still to come.
  for (int i = content->ChildCount() - 1; i >= 0; --i) cellPool.Return(content->GetChild(i));
}

/// A line that comes or goes on the side of the content's pivot would push the other cells along.
void RecyclingScrollView::KeepCellsInPlace(float length) {
  const Vector2 shift = AxisVector(length);
  content->SetAnchoredPosition(content->AnchoredPosition() + shift);
  // The remembered positions shift too, so that differences taken against them do not count this
  // correction as movement.
  prevPosition += shift;
  contentStartPosition += shift;
}

float RecyclingScrollView::AddLineAtEnd() {
  const auto hasMore = [this] { return !IsBounded() || endIndex < cellCount; };
  if (!hasMore()) return 0;
  float size = 0;
  // Completes a short last line before a new one is begun. With 3 cells a line, 7 children leave 2
  // to add, while 6 children leave 3. A bounded list may run out sooner.
  for (int left = CellsPerLine() - content->ChildCount() % CellsPerLine(); left > 0 && hasMore(); --left) {
    size = std::max(size, GetLineSize(TakeCell(endIndex)));
    ++endIndex;
  }
  // The margin has to exceed a line, or a line could go and leave a gap that calls it back at
  // once. With lines of 100 and a margin of 150, an overhang of 160 drops one line and still
  // leaves 60.
  preloadMargin = std::max(preloadMargin, kMarginInLines * size);
  if (reversed) KeepCellsInPlace(-size);
  return size;
}

float RecyclingScrollView::AddLineAtStart() {
  // Only whole lines are added here, so a bounded list stops once fewer items than a line lie
  // before the first. An endless one goes on into negative indices.
  if (IsBounded() && firstIndex < CellsPerLine()) return 0;
  float size = 0;
  for (int i = 0; i < CellsPerLine(); ++i) {
    Transform& cell = TakeCell(--firstIndex);
    // Items are taken backwards and each is put in front, so the children stay in item order: from
    // a first index of 6 with 3 a line, 5, 4 and 3 end up as 3, 4, 5.
    cell.SetAsFirstSibling();
    size = std::max(size, GetLineSize(cell));
  }
  preloadMargin = std::max(preloadMargin, kMarginInLines * size);
  // The pivot is at the start here, so a new line of 100 pushes the others 100 towards the end,
  // and the content moves 100 back.
  if (!reversed) KeepCellsInPlace(size);
  return size;
}

float RecyclingScrollView::RemoveLineAtEnd() {
  // Lines that are pulled out past an end of the list are about to spring back.
  if (IsMoving() && IsBounded() && firstIndex < CellsPerLine()) return 0;
  float size = 0;
  for (int i = 0; i < CellsPerLine() && content->ChildCount() > 0; ++i) {
    size = std::max(size, ReturnCell(content->ChildCount() - 1));
    // Stops at a line boundary, as the last line may be short. With 3 a line and an end index of
    // 8, only items 7 and 6 go.
    if (--endIndex % CellsPerLine() == 0) break;
  }
  if (reversed) KeepCellsInPlace(size);
  return size;
}

float RecyclingScrollView::RemoveLineAtStart() {
  if (IsMoving() && IsBounded() && endIndex >= cellCount - 1) return 0;
  float size = 0;
  for (int i = 0; i < CellsPerLine() && content->ChildCount() > 0; ++i) {
    size = std::max(size, ReturnCell(0));
    ++firstIndex;
  }
  if (!reversed) KeepCellsInPlace(-size);
  return size;
}

bool RecyclingScrollView::UpdateLines(const Rect& view, const Rect& cells) {
  struct Side {
    LineChange change;
    /// How much there is still to add or to remove.
    float left;
  };
  const auto plan = [this](float gap, LineChange add, LineChange remove) {
    // A positive gap is a part of the view without cells. A negative one is overhang, of which
    // only what exceeds the margin may go.
    return gap > 0 ? Side{add, gap} : Side{remove, -gap - preloadMargin};
  };
  const auto step = [this](Side& side) {
    // A change that gives 0 has nothing more to add or remove, so that side rests even if some
    // length is left.
    const float size = side.left > 0 ? (this->*side.change)() : 0;
    side.left -= size;
    return size > 0;
  };

  using Self = RecyclingScrollView;
  // Both edges are measured once and then counted down by line sizes, since the layout is not
  // rebuilt within the loop.
  Side end = plan(EndEdge(cells) - EndEdge(view), &Self::AddLineAtEnd, &Self::RemoveLineAtEnd);
  Side start = plan(StartEdge(view) - StartEdge(cells), &Self::AddLineAtStart, &Self::RemoveLineAtStart);
  // The sides take turns, so that a jump over thousands of items needs no more cells than a short move.
  for (bool changed = false;; changed = true) {
    const bool endChanged = step(end);
    // `step(start)` is called first in the condition, so that the start gets its turn even when
    // the end has changed.
    if (!step(start) && !endChanged) return changed;
  }
}

/// Gives the length by which the new lines overhang the view.
float RecyclingScrollView::Refill(int start, LineChange addLine) {
  StopMovement();
  firstIndex = endIndex = start;
  // Additions at the end count lines by children, but removals there count by index. The two agree
  // only when the first index is a multiple of the line length.
  if (IsBounded() && start % CellsPerLine() != 0) {
    Log::Warning("List {} is filled from item {}, which begins no line", Name(), start);
  }
  ReturnAllCells();

  const float sizeToFill = ViewRect().GetRect().Size()[scrollAxis];
  float filled = 0;
  while (filled < sizeToFill) {
    const float size = (this->*addLine)();
    // The list ran out before the view was full, so nothing overhangs.
    if (size <= 0) return 0;
    filled += size;
  }
  return filled - sizeToFill;
}

void RecyclingScrollView::SetScrollOffset(float length) {
  Vector2 position = content->AnchoredPosition();
  position[scrollAxis] = AxisVector(length)[scrollAxis];
  content->SetAnchoredPosition(position);
}

void RecyclingScrollView::RefillFrom(int offset) {
  // With neither prefab nor key there is nothing to spawn, so the present cells are left alone.
  if (!cellPool.prefab && cellPool.prefabKey.empty()) return;
  if (reversed) {
    // Fills towards lower indices: of 20 items, an offset of 5 starts at 15, and item 14 is the
    // first to be taken.
    Refill(cellCount - offset, &RecyclingScrollView::AddLineAtStart);
  } else {
    Refill(offset, &RecyclingScrollView::AddLineAtEnd);
  }
  SetScrollOffset(0);
}

void RecyclingScrollView::RefillFromEnd(int offset) {
  if (!cellPool.prefab && cellPool.prefabKey.empty()) return;
  // Set after the fill, which shifts the content with each line. If lines of 550 fill a view of
  // 500, the content moves on by 50, so that the last line ends flush with the view.
  SetScrollOffset(reversed ? -Refill(offset, &RecyclingScrollView::AddLineAtEnd)
                           : Refill(cellCount - offset, &RecyclingScrollView::AddLineAtStart));
}

void RecyclingScrollView::RebindCells() {
  if (!IsActiveAndEnabled()) return;
  // Counted up again by one for each cell bound. With a first index of 4, six cells and a count of
  // 7, items 4 to 6 are bound, the end becomes 7 and three cells go back.
  endIndex = firstIndex;
  for (const auto& cell : content->Children()) {
    if (endIndex < cellCount) {
      BindCell(*cell, endIndex++);
    } else {
      cellPool.Return(*cell);
    }
  }
}

void RecyclingScrollView::ReleaseAllCells() {
  // A count of 0, unlike a negative one, also keeps later updates from adding lines.
  firstIndex = endIndex = cellCount = 0;
  dataSource = nullptr;
  ReturnAllCells();
}

Rect RecyclingScrollView::GetContentBounds() const {
  return content ? BoundsIn(ViewRect(), *content) : Rect();
}

Rect RecyclingScrollView::GetCellBounds(int index) const {
  // The children lie in item order, so with a first index of 40, item 43 is child 3.
  const int child = index - firstIndex;
  if (!content || child < 0 || child >= content->ChildCount()) return {};
  const auto cell = content->GetChild(child).AsRect();
  return cell ? BoundsIn(ViewRect(), *cell) : Rect();
}

void RecyclingScrollView::MeasureBounds() {
  viewBounds = ViewRect().GetRect();
  contentBounds = GetContentBounds();
}

void RecyclingScrollView::RefreshBounds(bool updateLines) {
  MeasureBounds();
  if (!content) return;
  if (updateLines && UpdateLines(viewBounds, contentBounds)) {
    // The content's size is out of date until the layout has run with the changed cells, so it is
    // measured again only after that.
    Canvas::ForceUpdateCanvases();
    MeasureBounds();
  }
  // Pads short content away from its pivot. Content of 300 in a view of 500 with its pivot at the
  // top grows 200 downwards, and its top edge stays.
  const Vector2 lacking = Vector2::Max(viewBounds.Size() - contentBounds.Size(), Vector2::Zero());
  contentBounds = {contentBounds.Min() - Vector2::Scale(lacking, content->Pivot()),
                   contentBounds.Size() + lacking};
}

std::optional<RecyclingScrollView::ListSpan> RecyclingScrollView::MeasureList(int axis) {
  RefreshBounds(false);
  // An endless list has no length to measure either, so it gives none, just as an empty one does.
  if (cellCount <= 0 || endIndex <= firstIndex) return std::nullopt;
  // The average over the present cells stands for all items. If 10 cells span 1000, the first
  // index is 20 and 50 overhang the start, 2050 is passed. With 100 items and a view of 500, 9500
  // is hidden, and the position is about 0.22.
  const float itemSize = contentBounds.Size()[axis] / static_cast<float>(endIndex - firstIndex);
  const float overhang =
      axis == 0 ? viewBounds.XMin() - contentBounds.XMin() : contentBounds.YMax() - viewBounds.YMax();
  return ListSpan{.passed = overhang + itemSize * static_cast<float>(firstIndex),
                  .hidden = itemSize * static_cast<float>(cellCount) - viewBounds.Size()[axis]};
}

float RecyclingScrollView::NormalizedOnAxis(int axis) {
  const auto list = MeasureList(axis);
  if (!list) return kEmptyListPosition;
  // A list that fits the view has no range to divide by, so it counts as either at its start or
  // past it.
  if (list->hidden <= 0) return list->passed > 0 ? 1 : 0;
  return list->passed / list->hidden;
}

void RecyclingScrollView::SetNormalizedPosition(Vector2 position) {
  SetNormalizedOnAxis(position.x, 0);
  SetNormalizedOnAxis(position.y, 1);
}

void RecyclingScrollView::SetNormalizedOnAxis(float value, int axis) {
  // The place is meant for the content as it will be shown, with the cells that were just added.
  Canvas::ForceUpdateCanvases();
  const auto list = MeasureList(axis);
  if (!list || !Scrolls(axis)) return;
  // How far the view still has to go towards the end: for 0.5 with 9500 hidden and 2050 passed,
  // 2700. It is negative for a move back.
  const float onwards = value * list->hidden - list->passed;
  // Written as a negation so that a NaN is turned away as well.
  if (!(std::abs(onwards) > kSmallestJump)) return;
  Vector2 position = content->AnchoredPosition();
  // To show later items, the content moves left in a sideways list and up in one that runs down.
  position[axis] += axis == 0 ? -onwards : onwards;
  content->SetAnchoredPosition(position);
  // Cleared before the refresh, since lines near the list's ends are held back while there is any
  // speed.
  velocity[axis] = 0;
  RefreshBounds(true);
}

}  // namespace game
