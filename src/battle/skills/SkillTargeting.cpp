// A skill's area, and whom or what it picks there.

#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "battle/field/FieldCell.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/BattleSkill.h"
#include "battle/skills/SkillKinds.h"
#include "battle/units/UnitModel.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/math/Random.h"

namespace game {
namespace {

/// The types of the skills of terrain and of field objects, which reach only so high.
constexpr int kGroundSkillType = 7;
// Both types miss flying units; type 7 misses floating ones as well. CanTarget applies this.
constexpr int kLowSkillType = 8;

// The numbers match the comparison field of an HpCondition. They start at 1, so a 0 there fits no
// case in CompareHpRatio and the condition fails.
enum Comparison { AtLeast = 1, AtMost = 2, Above = 3, Below = 4 };

double ExactHpRatio(const Ref<UnitModel>& unit) {
  // The cast keeps the fraction: 30 of 40 is 0.75, where whole-number division would give 0 and
  // make all wounded units look equal.
  return static_cast<double>(unit->GetHitPoints()) / unit->GetRoundedAttribute3();
}

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  // The list must not be empty, and Range must leave out its upper bound, or the index could run
  // past the end. Callers test for emptiness first.
  return choices[Random::Range(0, Count(choices))];
}

}  // namespace

bool BattleSkill::PicksOneTarget() const {
  // This leans on the order of the enumerators: a mode inserted between these two would count as
  // picking one target.
  return selectionMode >= OneAtRandom && selectionMode <= HighestRatio;
}

void BattleSkill::ComputeArea() { GetAreaCells(GetCastCell(), IsFacingRight(), IsFacingRight(), true); }

// Unlike ComputeArea, this scans one part of the area and also tests the hit point conditions of
// each target.
void BattleSkill::ComputeAreaPart(bool primary, bool forward) {
  GetAreaCells(GetCastCell(), primary, forward, false);
}

// Asking has a side effect: the targets and cells kept in the skill are replaced by those for this
// position. A skill that does not need targets answers true even when it finds none.
bool BattleSkill::HasTargetsAt(Cell from, bool facingRight) {
  GetAreaCells(from, facingRight, facingRight, true);
  return row->needsTargets != 1 || !targets.empty();
}

// Works in two stages: candidates are gathered from the chosen targets, the killer or the area,
// and then the selection mode reduces them to targets. All results of the previous call are
// cleared first, so an early return leaves the skill with no targets.
void BattleSkill::GetAreaCells(Cell from, bool primary, bool forward, bool whole) {
  lineClear.Clear();
  targets.clear();
  targetCells.Clear();
  candidateUnits.clear();
  candidateCells.clear();

  const auto consider = [&](Ref<UnitModel> unit) {
    if (IsEligible(unit, !whole)) AddUnique(candidateUnits, unit);
  };
  if (rangeKind == ChosenTargets) {
    if (!ownerUnit) return;
    for (const SkillTarget& target : ownerUnit->chosenTargets) consider(UnitOf(target));
    targetCells = ownerUnit->chosenCells;
  } else if (rangeKind == Killer) {
    if (ownerUnit && ownerUnit->GetDefeatedBy() > 0) consider(Battle().GetUnit(ownerUnit->GetDefeatedBy()));
  } else if (whole) {
    ScanArea(primary ? area.wholeArea : area.wholeAreaMirrored, from, false);
  } else if (forward) {
    ScanArea(primary ? area.firstArea : area.secondArea, from, true);
  } else {
    // Facing back, the two parts change places as well as being mirrored: the primary part is the
    // mirrored second area, the other the mirrored first.
    ScanArea(primary ? area.secondAreaMirrored : area.firstAreaMirrored, from, true);
  }
  targetingMode == Units ? ChooseUnits() : ChooseCells();
}

void BattleSkill::ScanArea(const CellSet& offsets, Cell from, bool checkConditions) {
  for (const Cell offset : offsets) {
    // With from at (4, 1), the offset (1, 0) means (5, 1), or the cell (1, 0) itself when the
    // cells are absolute.
    const Cell cell = absoluteCells ? offset : from + offset;
    // The grid test comes first, so no line is traced to a cell outside. The answer for each cell
    // inside is kept in lineClear, blocked cells included.
    if (!UiUtil::IsInsideGrid(cell) ||
        !lineClear.Set(cell, BattleHelpers::IsLineClear(side, from, cell, row->lineMode)))
      continue;
    const FieldCell& ground = *GameplayModel::GetActorAtCell(cell);
    if (targetingMode == Units && IsEligible(ground.occupant, checkConditions)) {
      targetCells.Add(cell);
      // A unit met on several cells is one candidate, though each of those cells is kept in
      // targetCells.
      AddUnique(candidateUnits, ground.occupant);
    } else if (IsCellCandidate(ground)) {
      candidateCells.push_back(cell);
    }
  }

  // While it is dragged or planned for, the owner is not yet on the cell that it would act from.
  const bool coversOwner = targetingMode == Units && offsets.Contains(Cell::Zero());
  // AddUnique reports whether the owner was new. If the scan already met it on a cell, its
  // starting cell is not added again.
  if (coversOwner && IsEligible(ownerUnit, checkConditions) && AddUnique(candidateUnits, ownerUnit))
    targetCells.Add(from);
}

bool BattleSkill::IsCellCandidate(const FieldCell& ground) const {
  // In Units mode none of the three holds, so an ineligible occupant does not turn its cell into a
  // candidate.
  const bool fits = targetingMode == AnyCells || (targetingMode == VacantCells && ground.IsVacant()) ||
                    (targetingMode == FreeCells && ground.IsFree());
  return fits && IsCellAllowed(ground.GetCell());
}

void BattleSkill::ChooseUnits() {
  if (candidateUnits.empty()) return;
  switch (selectionMode) {
    case OneAtRandom: targets = {AnyOf(candidateUnits)}; break;
    // On a tie, here and in the next two cases, the unit found first wins, so the order of the
    // scan decides.
    case LowestRatio: targets = {std::ranges::min(candidateUnits, {}, ExactHpRatio)}; break;
    case HighestRatio: targets = {std::ranges::max(candidateUnits, {}, ExactHpRatio)}; break;
    case MostHitPoints: targets = {std::ranges::max(candidateUnits, {}, &UnitModel::GetHitPoints)}; break;
    default: targets.assign(candidateUnits.begin(), candidateUnits.end());
  }
}

void BattleSkill::ChooseCells() {
  // The filter runs before the random pick below, so the pick cannot fall on a cell that the owner
  // may not enter.
  if (row->typeCode == SkillKind::MoveToCell && ownerUnit) {
    std::erase_if(candidateCells, [this](Cell cell) { return !ownerUnit->CanTargetCell(cell); });
  }
  if (selectionMode == OneAtRandom && !candidateCells.empty()) {
    targets = {AnyOf(candidateCells)};
  } else {
    targets.assign(candidateCells.begin(), candidateCells.end());
  }
}

bool BattleSkill::IsEligible(Ref<UnitModel> unit, bool checkConditions) {
  // The order matters: an empty cell passes a null unit, which must be stopped before the calls on
  // it.
  return unit && unit->IsActive() && CanTarget(*unit, checkConditions);
}

bool BattleSkill::CanTarget(UnitModel& unit, bool checkConditions) {
  const CharacterRow& character = *unit.character;
  if (rangeKind == LastAttacker && (!ownerUnit || ownerUnit->GetLastAttacker() != unit.GetSerial()))
    return false;
  if (!Meets(unit, targetStatusRules)) return false;
  if (!allowedIds.empty() && !Contains(allowedIds, character.id)) return false;
  if (!targetGroups.empty() && !Contains(targetGroups, character.familyId)) return false;
  // A unit on the skill's side is refused by Foes, one on the other side by Friends. With any
  // other value both sides pass.
  if (sideFilter == (unit.GetSide() == side ? Foes : Friends)) return false;
  if (categoryFilter != 0 && categoryFilter != character.classNumber) return false;
  // No user is passed, so conditions on the owner count as met here and only those on the target
  // are tested.
  if (checkConditions && !CheckHpConditions(nullptr, unit)) return false;
  if (row->allowsState8 != 1 && unit.HasState(UnitState::Hidden)) return false;
  if (skillType == kGroundSkillType && unit.HasState(UnitState::Floating)) return false;
  return !((skillType == kGroundSkillType || skillType == kLowSkillType) && unit.HasState(UnitState::Flying));
}

bool BattleSkill::IsCellAllowed(Cell cell) const {
  // For cells the allowed ids are cell types, whereas CanTarget compares the same list with
  // character ids.
  return allowedIds.empty() || Contains(allowedIds, GameplayModel::GetActorAtCell(cell)->GetCellTypeId());
}

bool BattleSkill::CheckHpConditions(Ref<UnitModel> user, Ref<UnitModel> target) const {
  return std::ranges::all_of(hpConditions, [&](const HpCondition& condition) {
    const Ref<UnitModel> unit = condition.subject == HpCondition::Owner    ? user
                                : condition.subject == HpCondition::Target ? target
                                                                           : nullptr;
    // A condition whose subject is absent or of another kind is taken as met.
    return !unit || CompareHpRatio(*unit, condition.comparison, condition.threshold);
  });
}

bool BattleSkill::CompareHpRatio(const UnitModel& unit, int comparison, float threshold) {
  const float ratio = unit.GetHitPointRatio();
  switch (comparison) {
    case AtLeast: return ratio >= threshold;
    case AtMost: return ratio <= threshold;
    case Above: return ratio > threshold;
    case Below: return ratio < threshold;
    default: return false;
  }
}

CellSet BattleSkill::GetWholeArea(Cell from, bool asWritten) const {
  CellSet cells;
  // Cells outside the grid are kept here, unlike in CellsFrom.
  for (const Cell offset : asWritten ? area.wholeArea : area.wholeAreaMirrored)
    cells.Add(absoluteCells ? offset : from + offset);
  return cells;
}

CellSet BattleSkill::GetSpreadCells(UnitModel& unit) const {
  if (!unit.IsLarge()) return {};
  // For chosen targets the cells picked for this unit go first; if there are none, they are worked
  // out from the target cells.
  const CellSet* chosen =
      rangeKind == ChosenTargets && ownerUnit ? ownerUnit->chosenPartOffsets.Find(unit) : nullptr;
  return chosen ? *chosen : BattleHelpers::GetSkillCells(unit, targetCells, *this);
}

CellSet BattleSkill::ReachableCells() const {
  CellSet cells;
  if (!ownerUnit) return cells;
  for (const Cell from : ownerUnit->candidates) cells.AddRange(CellsFrom(from));
  return cells;
}

CellSet BattleSkill::CellsFrom(Cell from) const {
  CellSet cells;
  // Both facings are included, since the owner may turn either way, and the set merges the cells
  // they share.
  for (const CellSet* offsets : {&area.wholeArea, &area.wholeAreaMirrored}) {
    for (const Cell offset : *offsets) {
      const Cell cell = from + offset;
      if (UiUtil::IsInsideGrid(cell) &&
          BattleHelpers::IsLineClear(BattleHelpers::kNoSide, from, cell, row->lineMode))
        cells.Add(cell);
    }
  }
  return cells;
}

}  // namespace game
