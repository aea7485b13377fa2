#pragma once

#include "core/Game.h"
#include "engine/ui/PointerEvents.h"

// Both lie on a child of a window, such as its title bar or a grip, and act on their parent. They do nothing
// where a rectangle that they need is missing.

namespace game {

/// Drags the window about inside the window's own parent.
class PanelDragHandle : public Behaviour, public IPointerDownHandler, public IDragHandler {
 public:
  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void ClampToContainer() const;

 private:
  Ref<RectTransform> panel;
  Ref<RectTransform> container;
  Vector2 pointerStart;
  Vector3 panelStart;
};

/// Widens the window with a drag to the right, and heightens it with one downwards.
class PanelResizeHandle : public Behaviour, public IPointerDownHandler, public IDragHandler {
 public:
  static void Describe(TypeBuilder<PanelResizeHandle>& type);

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

  Vector2 minSize{100, 100};
  Vector2 maxSize{400, 400};

 protected:
  void Awake() override;

 private:
  Ref<RectTransform> panel;
  Vector2 pointerStart;
  Vector2 sizeStart;
};

}  // namespace game
