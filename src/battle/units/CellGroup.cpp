/*
 * Finds out who stands on the cells an action would hit, and picks among such groups. A group
 * looks up its occupants on first use and keeps them, and the queries compare groups through
 * GetUnits. The kept lists do not follow later moves or changes to `cells`, so groups have to be
 * built anew for each round of planning.
 */
#include "battle/units/CellGroup.h"

#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "battle/field/FieldCell.h"
#include "battle/units/UnitModel.h"
#include "core/LogChannels.h"

namespace game {

const UnitList& CellGroup::GetOccupants() const {
  // An empty result is kept too, as the optional tells "not looked up" from "nobody there".
  if (!occupants) {
    occupants.emplace();
    for (const Cell cell : cells) {
      if (const Ref<UnitModel> occupant = GameplayModel::GetActorAtCell(cell)->occupant)
        occupants->push_back(occupant);
    }
  }
  return *occupants;
}

const UnitList& CellGroup::GetUnits() const {
  if (!units)
    units = Where(GetOccupants(), [](const auto& unit) { return unit->GetSide() != Side::Bystander; });
  // When bystanders are all there is, they count as units after all.
  return units->empty() ? GetOccupants() : *units;
}

namespace CellGroupQueries {

std::optional<CellGroup> TryGetFirstNonEmpty(const CellGroups& groups) {
  const auto found = std::ranges::find_if(groups, &CellGroup::HasCells);
  return found == groups.end() ? std::nullopt : std::optional(*found);
}

bool AnyNonEmpty(const CellGroups& groups) { return std::ranges::any_of(groups, &CellGroup::HasCells); }

UnitList CollectUnits(const CellGroups& groups) {
  UnitList units;
  for (const CellGroup& group : groups) AddRange(units, group.GetUnits());
  return units;
}

CellGroups GroupsWithMostUnits(const CellGroups& groups, const UnitList& units) {
  CellGroups best;
  // Starting at 1 shuts out groups that hold none of the units.
  std::ptrdiff_t most = 1;
  for (const CellGroup& group : groups) {
    const auto count =
        std::ranges::count_if(units, [&](const auto& unit) { return Contains(group.GetUnits(), unit); });
    if (count < most) continue;
    // A new maximum discards the groups kept so far, and a tie adds to them: counts of 1, 2, 0, 2
    // leave the second and the fourth.
    if (std::exchange(most, count) < count) best.clear();
    best.push_back(group);
  }
  return best;
}

CellGroup ChooseGroup(const CellGroups& groups, const UnitModel& unit) {
  if (groups.empty()) {
    LogChannels::Graph().Log("No group to choose from: staying put");
    return {unit.originCell, FacingMode::Reapply};
  }
  // The first match wins, so of two facings at the unit's own cell the earlier in the list is
  // taken.
  if (const auto here = std::ranges::find(groups, unit.originCell, &CellGroup::anchor); here != groups.end())
    return *here;

  const CellGroups inReach =
      Where(groups, [&](const CellGroup& group) { return Contains(unit.actionableCells, group.anchor); });
  const CellGroups& choices = inReach.empty() ? groups : inReach;
  // The roll is drawn even when a single choice is left.
  const CellGroup& chosen = At(choices, Battle().RollInt(0, Count(choices)));
  LogChannels::Graph().LogFormat(LogType::Log, "Chose the group at ({}, {})", chosen.anchor.x,
                                 chosen.anchor.y);
  return chosen;
}

// Adds up over entries, so a unit that fills two of the cells counts twice.
float TotalDistance(const CellGroup& group) {
  return Sum(group.GetUnits(),
             [&](const auto& unit) { return Cell::Distance(unit->originCell, group.anchor); });
}

CellGroups GroupsWithUnit(const CellGroups& groups, Ref<UnitModel> unit) {
  return Where(groups, [&](const CellGroup& group) { return Contains(group.GetUnits(), unit); });
}

CellList FreeAnchorsOfGroupsWithUnit(const CellGroups& groups, Ref<UnitModel> unit) {
  CellList anchors;
  for (const CellGroup& group : GroupsWithUnit(groups, unit)) {
    // Any occupant rules an anchor out, even the unit that is planning. Two facings from one cell
    // list it twice.
    if (!GameplayModel::GetActorAtCell(group.anchor)->occupant) anchors.push_back(group.anchor);
  }
  return anchors;
}

}  // namespace CellGroupQueries
}  // namespace game
