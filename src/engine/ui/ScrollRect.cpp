/*
 * Turns drags, wheel notches, scrollbar changes and momentum into an anchored position for the
 * content. Pointer and momentum moves measure view and content in the view's space, ask how far
 * the move would pull an edge of the content inside the view, and correct the position as the
 * movement type demands. LateUpdate then measures the speed of a running drag or lets the content
 * coast, and tells scrollbars and listeners when something changed. The bounds are cached, so they
 * have to be refreshed after a change of position and before the next offset is worked out.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "base/Describe.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

/// Differences below this are rounding, not content out of place.
constexpr float kTolerance = 0.01f;
/// In units a second.
constexpr float kSlowestSpeed = 1;
/// How quickly the measured speed follows the pointer, a second.
constexpr float kSpeedResponse = 10;

bool Differ(const Rect& a, const Rect& b) {
  return Vector2::Distance(a.Min(), b.Min()) > kTolerance || Vector2::Distance(a.Max(), b.Max()) > kTolerance;
}

}  // namespace

void Describe(TypeBuilder<ScrollRect::MovementType>& type) {
  using enum ScrollRect::MovementType;
  type.Enumerator("Unrestricted", Unrestricted).Enumerator("Elastic", Elastic).Enumerator("Clamped", Clamped);
}

void Describe(TypeBuilder<ScrollRect::ScrollbarVisibility>& type) {
  using enum ScrollRect::ScrollbarVisibility;
  type.Enumerator("Permanent", Permanent).Enumerator("AutoHide", AutoHide);
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
  type.Base<UIBehaviour>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
      .Field("scrollbarVisibility", &ScrollRect::scrollbarVisibility);
}

// The result grows ever more slowly and stays below `viewSize`, however far the pull goes. A pull
// of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43; the sign follows the pull.
float ScrollRect::RubberDelta(float overstretch, float viewSize) {
  constexpr float kGive = 0.55f;
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overstretch) * kGive / viewSize + 1)) * viewSize * Mathf::Sign(overstretch);
}

void ScrollRect::OnEnable() {
  if (horizontalScrollbar)
    horizontalScrollbar->onValueChanged += {this, &ScrollRect::SetHorizontalNormalizedPosition};
  if (verticalScrollbar)
    verticalScrollbar->onValueChanged += {this, &ScrollRect::SetVerticalNormalizedPosition};
  // Asks for a layout pass, whose PostLayout stage reaches Rebuild and sets up bounds and
  // scrollbars.
  CanvasUpdateRegistry::RegisterForLayoutRebuild(*this);
}

void ScrollRect::OnDisable() {
  if (horizontalScrollbar)
    horizontalScrollbar->onValueChanged -= {this, &ScrollRect::SetHorizontalNormalizedPosition};
  if (verticalScrollbar)
    verticalScrollbar->onValueChanged -= {this, &ScrollRect::SetVerticalNormalizedPosition};
  // Forgetting the layout makes EnsureLayout force a new pass if the widget is used after being
  // enabled again but before its rebuild.
  dragging = hasRebuiltLayout = false;
  velocity = Vector2::Zero();
}

void ScrollRect::Rebuild(CanvasUpdate stage) {
  // Sizes are settled only once layout is done, so the other stages are ignored.
  if (stage != CanvasUpdate::PostLayout) return;
  hasRebuiltLayout = true;
  UpdateBounds();
  UpdateScrollbars();
  RememberPlace();
}

void ScrollRect::EnsureLayout() {
  if (!hasRebuiltLayout) Canvas::ForceUpdateCanvases();
}

void ScrollRect::UpdateBounds() {
  viewBounds = ViewRect().GetRect();
  if (!content) return;
  // Straight from the child's own values where it can be: a panel that opens from a scale of 0 has no
  // inverse.
  if (content->Parent() == ViewRect()) {
    const Vector2 scale = content->LocalScale();
    const Vector2 a = Vector2::Scale(content->GetRect().Min(), scale) + content->LocalPosition();
    const Vector2 b = Vector2::Scale(content->GetRect().Max(), scale) + content->LocalPosition();
    // A negative scale swaps the corners, so the lower and upper ones are sorted out again here.
    contentBounds = Rect::MinMax(Vector2::Min(a, b), Vector2::Max(a, b));
  } else {
    const Bounds bounds = RectTransformUtility::RelativeBounds(ViewRect(), *content);
    contentBounds = Rect::MinMax(bounds.Min(), bounds.Max());
  }
  // Content smaller than the view is padded to the view's size, and its pivot decides on which
  // side. With a view 300 high, content 200 high and a pivot of 1, all 100 go below, so the
  // content rests at the top. CalculateOffset relies on this: content at least as large as the
  // view cannot leave a gap at both ends.
  const Vector2 lacking = Vector2::Max(viewBounds.Size() - contentBounds.Size(), Vector2::Zero());
  contentBounds = {contentBounds.Min() - Vector2::Scale(lacking, content->Pivot()),
                   contentBounds.Size() + lacking};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  // `delta` is a move not yet made. If the view and the content both start at 0, a move by 20
  // leaves a low gap of -20, and that is the offset that takes it back.
  const Vector2 lowGap = viewBounds.Min() - (contentBounds.Min() + delta);
  const Vector2 highGap = viewBounds.Max() - (contentBounds.Max() + delta);
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    if (lowGap[axis] < -kTolerance) {
      offset[axis] = lowGap[axis];
    } else if (highGap[axis] > kTolerance) {
      offset[axis] = highGap[axis];
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  // An axis that does not scroll keeps its present place, whatever the caller worked out for it.
  if (!horizontal) position.x = content->AnchoredPosition().x;
  if (!vertical) position.y = content->AnchoredPosition().y;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

float ScrollRect::NormalizedOnAxis(int axis) {
  UpdateBounds();
  const float hidden = (contentBounds.Size() - viewBounds.Size())[axis];
  const float passed = (viewBounds.Min() - contentBounds.Min())[axis];
  // With nothing hidden there is no range to divide by, so the answer is one end or the other.
  if (hidden <= kTolerance) return passed > kTolerance ? 1 : 0;
  return passed / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  // Infinity or NaN would spread into the content's position, so such a value is dropped.
  if (!content || !std::isfinite(value)) return;
  // The place is meant for the content as it will be shown, with the cells that were just added.
  Canvas::ForceUpdateCanvases();
  UpdateBounds();
  const float hidden = (contentBounds.Size() - viewBounds.Size())[axis];
  Vector2 position = content->AnchoredPosition();
  // With 200 units hidden, 50 of them passed and a value of 0.5, the content moves by 50 - 100 =
  // -50. Then 100 are passed, which is half.
  position[axis] += (viewBounds.Min() - contentBounds.Min())[axis] - value * hidden;
  content->SetAnchoredPosition(position);
  velocity[axis] = 0;
  UpdateBounds();
}

// Pressing on coasting content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
  if (event.IsLeftButton()) velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (!event.IsLeftButton() || !IsActive()) return;
  // The pointer is taken in the view's space, because the content's own space moves along with the
  // drag.
  dragStartPointer = RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), event.position,
                                                                              event.pressEventCamera)
                         .value_or(Vector2::Zero());
  dragStartPosition = content->AnchoredPosition();
  dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
  if (!dragging || !event.IsLeftButton() || !IsActive()) return;
  const auto pointer = RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), event.position,
                                                                                event.pressEventCamera);
  if (!pointer) return;

  UpdateBounds();
  // Measured from the start of the drag and not from the last event, so corrections at the ends do
  // not add up and the content stays with the pointer.
  Vector2 position = dragStartPosition + (*pointer - dragStartPointer);
  // The bounds belong to the present position, so the offset needs the step from there to the
  // wanted place.
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The full offset has just put the content at its end; this lets it out again by the damped
    // part. Pulled 100 too far in a view of 200, it has an offset of -100 and ends up about 43
    // beyond.
    position -= Vector2(RubberDelta(offset.x, viewBounds.width), RubberDelta(offset.y, viewBounds.height));
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
  if (event.IsLeftButton()) dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
  if (!IsActive()) return;
  EnsureLayout();
  UpdateBounds();
  // Vertical is flipped because a positive wheel value has to lower the content to show what is
  // above.
  Vector2 notches(event.scrollDelta.x, -event.scrollDelta.y);
  if (horizontal != vertical) {
    // One axis takes the wheel whichever way it turns; towards the player is onwards.
    const bool sideways = std::abs(notches.x) > std::abs(notches.y);
    notches = horizontal ? Vector2(sideways ? notches.x : -notches.y, 0)
                         : Vector2(0, sideways ? notches.x : notches.y);
  }
  const Vector2 move = notches * scrollSensitivity;
  velocity = Vector2::Zero();
  // The whole offset is added, so the wheel stops at the end even for elastic movement.
  SetContentAnchoredPosition(content->AnchoredPosition() + move + CalculateOffset(move));
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  EnsureLayout();
  UpdateBounds();

  // Unscaled time keeps the content moving while game time is slowed or stopped.
  const float deltaTime = Time::UnscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2::Zero());
  if (deltaTime > 0 && !dragging && (offset != Vector2::Zero() || velocity != Vector2::Zero()))
    Coast(deltaTime, offset);
  if (deltaTime > 0 && dragging && inertia) {
    // This needs the position remembered in an earlier frame, so it has to come before
    // RememberPlace. The blend smooths out single jerky frames before the speed is used for
    // coasting.
    const Vector2 speed = (content->AnchoredPosition() - previousPosition) / deltaTime;
    velocity = Vector2::Lerp(velocity, speed, deltaTime * kSpeedResponse);
  }

  if (Differ(viewBounds, previousViewBounds) || Differ(contentBounds, previousContentBounds) ||
      content->AnchoredPosition() != previousPosition) {
    UpdateScrollbars();
    // Remembered before the event is raised, so that a listener which moves the content leaves a
    // difference for a later check to find.
    RememberPlace();
    onValueChanged(NormalizedPosition());
  }
}

void ScrollRect::Coast(float deltaTime, Vector2 offset) {
  const Vector2 start = content->AnchoredPosition();
  Vector2 position = start;
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    // An axis that is out of place springs back first, even without inertia; SmoothDamp also
    // updates the speed through its reference.
    if (movementType == MovementType::Elastic && offset[axis] != 0) {
      position[axis] = Mathf::SmoothDamp(start[axis], start[axis] + offset[axis], speed, elasticity,
                                         Mathf::kInfinity, deltaTime);
    } else if (inertia && Scrolls(axis)) {
      // The power makes the decay independent of the frame rate: at 0.135, two steps of half a
      // second each leave about 0.367, together 0.135 again.
      speed *= std::pow(decelerationRate, deltaTime);
      if (std::abs(speed) < kSlowestSpeed) speed = 0;
      position[axis] += speed * deltaTime;
    } else {
      speed = 0;
    }
  }
  // Clamped content is put back at its end within the same step, so no gap is ever shown by
  // coasting.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - start);
  SetContentAnchoredPosition(position);
}

void ScrollRect::UpdateScrollbars() {
  const Vector2 offset = CalculateOffset(Vector2::Zero());
  for (const int axis : {0, 1}) {
    const Ref<Scrollbar> bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
    if (!bar) continue;
    const float view = viewBounds.Size()[axis];
    const float whole = contentBounds.Size()[axis];
    // The handle shrinks while the content is pulled past its end: a view of 200 on content of 400
    // gives 0.5, and 0.25 when pulled 100 too far.
    bar->SetSize(whole > 0 ? (view - std::abs(offset[axis])) / whole : 1);
    // Without notice, because the bar's event leads back to SetNormalizedPosition, which would
    // stop the momentum.
    bar->SetValueWithoutNotify(NormalizedOnAxis(axis));
    if (scrollbarVisibility == ScrollbarVisibility::AutoHide)
      bar->GetGameObject().SetActive(whole > view + kTolerance);
  }
}

void ScrollRect::RememberPlace() {
  previousPosition = content ? content->AnchoredPosition() : Vector2::Zero();
  previousViewBounds = viewBounds;
  previousContentBounds = contentBounds;
}

}  // namespace engine
