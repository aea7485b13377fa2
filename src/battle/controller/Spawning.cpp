// Field objects, and units that must find another cell.

#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/effects/EffectInstance.h"
#include "battle/effects/EffectsManager.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "battle/units/UnitModel.h"
#include "core/RowIds.h"
#include "data/rows/MediaRows.h"
#include "data/rows/StageRows.h"
#include "engine/motion/Tweens.h"

namespace game {
namespace {

/// A thrown unit lands on one of this many cells, counted from its own side's edge.
constexpr int kLandingChoices = 8;
// The rise ends at this world height and DropInTween starts from it, so both halves of the throw
// must use the same value. Together they last 0.5 + 1 = 1.5 seconds.
constexpr float kThrowHeight = 5;
constexpr float kRiseSeconds = 0.5f;
constexpr float kDropSeconds = 1;

Shared<EffectInstance> SpawnOn(UnitActor& actor, int effectId) {
  return SpawnEffect(effectId, actor.effectHolder, actor.unit);
}

// Compares only the column. With the stable sort in PickFreeCell, cells of one column therefore
// keep their order.
int CompareCellColumn(Cell a, Cell b) { return (a.x > b.x) - (a.x < b.x); }

}  // namespace

void BattleController::PlaceFieldObject(Shared<FieldObject> object) {
  const Ref<FieldCell> ground = object ? GetCell(object->GetCell()) : nullptr;
  const Shared<FieldObjectRow> row = ground ? object->GetRow() : nullptr;
  // A missing object, cell or row ends here, and so does a row that has reached its limit: with
  // `maxPerWave` 2, the third object is dropped.
  if (!row || spawnCounts.GetOr(row->id) >= row->maxPerWave) return;

  ++spawnCounts.GetOrAdd(row->id);
  // A cell holds one object. The older one's view must go before `reservation` is overwritten,
  // since the cell no longer leads to it afterwards.
  if (const Shared<FieldObject> older = ground->reservation) older->RemoveView();
  ground->reservation = object;
  object->SpawnEffects();
}

void BattleController::SpawnFieldObjectAt(int rowId, Cell cell, float duration) {
  // `kAnyCell` asks the model to pick a cell; if it finds none, nothing is spawned.
  const std::optional<Cell> place = cell == kAnyCell ? GameplayModel::TryPickActorCell() : cell;
  if (place) PlaceFieldObject(MakeShared<FieldObject>(rowId, *place, duration));
}

void BattleController::SpawnFieldObject(Shared<FieldObjectRecord> record) {
  PlaceFieldObject(MakeShared<FieldObject>(record));
}

void BattleController::DecrementCount(int rowId) {
  // Looks the row up without adding it, so a row that was never counted stays absent and does not
  // go to -1.
  if (int* count = spawnCounts.Find(rowId)) --*count;
}

// Tries three sets in turn: free cells outside `excluded` and away from the unit's origin, then
// free cells within `excluded`, then whatever CellsTargeting gives. Nothing is returned only if
// all three are empty.
std::optional<Cell> BattleController::PickFreeCell(UnitModel& unit, const CellSet* excluded) {
  const auto isFree = [&](Cell cell) { return unit.CanTargetCell(cell) && !GetCell(cell)->occupant; };
  CellList cells = Where(GetCellTable().Keys(), [&](Cell cell) {
    return cell != unit.originCell && !(excluded && excluded->Contains(cell)) && isFree(cell);
  });
  if (cells.empty() && excluded) cells = Where(*excluded, isFree);
  if (cells.empty()) cells = CellsTargeting(unit);
  if (cells.empty()) return std::nullopt;

  // The nearest cells to the unit's own edge come first: low columns, or high ones for an enemy.
  // Of 20 cells the roll covers the first 8; of 3 cells, all 3.
  StableSort(cells, CompareCellColumn);
  if (unit.GetSide() == Side::Enemy) std::ranges::reverse(cells);
  return At(cells, RollInt(0, std::min(Count(cells), kLandingChoices)));
}

void BattleController::RelocateUnit(UnitModel& unit, const CellSet* excluded) {
  const std::optional<Cell> cell = PickFreeCell(unit, excluded);
  // A unit with nowhere to go dies: it loses all its hit points, is counted as killed and leaves
  // the field.
  if (!cell) {
    unit.ChangeHitPoints(-unit.GetHitPoints(), nullptr, true);
    Root().battleStats->OnUnitKilled(unit.GetSerial(), {}, 0);
    return unit.Leave(true);
  }

  // Taken before SetPosition, which may move the view. The position is put back below, so the
  // throw starts where the unit stood and not on its new cell.
  const Vector2 thrownFrom = unit.view ? unit.view->GetTransform().Position() : Vector3::Zero();
  unit.SetPosition(*cell, false);
  unit.RefreshReach();
  if (!unit.view) return;

  UnitActor& actor = *unit.view;
  SpawnOn(actor, EffectId::Relocation);
  actor.GetTransform().SetPosition(thrownFrom);
  actor.RefreshReadyMarker(false);
  actor.SpinHalf();
  // The landing cell is read when the rise ends, not when it starts, so a change of cell during
  // that half second is respected.
  Tweens::MoveY(actor.GetTransform(), kThrowHeight, kRiseSeconds)
      .OnComplete({this, [this, thrown = Ref(unit)] { DropInTween(thrown, thrown->currentCell); }});
}

void BattleController::DropInTween(Ref<UnitModel> unit, Cell cell) {
  // A unit that became inactive in the air is not put on the cell again, but its view still comes
  // down.
  if (unit->IsActive()) {
    unit->SetPosition(cell, false);
    unit->RefreshReach();
  }
  if (!unit->view) return;
  Transform& body = unit->view->GetTransform();
  // The first call sets the height in world space. The second keeps the local height that results
  // and centres the body on its parent, so the fall is straight down.
  body.SetPosition({0, kThrowHeight, 0});
  body.SetLocalPosition({0, body.LocalPosition().y, 0});
  Tweens::LocalMoveY(body, 0, kDropSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({unit->view, &UnitActor::StopSpin});
}

float BattleController::PlayPendingUnitEffects(float seconds) {
  for (const Ref<UnitActor>& actor : LivingActors()) {
    // The exchange empties the unit's list before anything is spawned, so a second call does not
    // play the same effects again.
    for (const auto& [key, effectIds] : std::exchange(actor->unit->pendingEffects, {})) {
      for (const int effectId : effectIds)
        seconds = std::max(seconds, SpawnOn(*actor, effectId)->row->oneShotDelay);
    }
  }
  return seconds;
}

}  // namespace game
