// Where a unit stands and can go, which way it faces, and the body of a large one.

#include <array>

#include "base/Numbers.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/field/FieldCell.h"
#include "battle/skills/BattleSkill.h"
#include "battle/skills/StatusEffect.h"
#include "battle/units/FieldObstacle.h"
#include "battle/units/MovePlanner.h"
#include "battle/units/UnitModel.h"
#include "core/LogChannels.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"

namespace game {

// Keeps where a unit stands, where it may go, which way it faces and which cells a large body
// covers. RefreshReach turns the pattern of offsets into candidates, and GetActionableCells
// narrows these to the cells it may enter now. SetPosition either sends the actor walking or calls
// MoveTo, which frees the old cells, takes the new ones and has the controller relocate whoever
// was displaced. Reach, body, distance and facing are measured from originCell, while leaving a
// cell goes by currentCell.
CellSet UnitModel::ReachPattern() const {
  Shared<StatusRow> foremost;
  for (const auto& [id, status] : statuses) {
    if (status->GetEffectType() != UnitState::OtherMovePattern) continue;
    // The lowest priority number wins, and on a tie the status met first: of 3, 1 and 1, the
    // second.
    if (!foremost || status->row->priority < foremost->priority) foremost = status->row;
  }
  // The status replaces the unit's own pattern and is not added to it.
  return foremost ? UiUtil::ParseCellSet(foremost->valueText) : movePattern;
}

bool UnitModel::RefreshReach() {
  candidates.clear();
  for (const Cell offset : ReachPattern()) {
    if (UiUtil::IsInsideGrid(originCell + offset)) candidates.push_back(originCell + offset);
  }
  // True if some candidate has no other candidate directly beside it. Of (1,0), (2,0) and (4,0)
  // the last is isolated. Diagonal neighbours, at a squared distance of 2, do not count.
  // SetPosition passes the opposite of this to FindPath.
  hasIsolatedReachCell = std::ranges::any_of(candidates, [this](Cell cell) {
    return std::ranges::none_of(candidates,
                                [cell](Cell other) { return (other - cell).SqrMagnitude() == 1; });
  });
  // Must come before GetActionableCells, which asks the path finder what is reachable and would
  // otherwise get answers for the old candidates.
  GetPathFinder().Invalidate();
  return GetActionableCells();
}

bool UnitModel::GetActionableCells() {
  actionableCells = Where(candidates, [this](Cell cell) { return CanActOnCell(cell); });
  // The unit's own cell is listed even when it cannot act, so the list is never empty after this
  // call.
  AddUnique(actionableCells, originCell);
  otherActionableCells = actionableCells;
  return Remove(otherActionableCells, originCell);
}

// The actions are refilled first, because CanActOnCell refuses every cell to a unit with none
// left.
void UnitModel::ResetActions() {
  SetActionsLeft(character->modelValue);
  RefreshReach();
}

MovePlanner& UnitModel::GetPathFinder() {
  if (!pathFinder) pathFinder = MakeShared<MovePlanner>(*this);
  return *pathFinder;
}

void UnitModel::SetPosition(Cell cell, bool animate, bool tween, float seconds) {
  previousCell = currentCell;
  const bool showsMove = view && cell != previousCell;
  // A walking actor takes the cell when it arrives.
  if (showsMove && animate) {
    // Returns before MoveTo, so the unit holds its old cells while the actor walks.
    return view->MoveAlong(GetPathFinder().FindPath(previousCell, cell, !hasIsolatedReachCell), previousCell);
  }
  // Also runs when the cell is the same or there is no actor, and then claims the cells anew.
  MoveTo(cell);
  if (showsMove && view) view->ReturnToCell(tween, seconds);
}

// Leaves originCell alone, which lets the two differ; MoveTo sets both.
void UnitModel::SetCurrentCell(Cell cell) {
  currentCell = cell;
  record->cellX = TruncateToInt(cell.x);
  record->cellY = TruncateToInt(cell.y);
}

void UnitModel::MoveTo(Cell cell) {
  // Comes first because LeaveCell finds the old ground through currentCell, which the next call
  // overwrites.
  LeaveCell();
  SetCurrentCell(cell);
  originCell = cell;

  // One list serves the whole body, so a unit that loses two cells is relocated once.
  UnitList displaced;
  Occupy(cell, displaced);
  if (IsLarge()) {
    // With offsets (0,0) and (1,0), a unit moved to (3,2) covers (3,2) and (4,2).
    for (const Cell offset : GetBodyOffsets()) Occupy(cell + offset, displaced);
  }
  SortBy(displaced, [](const auto& unit) { return unit->character->id; });
  // Waits until the whole body is placed, so that no displaced unit is sent to a cell this one is
  // about to take. Sorting by character id settles who is relocated first.
  for (const Ref<UnitModel>& unit : displaced) Battle().RelocateUnit(*unit);
}

void UnitModel::Occupy(Cell cell, UnitList& displaced) {
  const Ref<FieldCell> ground = BattleController::GetCell(cell);
  if (!ground) {
    // A cell off the grid is logged and skipped, and the rest of the body is still placed.
    Log::Error("Character {} at {} would cover {}, which is off the grid", character->id,
               engine::ToString(currentCell), engine::ToString(cell));
  } else if (const Ref<UnitModel> loser = ground->SetOccupant(*this)) {
    AddUnique(displaced, loser);
  }
}

void UnitModel::LeaveCell() {
  const Ref<FieldCell> ground = GetCurrentFieldCell();
  // If another unit already holds the cell, nothing is released.
  if (!ground || (ground->occupant && ground->occupant != this)) return;
  // Not by the body's offsets: it may have turned, or changed its shape, since it took these cells.
  for (const Ref<FieldCell>& other : BattleController::GetCellTable().Values()) {
    if (other != ground && other->occupant == this) other->ReleaseOccupant(*this);
  }
  ground->ReleaseOccupant(*this);
}

Ref<FieldCell> UnitModel::GetCurrentFieldCell() const { return GameplayModel::GetActorAtCell(currentCell); }

// For a unit that is not large, the only offset is zero, so this is true just for originCell.
bool UnitModel::OccupiesCell(Cell cell) const { return GetBodyOffsets().Contains(cell - originCell); }

bool UnitModel::CanActOnCell(Cell cell) {
  return CanAct() && GetPathFinder().IsReachable(cell) && CanTargetCell(cell);
}

bool UnitModel::CanTargetCell(Cell cell) {
  const Ref<FieldCell> ground = GameplayModel::GetActorAtCell(cell);
  return ground && ground->CanHold(*this, false);
}

bool UnitModel::CanOccupy(Cell cell) {
  // The zero offset passes untested, so this does not vouch for the cell itself; CanTargetCell
  // asks about that one.
  return !IsLarge() || std::ranges::all_of(GetBodyOffsets(), [&](Cell offset) {
    const Ref<FieldCell> ground = GameplayModel::GetActorAtCell(cell + offset);
    return offset == Cell::Zero() || (ground && ground->CanHold(*this, true));
  });
}

bool UnitModel::HasMoveOptions() const { return CanAct() && !actionableCells.empty(); }

bool UnitModel::HasNoPendingMove() const {
  // The own cell is always listed, so a list of that cell alone means there is nowhere to go.
  return !HasMoveOptions() || (actionableCells.size() == 1 && actionableCells.front() == originCell);
}

CellList UnitModel::GetTargetCellsByDistance() {
  CellList cells = Where(BattleController::CellsTargeting(*this),
                         [this](Cell cell) { return !Contains(actionableCells, cell); });
  SortBy(cells, [this](Cell cell) { return SqrDistanceTo(cell); });
  for (const Cell cell : cells)
    LogChannels::Graph().LogFormat(LogType::Log, "Could head for ({}, {})", cell.x, cell.y);
  return cells;
}

// Keeps all ties: squared distances 4, 1 and 1 give two cells. An empty list gives an empty list.
CellList UnitModel::NearestCells(const CellList& cells) const {
  float nearest = Mathf::kInfinity;
  for (const Cell cell : cells) nearest = std::min(nearest, SqrDistanceTo(cell));
  return Where(cells, [&](Cell cell) { return SqrDistanceTo(cell) == nearest; });
}

CellList UnitModel::NearestOccupiedCells(int side) const {
  CellList occupied;
  for (const auto& [cell, ground] : BattleController::GetCellTable()) {
    if (ground->occupant && ground->occupant->GetSide() == side) occupied.push_back(cell);
  }
  // Puts the cells in a fixed order, so that equally near ones come out the same way each time.
  StableSort(occupied, [](Cell a, Cell b) { return GameRoot::CompareCells(a, b) < 0; });
  return NearestCells(occupied);
}

CellList UnitModel::GetSkillTargetCells(Cell from, int skillId, bool facingRight) {
  const Shared<BattleSkill> skill = GetOrCreateSkill(skillId);
  // Works from the given cell and not from where the unit stands. It refills the targets of the
  // unit's own skill object, which is why CanUseSkill computes the area again.
  skill->GetAreaCells(from, facingRight, facingRight, true);
  return Select(skill->targets, [](const SkillTarget& target) {
    const Ref<UnitModel> unit = UnitOf(target);
    // A unit counts at its originCell, even if the area touches only the edge of a large body.
    return unit ? unit->originCell : std::get<Cell>(target);
  });
}

CellList UnitModel::GetSkillTargetCellsForRow(Cell from, const SkillLevelRow& action, bool facingRight) {
  return GetSkillTargetCells(from, action.skillId, facingRight);
}

bool UnitModel::FacingForMode(FacingMode mode) const {
  return mode == FacingMode::Reapply || mode == FacingMode::Keep ? IsFacingDefault()
                                                                 : mode == FacingMode::Right;
}

FacingMode UnitModel::ModeOfFacing() const {
  return IsFacingDefault() ? FacingMode::Right : FacingMode::Left;
}

// Reapply equals neither Right nor Left, so it always sets the present facing again and refreshes
// the view. Keep never does anything.
bool UnitModel::WouldApplyFacing(FacingMode mode) const {
  return mode != FacingMode::Keep && mode != ModeOfFacing();
}

bool UnitModel::ApplyFacingMode(FacingMode mode) {
  if (WouldApplyFacing(mode)) SetFacing(FacingForMode(mode));
  return IsFacingDefault();
}

// With the origin in column 3, an x of 5 gives Right, 1 gives Left and 3 gives Reapply, so a
// target in the same column does not turn the unit.
FacingMode UnitModel::CompareColumn(float x) const {
  if (x == originCell.x) return FacingMode::Reapply;
  return x > originCell.x ? FacingMode::Right : FacingMode::Left;
}

bool UnitModel::IsLarge() const { return character->markerMode != 0 && !partIds.empty(); }

bool UnitModel::HasDamageableParts() const {
  return character->markerMode == 1 && !character->markerList.empty();
}

std::vector<Shared<FieldObstacle>> UnitModel::ListParts() const {
  return Select(partIds, [this](int partId) { return parts.Get(partId); });
}

Shared<FieldObstacle> UnitModel::TryGetPart(int partId) const {
  return IsLarge() && Contains(partIds, partId) ? parts.GetOr(partId) : nullptr;
}

CellSet UnitModel::GetBodyOffsets() const {
  // A small unit answers with one zero offset, so callers need no case of their own for it.
  if (!IsLarge()) return {Cell::Zero()};
  CellSet offsets;
  for (const Shared<FieldObstacle>& part : ListParts()) offsets.AddRange(part->GetCells());
  return offsets;
}

Shared<FieldObstacle> UnitModel::PartAtOffset(Cell offset) const {
  if (!IsLarge()) return nullptr;
  // Where parts overlap, the one listed first in partIds is found.
  return FirstOrDefault(ListParts(), [offset](const auto& part) { return part->OccupiesCell(offset); });
}

Shared<FieldObstacle> UnitModel::GetPartAtCell(Cell cell) const { return PartAtOffset(cell - originCell); }

std::optional<Cell> UnitModel::TryGetPartOffset(Cell cell) const {
  const Ref<FieldCell> ground = GameplayModel::GetActorAtCell(cell);
  // Checks the occupant as well, since the body's offsets may name a cell that this unit does not
  // hold.
  const Shared<FieldObstacle> part = ground && ground->occupant == this ? GetPartAtCell(cell) : nullptr;
  return part ? std::optional(part->GetOffset()) : std::nullopt;
}

std::optional<Cell> UnitModel::TryGetPartOffsetInArea(const CellSet& area) const {
  if (!IsLarge()) return std::nullopt;
  // Of all the parts the area touches, the one with the lowest priority number answers, and with
  // its own offset, not that of the cell touched.
  for (const auto& part : OrderBy(ListParts(), [](const auto& listed) { return listed->row->priority; })) {
    if (std::ranges::any_of(area, [&](Cell cell) { return part->OccupiesCell(cell - originCell); }))
      return part->GetOffset();
  }
  return std::nullopt;
}

std::string UnitModel::HitPartAt(int partNumber, int change, Cell offset) {
  // Only a loss reaches a part; healing and a change of 0 return an empty key.
  const Shared<FieldObstacle> part = change < 0 ? PartAtOffset(offset) : nullptr;
  if (!part) return {};
  part->ApplyHit(partNumber, change, offset);
  return part->row->hurtKey;
}

void UnitModel::CountBrokenPartsByRow(OrderedMap<int, int>& counts) const {
  for (const auto& [partId, part] : parts) {
    // Adds to what the map already holds, so one map can tally several units.
    if (part->IsBroken()) ++counts.GetOrAdd(partId);
  }
}

}  // namespace game
