#pragma once

#include "battle/units/CellGroup.h"

namespace game {

/// The ways in which a unit could act, as they were when it was planned.
class UnitPlanner : public SharedObject {
 public:
  explicit UnitPlanner(UnitModel& unit);

  /// True when some way hits something.
  virtual bool Plan();
  bool HasHits() const { return hasAnyHits; }

  bool planned = false;
  Ref<UnitModel> unit;
  CellGroups groups;

 private:
  bool hasAnyHits = false;
};

/// Where a unit should stand, and how it should face, for one action to hit.
class ActionPlanner : public UnitPlanner {
 public:
  /// Values of `AiRuleRow::reach`.
  enum Reach { WithinMove = 0, Anywhere = 1, BeyondMove = 2 };

  ActionPlanner(UnitModel& unit, int actionId);

  bool Plan() override;
  CellGroups GetGroups(int reach) const;
  /// The facing that hits the most units from there.
  FacingMode BestFacingAt(Cell cell) const;
  /// The nearest cell beyond its move from which it would hit; else where it stands.
  CellGroup ChooseGroup() const;

  bool IsFacingDependent() const;
  static bool NeedsNoTarget(int actionId);
  /// Whether the action's area is the whole field.
  bool HasPlainSkillText() const;

  CellGroup MakeGroup(Cell cell, FacingMode facing) const;
  CellGroups GroupsAtCell(Cell cell) const;
  /// Without `keepAll`, only those of the cells from which something is hit.
  CellGroups BuildGroups(const CellList& cells, bool keepAll) const;
  CellGroups ActionableGroups(bool keepAll) const;
  CellGroups TargetCellGroups(bool keepAll) const;

  const int actionId;
  Shared<SkillLevelRow> action;
  Shared<AiRuleRow> rule;
};

}  // namespace game
