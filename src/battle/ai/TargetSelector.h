#pragma once

#include <optional>

#include "battle/units/CellGroup.h"

namespace game {

class UnitBrain;

/// Picks where a unit should act from, by an `AiRuleRow`.
class TargetSelector {
 public:
  explicit TargetSelector(UnitBrain& owner) : owner(owner) {}

  /// A null ability means the owner's, and a null rule the ability's own. Nothing when no target suits.
  std::optional<CellGroup> Select(Shared<ActionPlanner> ability, Shared<AiRuleRow> rule) const;
  std::optional<CellGroup> SelectDefault() const { return Select(nullptr, GetDefaultRule()); }

  static Shared<AiRuleRow> GetDefaultRule();
  /// Whether it says anything that an empty rule with `Greatest` does not.
  static bool HasRule(const AiRuleRow& rule);
  /// Whether it chooses among what the ability hits within the unit's move.
  static bool NeedsHitInReach(const AiRuleRow& rule);
  /// The rule's parameter as a row id; nothing, after an error line, when it is no number.
  static std::optional<int> ParseId(const AiRuleRow& rule);

 private:
  /// A field object or a terrain, where it lies.
  struct Site {
    int rowId;
    Cell cell;
  };

  std::optional<CellGroup> SelectGroup(const ActionPlanner& ability, const AiRuleRow& rule) const;
  std::optional<CellGroup> SelectSite(std::vector<Site> sites, const AiRuleRow& rule) const;

  UnitBrain& owner;
};

}  // namespace game
