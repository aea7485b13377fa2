/*
 * Moves the content of a scroll view until the chosen item sits on a marker, and reports that
 * item. Awake binds the scroll view and the marker; Start collects and measures the items and
 * jumps to the first choice. From then on Update collects again when children change, measures,
 * scales and snaps, with the dirty flag carrying a change from the measuring to the later steps. A
 * drag suspends snapping, and its end picks the nearest item or, for a swipe, a neighbour of the
 * one it began on. Distances run parallel to the items, so measuring must follow each rebuild.
 */
#include "ui/framework/parts/PagedSelector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Collections.h"
#include "base/Describe.h"
#include "core/ObjectNames.h"
#include "core/ui/UiUtil.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

/// An item this near to the marker is on it.
constexpr float kRestDistance = 0.005f;

}  // namespace

void PagedSelector::Describe(TypeBuilder<PagedSelector>& type) {
  type.Base<Behaviour>()
      .Field("centreMarker", &PagedSelector::centreMarker)
      .Field("content", &PagedSelector::content)
      .Field("initialIndex", &PagedSelector::initialIndex)
      .Field("moveCurve", &PagedSelector::moveCurve)
      .Field("scaleCurve", &PagedSelector::scaleCurve)
      .Field("nextButton", &PagedSelector::nextButton)
      .Field("previousButton", &PagedSelector::previousButton)
      .Field("swipeEnabled", &PagedSelector::swipeEnabled)
      .Field("swipeSpeed", &PagedSelector::swipeSpeed)
      .Field("maxSwipeFrames", &PagedSelector::maxSwipeFrames)
      .Field("snapDuration", &PagedSelector::snapDuration)
      .Field("autoSnap", &PagedSelector::autoSnap)
      .Field("scaleItems", &PagedSelector::scaleItems);
}

void PagedSelector::Awake() {
  scroll = GetComponent<ScrollRect>();
  if (!scroll) {
    SetEnabled(false);
    return Log::Error("The paged selector {} has no scroll view", Name());
  }
  if (swipeEnabled) scroll->inertia = true;
  if (!content) content = scroll->content;
  if (scroll->movementType == ScrollRect::MovementType::Elastic) {
    Log::Error("The scroll view of the paged selector {} must not be elastic", Name());
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
  }
  if (!centreMarker) CreateCentreMarker();
}

void PagedSelector::CreateCentreMarker() {
  Log::Warning("The paged selector {} has no centre marker", Name());
  // Without content the marker stays null, and Start and Update then do nothing.
  if (!content) return;
  GameObject& marker = GameObject::Create("CentreMarker", scroll->ViewRect());
  marker.SetLayer(LayerMask::NameToLayer(LayerName::Ui));
  RectTransform& rect = marker.GetRectTransform();
  rect.SetAnchoredPosition({});
  centreMarker = rect;
}

void PagedSelector::Start() {
  if (!centreMarker) return;
  // The items must be where their layout puts them before they are measured.
  Canvas::ForceUpdateCanvases();
  Refresh();
  if (items.empty()) return Log::Info("The paged selector {} starts without items", Name());
  if (initialIndex > 0 && initialIndex < Count()) currentIndex = initialIndex;
  MoveTo(CurrentIndex(), /*animate=*/false);
  // The distances date from before the jump, so this measures again and sets any scales in the
  // same frame.
  Update();
}

void PagedSelector::SetIndex(int index, bool animate) {
  // The check uses the items as last collected, so a child added since then counts only once
  // Refresh or Update has run.
  if (!HasIndex(items, index)) return;
  if (animate) snapTimer = 0;
  currentIndex = index;
  Refresh();
  // Refresh may have lowered currentIndex if children went away, so index is no longer used.
  MoveTo(currentIndex, animate);
}

void PagedSelector::Refresh() {
  RebuildItems();
  UpdateDistances();
}

void PagedSelector::JumpToCurrent() {
  Refresh();
  MoveTo(CurrentIndex(), /*animate=*/false);
}

void PagedSelector::SelectNearest() {
  currentIndex = nearestIndex;
  snapTimer = 0;
}

// The upper limit is applied last, so an empty list gives -1; once items appear, the lower limit
// brings it back to 0.
int PagedSelector::CurrentIndex() { return currentIndex = std::min(std::max(currentIndex, 0), Count() - 1); }

Ref<GameObject> PagedSelector::GetItem(int index) const {
  return HasIndex(items, index) ? items[index] : nullptr;
}

int PagedSelector::IndexOf(const Ref<GameObject>& item) const {
  return item ? base::IndexOf(items, item) : -1;
}

void PagedSelector::UpdateButtons(int index) const {
  UiUtil::SetActiveIfChanged(previousButton, index > 0);
  UiUtil::SetActiveIfChanged(nextButton, index < Count() - 1);
}

void PagedSelector::RebuildItems() {
  items.clear();
  for (const Transform* child : scroll->content->ChildSpan()) {
    if (child->GetGameObject().ActiveSelf()) items.emplace_back(child->GetGameObject());
  }
  currentIndex = std::min(currentIndex, std::max(Count() - 1, 0));
  // Counts hidden children too, as the comparison in Update does.
  lastChildCount = scroll->content->ChildCount();
}

void PagedSelector::UpdateDistances() {
  float smallest = std::numeric_limits<float>::max();
  float largest = -smallest;
  distances.clear();
  for (int index = 0; index < Count(); ++index) {
    const float distance =
        Vector3::Distance(items[index]->GetTransform().Position(), centreMarker->Position());
    // Of two equally near items the later one wins.
    if (distance <= smallest) {
      smallest = distance;
      nearestIndex = index;
    }
    largest = std::max(largest, distance);
    distances.push_back(distance);
  }
  if (largest != lastLargestDistance || smallest != lastSmallestDistance) dirty = true;
  lastLargestDistance = largest;
  lastSmallestDistance = smallest;
}

void PagedSelector::ApplyScales() const {
  for (int index = 0; index < Count(); ++index) {
    // With the default curve, an item 0.5 away gets 0.65; a lone item keeps its full size at
    // whatever distance.
    const float scale = Count() == 1 ? 1 : scaleCurve.Evaluate(distances[index]);
    items[index]->GetTransform().SetLocalScale(Vector3::One() * scale);
  }
}

bool PagedSelector::IsOffCentre() {
  const int index = CurrentIndex();
  return !HasIndex(distances, index) || distances[index] > kRestDistance;
}

void PagedSelector::MoveTo(int index, bool animate) {
  const Ref<GameObject> item = GetItem(index);
  // Moving the content carries the item along, so the gap from item to marker is added to the
  // content's position: with the marker at 5, the item at 8 and the content at 0, the target is
  // -3.
  if (item)
    StepTowards(content->Position() + centreMarker->Position() - item->GetTransform().Position(), animate);
}

void PagedSelector::StepTowards(Vector3 target, bool animate) {
  snapTimer += Time::DeltaTime();
  moving = animate && snapTimer < snapDuration && IsOffCentre();
  if (moving) {
    // The share is of the way still left. With the default curve and duration, a frame at 0.05
    // seconds covers a quarter of it, and one at 0.1 covers half of the rest.
    const float share = Mathf::Clamp01(moveCurve.Evaluate(snapTimer / snapDuration));
    return content->SetPosition(content->Position() + (target - content->Position()) * share);
  }
  // An immediate move ends here as well, so it stops the scrolling and calls selected just as a
  // finished snap does.
  content->SetPosition(target);
  scroll->StopMovement();
  NotifySelected();
  UpdateButtons(CurrentIndex());
}

void PagedSelector::Update() {
  if (!centreMarker || scroll->content->ChildCount() == 0) return;
  const bool rebuilt = dirty || scroll->content->ChildCount() != lastChildCount || Contains(items, nullptr);
  if (rebuilt) RebuildItems();
  if (items.empty()) return;

  if (rebuilt || dragging || scroll->velocity != Vector2::Zero() || IsOffCentre()) UpdateDistances();
  if (scaleItems && dirty) ApplyScales();
  if (autoSnap && !dragging && (rebuilt || dirty || IsOffCentre())) MoveTo(CurrentIndex(), /*animate=*/true);
  dirty = false;
  if (dragging) ++dragFrames;
}

void PagedSelector::OnBeginDrag(PointerEventData&) {
  dragging = true;
  dragStartPosition = scroll->content->LocalPosition();
  dragStartIndex = CurrentIndex();
  dragFrames = 0;
  dragStarted();
}

void PagedSelector::OnEndDrag(PointerEventData&) {
  dragging = false;
  // Chosen before the swipe test, since SetIndex ignores a step past either end and the nearest
  // item then stands.
  SelectNearest();
  if (!IsSwipe()) return;

  // Only now, because IsSwipe reads this velocity.
  scroll->velocity = Vector2::Zero();
  const Vector3 position = scroll->content->LocalPosition();
  // Content that went left or down counts as forward: from item 2, a move of x from 0 to -30 leads
  // to item 3.
  const bool forward = position.x < dragStartPosition.x || position.y < dragStartPosition.y;
  SetIndex(dragStartIndex + (forward ? 1 : -1), /*animate=*/true);
}

bool PagedSelector::IsSwipe() const {
  if (!swipeEnabled || dragFrames > maxSwipeFrames) return false;
  return (scroll->horizontal && std::abs(scroll->velocity.x) > std::abs(swipeSpeed.x)) ||
         (scroll->vertical && std::abs(scroll->velocity.y) > std::abs(swipeSpeed.y));
}

}  // namespace game
