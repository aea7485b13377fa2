#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/ui/ScrollRect.h"
#include "util/pools/ObjectPool.h"

namespace game {

struct VirtualListItem {
  void MarkDirty() { dirty = true; }

  /// Null while the item is out of view.
  Ref<RectTransform> cell;
  /// In the content's space.
  Rect rect;
  /// The rectangle has to be worked out again.
  bool dirty = true;
};

/// A scroll view whose items may each have their own size. Only the items in view have a cell, and the list
/// places the cells itself: the content needs no layout group. Set the callbacks, then call `Refresh`.
class VirtualScrollList : public ScrollRect {
 public:
  /// The odd kinds scroll up and down, the even ones sideways.
  enum class LayoutKind { Vertical = 1, Horizontal = 2, Columns = 4, Rows = 5 };

  /// The first and last items in view (-1 when there is none), and their outer neighbours within the list.
  struct EdgeIndices {
    int first = 0;
    int last = 0;
    int beforeFirst = 0;
    int afterLast = 0;
  };

  static void Describe(TypeBuilder<VirtualScrollList>& type);

  /// Reads the count anew and binds the cells again, at once or in the next frame.
  void Refresh(bool now) { RequestRebuild(false, now); }
  /// Likewise, and asks for all sizes again.
  void RefreshAll(bool now) { RequestRebuild(true, now); }
  void SetBindItem(Callback<int, RectTransform&> callback) { bindItem = std::move(callback); }
  /// Replaces the list's own pool. Ignored unless both are given.
  void SetCellCallbacks(Delegate<Ref<RectTransform>(int)> acquire, Callback<RectTransform&> release);
  /// Brings the item to the start of the view.
  void ScrollToIndex(int index);

  LayoutKind GetLayoutKind() const { return layoutKind; }
  int ItemCount() const { return itemCount; }
  const EdgeIndices& Edges() const { return edges; }
  /// In the content's space; empty for an index out of range.
  Rect GetItemRect(int index);
  Vector2 GetItemSizeAt(int index) const;
  /// Touching the view's edge does not count.
  bool IsItemVisible(int index);
  /// Whether all of it is in view, along the scroll axis.
  bool IsItemInsideView(int index);
  bool ContainsRect(const Rect& outer, const Rect& inner, bool bothAxes) const;

  using ScrollRect::Rebuild;
  using ScrollRect::SetNormalizedPosition;

  LayoutKind layoutKind = LayoutKind::Vertical;
  /// The most unused cells that are kept.
  int poolCapacity = 16;
  Vector2 defaultItemSize;
  Ref<RectTransform> cellTemplate;
  Delegate<Vector2(int)> getItemSize;
  /// Without it the list is empty.
  Delegate<int()> getItemCount;

 protected:
  void SetContentAnchoredPosition(Vector2 position) override;
  void SetNormalizedPosition(float value, int axis) override;
  void OnEnable() override;

  int ScrollAxis() const { return ToUnderlying(layoutKind) % 2 != 0 ? 1 : 0; }

 private:
  void Init();
  void CreateCellPool();
  Ref<RectTransform> CreateCell();
  void UpdateViewRect();
  Rect CurrentViewRect() const;

  void RequestRebuild(bool allSizes, bool now);
  Routine RebuildNextFrame();
  void Rebuild();
  bool HasItem(int index) const { return index >= 0 && index < itemCount; }
  void EnsureLayout(int index);
  Vector2 Advance(Vector2 cursor, Vector2 size) const;
  Vector2 ContentSize(Vector2 cursor, Vector2 lastSize) const;

  void BindCell(RectTransform& cell, int index);
  void PositionCell(RectTransform& cell, int index);
  void PlaceCell(RectTransform& cell, int index);
  void ShowItem(int index);
  void HideItem(int index);
  void UpdateVisibleCells();
  void RecycleEdges();
  bool RecycleOneEdge();

  /// It never shrinks, so it may be longer than the count.
  std::vector<VirtualListItem> items;
  int itemCount = 0;
  EdgeIndices edges;
  /// The view in the content's space, with the content at its origin.
  Rect viewRect;
  ObjectPool<Ref<RectTransform>> cellPool;
  Ref<Transform> cellHolder;
  Callback<int, RectTransform&> bindItem;
  Delegate<Ref<RectTransform>(int)> acquireCell;
  Callback<RectTransform&> releaseCellCallback;
  bool initialized = false;
  bool rebuildRequested = false;
  bool sizesStale = false;
};

void Describe(TypeBuilder<VirtualScrollList::LayoutKind>& type);

/// Shows a window of consecutive items out of more than a list should hold. At either end the window slides
/// by half its size, and the content moves so that the player sees no jump. Its callbacks take data indices.
class WindowedScrollList : public VirtualScrollList {
 public:
  static void Describe(TypeBuilder<WindowedScrollList>& type);

  void SetTotalCountProvider(Delegate<int()> provider);
  void SetSizeProvider(Delegate<Vector2(int)> provider);
  void SetBinder(Callback<int, RectTransform&> binder);
  void JumpTo(int index);

  int GetWindowSize() const { return windowSize; }
  /// The data index of the window's first item.
  int WindowStart() const { return windowStart; }

  void OnBeginDrag(PointerEventData& event) override;

 protected:
  void Start() override;

 private:
  void Update() override;
  void OnScrolled();
  void SlideWindow(int newStart, int anchor);

  int windowSize = 50;
  int windowStart = 0;
  Delegate<int()> getTotalCount;
  Ref<PointerEventData> drag;
  /// The button went down or up since the last slide: a held button gets one slide.
  bool pointerEventSeen = false;
  bool rebuildPending = false;
};

}  // namespace game
