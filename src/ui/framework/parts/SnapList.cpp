/*
 * Turns the end of a drag into a glide. `Start` computes the resting x of each grid cell,
 * `OnEndDrag` picks the nearest through `FindNearest`, and `Update` moves the content there until
 * it is close enough. If `Start` finds no scroll view, content or grid, the positions stay empty
 * and no glide begins.
 */
#include "ui/framework/parts/SnapList.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

void SnapList::Describe(TypeBuilder<SnapList>& type) {
  type.Base<Behaviour>().Field("snapSpeed", &SnapList::snapSpeed);
}

void SnapList::Start() {
  const Ref<ScrollRect> scroll = GetComponent<ScrollRect>();
  if (!scroll) return Log::Error("The snapping list {} has no scroll view", Name());
  content = scroll->content;
  const Ref<GridLayoutGroup> grid = content ? content->GetComponent<GridLayoutGroup>() : nullptr;
  if (!grid) return Log::Error("The content of the snapping list {} has no grid", Name());

  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  // A view 500 wide with cells of 100 and gaps of 20 rests at 200 for the first cell, then at 80,
  // then at -40.
  snapPositions = {GetRectTransform().GetRect().width * 0.5f - grid->CellSize().x * 0.5f};
  while (std::ssize(snapPositions) < content->ChildCount()) {
    snapPositions.push_back(snapPositions.back() - (grid->CellSize().x + grid->Spacing().x));
  }
}

float SnapList::FindNearest(float x) {
  if (snapPositions.empty()) return x;
  const auto nearest =
      std::ranges::min_element(snapPositions, {}, [x](float each) { return std::abs(each - x); });
  const int index = static_cast<int>(nearest - snapPositions.begin());
  // Content without children still has one resting place, and children may have gone since
  // `Start`, so the index is checked first.
  if (index < content->ChildCount()) itemSelected(content->GetChild(index).GetGameObject());
  return *nearest;
}

void SnapList::OnEndDrag(PointerEventData&) {
  gliding = !snapPositions.empty();
  if (gliding) targetX = FindNearest(content->LocalPosition().x);
}

void SnapList::Update() {
  if (!gliding) return;
  Vector3 position = content->LocalPosition();
  position.x = Mathf::Lerp(position.x, targetX, Time::DeltaTime() * snapSpeed);
  content->SetLocalPosition(position);
  gliding = std::abs(position.x - targetX) >= kArrivalDistance;
}

}  // namespace game
