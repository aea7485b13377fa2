#pragma once

#include <array>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/scroll/CellSources.h"

namespace engine {
class GridLayoutGroup;
}

namespace game {

/// Raised with the normalised position.
using RecyclingScrollViewEvent = Event<Vector2>;

/// A scroll view for long or endless lists. The children of `content` are the cells of the items from
/// `FirstIndex` to before `EndIndex`: just enough to cover the view. As the content moves, whole lines of
/// cells come in at one edge and go back to the pool at the other.
///
/// The content needs a layout group and a size fitter, and a pivot at the edge where the list starts. A cell
/// needs a preferred size, unless the group is a grid.
class RecyclingScrollView : public UIBehaviour,
                            public ICanvasElement,
                            public ILayoutElement,
                            public ILayoutGroup,
                            public IInitializePotentialDragHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler,
                            public IScrollHandler {
 public:
  using MovementType = ScrollRect::MovementType;
  enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

  static void Describe(TypeBuilder<RecyclingScrollView>& type);

  /// Cells are then announced with their item, by `ScrollCellBoundEvent`. It leaves `cellCount` alone.
  template <std::ranges::range Items>
  void SetDataSource(const Items& items) {
    dataSource = MakeShared<ArrayCellSource>(std::vector<Value>(items.begin(), items.end()));
  }
  /// Cells are then announced with their index, by `ScrollCellIndexBound`.
  void SetDataSource(std::nullptr_t) { dataSource = nullptr; }

  /// Builds the cells anew from item `offset`, which a reversed list counts from its end.
  void RefillFrom(int offset = 0);
  /// Builds the cells anew so that the view ends `offset` items before the list does.
  void RefillFromEnd(int offset = 0);
  /// Binds the present cells again, and returns those that are past the count.
  void RebindCells();
  /// Empties the view, and forgets the count and the source.
  void ReleaseAllCells();
  /// Glides to an item at `speed` units a second. It waits while the player drags.
  void ScrollToIndex(int index, float speed);

  int FirstIndex() const { return firstIndex; }
  int EndIndex() const { return endIndex; }
  int CellsPerLine();
  float LineSpacing();
  /// In the view's space; empty for an item without a cell.
  Rect GetCellBounds(int index) const;
  void RefreshBounds(bool updateLines);

  /// 0 at the first item and 1 at the last, estimated from the cells in view; 0.5 for an empty list.
  Vector2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
  float VerticalNormalizedPosition() { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

  virtual void StopMovement() { velocity = Vector2::Zero(); }
  /// What would bring the content back into the view after a move by `delta`.
  Vector2 ComputeOffset(Vector2 delta) const;
  static float RubberBand(float overstretch, float size) {
    return ScrollRect::RubberDelta(overstretch, size);
  }

  /// The viewport, or its own rectangle when it has none.
  RectTransform& ViewRect() const { return viewport ? *viewport : GetRectTransform(); }
  void SetViewport(Ref<RectTransform> value);
  /// Axis 0 is the horizontal scrollbar and 1 the vertical one, which should run from top to bottom.
  Ref<Scrollbar> GetScrollbar(int axis) const { return axis == 0 ? horizontalScrollbar : verticalScrollbar; }
  void SetScrollbar(int axis, Ref<Scrollbar> value);
  ScrollbarVisibility GetScrollbarVisibility(int axis) const;
  void SetScrollbarVisibility(int axis, ScrollbarVisibility value);
  float ScrollbarSpacing(int axis) const;
  void SetScrollbarSpacing(int axis, float value);

  bool IsActive() const override { return UIBehaviour::IsActive() && content; }
  void Rebuild(CanvasUpdate stage) override;
  LayoutSizes GetLayoutSizes(int axis) override { return {.flexible = axis == 0 ? flexibleWidthValue : -1}; }
  int LayoutPriority() const override { return -1; }
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  PrefabCellPool cellPool;
  /// The number of items; a negative one makes the list endless in both directions.
  int cellCount = 0;
  /// Null is the `CellIndexEventSource`.
  Shared<CellDataSource> dataSource;
  /// How far the content may overhang the view before lines go. It grows to one and a half lines by itself.
  float preloadMargin = 0;
  /// The list starts at its far edge, with the last item.
  bool reversed = false;
  /// How far the content follows a drag past its end; 0 is not at all.
  float overscrollScale = 1;

  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// About the seconds that the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of the speed that is left after a second.
  float decelerationRate = 0.135f;
  /// Units for each notch of the wheel.
  float scrollSensitivity = 1;
  /// In units a second.
  Vector2 velocity;
  float flexibleWidthValue = -1;
  RecyclingScrollViewEvent onValueChanged;

 protected:
  explicit RecyclingScrollView(int scrollAxis) : scrollAxis(scrollAxis) {}

  /// Every move by pointer or momentum ends here, and here the cells are recycled.
  virtual void MoveContent(Vector2 position);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 private:
  using LineChange = float (RecyclingScrollView::*)();

  /// How the whole list would lie along an axis if every item had a cell.
  struct ListSpan {
    /// From the list's start to the view's.
    float passed;
    /// The list's length less the view's.
    float hidden;
  };

  // Places along the scroll axis are measured so that they fall towards the list's end.
  float AxisComponent(Vector2 vector) const { return scrollAxis == 0 ? -vector.x : vector.y; }
  Vector2 AxisVector(float length) const {
    return scrollAxis == 0 ? Vector2(-length, 0) : Vector2(0, length);
  }
  float StartEdge(const Rect& area) const { return AxisComponent({area.XMin(), area.YMax()}); }
  float EndEdge(const Rect& area) const { return AxisComponent({area.XMax(), area.YMin()}); }
  bool IsBounded() const { return cellCount >= 0; }
  bool IsMoving() const { return dragging || velocity != Vector2::Zero(); }

  // RecyclingScrollView.cpp. The four line changes give the size of the line, or 0 when they did nothing.
  float GetLineSize(const Transform& cell);
  void BindCell(Transform& cell, int index);
  Transform& TakeCell(int index);
  float ReturnCell(int childIndex);
  void ReturnAllCells();
  float AddLineAtEnd();
  float AddLineAtStart();
  float RemoveLineAtEnd();
  float RemoveLineAtStart();
  void KeepCellsInPlace(float length);
  bool UpdateLines(const Rect& view, const Rect& cells);
  float Refill(int start, LineChange addLine);
  void SetScrollOffset(float length);
  Rect GetContentBounds() const;
  void MeasureBounds();
  std::optional<ListSpan> MeasureList(int axis);
  float NormalizedOnAxis(int axis);
  void SetNormalizedOnAxis(float value, int axis);

  // RecyclingScrollViewMotion.cpp
  void LateUpdate() override;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Vector2 ClampOffset(Vector2 delta);
  Vector2 ClampMove(Vector2 delta);
  Vector2 Coast(float deltaTime, Vector2 offset);
  Routine ScrollToCell(int index, float speed);
  bool StepTowards(int index, float maxStep);
  bool HasRunOutOfList(float distance) const;
  void RememberPlace();

  // RecyclingScrollViewLayout.cpp
  void SetDirty();
  void SetDirtyCaching();
  void EnsureLayout();
  Callback<float> ScrollbarHandler(int axis);
  bool NeedsScrolling(int axis) const;
  void UpdateScrollbars(Vector2 offset);
  void UpdateScrollbarVisibility();
  void CacheScrollbarLayout();
  float RoomTakenByScrollbar(int axis) const;
  void MakeRoomForScrollbar(int axis);
  void LayOutScrollbar(int axis);

  /// 0 for a list that runs sideways, 1 for one that runs down.
  int scrollAxis;
  int firstIndex = 0;
  int endIndex = 0;
  std::optional<float> lineSpacingCache;
  Ref<GridLayoutGroup> gridCache;
  int cellsPerLineCache = 0;

  Ref<RectTransform> viewport;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
  float horizontalScrollbarSpacing = 0;
  float verticalScrollbarSpacing = 0;
  /// By scrollbar: whether it narrows the viewport while it shows, and how thick it is.
  std::array<bool, 2> sliderExpand{};
  std::array<float, 2> sliderThickness{};

  /// All in the view's space. Content that is smaller than the view counts as just as large.
  Rect viewBounds;
  Rect contentBounds;
  Rect prevViewBounds;
  Rect prevContentBounds;
  Vector2 prevPosition;
  Vector2 pointerStartLocalCursor;
  Vector2 contentStartPosition;
  bool dragging = false;
  bool hasRebuiltLayout = false;
};

void Describe(TypeBuilder<RecyclingScrollView::ScrollbarVisibility>& type);

/// Runs from top to bottom. A grid in it needs a fixed number of columns.
class RecyclingScrollViewVertical : public RecyclingScrollView {
 public:
  RecyclingScrollViewVertical() : RecyclingScrollView(1) {}
};

/// Runs from left to right. A grid in it needs a fixed number of rows.
class HorizontalRecyclingScrollView : public RecyclingScrollView {
 public:
  HorizontalRecyclingScrollView() : RecyclingScrollView(0) {}
};

}  // namespace game
