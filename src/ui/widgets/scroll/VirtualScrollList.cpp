#include "ui/widgets/scroll/VirtualScrollList.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/assets/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {
namespace {

constexpr Vector2 kTopLeft{0, 1};
/// What is left of the speed after a window has slid.
constexpr float kSlideBraking = 50;

}  // namespace

void Describe(TypeBuilder<VirtualScrollList::LayoutKind>& type) {
  using enum VirtualScrollList::LayoutKind;
  type.Enumerator("Vertical", Vertical)
      .Enumerator("Horizontal", Horizontal)
      .Enumerator("Columns", Columns)
      .Enumerator("Rows", Rows);
}

void VirtualScrollList::Describe(TypeBuilder<VirtualScrollList>& type) {
  type.Base<ScrollRect>()
      .Field("layoutKind", &VirtualScrollList::layoutKind)
      .Field("poolCapacity", &VirtualScrollList::poolCapacity)
      .Field("defaultItemSize", &VirtualScrollList::defaultItemSize)
      .Field("cellTemplate", &VirtualScrollList::cellTemplate);
}

void VirtualScrollList::Init() {
  vertical = ScrollAxis() == 1;
  horizontal = !vertical;
  initialized = true;
  content->SetPivot(kTopLeft);
  CreateCellPool();
  UpdateViewRect();
}

void VirtualScrollList::CreateCellPool() {
  GameObject& holder = GameObject::Create("UnusedCells", GetTransform());
  holder.SetActive(false);
  cellHolder = holder.GetTransform();
  cellPool = ObjectPool<Ref<RectTransform>>(
      poolCapacity, {this, &VirtualScrollList::CreateCell},
      {this, [this](Ref<RectTransform>& cell) { cell->SetParent(cellHolder, false); }});
}

Ref<RectTransform> VirtualScrollList::CreateCell() {
  RectTransform& cell = Instantiate(cellTemplate->GetGameObject(), cellHolder).GetRectTransform();
  cell.SetAnchorMin(kTopLeft);
  cell.SetAnchorMax(kTopLeft);
  cell.SetPivot(Vector2::Zero());
  cell.GetGameObject().SetActive(true);
  return cell;
}

void VirtualScrollList::UpdateViewRect() {
  const RectTransform& view = ViewRect();
  // Without the inverse where possible: a panel that opens from a scale of 0 has none.
  if (content->Parent() == view && content->LocalScale() == Vector3::One()) {
    viewRect = {view.GetRect().Min() - Vector2(content->LocalPosition()), view.GetRect().Size()};
  } else {
    const Bounds bounds = RectTransformUtility::RelativeBounds(*content, view);
    viewRect = Rect::MinMax(bounds.Min(), bounds.Max());
  }
  viewRect = {viewRect.Min() + content->AnchoredPosition(), viewRect.Size()};
}

Rect VirtualScrollList::CurrentViewRect() const {
  return {viewRect.Min() - content->AnchoredPosition(), viewRect.Size()};
}

void VirtualScrollList::SetCellCallbacks(Delegate<Ref<RectTransform>(int)> acquire,
                                         Callback<RectTransform&> release) {
  if (!acquire || !release) return;
  acquireCell = std::move(acquire);
  releaseCellCallback = std::move(release);
}

void VirtualScrollList::OnEnable() {
  ScrollRect::OnEnable();
  // Hiding the list ended the routine that would have served the request.
  if (rebuildRequested) StartCoroutine(RebuildNextFrame());
}

void VirtualScrollList::RequestRebuild(bool allSizes, bool now) {
  if (!initialized) Init();
  const bool wasRequested = std::exchange(rebuildRequested, true);
  sizesStale |= allSizes;
  if (now) {
    Rebuild();
  } else if (!wasRequested && GetGameObject().ActiveInHierarchy()) {
    StartCoroutine(RebuildNextFrame());
  }
}

Routine VirtualScrollList::RebuildNextFrame() {
  co_await NextFrame();
  if (rebuildRequested) Rebuild();
}

void VirtualScrollList::Rebuild() {
  rebuildRequested = false;
  const int count = std::max(getItemCount(), 0);
  const int known = static_cast<int>(items.size());
  if (std::exchange(sizesStale, false)) std::ranges::for_each(items, &VirtualListItem::MarkDirty);
  if (count < known) {
    // From the new last item on, as laying that one out is what sizes the content.
    for (int i = std::max(count - 1, 0); i < known; ++i) items[i].MarkDirty();
    for (int i = count; i < known; ++i) HideItem(i);
  } else {
    items.resize(count);
  }
  itemCount = count;
  UpdateVisibleCells();
}

Vector2 VirtualScrollList::GetItemSizeAt(int index) const {
  return getItemSize && index >= 0 && index <= itemCount ? getItemSize(index) : defaultItemSize;
}

/// The cursor is the top left corner of the next item.
Vector2 VirtualScrollList::Advance(Vector2 cursor, Vector2 size) const {
  const Vector2 below(cursor.x, cursor.y - size.y);
  const Vector2 beside(cursor.x + size.x, cursor.y);
  switch (layoutKind) {
    case LayoutKind::Vertical: return below;
    case LayoutKind::Horizontal: return beside;
    case LayoutKind::Columns: return below.y <= -viewRect.height ? Vector2(beside.x, 0) : below;
    case LayoutKind::Rows: return beside.x >= viewRect.width ? Vector2(0, below.y) : beside;
  }
  return cursor;
}

Vector2 VirtualScrollList::ContentSize(Vector2 cursor, Vector2 lastSize) const {
  const Vector2 reach(std::abs(cursor.x), std::abs(cursor.y));
  if (layoutKind == LayoutKind::Columns) return {reach.x + lastSize.x, viewRect.height};
  if (layoutKind == LayoutKind::Rows) return {viewRect.width, reach.y + (cursor.x != 0 ? lastSize.y : 0)};
  return reach;
}

void VirtualScrollList::EnsureLayout(int index) {
  if (!items[index].dirty) return;
  int next = index;
  while (next > 0 && items[next - 1].dirty) --next;
  Vector2 cursor;
  if (next > 0) {
    const Rect& known = items[next - 1].rect;
    cursor = Advance(known.PointAt(kTopLeft), known.Size());
  }
  for (; next <= index; ++next) {
    const Vector2 size = GetItemSizeAt(next);
    items[next].rect = {Vector2(cursor.x, cursor.y - size.y), size};
    items[next].dirty = false;
    cursor = Advance(cursor, size);
  }
  content->SetSizeDelta(ContentSize(cursor, items[index].rect.Size()));
}

Rect VirtualScrollList::GetItemRect(int index) {
  if (!HasItem(index)) return {};
  EnsureLayout(index);
  return items[index].rect;
}

bool VirtualScrollList::IsItemVisible(int index) {
  return HasItem(index) && CurrentViewRect().Overlaps(GetItemRect(index));
}

bool VirtualScrollList::IsItemInsideView(int index) {
  return HasItem(index) && ContainsRect(CurrentViewRect(), GetItemRect(index), false);
}

bool VirtualScrollList::ContainsRect(const Rect& outer, const Rect& inner, bool bothAxes) const {
  const auto containsOn = [&](int axis) {
    return outer.Min()[axis] <= inner.Min()[axis] && inner.Max()[axis] <= outer.Max()[axis];
  };
  return containsOn(ScrollAxis()) && (!bothAxes || containsOn(1 - ScrollAxis()));
}

void VirtualScrollList::PositionCell(RectTransform& cell, int index) {
  const Rect rect = GetItemRect(index);
  cell.SetLocalPosition(rect.Position());
  cell.SetSizeDelta(rect.Size());
}

void VirtualScrollList::BindCell(RectTransform& cell, int index) {
  bindItem(index, cell);
  PositionCell(cell, index);
}

void VirtualScrollList::PlaceCell(RectTransform& cell, int index) {
  cell.SetParent(content, false);
  BindCell(cell, index);
}

void VirtualScrollList::ShowItem(int index) {
  const Ref<RectTransform> cell = acquireCell ? acquireCell(index) : cellPool.Get();
  items[index].cell = cell;
  PlaceCell(*cell, index);
}

void VirtualScrollList::HideItem(int index) {
  const Ref<RectTransform> cell = std::exchange(items[index].cell, nullptr);
  if (!cell) return;
  if (releaseCellCallback) {
    releaseCellCallback(*cell);
  } else if (!cellPool.Release(cell)) {
    Destroy(cell->GetGameObject());
  }
}

void VirtualScrollList::UpdateVisibleCells() {
  int first = -1;
  int last = -1;
  for (int i = 0; i < itemCount; ++i) {
    if (!IsItemVisible(i)) {
      HideItem(i);
      continue;
    }
    if (first < 0) first = i;
    last = i;
    items[i].cell ? BindCell(*items[i].cell, i) : ShowItem(i);
  }
  edges = {first, last, std::max(first - 1, 0), std::min(last + 1, itemCount - 1)};
}

bool VirtualScrollList::RecycleOneEdge() {
  const auto leaves = [this](int index) {
    return HasItem(index) && items[index].cell && !IsItemVisible(index);
  };
  const auto enters = [this](int index) { return IsItemVisible(index) && !items[index].cell; };
  const auto step = [this](int& edge, int by) { edge = Clamp(edge + by, 0, itemCount - 1); };

  if (leaves(edges.first)) {
    HideItem(edges.first);
    edges.beforeFirst = std::max(edges.beforeFirst, edges.first);
    step(edges.first, 1);
  } else if (leaves(edges.last)) {
    HideItem(edges.last);
    edges.afterLast = std::min(edges.afterLast, edges.last);
    step(edges.last, -1);
  } else if (enters(edges.beforeFirst)) {
    ShowItem(edges.beforeFirst);
    edges.first = std::min(edges.first, edges.beforeFirst);
    step(edges.beforeFirst, -1);
  } else if (enters(edges.afterLast)) {
    ShowItem(edges.afterLast);
    edges.last = std::max(edges.last, edges.afterLast);
    step(edges.afterLast, 1);
  } else {
    return false;
  }
  return true;
}

void VirtualScrollList::RecycleEdges() {
  while (RecycleOneEdge()) {
  }
  // A move by more than the view's length leaves no edge to go on from.
  const auto hasCell = [this](int index) { return HasItem(index) && items[index].cell; };
  if (!hasCell(edges.first) || !hasCell(edges.last)) UpdateVisibleCells();
}

void VirtualScrollList::SetContentAnchoredPosition(Vector2 position) {
  ScrollRect::SetContentAnchoredPosition(position);
  RecycleEdges();
}

void VirtualScrollList::SetNormalizedPosition(float value, int axis) {
  ScrollRect::SetNormalizedPosition(value, axis);
  UpdateVisibleCells();
}

void VirtualScrollList::ScrollToIndex(int index) {
  if (itemCount == 0) return;
  const Rect item = GetItemRect(Clamp(index, 0, itemCount - 1));
  const int axis = ScrollAxis();
  const float hidden = content->GetRect().Size()[axis] - viewRect.Size()[axis];
  const float passed = hidden > 0 ? (axis == 0 ? item.x : -item.YMax()) / hidden : 0;
  SetNormalizedPosition(axis == 0 ? passed : 1 - passed, axis);
}

void WindowedScrollList::Describe(TypeBuilder<WindowedScrollList>& type) {
  type.Base<VirtualScrollList>().Field("windowSize", &WindowedScrollList::windowSize);
}

void WindowedScrollList::SetTotalCountProvider(Delegate<int()> provider) {
  getTotalCount = std::move(provider);
  getItemCount = nullptr;
  if (getTotalCount) getItemCount = {this, [this] { return std::min(getTotalCount(), windowSize); }};
}

void WindowedScrollList::SetSizeProvider(Delegate<Vector2(int)> provider) {
  getItemSize = nullptr;
  if (provider) getItemSize = {this, [this, provider](int index) { return provider(index + windowStart); }};
}

void WindowedScrollList::SetBinder(Callback<int, RectTransform&> binder) {
  if (!binder) return SetBindItem(nullptr);
  SetBindItem({this, [this, binder](int index, RectTransform& cell) { binder(index + windowStart, cell); }});
}

void WindowedScrollList::JumpTo(int index) {
  const int total = getTotalCount();
  index = std::max(std::min(index, total - 1), 0);
  windowStart = Clamp(index - windowSize / 2, 0, std::max(total - windowSize, 0));
  RefreshAll(true);
  ScrollToIndex(index - windowStart);
}

void WindowedScrollList::Start() { onValueChanged += {this, &WindowedScrollList::OnScrolled}; }

void WindowedScrollList::Update() {
  if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0)) pointerEventSeen = true;
}

void WindowedScrollList::OnBeginDrag(PointerEventData& event) {
  ScrollRect::OnBeginDrag(event);
  drag = event;
}

void WindowedScrollList::OnScrolled() {
  if (std::exchange(rebuildPending, false)) RefreshAll(true);
  if (Input::GetMouseButton(0) && !pointerEventSeen) return;

  const bool atEnd = Edges().afterLast >= windowSize - 1;
  const float onwards = ScrollAxis() == 0 ? -velocity.x : velocity.y;
  // The wheel moves the content without giving it a speed.
  const bool towardsEnd = onwards != 0 ? onwards > 0 : atEnd;
  if (towardsEnd ? !atEnd : Edges().beforeFirst != 0) return;

  pointerEventSeen = false;
  const int slide = towardsEnd ? windowSize / 2 : -windowSize / 2;
  const int newStart = Clamp(windowStart + slide, 0, std::max(getTotalCount() - windowSize, 0));
  if (newStart != windowStart) SlideWindow(newStart, towardsEnd ? windowSize - 2 : 1);
}

/// The item at `anchor` of the old window keeps its place on screen.
void WindowedScrollList::SlideWindow(int newStart, int anchor) {
  rebuildPending = true;
  const Vector2 oldPlace = GetItemRect(anchor).Position();
  anchor += windowStart - newStart;
  windowStart = newStart;
  RefreshAll(true);
  SetContentAnchoredPosition(content->AnchoredPosition() - (GetItemRect(anchor).Position() - oldPlace));
  RefreshAll(true);
  velocity /= kSlideBraking;
  if (drag && drag->dragging) {
    // The drag goes on from the new place, and the shift does not count as speed.
    ScrollRect::OnBeginDrag(*drag);
    ScrollRect::Rebuild(CanvasUpdate::PostLayout);
  }
}

}  // namespace game
