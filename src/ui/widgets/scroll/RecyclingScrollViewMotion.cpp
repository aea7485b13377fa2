// How the content moves: by dragging, the wheel, momentum, the spring at the ends and the glide to an item.

#include <cmath>

#include "engine/ui/RectTransformUtility.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"

namespace game {
namespace {

/// In units a second.
constexpr float kSlowestSpeed = 1;
/// How quickly the measured speed follows the pointer, a second.
constexpr float kSpeedResponse = 10;

bool IsSameArea(const Rect& a, const Rect& b) { return a.Center() == b.Center() && a.Size() == b.Size(); }

std::optional<Vector2> CursorIn(const RectTransform& view, const PointerEventData& event) {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(view, event.position,
                                                                  event.pressEventCamera);
}

}  // namespace

Vector2 RecyclingScrollView::ComputeOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 low = viewBounds.Min() - (contentBounds.Min() + delta);
  const Vector2 high = viewBounds.Max() - (contentBounds.Max() + delta);
  if (horizontal) offset.x = low.x < 0 ? low.x : std::max(high.x, 0.f);
  if (vertical) offset.y = high.y > 0 ? high.y : std::min(low.y, 0.f);
  return offset;
}

/// What shortens a move so that it stops at the list's ends. The lines that the move will uncover are added
/// first, or the last cell that happens to exist would count as the end.
Vector2 RecyclingScrollView::ClampOffset(Vector2 delta) {
  const float onwards = Scrolls(scrollAxis) ? AxisComponent(delta) : 0;
  const Rect cells = GetContentBounds();
  const float overhang =
      onwards > 0 ? EndEdge(viewBounds) - EndEdge(cells) : StartEdge(cells) - StartEdge(viewBounds);
  float gap = std::abs(onwards) - overhang;
  if (onwards != 0 && gap > 0) {
    for (float size = 1; gap > 0 && size > 0; gap -= size)
      size = onwards > 0 ? AddLineAtEnd() : AddLineAtStart();
    Canvas::ForceUpdateCanvases();
    RefreshBounds(false);
  }
  return ComputeOffset(delta);
}

Vector2 RecyclingScrollView::ClampMove(Vector2 delta) { return delta + ClampOffset(delta); }

void RecyclingScrollView::MoveContent(Vector2 position) {
  const Vector2 current = content->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position == current) return;
  content->SetAnchoredPosition(position);
  RefreshBounds(true);
}

void RecyclingScrollView::OnInitializePotentialDrag(PointerEventData& event) {
  if (event.IsLeftButton()) velocity = Vector2::Zero();
}

void RecyclingScrollView::OnBeginDrag(PointerEventData& event) {
  if (!event.IsLeftButton() || !IsActive()) return;
  RefreshBounds(false);
  pointerStartLocalCursor = CursorIn(ViewRect(), event).value_or(Vector2::Zero());
  contentStartPosition = content->AnchoredPosition();
  dragging = true;
}

void RecyclingScrollView::OnDrag(PointerEventData& event) {
  const auto cursor = event.IsLeftButton() && IsActive() ? CursorIn(ViewRect(), event) : std::nullopt;
  if (!cursor) return;
  RefreshBounds(false);
  const Vector2 wanted =
      contentStartPosition + (*cursor - pointerStartLocalCursor) - content->AnchoredPosition();
  Vector2 move = ClampMove(wanted);
  if (movementType == MovementType::Elastic) {
    const Vector2 offset = move - wanted;
    move -= Vector2(RubberBand(offset.x, viewBounds.width), RubberBand(offset.y, viewBounds.height)) *
            overscrollScale;
  }
  MoveContent(content->AnchoredPosition() + move);
}

void RecyclingScrollView::OnEndDrag(PointerEventData& event) {
  if (event.IsLeftButton()) dragging = false;
}

void RecyclingScrollView::OnScroll(PointerEventData& event) {
  if (!IsActive()) return;
  EnsureLayout();
  RefreshBounds(false);
  Vector2 notches(event.scrollDelta.x, -event.scrollDelta.y);
  if (horizontal != vertical) {
    // The one axis takes the wheel whichever way it turns.
    const int axis = horizontal ? 0 : 1;
    if (std::abs(notches[1 - axis]) > std::abs(notches[axis])) notches[axis] = notches[1 - axis];
    notches[1 - axis] = 0;
  }
  Vector2 move = notches * scrollSensitivity;
  if (movementType == MovementType::Clamped) move = ClampMove(move);
  MoveContent(content->AnchoredPosition() + move);
  RefreshBounds(false);
}

void RecyclingScrollView::LateUpdate() {
  if (!content) return;
  EnsureLayout();
  UpdateScrollbarVisibility();
  RefreshBounds(false);

  const float deltaTime = Time::UnscaledDeltaTime();
  Vector2 offset = ComputeOffset(Vector2::Zero());
  if (deltaTime > 0 && !dragging && (offset != Vector2::Zero() || velocity != Vector2::Zero())) {
    offset = Coast(deltaTime, offset);
  }
  if (deltaTime > 0 && dragging && inertia) {
    const Vector2 speed = (content->AnchoredPosition() - prevPosition) / deltaTime;
    velocity = Vector2::Lerp(velocity, speed, deltaTime * kSpeedResponse);
  }

  if (!IsSameArea(viewBounds, prevViewBounds) || !IsSameArea(contentBounds, prevContentBounds) ||
      content->AnchoredPosition() != prevPosition) {
    UpdateScrollbars(offset);
    onValueChanged(NormalizedPosition());
    RememberPlace();
  }
}

/// Gives the offset that the scrollbars are sized by: the one that a clamped list took off the move, else the
/// one that it was given.
Vector2 RecyclingScrollView::Coast(float deltaTime, Vector2 offset) {
  Vector2 move;
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    if (movementType == MovementType::Elastic && offset[axis] != 0) {
      move[axis] = Mathf::SmoothDamp(0, offset[axis], speed, elasticity, Mathf::kInfinity, deltaTime);
    } else if (inertia) {
      speed *= std::pow(decelerationRate, deltaTime);
      if (std::abs(speed) < kSlowestSpeed) speed = 0;
      move[axis] = speed * deltaTime;
    } else {
      speed = 0;
    }
  }
  if (velocity == Vector2::Zero()) return offset;
  if (movementType == MovementType::Clamped) {
    offset = ClampOffset(move);
    move += offset;
  }
  MoveContent(content->AnchoredPosition() + move);
  return offset;
}

void RecyclingScrollView::RememberPlace() {
  prevPosition = content ? content->AnchoredPosition() : Vector2::Zero();
  prevViewBounds = viewBounds;
  prevContentBounds = contentBounds;
}

void RecyclingScrollView::ScrollToIndex(int index, float speed) {
  if (IsBounded() && (index < 0 || index >= cellCount)) {
    Log::Warning("List {} has no item {} to scroll to", Name(), index);
  } else if (speed <= 0) {
    Log::Warning("List {} cannot scroll at a speed of {}", Name(), speed);
  } else {
    StopAllCoroutines();
    StartCoroutine(ScrollToCell(index, speed));
  }
}

Routine RecyclingScrollView::ScrollToCell(int index, float speed) {
  do {
    co_await NextFrame();
  } while (dragging || StepTowards(index, Time::DeltaTime() * speed));
  StopMovement();
  if (movementType == MovementType::Clamped) {
    RefreshBounds(false);
    MoveContent(content->AnchoredPosition() + ComputeOffset(Vector2::Zero()));
  }
  RememberPlace();
}

/// False once the glide is over.
bool RecyclingScrollView::StepTowards(int index, float maxStep) {
  // The list may have been emptied or shortened since the glide began.
  if (IsBounded() && index >= cellCount) return false;
  float step = index < firstIndex ? -maxStep : maxStep;
  bool arrives = false;
  if (index >= firstIndex && index < endIndex) {
    viewBounds = ViewRect().GetRect();
    const Rect cell = GetCellBounds(index);
    const float distance =
        reversed ? EndEdge(viewBounds) - EndEdge(cell) : StartEdge(viewBounds) - StartEdge(cell);
    if (HasRunOutOfList(distance)) return false;
    arrives = std::abs(distance) < maxStep;
    step = arrives ? distance : Mathf::Sign(distance) * maxStep;
  }
  if (step != 0) {
    KeepCellsInPlace(step);
    RefreshBounds(true);
  }
  return !arrives;
}

/// Whether the list's far end is in view already, so that going on would show empty space.
bool RecyclingScrollView::HasRunOutOfList(float distance) const {
  if (!IsBounded()) return false;
  if (reversed) return distance < 0 && firstIndex == 0 && StartEdge(GetCellBounds(0)) < StartEdge(viewBounds);
  return distance > 0 && endIndex == cellCount && EndEdge(GetCellBounds(cellCount - 1)) > EndEdge(viewBounds);
}

}  // namespace game
