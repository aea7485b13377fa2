#pragma once

#include "engine/math/Color.h"
#include "ui/screens/roster/UnitInfoTab.h"

namespace game {

/// The actions that the character can have, in three sections by kind: passives first, then charged and base
/// actions. What the player does not have yet is dimmed, and says so when clicked; the rest opens its tip.
class UnitSkillTab : public UnitInfoTab {
 public:
  static void Describe(TypeBuilder<UnitSkillTab>& type);

  /// Needs no template.
  void Show(int newUnitId) override;
  void Refresh();
  void SetSkillCell(GameObject& cell, const SkillLevelRow& row);

  Color lockedColor{0.5f, 0.5f, 0.5f, 1};

 private:
  void OnLockedClicked();
  void OnAvailableClicked(GameObject& cell);
};

}  // namespace game
