// The pointer on the run's road: a tap shows a member, and before a battle a drag swaps two places. A drag
// that ends over a member is not a tap on it, so it never opens that member's card.

#include "base/Parse.h"
#include "base/Text.h"
#include "data/UnitTemplate.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "model/PlayerRequests.h"
#include "ui/screens/battle/UnitDetailPanel.h"
#include "ui/screens/run/FieldScreenPanel.h"
#include "views/FieldScreenPanelPrefabView.h"

namespace game {
namespace {

// The collider over slot 2 is named "Pick_Slot_2".
constexpr char kPickMarker[] = "Pick";
constexpr char kPickNameSeparator = '_';
// Splitting gives "Pick", "Slot" and "2", so the number sits at index 2.
constexpr int kSlotNamePart = 2;

constexpr float kReturnSeconds = 0.2f;

// Each phase that allows a drag also allows a tap. OnPointerDown relies on this: it tests CanTap
// alone before it takes hold of the pointer.
bool CanTap() {
  const RunPhase phase = CurrentRunPhase();
  return phase == RunPhase::OffersOpen || phase == RunPhase::BattlePrepared;
}

bool CanDrag() { return CurrentRunPhase() == RunPhase::BattlePrepared; }

// Zero is local to the model's parent, so once SeatModel has put it on another anchor, the same
// call leads there.
Tween ReturnToAnchor(Transform& model) { return Tweens::LocalMove(model, Vector3::Zero(), kReturnSeconds); }

}  // namespace

void FieldScreenPanel::RegisterDragArea() {
  auto& triggers = View().DragArea()->GetGameObject()->GetOrAddComponent<EventTrigger>().triggers;
  triggers.push_back({EventTriggerType::PointerDown, {this, &FieldScreenPanel::OnPointerDown}});
  triggers.push_back({EventTriggerType::Drag, {this, &FieldScreenPanel::OnDrag}});
  triggers.push_back({EventTriggerType::BeginDrag, {this, &FieldScreenPanel::OnBeginDrag}});
  triggers.push_back({EventTriggerType::PointerUp, {this, &FieldScreenPanel::OnPointerUp}});
}

int FieldScreenPanel::PickSlot(Vector2 screenPoint) const {
  const Ray ray = fieldCamera->ScreenPointToRay(screenPoint);
  // Goes through the hits in order and takes the first with a slot number in its name. Other
  // colliders, and pick names with too few parts, are passed over.
  for (const RaycastHit2D& hit :
       Physics2D::RaycastAll({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y})) {
    if (!hit.collider || !ContainsText(hit.collider->Name(), kPickMarker)) continue;
    const std::vector<std::string> parts = Split(hit.collider->Name(), kPickNameSeparator);
    if (HasIndex(parts, kSlotNamePart)) return Parse<int>(parts[kSlotNamePart]);
  }
  return kNone;
}

bool FieldScreenPanel::IsHeldPointer(const PointerEventData& event) const {
  // An empty activePointer equals no id, so this is false for a press that OnPointerDown turned
  // down.
  return event.IsLeftButton() && activePointer == event.pointerId;
}

Vector3 FieldScreenPanel::PointerInWorld(Vector2 screenPoint) const {
  return fieldCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, dragDepth});
}

void FieldScreenPanel::OnPointerDown(PointerEventData& event) {
  if (!event.IsLeftButton() || !CanTap() || activePointer) return;
  if (const Ref<Transform> abandoned = std::exchange(dragged, nullptr)) {
    ReturnToAnchor(*abandoned).SetEase(Ease::Linear);
    RaiseModel(dragOriginSlot, false);
  }
  dragOriginSlot = kNone;
  pointerMoved = false;
  activePointer = event.pointerId;
}

void FieldScreenPanel::OnBeginDrag(PointerEventData& event) {
  if (!IsHeldPointer(event)) return;
  // Set before the drag is allowed or refused, so that a swipe in the offers phase is not taken
  // for a tap either.
  pointerMoved = true;
  if (!CanDrag()) return;
  dragOriginSlot = PickSlot(event.position);
  // PickSlot may give kNone, so HasSlotUnit must come first, or the models would be read at index
  // -1.
  if (!HasSlotUnit(dragOriginSlot) || !playerModels[dragOriginSlot]) return;

  dragged = playerModels[dragOriginSlot]->GetTransform();
  RaiseModel(dragOriginSlot, true);
  // PointerInWorld reads this depth, so it must be set before the offset. The offset keeps the
  // model from jumping to the pointer: grabbed at 4 with the model at 5 it is 1, and a pointer at
  // 7 then puts the model at 8.
  dragDepth = fieldCamera->WorldToScreenPoint(dragged->Position()).z;
  grabOffset = dragged->Position() - PointerInWorld(event.position);
}

void FieldScreenPanel::OnDrag(PointerEventData& event) {
  if (event.IsLeftButton() && CanDrag() && dragged)
    dragged->SetPosition(PointerInWorld(event.position) + grabOffset);
}

void FieldScreenPanel::OnPointerUp(PointerEventData& event) {
  if (!CanTap() || !IsHeldPointer(event)) return;
  const int targetSlot = PickSlot(event.position);
  if (dragged) {
    Drop(targetSlot);
  } else if (!pointerMoved && HasSlotUnit(targetSlot)) {
    OpenUnitDetail(slotUnits[targetSlot]);
  }
  dragged = nullptr;
  dragOriginSlot = kNone;
  pointerMoved = false;
  activePointer.reset();
}

void FieldScreenPanel::Drop(int targetSlot) {
  if (targetSlot != kNone && targetSlot != dragOriginSlot) {
    // Stored before the request, because OnSwapAnswer takes the two slots from here. Slot 0
    // dropped on 2 gives {0, 2}; a drop on its own slot or on none sends nothing.
    lastSwap = {dragOriginSlot, targetSlot};
    PlayerRequests::Request100(dragOriginSlot, targetSlot);
  }
  // After a swap it stands on its new anchor already; after a refusal it must not stay in the air.
  if (dragged) ReturnToAnchor(*dragged);
  RaiseModel(dragOriginSlot, false);
}

void FieldScreenPanel::OnSwapAnswer() {
  // The units are read anew from the run, while the loaded models are exchanged by hand. That must
  // happen before they are seated, since SeatModel goes by slot.
  RebuildSlotUnits();
  const auto [first, second] = lastSwap;
  std::swap(playerModels[first], playerModels[second]);
  SeatModel(second);
  SeatModel(first);
  RefreshPlayerSlots();
}

void FieldScreenPanel::OpenUnitDetail(const Shared<UnitTemplate>& unit) {
  UIPanelManager::Open(Calling(&UnitDetailPanel::Setup, Ref<UnitModel>(), unit, unit->unitId));
}

}  // namespace game
