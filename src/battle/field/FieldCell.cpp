/*
 * Holds the state of one cell: its type, its occupant and the skills that its type brings. Types
 * that act on entering apply their skills when a unit arrives and take the states back when it
 * leaves or the type changes; other types hand out an ActionBatch through TryCreateAction. A type
 * change may be timed, and UpdateTypeChange then returns the cell to the base type kept in
 * record.id. Effects must be removed before the occupant or the skills change, since the removal
 * reads both.
 */
#include "battle/field/FieldCell.h"

#include "base/Describe.h"
#include "base/Numbers.h"
#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/field/FieldCellView.h"
#include "battle/skills/ActionBatch.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/UnitModel.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/Rows.h"

namespace game {
namespace {

// The codes of a cell type's row.
constexpr int kActsOnEntering = 0;
// Looked at only for types that do not act on entering.
enum ActCondition { OnActingOccupant = 0, WhileEmpty = 1 };

bool IsAboveTheGround(const UnitModel& unit) {
  return unit.HasState(UnitState::Floating) || unit.HasState(UnitState::Flying);
}

bool IsToAct(const UnitModel& unit) { return unit.GetSide() == GameplayModel::Instance().GetPhase(); }

SkillList ListOf(const OrderedMap<int, Shared<BattleSkill>>& skills) {
  return Select(skills, [](const auto& entry) { return entry.second; });
}

}  // namespace

void FieldCell::Describe(TypeBuilder<FieldCell>& type) {
  type.Base<Behaviour>().Method("ApplyTypeChange", &FieldCell::ApplyTypeChange);
}

void FieldCell::SetRecord(CellRecord value) {
  record = std::move(value);
  SetName(record.name);
}

Shared<CellTypeRow> FieldCell::GetCellTypeRow() const {
  // An id of 0 or less means a plain cell; callers take the null row as no restriction and no
  // effect.
  return record.cellTypeId > 0 ? ConfigTables::GetRow<CellTypeRow>(record.cellTypeId) : nullptr;
}

bool FieldCell::IsRestricted() const {
  const Shared<CellTypeRow> type = GetCellTypeRow();
  return type && type->restricted == 1;
}

bool FieldCell::CanHold(UnitModel& unit, bool footprintChecked) const {
  // Another unit is in the way unless the newcomer is displacing and the one standing here can be
  // moved.
  if (occupant && occupant != unit &&
      (occupant->HasState(UnitState::Immovable) || !unit.HasState(UnitState::Displacing))) {
    return false;
  }
  if (IsRestricted() && !IsAboveTheGround(unit)) return false;
  // A caller that has already tested the unit's whole footprint passes true to skip that test.
  return footprintChecked || unit.CanOccupy(record.position);
}

bool FieldCell::IsVacant() const { return !occupant && !IsRestricted(); }

bool FieldCell::IsFree() const { return IsVacant() && !reservation; }

bool FieldCell::IsPassable() const {
  const Shared<CellTypeRow> type = GetCellTypeRow();
  // Apart from IsRestricted: a cell may let a path through and still hold no unit on the ground.
  return !type || type->blocksPath != 1;
}

// Returns the unit that had to go, or null if nobody did. If the occupant is immovable, the
// newcomer itself comes back and the cell stays as it was.
Ref<UnitModel> FieldCell::SetOccupant(UnitModel& unit) {
  const Ref<UnitModel> displaced = occupant;
  if (displaced == unit) return nullptr;
  if (displaced) {
    if (displaced->HasState(UnitState::Immovable)) return unit;
    // Has to leave while it is still the occupant, as ReleaseOccupant ignores any other unit.
    displaced->LeaveCell();
  }
  occupant = unit;
  ApplySkillsToOccupant();
  return displaced;
}

void FieldCell::ReleaseOccupant(UnitModel& unit) {
  if (occupant != unit) return;
  // Comes before the occupant is cleared, because without one RemoveSkillEffects returns at once.
  RemoveSkillEffects();
  occupant = nullptr;
}

bool FieldCell::ActsPassivelyOnOccupant() const {
  if (skills.empty() || !occupant) return false;
  const Shared<CellTypeRow> type = GetCellTypeRow();
  return type && type->activationMode == kActsOnEntering && !IsAboveTheGround(*occupant);
}

void FieldCell::CountOccupantTurn() {
  if (ActsPassivelyOnOccupant() && IsToAct(*occupant)) {
    GameRoot::Instance().battleStats->CountCellTurn(occupant->GetSerial(), record.cellTypeId);
  }
}

Shared<BattleSkill> FieldCell::GetOrCreateSkill(int skillId) {
  // One skill per id: an id listed twice in the row still gives a single skill.
  if (!skills.ContainsKey(skillId)) skills.Set(skillId, GameplayModel::CreateSkill(skillId, Ref(this)));
  return skills.Get(skillId);
}

void FieldCell::RebuildSkills() {
  skills.Clear();
  const Shared<CellTypeRow> type = GetCellTypeRow();
  if (!type) return;
  for (const int skillId : BattleHelpers::ParseIntList(type->skillIds)) GetOrCreateSkill(skillId);
}

void FieldCell::ApplySkillsToOccupant() {
  if (!ActsPassivelyOnOccupant()) return;
  for (const Shared<BattleSkill>& skill : ListOf(skills)) {
    // The area is computed afresh each time, so that the hit finds the unit that has just arrived.
    skill->ComputeArea();
    skill->HitTargets(SkillTimelineEvent::Kind::EffectHit, nullptr);
  }
}

void FieldCell::RemoveSkillEffects() {
  if (!ActsPassivelyOnOccupant()) return;
  UnitModel& unit = *occupant;
  for (const Shared<BattleSkill>& skill : ListOf(skills)) {
    const SkillRow& row = *skill->GetSkillRow();
    if (row.typeCode != SkillRow::kOrdinaryKind) continue;
    // The stacks are not used: the state goes as a whole, however many the cell gave.
    for (const auto& [statusId, stacks] : TextListParser::ParseIntPairs(row.secondParamText)) {
      unit.RemoveState(*ConfigTables::GetRow<StatusRow>(statusId));
    }
  }
}

Shared<ActionBatch> FieldCell::TryCreateAction() {
  const Shared<CellTypeRow> type = GetCellTypeRow();
  if (!type || skills.empty() || type->activationMode == kActsOnEntering) return nullptr;
  if (type->actCondition == WhileEmpty && occupant) return nullptr;
  // A unit on the other side's turn, or one above the ground, does not set the cell off.
  if (type->actCondition == OnActingOccupant &&
      (!occupant || !IsToAct(*occupant) || IsAboveTheGround(*occupant))) {
    return nullptr;
  }
  return MakeShared<ActionBatch>(ListOf(skills));
}

// Callers with an occupant under effect call RemoveSkillEffects first, since the old skills are
// gone after RebuildSkills. The record is written before that, as the new skills are read from its
// type.
void FieldCell::SwitchType(const CellTypeChange& change) {
  record.cellTypeId = change.cellTypeId;
  record.side = change.side;
  record.duration = change.duration;
  record.startTime = change.startTime;
  if (view) view->ShowCellEffect();
  RebuildSkills();
  ApplySkillsToOccupant();
}

void FieldCell::ResetCellType(int baseTypeId) {
  // Makes this the base type as well, so a later timed change runs out to it.
  record.id = baseTypeId;
  SwitchType({.cellTypeId = baseTypeId});
}

void FieldCell::ApplyTypeChange(const CellTypeChange& change) {
  const Shared<CellTypeRow> type = GetCellTypeRow();
  if (type && type->replaceable == 0) return;
  RemoveSkillEffects();
  // Taken before the switch, so that the event goes out only when passability really changes.
  const bool wasPassable = IsPassable();
  SwitchType(change);
  if (IsPassable() != wasPassable)
    GameRoot::DispatchEvent(EventName::CellPassabilityChanged, {record.position});
}

void FieldCell::UpdateTypeChange() {
  // A duration of 0 or less never runs out. A change of duration 2 that starts at 3 ends once the
  // clock reaches 5.
  if (record.duration <= 0 || GameplayModel::Instance().clock < record.startTime + record.duration) return;
  RemoveSkillEffects();
  SwitchType({.cellTypeId = record.id});
}

int FieldCell::GetRemainingTurns() const {
  if (record.duration <= 0) return 0;
  // Rounded up, so a turn that has begun still counts: with an end at 5 and the clock at 3.5, 2
  // remain.
  return CeilToInt(record.startTime + record.duration - GameplayModel::Instance().clock);
}

}  // namespace game
