// Taps on the field, the selected unit, and the marks that go with it.

#include "base/Parse.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/StageCodes.h"
#include "battle/field/BattleGrid.h"
#include "battle/field/CellMarkers.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldCellView.h"
#include "battle/units/UnitModel.h"
#include "core/ObjectNames.h"
#include "core/UiState.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/LayerMask.h"
#include "ui/screens/battle/BattleHud.h"

namespace game {
namespace {

// The `moveMode` with which ApplyMove starts the unit's action after moving it; with any other
// value the work ends at the move.
constexpr int kMoveThenAct = 1;

// While this flag is set, taps on cells go to AimAt, and redraws show the current action's area
// instead of the base one.
bool IsAiming() { return GameplayModel::Instance().auxFlag1; }

bool IsAutomatic(int side) { return GameRoot::Instance().IsControllerViewEnabled(side); }

CellMarkers& Markers() { return *GameRoot::Instance().GetWorldManager()->markers; }

// Cells without a view are skipped, so a visitor can take its argument by reference without a
// check.
template <class Visit>
void ForEachCellView(Visit visit) {
  for (const auto& [cell, ground] : BattleController::GetCellTable()) {
    if (ground->view) visit(*ground->view);
  }
}

}  // namespace

void BattleController::OnCellTapped(const EventArgs& args) {
  // A locked input, an event without arguments and a position off the field all end in a null
  // cell, and the tap is ignored.
  const Ref<FieldCell> ground = IsInputLocked() || args.Count() == 0 ? nullptr : GetCell(args.Get<Cell>(0));
  if (!ground) return;
  // Aiming is tested before the occupant, so while aiming a tap on a unit picks its cell as a
  // target and does not change the selection.
  if (IsAiming()) return AimAt(ground->GetCell());
  if (!ground->occupant) return TapEmptyCell(*ground);

  // The old selection is ended first, which hides its markers and resets the cell tints. The new
  // unit must be set before ShowSelection, which works on `selectedUnit`.
  if (selectedUnit) EndSelection();
  SetSelectedUnit(ground->occupant);
  ShowSelection(true, true);
}

void BattleController::AimAt(Cell cell) {
  // With nothing selected, the character on the HUD takes the shot. If there is no HUD the flag is
  // cleared, and if the HUD has no character it leaves aiming; both leave `selectedUnit` null, so
  // the last line then does nothing.
  if (!selectedUnit) {
    const Ref<BattleHud> hud = GameplayModel::Hud();
    if (!hud) {
      GameplayModel::Instance().auxFlag1 = false;
    } else if (hud->GetCharacter()) {
      SetSelectedUnit(hud->GetCharacter());
    } else {
      hud->LeaveAiming(false);
    }
  }
  if (selectedUnit && selectedUnit->CanActOnCell(cell)) MoveSelectedTo(*selectedUnit, cell);
}

void BattleController::TapEmptyCell(FieldCell& ground) {
  // The selection is dropped if the unit is not of the side to act or the cell shows no range. A
  // cell that shows range but that the unit cannot act on, or a side under automatic control,
  // leaves the selection as it is.
  if (!selectedUnit || selectedUnit->GetSide() != GetSideToAct() || !ground.view->IsRangeShown())
    return EndSelection();
  if (!selectedUnit->CanActOnCell(ground.GetCell()) || IsAutomatic(GetSideToAct())) return;
  selectedUnit->SetPosition(ground.GetCell(), true);
  AfterMove();
}

void BattleController::OnUnitChosen(const EventArgs& args) {
  SetSelectedUnit(args.Get<Ref<UnitModel>>(0));
  // When the second argument is true the marks are only redrawn; otherwise the unit is announced,
  // but without its voice.
  args.Get<bool>(1) ? RefreshSelection() : ShowSelection(true, false);
}

void BattleController::RequestMove(int serial, Cell cell, int moveMode) {
  // In record mode the request ends here. ApplyMove does not test the mode, so a caller that goes
  // to it directly moves the unit regardless.
  if (!GetUiState().recordMode) ApplyMove(serial, cell, moveMode);
}

void BattleController::ApplyMove(int serial, Cell cell, int moveMode) {
  const Ref<UnitModel> unit = GetUnit(serial);
  // A unit already on the cell is not moved again, but its action below can still start.
  if (cell != unit->originCell) {
    unit->SetPosition(cell, true);
    if (GetUiState().recordOptionFlag || selectedUnit == unit) AfterMove();
  }
  if (moveMode != kMoveThenAct) return;
  const Ref<BattleHud> hud = GameplayModel::Hud();
  const bool isOnCard = hud && hud->GetCharacter() == unit;
  // The hint is hidden through the callback only if the HUD shows this very unit; for another unit
  // the action runs without a callback.
  unit->StartAction(ActionId::Current, isOnCard ? Callback<>(hud, &BattleHud::HideConfirmHint) : nullptr);
}

// `unit` counts only when nothing is selected yet. This sets `originCell` and redraws, but does
// not call SetPosition as TapEmptyCell does.
void BattleController::MoveSelectedTo(UnitModel& unit, Cell cell) {
  if (!selectedUnit) SetSelectedUnit(unit);
  if (selectedUnit->originCell == cell) return;
  selectedUnit->originCell = cell;
  ShowSelectedRange();
  // Old highlights and unit markers are cleared before the new action area is drawn, so the
  // clearing cannot wipe the new marks.
  ResetCellMarks();
  if (!IsAiming()) return selectedUnit->ShowBaseActionArea();
  selectedUnit->ShowCurrentActionArea();
  if (const Ref<BattleHud> hud = GameplayModel::Hud()) hud->Refresh();
}

// Shows the selection again without an event or a voice, since the unit is the same and only its
// place is new.
void BattleController::AfterMove() {
  if (selectedUnit) IsAiming() ? RefreshSelection() : ShowSelection(false, false);
}

// Swaps the selected unit and the part bars of both views; null deselects. Range markers and cell
// tints are left to the caller, as EndSelection and ShowSelection do.
void BattleController::SetSelectedUnit(Ref<UnitModel> unit) {
  if (unit == selectedUnit) return;
  if (selectedUnit && selectedUnit->view) selectedUnit->view->RefreshPartBars(false);
  if (unit && unit->view) unit->view->RefreshPartBars(true);
  selectedUnit = unit;
}

// Needs a selected unit, which is used here without a null check. `voice` has an effect only
// together with `announce`, and only for a unit of the player's while that side is not automatic.
void BattleController::ShowSelection(bool announce, bool voice) {
  const Ref<UnitModel> unit = selectedUnit;
  if (announce) DispatchEvent(EventName::UnitFocusedEvent, {unit});
  ShowSelectedRange();
  if (announce) {
    unit->ShowSelected();
    ForEachCellView([](FieldCellView& view) { view.TintSelected(); });
    if (unit->GetSide() == Side::Player) {
      // The flag is true for the selected unit's actor alone. EndSelection passes true to the
      // player's actors again.
      for (const Ref<UnitActor>& actor : LivingActors()) actor->RefreshReadyMarker(actor == unit->view);
    }
    if (voice && !IsAutomatic(Side::Player)) PlaySelectionVoice();
  }

  if (IsAiming()) return unit->ShowCurrentActionArea();
  unit->ShowBaseActionArea();
  unit->ShowSelected();
}

void BattleController::PlaySelectionVoice() {
  const std::vector<std::string> voices = TextListParser::SplitNonEmpty(selectedUnit->look->voiceSounds);
  // An empty list plays nothing, and a single voice is taken without a random draw. With three
  // voices the index comes from Range(0, 3).
  if (!voices.empty()) PlaySound(ParseInt(voices[voices.size() > 1 ? Random::Range(0, Count(voices)) : 0]));
}

void BattleController::ShowSelectedRange() {
  // For an inactive unit, or none, the markers stay as they are; they are not hidden here.
  if (selectedUnit && selectedUnit->IsActive()) Markers().Show(*selectedUnit);
}

void BattleController::RefreshSelection() {
  // Goes first because it hides the overlays of the cells; after the calls below it would undo
  // what they draw. It also runs with nothing selected, so the field still gets its plain look.
  RefreshCellMarks();
  if (!selectedUnit) return;
  ShowSelectedRange();
  selectedUnit->ShowSelected();
  selectedUnit->ShowCurrentActionArea();
}

void BattleController::EndSelection() {
  SetSelectedUnit(nullptr);
  Markers().Hide();
  for (const Ref<UnitActor>& actor : LivingActors()) {
    // The ready markers come back only while input is open, and only for the player's units.
    if (!IsInputLocked() && actor->GetSide() == Side::Player) actor->RefreshReadyMarker(true);
  }
  RefreshCellMarks();
}

void BattleController::RefreshCellMarks() {
  // The side's control is looked up once, when the lambda is made, and then holds for all the
  // cells.
  ForEachCellView([automatic = IsAutomatic(GetSideToAct())](FieldCellView& view) {
    view.HideOverlays();
    view.ClearStateHighlight();
    automatic ? view.TintDefault() : view.TintFull();
  });
}

// Lighter than RefreshCellMarks: it takes away state highlights and the occupants' markers, but
// leaves overlays and tints alone.
void BattleController::ResetCellMarks() {
  for (const auto& [cell, ground] : GetCellTable()) {
    ground->view->ClearStateHighlight();
    if (ground->occupant && ground->occupant->view) ground->occupant->view->HideMarkers();
  }
}

void BattleController::ResetUnitActors() {
  for (const Ref<UnitActor>& actor : LivingActors()) actor->HideMarkers();
}

void BattleController::HighlightCells(const CellPath& path, bool on) {
  // Only switching the path on makes a sound, so clearing it is silent.
  if (on) PlaySound(BattleSound::PathStep);
  ForEachCellView([&](FieldCellView& view) { view.ShowPathStep(path, on); });
}

// Shows the units that take part, namely `unit` and the targets, and puts the others on the hidden
// layer. Without `allLayers` it only brings hidden participants back and hides nobody.
void BattleController::SpotlightUnits(const std::vector<SkillTarget>& targets, Ref<UnitModel> unit,
                                      bool onlyInPlay, bool allLayers) {
  UnitList everyone = units.Values();
  // Units already removed can still have a view, so they are handled too unless `onlyInPlay` is
  // set.
  AddRange(everyone, removedUnits.Values());
  for (const Ref<UnitModel>& candidate : everyone) {
    if (!candidate->view || (onlyInPlay && !candidate->IsActive())) continue;
    const bool isHidden =
        candidate->view->GetGameObject().Layer() == LayerMask::NameToLayer(LayerName::Marked);
    const bool takesPart = candidate == unit || Contains(targets, SkillTarget(candidate));
    // The two flags are equal just when the unit is in the wrong state: hidden but taking part, or
    // visible but not. A hidden target gets true and is shown; a visible bystander gets false, if
    // `allLayers` is set.
    if ((allLayers || isHidden) && takesPart == isHidden) candidate->view->SetDescendantsLayer(takesPart);
  }
}

// One effect object serves all places: it is moved under the new parent and played again rather
// than spawned anew.
void BattleController::ShowMarkerAt(Transform& parent) {
  if (!moveEffect) return;
  MoveUnder(moveEffect, parent.GetGameObject());
  for (const auto& particles : moveEffect->GetComponentsInChildren<ParticleSystem>()) particles->Play();
}

void BattleController::HideMarker() {
  if (!moveEffect) return;
  // The effect is detached but not destroyed, so it no longer hangs on the unit's object and the
  // next ShowMarkerAt can use it again.
  moveEffect->GetTransform().SetParent(nullptr);
  for (const auto& particles : moveEffect->GetComponentsInChildren<ParticleSystem>()) particles->Stop();
}

}  // namespace game
