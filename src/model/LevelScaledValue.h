#pragma once

#include "core/Game.h"

namespace game {

/// A piece of gear, whose value grows with its level. The mirror updates it in place, so whoever keeps one
/// sees later answers.
class LevelScaledValue : public SharedObject {
 public:
  /// A preview.
  LevelScaledValue(Shared<EquipmentRow> equipment, int level, int rank);

  Shared<EquipmentRow> row;
  int id = 0;
  int level = 0;
  int exp = 0;
  int rank = 0;
  float value = 0;        ///< At `level`.
  bool isPreview = true;  ///< Made from the tables alone: the player does not own it.

  // What it had before the last update, for the screens that show the gain.
  bool hasBaseline = false;
  int baselineExp = 0;
  int baselineLevel = 0;

  /// The first update is also the baseline.
  void Update(const rules::Table2Record& record);
  /// The gain has been shown.
  void CommitBaseline();

  float ValueAtLevel(int otherLevel) const;
  /// What it adds to an attribute of the units that its row lists; 0 for none.
  float GetBonus(int attributeId) const;
};

}  // namespace game
