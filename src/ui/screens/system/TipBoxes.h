#pragma once

// The parts of the item tip that describe a skill and a piece of equipment.

#include <string>

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"

namespace game {

/// Describes a `SkillLevelRow` or an `AbilityRow`; for a charged action also its cost and its area.
class SkillTipBox : public WidgetOf<class SkillTipBoxPrefabView> {
 public:
  static void Describe(TypeBuilder<SkillTipBox>& type);
  static bool CanShow(const ConfigRow& candidate);

  void Show(int rowId);
  void Refresh();
  /// Marks the cells `x*y` on the grid, and no others.
  void ShowArea(const OrderedSet<std::string>& cells);

 private:
  Shared<ConfigRow> row;
  int kind = 0;  ///< As `SkillLevelRow::typeCode`.
  int cost = 0;
  Shared<SkillRow> skill;
};

/// Describes an `EquipmentRow`, and the base action that comes with it.
class EquipmentTipBox : public WidgetOf<class EquipmentTipBoxPrefabView> {
 public:
  static void Describe(TypeBuilder<EquipmentTipBox>& type);

  /// As the player's `piece` is; without one, as it comes new.
  void Show(int rowId, const Shared<LevelScaledValue>& piece = {});
  /// Marks the cells `x*y` on the grid, and no others.
  void ShowArea(const OrderedSet<std::string>& cells);

 private:
  void ShowAction(int rank);
  void ShowOwnedRank();

  Shared<EquipmentRow> equipment;
};

}  // namespace game
