/*
 * Turns a rule row into the one cell group that a unit should act from. Select fills in a missing
 * ability or rule and branches by the rule's source: target cells go to SelectGroup, which ranks
 * the groups the ability offers, while field objects and terrain are reduced to sites for
 * SelectSite, which filters them by reach, row id and the unit's CanTargetCell. Both return
 * nothing when no candidate is left or the rule cannot be read, so a caller can go on to another
 * rule.
 */
#include "battle/ai/TargetSelector.h"

#include "base/Parse.h"
#include "battle/GameplayModel.h"
#include "battle/ai/AiLog.h"
#include "battle/ai/AiOptions.h"
#include "battle/ai/UnitBrain.h"
#include "battle/controller/BattleController.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "battle/units/ActionPlanner.h"
#include "battle/units/UnitModel.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/StageRows.h"

namespace game {
namespace {

constexpr AiLog kLog{"TargetSelector"};

constexpr char kGreatest[] = "Greatest";
constexpr char kLeast[] = "Least";

// The numbers of a rule.
enum Source { TargetCells = 0, FieldObjects = 1, Terrain = 2 };
// ById means a character's id where units are chosen, but the row id of an object or terrain where
// sites are.
enum Selection { ByAreaSize = 0, ById = 1, ByDistance = 2, ByHealth = 20, ByAttack = 21, ByStatus = 22 };

/// Those with the greatest or the least measure, as the rule says; nothing when it says neither.
template <class T, class Measure>
std::optional<std::vector<T>> Extremes(const std::vector<T>& all, const AiRuleRow& rule, Measure measure) {
  if (rule.parameter == kGreatest) return WithHighest(all, measure);
  // The least is the highest of the negated measures: 0.2 and 0.9 become -0.2 and -0.9, and -0.2
  // wins.
  if (rule.parameter == kLeast) return WithHighest(all, [&](const T& one) { return -measure(one); });
  kLog.Error("Rule {} says \"{}\", not {} or {}", rule.id, rule.parameter, kGreatest, kLeast);
  return std::nullopt;
}

// Narrows the extremes to a single unit, the first of them when several tie. No units and an
// unreadable parameter both give an empty list, not nullopt, so WantedGroups still goes on to rank
// the groups by it.
template <class Measure>
UnitList ExtremeUnit(const UnitList& units, const AiRuleRow& rule, Measure measure) {
  for (const Ref<UnitModel>& unit : units) {
    kLog.Info("{} at {}: {}", unit->character->GetName(), engine::ToString(unit->originCell), measure(unit));
  }
  const UnitList extremes = Extremes(units, rule, measure).value_or(UnitList());
  if (extremes.empty()) return {};
  kLog.Info("The value chosen is {}", measure(extremes.front()));
  return {extremes.front()};
}

std::optional<UnitList> UnitsInState(const UnitList& units, int state) {
  const UnitList kept = Where(units, [=](const auto& unit) { return unit->HasState(state); });
  if (kept.empty()) {
    kLog.Info("Nobody is in state {}", state);
    // Nothing, not an empty list: this makes the whole selection give up, whereas an empty list
    // would still have the groups ranked.
    return std::nullopt;
  }
  for (const Ref<UnitModel>& unit : kept) kLog.Info("{} is in state {}", unit->character->GetName(), state);
  return kept;
}

std::optional<UnitList> WantedUnits(const UnitList& units, const AiRuleRow& rule) {
  switch (rule.selection) {
    case ByHealth: return ExtremeUnit(units, rule, [](const auto& unit) { return unit->GetHitPointRatio(); });
    case ByAttack:
      return ExtremeUnit(units, rule, [](const auto& unit) { return unit->GetRoundedAttribute4(); });
    case ById:
    case ByStatus: {
      const std::optional<int> id = TargetSelector::ParseId(rule);
      if (!id) return std::nullopt;
      if (rule.selection == ByStatus) return UnitsInState(units, *id);
      return Where(units, [&](const auto& unit) { return unit->character->id == *id; });
    }
    // An unknown selection ends the search without an error line of its own.
    default: return std::nullopt;
  }
}

std::optional<CellGroups> WantedGroups(const CellGroups& groups, const AiRuleRow& rule) {
  if (rule.selection == ByAreaSize) {
    // Empty groups are dropped first, or they would win under Least: of the sizes 0, 3 and 5 it
    // has to pick 3.
    return Extremes(Where(groups, &CellGroup::HasCells), rule,
                    [](const CellGroup& group) { return Count(group.cells); });
  }
  if (rule.selection == ByDistance) {
    const auto holdsUnits = [](const CellGroup& group) { return !group.GetUnits().empty(); };
    return Extremes(Where(groups, holdsUnits), rule, CellGroupQueries::TotalDistance);
  }
  // The remaining selections choose units first, out of all the groups together, and then the
  // groups that hold the most of them.
  const std::optional<UnitList> units = WantedUnits(CellGroupQueries::CollectUnits(groups), rule);
  return units ? std::optional(CellGroupQueries::GroupsWithMostUnits(groups, *units)) : std::nullopt;
}

}  // namespace

Shared<AiRuleRow> TargetSelector::GetDefaultRule() {
  return ConfigTables::GetRow<AiRuleRow>(AiRuleRow::kDefaultId);
}

bool TargetSelector::HasRule(const AiRuleRow& rule) {
  // Reach 0, source 0, selection 0 and Greatest give false; the same row with Least gives true.
  return rule.reach != 0 || rule.source != 0 || rule.selection != 0 || rule.parameter != kGreatest;
}

bool TargetSelector::NeedsHitInReach(const AiRuleRow& rule) {
  // Field objects and terrain do not come from the ability's hits, so a rule about them can
  // succeed even when the ability hits nothing.
  return rule.source == TargetCells && rule.reach == ActionPlanner::WithinMove;
}

std::optional<int> TargetSelector::ParseId(const AiRuleRow& rule) {
  const std::optional<int> id = TryParseInt(rule.parameter);
  if (!id) kLog.Error("Rule {} needs an id, not \"{}\"", rule.id, rule.parameter);
  return id;
}

std::optional<CellGroup> TargetSelector::Select(Shared<ActionPlanner> ability, Shared<AiRuleRow> rule) const {
  // The ability is settled first, because a missing rule is read from it. With a null ability the
  // owner must have chosen one already.
  if (!ability) ability = owner.ability;
  if (!rule) rule = ability->rule;
  kLog.Info("Reach {}, source {}, selection {}, parameter {}", rule->reach, rule->source, rule->selection,
            rule->parameter);

  // Both kinds are reduced to a row id and a cell, so that SelectSite need not know which it was
  // given.
  const auto siteOfObject = [](const auto& object) { return Site{object->GetRow()->id, object->GetCell()}; };
  const auto siteOfTerrain = [](const auto& ground) {
    return Site{ground->GetCellTypeId(), ground->GetCell()};
  };
  switch (rule->source) {
    case TargetCells: return SelectGroup(*ability, *rule);
    case FieldObjects:
      return SelectSite(base::Select(BattleController::CellObjectActors(), siteOfObject), *rule);
    case Terrain:
      return SelectSite(base::Select(BattleController::CellsWithSkillSlot(), siteOfTerrain), *rule);
    default: kLog.Error("Rule {} has the unknown source {}", rule->id, rule->source); return std::nullopt;
  }
}

std::optional<CellGroup> TargetSelector::SelectGroup(const ActionPlanner& ability,
                                                     const AiRuleRow& rule) const {
  const CellGroups candidates = ability.GetGroups(rule.reach);
  // Callers can spare themselves this error by asking NeedsHitInReach and the ability's HasHits
  // beforehand, as UnitBrain::ApproachTarget does.
  if (!CellGroupQueries::AnyNonEmpty(candidates)) {
    kLog.Error("Action {} hits nothing from any cell", ability.actionId);
    return std::nullopt;
  }
  const std::optional<CellGroups> wanted = WantedGroups(candidates, rule);
  if (!wanted) return std::nullopt;
  // Several groups may rank equal under the rule; here one is settled on for this unit.
  CellGroup picked = CellGroupQueries::ChooseGroup(*wanted, *owner.unit);
  kLog.Info("Picked {}", engine::ToString(picked.anchor));
  return picked;
}

std::optional<CellGroup> TargetSelector::SelectSite(std::vector<Site> sites, const AiRuleRow& rule) const {
  // Anywhere skips this filter, and a reach other than WithinMove goes by the unit's target cells.
  // MoveCells is the unit's stored list and is not worked out anew here, so it must have been
  // refreshed before.
  if (rule.reach != ActionPlanner::Anywhere) {
    const CellList cells =
        rule.reach == ActionPlanner::WithinMove ? owner.MoveCells() : owner.unit->GetTargetCellsByDistance();
    std::erase_if(sites, [&](const Site& site) { return !Contains(cells, site.cell); });
  }
  if (sites.empty()) {
    kLog.Info("There is nothing of the kind within that reach");
    return std::nullopt;
  }

  // Sites can be chosen by id only. Under another selection the id stays empty, and the search
  // ends without a result.
  const std::optional<int> id = rule.selection == ById ? ParseId(rule) : std::nullopt;
  if (!id) return std::nullopt;
  // Both conditions have to hold: with id 7 wanted, a site of row 7 is still dropped if the unit
  // cannot target its cell.
  std::erase_if(sites,
                [&](const Site& site) { return site.rowId != *id || !owner.CanTargetCell(site.cell); });
  if (sites.empty()) {
    kLog.Info("There is no {} to stand on", *id);
    return std::nullopt;
  }
  const Cell picked = GameplayModel::ResolveThroughService(sites).cell;
  kLog.Info("Picked {}", engine::ToString(picked));
  // A site prescribes no facing. Reapply makes UnitBrain::ApplyTargetKind leave it to the ability.
  return CellGroup(picked, FacingMode::Reapply);
}

}  // namespace game
