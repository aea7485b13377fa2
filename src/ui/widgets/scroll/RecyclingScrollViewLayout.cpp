// The view's part in the canvas layout, and its scrollbars.

#include <cmath>

#include "ui/widgets/scroll/RecyclingScrollView.h"

namespace game {
namespace {

/// Content that is larger than the view by less than this is rounding.
constexpr float kFitTolerance = 0.01f;

Vector2 WithAxis(Vector2 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

void RecyclingScrollView::OnEnable() {
  for (const int axis : {0, 1}) {
    if (const auto bar = GetScrollbar(axis)) bar->onValueChanged += ScrollbarHandler(axis);
  }
  CanvasUpdateRegistry::RegisterForLayoutRebuild(*this);
}

void RecyclingScrollView::OnDisable() {
  CanvasUpdateRegistry::Unregister(*this);
  for (const int axis : {0, 1}) {
    if (const auto bar = GetScrollbar(axis)) bar->onValueChanged -= ScrollbarHandler(axis);
  }
  dragging = hasRebuiltLayout = false;
  velocity = Vector2::Zero();
  LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

Callback<float> RecyclingScrollView::ScrollbarHandler(int axis) {
  return {this, axis == 0 ? &RecyclingScrollView::SetHorizontalNormalizedPosition
                          : &RecyclingScrollView::SetVerticalNormalizedPosition};
}

void RecyclingScrollView::SetViewport(Ref<RectTransform> value) {
  viewport = value;
  SetDirtyCaching();
}

void RecyclingScrollView::SetScrollbar(int axis, Ref<Scrollbar> value) {
  Ref<Scrollbar>& bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
  if (bar) bar->onValueChanged -= ScrollbarHandler(axis);
  bar = value;
  if (bar && IsActiveAndEnabled()) bar->onValueChanged += ScrollbarHandler(axis);
  SetDirtyCaching();
}

RecyclingScrollView::ScrollbarVisibility RecyclingScrollView::GetScrollbarVisibility(int axis) const {
  return axis == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility;
}

void RecyclingScrollView::SetScrollbarVisibility(int axis, ScrollbarVisibility value) {
  (axis == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility) = value;
  SetDirtyCaching();
}

float RecyclingScrollView::ScrollbarSpacing(int axis) const {
  return axis == 0 ? horizontalScrollbarSpacing : verticalScrollbarSpacing;
}

void RecyclingScrollView::SetScrollbarSpacing(int axis, float value) {
  (axis == 0 ? horizontalScrollbarSpacing : verticalScrollbarSpacing) = value;
  SetDirty();
}

void RecyclingScrollView::SetDirty() {
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void RecyclingScrollView::SetDirtyCaching() {
  if (IsActive()) CanvasUpdateRegistry::RegisterForLayoutRebuild(*this);
  SetDirty();
}

void RecyclingScrollView::EnsureLayout() {
  if (!hasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

void RecyclingScrollView::Rebuild(CanvasUpdate stage) {
  if (stage == CanvasUpdate::Prelayout) CacheScrollbarLayout();
  if (stage != CanvasUpdate::PostLayout) return;
  RefreshBounds(false);
  UpdateScrollbars(Vector2::Zero());
  RememberPlace();
  hasRebuiltLayout = true;
}

bool RecyclingScrollView::NeedsScrolling(int axis) const {
  return contentBounds.Size()[axis] > viewBounds.Size()[axis] + kFitTolerance;
}

void RecyclingScrollView::UpdateScrollbars(Vector2 offset) {
  for (const int axis : {0, 1}) {
    const auto bar = GetScrollbar(axis);
    if (!bar) continue;
    float share = 1;
    if (const float length = contentBounds.Size()[axis]; length > 0 && cellCount > 0) {
      share = (viewBounds.Size()[axis] - std::abs(offset[axis])) / length *
              static_cast<float>(endIndex - firstIndex) / static_cast<float>(cellCount);
    }
    bar->SetSize(Clamp01(share));
    bar->SetValueWithoutNotify(NormalizedOnAxis(axis));
  }
}

void RecyclingScrollView::UpdateScrollbarVisibility() {
  for (const int axis : {1, 0}) {
    const auto bar = GetScrollbar(axis);
    if (bar && GetScrollbarVisibility(axis) != ScrollbarVisibility::Permanent) {
      bar->GetGameObject().SetActive(NeedsScrolling(axis));
    }
  }
}

void RecyclingScrollView::CacheScrollbarLayout() {
  const auto isOwnChild = [this](const Component& part) {
    return part.GetTransform().Parent() == GetTransform();
  };
  const bool allChildren = isOwnChild(ViewRect()) &&
                           (!horizontalScrollbar || isOwnChild(*horizontalScrollbar)) &&
                           (!verticalScrollbar || isOwnChild(*verticalScrollbar));
  for (const int axis : {0, 1}) {
    const auto bar = GetScrollbar(axis);
    sliderExpand[axis] =
        allChildren && bar && GetScrollbarVisibility(axis) == ScrollbarVisibility::AutoHideAndExpandViewport;
    sliderThickness[axis] = bar ? bar->GetRectTransform().GetRect().Size()[1 - axis] : 0;
  }
}

float RecyclingScrollView::RoomTakenByScrollbar(int axis) const {
  return sliderExpand[axis] && NeedsScrolling(axis) ? sliderThickness[axis] + ScrollbarSpacing(axis) : 0;
}

void RecyclingScrollView::MakeRoomForScrollbar(int axis) {
  const float room = RoomTakenByScrollbar(axis);
  if (room == 0) return;
  ViewRect().SetSizeDelta(WithAxis(ViewRect().SizeDelta(), 1 - axis, -room));
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  MeasureBounds();
}

void RecyclingScrollView::SetLayoutHorizontal() {
  if (!content || (!sliderExpand[0] && !sliderExpand[1])) return;
  RectTransform& view = ViewRect();
  view.SetAnchorMin(Vector2::Zero());
  view.SetAnchorMax(Vector2::One());
  view.SetSizeDelta(Vector2::Zero());
  view.SetAnchoredPosition(Vector2::Zero());
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  MeasureBounds();

  MakeRoomForScrollbar(1);
  MakeRoomForScrollbar(0);
  // The horizontal bar may have taken just the height that the content needed.
  if (view.SizeDelta().x == 0 && view.SizeDelta().y < 0) MakeRoomForScrollbar(1);
}

void RecyclingScrollView::SetLayoutVertical() {
  LayOutScrollbar(0);
  LayOutScrollbar(1);
  MeasureBounds();
}

/// Stretches a bar along the view, short of the corner that the other one takes.
void RecyclingScrollView::LayOutScrollbar(int axis) {
  const auto bar = GetScrollbar(axis);
  if (!bar || !sliderExpand[1 - axis]) return;
  RectTransform& rect = bar->GetRectTransform();
  rect.SetAnchorMin(WithAxis(rect.AnchorMin(), axis, 0));
  rect.SetAnchorMax(WithAxis(rect.AnchorMax(), axis, 1));
  rect.SetAnchoredPosition(WithAxis(rect.AnchoredPosition(), axis, 0));
  rect.SetSizeDelta(WithAxis(rect.SizeDelta(), axis, -RoomTakenByScrollbar(1 - axis)));
}

}  // namespace game
