#pragma once

#include "engine/render/Camera.h"

// A pointer event goes to the object that was hit, or to its nearest ancestor with an enabled handler for it,
// and there to all such handlers.

namespace engine {

/// Something that lies under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  /// The camera it is seen through; null on the overlay.
  Ref<Camera> camera;
  bool isUi = false;
  int sortingLayerId = 0;
  int sortingOrder = 0;
  /// Of a collider, along the ray.
  float distance = 0;
  Vector3 worldPosition;
};

/// The state of one mouse button. There is one record for each, updated in place for as long as the world
/// runs, so a handler may keep a `Ref` to it and read later positions.
class PointerEventData : public Tracked {
 public:
  enum class InputButton { Left, Right, Middle };

  InputButton button = InputButton::Left;
  /// Drags, scrolls and taps follow only this button.
  bool IsLeftButton() const { return button == InputButton::Left; }
  /// -1, -2 and -3 for the three buttons.
  int pointerId = -1;
  /// In pixels from the bottom left of the screen.
  Vector2 position;
  Vector2 pressPosition;
  /// The movement since the last frame.
  Vector2 delta;
  Vector2 scrollDelta;
  /// The camera of what was pressed; null on the overlay.
  Ref<Camera> pressEventCamera;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  /// The objects that will be told of the release, of a click, and of a drag.
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerClick;
  Ref<GameObject> pointerDrag;
  bool dragging = false;
  /// Cleared by a handler that wants its drag to begin with the first movement.
  bool useDragThreshold = true;
};

/// Unlike other events, these two go to every ancestor of what is hit.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Goes to the pressed object, wherever the pointer is, and early when another object takes the drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// Follows the release when the pointer is still over the object and no other object took the drag.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// The object with this handler also gets the three other drag events.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
  /// Asked at the press. False leaves the drag to an ancestor, such as the list that a button lies in.
  virtual bool TakesDrag() const { return true; }
};

/// Comes with the press, before it is known whether a drag follows.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace engine
