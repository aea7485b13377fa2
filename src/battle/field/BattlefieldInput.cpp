/*
 * Follows one left-button press on the field at a time and turns it into a tap, a long press or a
 * drag of a unit. Pointer down claims the press and starts the hold timer, begin drag picks up the
 * unit, drag moves its view and previews the path, and the release drops or selects before EndDrag
 * clears up. The steps share trackedPointer, draggedUnit, previewCell and the model's dragging
 * flag. While a guided step is pending, its pair of cells, read at pointer down, limits where a
 * press may start and end.
 */
#include "battle/field/BattlefieldInput.h"

#include "base/Describe.h"
#include "base/Text.h"
#include "battle/BattleSceneView.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldCellView.h"
#include "battle/units/MovePlanner.h"
#include "battle/units/UnitModel.h"
#include "core/ConstantId.h"
#include "core/ListText.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/rows/Rows.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "ui/screens/battle/BattleHud.h"

namespace game {
namespace {

/// The `kind` of a guide step that points at cells.
constexpr int kCellGuide = 2;
constexpr float kSnapSeconds = 0.2f;

Camera& SceneCamera() { return *GameRoot::Instance().GetUiRootHolder()->sceneCamera; }

// Written the way a guide row writes its cells, so that the two can be compared as plain text.
std::string TextOf(Cell cell) { return fmt::format("{}{}{}", cell.x, CellText::Separator, cell.y); }

// Home is the zero of the view's local position, which SnapUnitsToCells tests for too. The origin
// cell changes at once, while the view is still sliding.
void SlideHome(UnitModel& unit) {
  Tweens::LocalMove(unit.view->GetTransform(), {}, kSnapSeconds);
  unit.originCell = unit.currentCell;
}

}  // namespace

void BattlefieldInput::Describe(TypeBuilder<BattlefieldInput>& type) { type.Base<GameBehaviour>(); }

void BattlefieldInput::RegisterPointerTriggers() {
  auto& triggers = GetGameObject().GetOrAddComponent<EventTrigger>().triggers;
  triggers.push_back({EventTriggerType::PointerDown, {this, &BattlefieldInput::OnPointerDown}});
  triggers.push_back({EventTriggerType::Drag, {this, &BattlefieldInput::OnDrag}});
  triggers.push_back({EventTriggerType::BeginDrag, {this, &BattlefieldInput::OnBeginDrag}});
}

// The release is polled, so that it is seen also when the press came through a panel that has closed since.
void BattlefieldInput::Update() {
  if (!Input::GetMouseButtonUp(0)) return;
  // Handled apart from the press, because HoldRoutine may have let go of the pointer while its
  // tooltip still shows. The exchange clears the flag, so one tooltip is hidden here once.
  if (std::exchange(tooltipHeld, false)) DispatchEvent(EventName::FieldObjectInfoHideEvent);
  if (trackedPointer) OnRelease(*trackedPointer);
}

bool BattlefieldInput::IsInputLocked() {
  // In this class only a new press asks this; a lock that begins later does not break off a drag
  // under way.
  return GameplayModel::Instance().ActionFlag() != 0 || Root().GetUiRootHolder()->hudFlag;
}

bool BattlefieldInput::IsTracked(const PointerEventData& event) const {
  // Compared by id, so that a second finger cannot steer or end the first one's drag.
  return trackedPointer && trackedPointer->pointerId == event.pointerId;
}

std::optional<Cell> BattlefieldInput::TryGetCellAt(Vector2 screenPoint) {
  // Colliders without a FieldCell are passed over, so a unit or an effect in the way does not hide
  // the ground.
  for (const RaycastHit& hit : Physics::RaycastAll(SceneCamera().ScreenPointToRay(screenPoint))) {
    if (const Ref<FieldCell> ground = hit.collider->GetComponent<FieldCell>()) return ground->GetCell();
  }
  return std::nullopt;
}

std::optional<Cell> BattlefieldInput::TryGetPressedCell(Vector2 screenPoint) {
  // A unit's own ground comes first: the art of the one in front of it may overlap its feet.
  const std::optional<Cell> ground = TryGetCellAt(screenPoint);
  if (const Ref<UnitModel> standing = ground ? GameplayModel::GetActorAtCell(*ground)->occupant : nullptr;
      standing && standing->view && standing->view->CoversScreenPoint(SceneCamera(), screenPoint)) {
    return ground;
  }
  std::optional<Cell> front;
  // The figure may stand on a cell far from the point, so the whole table is searched. If figures
  // at y 3 and y 1 both cover the point, y 1 wins in whatever order the table gives them.
  for (const auto& [cell, field] : BattleController::GetCellTable()) {
    const Ref<UnitModel> unit = field->occupant;
    // Rows count from the front, and a figure nearer the front is drawn over those behind it.
    if (!unit || !unit->view || (front && front->y <= cell.y)) continue;
    if (unit->view->CoversScreenPoint(SceneCamera(), screenPoint)) front = cell;
  }
  return front ? front : ground;
}

// Pressing

void BattlefieldInput::OnPointerDown(PointerEventData& event) {
  GameplayModel& model = GameplayModel::Instance();
  if (!event.IsLeftButton() || IsInputLocked() || model.dragging || trackedPointer) return;
  // From here on every early exit has to go through EndDrag; a flag or pointer left set would make
  // the test above refuse all later presses.
  model.dragging = true;
  trackedPointer = event;
  // Must come before IsGuideStart, which would otherwise judge by the previous press's pair.
  ReadGuidePair();

  const std::optional<Cell> cell = TryGetPressedCell(event.position);
  if (!cell || !IsGuideStart(*cell)) return EndDrag();
  previewCell = kAnyCell;
  StopHoldTimer();
  // No long press while a guide row of any kind is pending.
  if (!GetUiState().pendingRow) StartHoldTimer(event);
}

void BattlefieldInput::StartHoldTimer(PointerEventData& event) {
  holdCoroutine = StartTrackedCoroutine(HoldRoutine(event));
}

// The handle is emptied as it is stopped, since one release comes through here twice: from
// OnRelease and again from EndDrag.
void BattlefieldInput::StopHoldTimer() { std::exchange(holdCoroutine, nullptr).Stop(); }

Routine BattlefieldInput::HoldRoutine(Ref<PointerEventData> event) {
  co_await WaitForSeconds(Root().longPressSeconds);
  // The ground under the pointer is what the player asks about, also where a figure in front reaches over it.
  if (const std::optional<Cell> ground = TryGetCellAt(event->position)) {
    PlaySoundByConstant(ConstantId::CellLongPressSound);
    DispatchEvent(EventName::FieldObjectInfoShowEvent, {*ground});
    tooltipHeld = true;
  }
  // A unit held still is still the player's to move, or to let go of for its card, so its press goes on.
  const std::optional<Cell> cell = TryGetPressedCell(event->position);
  if (const Ref<FieldCell> held = cell ? GameplayModel::GetActorAtCell(*cell) : nullptr;
      held && held->occupant)
    co_return;
  // Nobody stands here, so the press is over and letting go will not count as a tap on the cell.
  // Pointer and flag are cleared together, as OnPointerDown refuses while either is set.
  trackedPointer = nullptr;
  GameplayModel::Instance().dragging = false;
}

// Dragging

void BattlefieldInput::OnBeginDrag(PointerEventData& event) {
  if (!event.IsLeftButton()) return;
  StopHoldTimer();
  if (!IsTracked(event)) return;
  trackedPointer = event;

  // Taken from where the press began: by the time a drag is recognised, the pointer may already be
  // over the next cell.
  const std::optional<Cell> cell = TryGetPressedCell(event.pressPosition);
  if (!cell || !IsGuideStart(*cell)) return;
  const Ref<UnitModel> unit = GameplayModel::GetActorAtCell(*cell)->occupant;
  if (!unit || !unit->view || !unit->CanBeDragged()) return;
  PickUp(*unit, event.position);
  // Forced, so that the pressed cell becomes previewCell, the place a drop falls back on if the
  // drag never reaches a valid cell.
  PreviewMove(*cell, true);
}

void BattlefieldInput::PickUp(UnitModel& unit, Vector2 pointer) {
  draggedUnit = unit;
  Transform& actor = unit.view->GetTransform();
  // The depth has to be known before the next line, as PointerToWorld uses it. With the actor at x
  // 5 and the pointer at 4.5 the offset is 0.5, so a pointer moved to 7 puts the actor at 7.5 and
  // it does not jump to the pointer.
  dragDepth = SceneCamera().WorldToScreenPoint(actor.Position()).z;
  grabOffset = actor.Position() - PointerToWorld(pointer);

  Battle().SetSelectedUnit(unit);
  Battle().ShowSelection(true, true);
  DispatchEvent(EventName::FieldObjectInfoHideEvent);
  unit.view->BringToFront();
  Battle().ShowMarkerAt(actor);
}

Vector3 BattlefieldInput::PointerToWorld(Vector2 pointer) const {
  return SceneCamera().ScreenToWorldPoint({pointer.x, pointer.y, dragDepth});
}

void BattlefieldInput::OnDrag(PointerEventData& event) {
  if (!event.IsLeftButton() || !draggedUnit || !draggedUnit->view || !IsTracked(event)) return;
  trackedPointer = event;
  draggedUnit->view->GetTransform().SetPosition(PointerToWorld(event.position) + grabOffset);
  const std::optional<Cell> cell = TryGetCellAt(event.position);
  // Off the grid, or over a cell that the unit cannot act on, the last preview stays, and
  // OnRelease drops the unit there.
  if (cell && draggedUnit->CanActOnCell(*cell)) PreviewMove(*cell, false);
}

// Drag events come many times over one cell, so an unchanged cell is skipped unless forced; this
// spares a path search for each of them.
void BattlefieldInput::PreviewMove(Cell cell, bool force) {
  if (!draggedUnit || (!force && cell == previewCell)) return;
  previewCell = cell;
  Battle().MoveSelectedTo(*draggedUnit, cell);

  const Cell home = draggedUnit->currentCell;
  // The old marker goes first, because the reference to it is about to be replaced.
  UiUtil::SetActiveIfChanged(originMarker, false);
  if (const Ref<FieldCellView> view = GameplayModel::GetActorBodyAtCell(home)) {
    originMarker = view->originMarker;
    UiUtil::SetActiveIfChanged(originMarker, true);
  }

  CellPath path;
  // On its home cell the unit has no path, and the empty list turns the highlight off. Elsewhere
  // home is put in front of the found path, so that the highlight starts under the unit.
  if (cell != home) {
    path = draggedUnit->GetPathFinder().FindPath(home, cell, true);
    path.insert(path.begin(), home);
  }
  Battle().HighlightCells(path, !path.empty());
}

// Letting go

void BattlefieldInput::OnRelease(PointerEventData& event) {
  if (!event.IsLeftButton() || !GameplayModel::Instance().dragging || !IsTracked(event)) return;
  StopHoldTimer();
  // A tap means what it touched; a drop, the ground it lands on.
  std::optional<Cell> cell = draggedUnit ? TryGetCellAt(event.position) : TryGetPressedCell(event.position);
  // If the last preview was at 4, 2 and the pointer is let go outside the grid, the unit lands on
  // 4, 2.
  if (draggedUnit && (!cell || !draggedUnit->CanActOnCell(*cell))) cell = previewCell;
  // A guided drop on a wrong cell does nothing here; EndDrag then slides the unit back. Drop must
  // run first, as EndDrag clears draggedUnit.
  if (cell && IsGuideTarget(*cell)) Drop(*cell);
  EndDrag();
}

void BattlefieldInput::Drop(Cell cell) {
  // Read before SetPosition, which may change the current cell. A tap counts as a move from the
  // cell to itself, so the text compared below names that cell twice.
  const Cell from = draggedUnit ? draggedUnit->currentCell : cell;
  if (draggedUnit) {
    draggedUnit->SetPosition(cell, /*animate=*/false, /*tween=*/true);
  } else {
    PlaySoundByConstant(ConstantId::CellClickSound);
    DispatchEvent(EventName::SelectUnitAtCellEvent, {cell});
  }

  const UiState& ui = GetUiState();
  if (IsGuidedDragStep() && ui.pendingRow->text == TextOf(from) + ListText::ItemSeparator + TextOf(cell)) {
    DispatchEvent(EventName::GuidePointerDoneEvent, {ui.pendingRowId});
  }
}

// Also ends presses refused in OnPointerDown, so each part has to cope with nothing having been
// picked up.
void BattlefieldInput::EndDrag() {
  StopHoldTimer();
  if (draggedUnit) PutDown();
  ClearMovePreview();
  GameplayModel::Instance().dragging = false;
  trackedPointer = nullptr;
}

void BattlefieldInput::PutDown() {
  // The member is emptied first, so that whatever is called below already finds no unit being
  // dragged.
  UnitModel& unit = *std::exchange(draggedUnit, nullptr);
  unit.originCell = unit.currentCell;
  if (const Ref<UnitActor> actor = unit.view) {
    // Serves dropped and undropped units alike: the view slides to whichever cell the unit holds
    // by now.
    SlideHome(unit);
    actor->arrivalState = 1;
    actor->RefreshReadyMarker(true);
    actor->ApplyGridOrder();
  }
  if (GameplayModel::Instance().auxFlag1) {
    Battle().RefreshSelection();
    if (const Ref<BattleHud> hud = GameplayModel::Hud()) hud->Refresh();
  }
}

void BattlefieldInput::ClearMovePreview() {
  // Without a move effect, as after a plain tap, there is nothing to take back.
  if (!Battle().HasActiveMoveEffect()) return;
  Battle().HideMarker();
  Battle().HighlightCells({}, false);
  UiUtil::SetActiveIfChanged(std::exchange(originMarker, nullptr), false);
  SnapUnitsToCells();
}

// Goes over all units, not just the dragged one. Those already at zero are left out, so no tween
// starts for a unit at rest.
void BattlefieldInput::SnapUnitsToCells() {
  for (const auto& [cell, ground] : BattleController::GetCellTable()) {
    const Ref<UnitModel> unit = ground->occupant;
    if (unit && unit->view && unit->view->GetTransform().LocalPosition() != Vector3::Zero()) SlideHome(*unit);
  }
}

// Guided steps

bool BattlefieldInput::IsGuidedDragStep() { return GetUiState().IsPendingRowKind(kCellGuide); }

void BattlefieldInput::ReadGuidePair() {
  guidePair.reset();
  if (IsGuidedDragStep()) {
    const std::vector<std::string> cells = Split(GetUiState().pendingRow->text, ListText::ItemSeparator);
    // A text with one cell gives the same start and target, which asks for a tap; two different
    // cells ask for a drag.
    guidePair = {At(cells, 0), cells.size() > 1 ? cells[1] : cells[0]};
  }
  guideStartDiffers = !guidePair || guidePair->start != guidePair->target;
}

bool BattlefieldInput::IsGuideStart(Cell cell) const {
  // Without a guided step there is no pair, and a press may start anywhere.
  return !guidePair || guidePair->start == TextOf(cell);
}

bool BattlefieldInput::IsGuideTarget(Cell cell) const {
  return !guidePair || guidePair->target == TextOf(cell);
}

}  // namespace game
