#pragma once

#include "engine/ui/Slider.h"

namespace engine {

/// Moves a content rectangle behind a viewport by dragging, the wheel and scrollbars.
class ScrollRect : public UIBehaviour,
                   public ICanvasElement,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  enum class ScrollbarVisibility { Permanent, AutoHide };

  static void Describe(TypeBuilder<ScrollRect>& type);

  /// How far the content follows a pull of `overstretch` beyond its end.
  static float RubberDelta(float overstretch, float viewSize);

  /// The viewport, or its own rectangle when it has none.
  RectTransform& ViewRect() const { return viewport ? *viewport : GetRectTransform(); }
  bool IsActive() const override { return UIBehaviour::IsActive() && content; }

  /// (0, 0) shows the content's bottom left and (1, 1) its top right.
  Vector2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition() { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  virtual void StopMovement() { velocity = Vector2::Zero(); }

  void Rebuild(CanvasUpdate stage) override;
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// About the seconds that the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of the speed that is left after a second.
  float decelerationRate = 0.135f;
  /// Units for each notch of the wheel.
  float scrollSensitivity = 60;
  /// In units a second.
  Vector2 velocity;
  /// Raised with the normalised position, once in each frame in which the content or the view moved.
  Event<Vector2> onValueChanged;

 protected:
  /// Every move by pointer or momentum goes through the first, and every jump through the second.
  virtual void SetContentAnchoredPosition(Vector2 position);
  virtual void SetNormalizedPosition(float value, int axis);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  float NormalizedOnAxis(int axis);
  void EnsureLayout();
  void UpdateBounds();
  /// What would bring the content back into the view after a move by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void Coast(float deltaTime, Vector2 offset);
  void UpdateScrollbars();
  void RememberPlace();

  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  ScrollbarVisibility scrollbarVisibility = ScrollbarVisibility::AutoHide;

  /// Both in the view's space. Content that is smaller than the view counts as just as large.
  Rect viewBounds;
  Rect contentBounds;
  Rect previousViewBounds;
  Rect previousContentBounds;
  Vector2 previousPosition;
  Vector2 dragStartPointer;
  Vector2 dragStartPosition;
  bool dragging = false;
  bool hasRebuiltLayout = false;
};

void Describe(TypeBuilder<ScrollRect::MovementType>& type);
void Describe(TypeBuilder<ScrollRect::ScrollbarVisibility>& type);

}  // namespace engine
