/*
 * Lets a child of a window move or resize that window by dragging. Each handle notes the pointer
 * and the window's state when pressed, and on a drag works out the result from those starting
 * values and the present pointer, so nothing adds up from one event to the next. A press must
 * therefore come before a drag.
 */
#include "ui/framework/parts/PanelHandles.h"

#include <optional>

#include "base/Describe.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {
namespace {

Ref<RectTransform> ParentRect(const Transform& transform) {
  return transform.Parent() ? transform.Parent()->AsRect() : nullptr;
}

std::optional<Vector2> PointIn(const RectTransform& rect, const PointerEventData& event) {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, event.position,
                                                                  event.pressEventCamera);
}

Vector2 ClampEachAxis(Vector2 value, Vector2 min, Vector2 max) {
  return {Mathf::Clamp(value.x, min.x, max.x), Mathf::Clamp(value.y, min.y, max.y)};
}

}  // namespace

void PanelDragHandle::OnPointerDown(PointerEventData& event) {
  // Not on waking: a prefab wakes before it is put under its parent.
  panel = ParentRect(GetTransform());
  container = panel ? ParentRect(*panel) : nullptr;
  if (!panel || !container) return;
  panelStart = panel->LocalPosition();
  pointerStart = PointIn(*container, event).value_or(Vector2());
}

void PanelDragHandle::OnDrag(PointerEventData& event) {
  if (!panel || !container) return;
  if (const std::optional<Vector2> point = PointIn(*container, event)) {
    panel->SetLocalPosition(panelStart + Vector3(*point - pointerStart, 0));
  }
  ClampToContainer();
}

void PanelDragHandle::ClampToContainer() const {
  if (!panel || !container) return;
  const Rect& outer = container->GetRect();
  const Rect& inner = panel->GetRect();
  const Vector3 position = panel->LocalPosition();
  // The limits apply to the panel's pivot, as each rectangle is measured from its own: a parent
  // from -400 to 400 and a panel from -100 to 100 allow positions from -300 to 300.
  const Vector2 clamped =
      ClampEachAxis(Vector2(position), outer.Min() - inner.Min(), outer.Max() - inner.Max());
  panel->SetLocalPosition({clamped, position.z});
}

void PanelResizeHandle::Describe(TypeBuilder<PanelResizeHandle>& type) {
  type.Base<Behaviour>()
      .Field("minSize", &PanelResizeHandle::minSize)
      .Field("maxSize", &PanelResizeHandle::maxSize);
}

void PanelResizeHandle::Awake() { panel = ParentRect(GetTransform()); }

void PanelResizeHandle::OnPointerDown(PointerEventData& event) {
  if (!panel) return;
  sizeStart = panel->SizeDelta();
  pointerStart = PointIn(*panel, event).value_or(Vector2());
}

void PanelResizeHandle::OnDrag(PointerEventData& event) {
  if (!panel) return;
  const Vector2 moved = PointIn(*panel, event).value_or(Vector2()) - pointerStart;
  // Local y grows upwards, so the vertical move is negated: from 200 by 150, a move of (30, -20)
  // gives 230 by 170.
  panel->SetSizeDelta(ClampEachAxis(sizeStart + Vector2(moved.x, -moved.y), minSize, maxSize));
}

}  // namespace game
