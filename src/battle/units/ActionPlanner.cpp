/*
 * Works out from which cells, and facing which way, a unit's action would hit. Plan builds groups
 * for the cells in `actionableCells` and stores them; BestFacingAt and GetGroups then read that
 * stored result, so Plan has to run first. Cells beyond the move are worked out afresh on each
 * call, by TargetCellGroups. The UnitModel methods at the end create the planners and replace them
 * whole instead of updating them.
 */
#include "battle/units/ActionPlanner.h"

#include "battle/GameplayModel.h"
#include "battle/skills/SkillAreaShape.h"
#include "battle/units/UnitModel.h"
#include "core/ListText.h"
#include "core/LogChannels.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/rows/SkillRows.h"

namespace game {
namespace {

template <class... Args>
void Trace(fmt::format_string<Args...> pattern, Args&&... args) {
  LogChannels::Graph().LogFormat(LogType::Log, pattern, std::forward<Args>(args)...);
}

}  // namespace

UnitPlanner::UnitPlanner(UnitModel& unit) : unit(unit) {}

bool UnitPlanner::Plan() {
  planned = true;
  return hasAnyHits = CellGroupQueries::AnyNonEmpty(groups);
}

// The initialiser of `rule` reads `action`, so `action` must stay declared before it in the class.
ActionPlanner::ActionPlanner(UnitModel& unit, int actionId)
    : UnitPlanner(unit),
      actionId(actionId),
      action(ConfigTables::GetRow<SkillLevelRow>(actionId)),
      rule(ConfigTables::GetRow<AiRuleRow>(action->aiRuleId != 0 ? action->aiRuleId
                                                                 : AiRuleRow::kDefaultId)) {}

bool ActionPlanner::Plan() {
  groups = ActionableGroups(true);
  return UnitPlanner::Plan();
}

bool ActionPlanner::IsFacingDependent() const {
  return GameplayModel::Instance().GetSkillArea(action->skillId)->isAsymmetric;
}

CellGroup ActionPlanner::MakeGroup(Cell cell, FacingMode facing) const {
  const bool right = unit->FacingForMode(facing);
  CellGroup group(cell, facing, unit->GetSkillTargetCells(cell, action->skillId, right));
  Trace("Plan: from ({}, {}), facing {}, it hits {} cells", cell.x, cell.y, right ? "right" : "left",
        group.cells.size());
  for (const Cell hit : group.cells) Trace("Plan:   ({}, {})", hit.x, hit.y);
  return group;
}

CellGroups ActionPlanner::GroupsAtCell(Cell cell) const {
  if (!IsFacingDependent()) return {MakeGroup(cell, FacingMode::Keep)};
  // Left comes before right, and the tie rule in BestFacingAt relies on this order.
  return {MakeGroup(cell, FacingMode::Left), MakeGroup(cell, FacingMode::Right)};
}

CellGroups ActionPlanner::BuildGroups(const CellList& cells, bool keepAll) const {
  CellGroups built;
  for (const Cell cell : cells) {
    const CellGroups here = GroupsAtCell(cell);
    // A cell's groups are kept or dropped together, so a kept pair may still hold one facing that
    // hits nothing.
    if (keepAll || CellGroupQueries::AnyNonEmpty(here)) AddRange(built, here);
  }
  return built;
}

CellGroups ActionPlanner::ActionableGroups(bool keepAll) const {
  return BuildGroups(unit->actionableCells, keepAll);
}

CellGroups ActionPlanner::TargetCellGroups(bool keepAll) const {
  return unit->HasNoPendingMove() ? CellGroups() : BuildGroups(unit->GetTargetCellsByDistance(), keepAll);
}

CellGroups ActionPlanner::GetGroups(int reach) const {
  CellGroups found;
  if (reach == WithinMove || reach == Anywhere) found = groups;
  if (reach == BeyondMove || reach == Anywhere) AddRange(found, TargetCellGroups(true));
  return found;
}

// Sizes count entries, one for each occupied cell, so a unit that fills two of the hit cells
// counts twice: to the left it ties with two small units to the right, and right wins.
FacingMode ActionPlanner::BestFacingAt(Cell cell) const {
  if (!IsFacingDependent() || !HasHits()) return FacingMode::Keep;
  const CellGroup* best = nullptr;
  for (const CellGroup& group : groups) {
    // A tie goes to the later one, which faces right.
    if (group.anchor == cell && (!best || group.GetUnits().size() >= best->GetUnits().size())) best = &group;
  }
  return best ? best->facingMode : FacingMode::Keep;
}

CellGroup ActionPlanner::ChooseGroup() const {
  // The candidates come in order of distance, so the first with cells is the nearest. The search
  // must still skip empty groups, since a kept cell can bring an empty facing with it. A unit with
  // no pending move gets no candidates and stays where it is.
  const std::optional<CellGroup> group = CellGroupQueries::TryGetFirstNonEmpty(TargetCellGroups(false));
  if (!group) {
    Trace("Plan: there is nowhere to hit from");
    return {unit->originCell, FacingMode::Reapply};
  }
  Trace("Plan: head for ({}, {})", group->anchor.x, group->anchor.y);
  return *group;
}

bool ActionPlanner::NeedsNoTarget(int actionId) {
  const bool needsNone =
      UiUtil::GetSkillRowOf(*ConfigTables::GetRow<SkillLevelRow>(actionId))->needsTargets == 0;
  Trace("Plan: action {} needs {} target", actionId, needsNone ? "no" : "a");
  return needsNone;
}

bool ActionPlanner::HasPlainSkillText() const {
  const Shared<SkillRow> skill = UiUtil::GetSkillRowOf(*action);
  return skill->firstArea == ListText::Wildcard && skill->secondArea.empty();
}

bool UnitModel::BuildBasePlanner() {
  basePlanner = MakeShared<ActionPlanner>(*this, GetBaseActionRowId());
  return basePlanner->Plan();
}

bool UnitModel::BuildCurrentPlanner() {
  currentPlanner = MakeShared<ActionPlanner>(*this, GetActionRowId());
  return currentPlanner->Plan();
}

void UnitModel::RefreshActivePlanner() {
  if (!IsActive() || GetSide() != Side::Player || !GetActivePlanner() || !IsOwnPhase()) return;
  // Called for its side effect and not its result; it goes before the rebuild because Plan reads
  // `actionableCells`.
  GetActionableCells();
  usesCurrentPlanner ? BuildCurrentPlanner() : BuildBasePlanner();
}

}  // namespace game
