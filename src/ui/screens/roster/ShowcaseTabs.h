#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "ui/screens/roster/UnitSideList.h"

namespace game {

/// The attribute sheet of the showcase, worked out as a battle would: at the character's level, with the
/// bonuses of the gear that it carries. Recomputed each time the page is shown.
class ShowcaseAttributeTab : public WithView<class ShowcaseAttributeTabPrefabView, UnitRecordBehaviour> {
 public:
  static void Describe(TypeBuilder<ShowcaseAttributeTab>& type);

  void SetUnit(int unitId) override;
  /// Keeps what it showed for a character without a template.
  void Refresh();
};

/// The character's two actions, each with its name, description, icon, numbers and the cells it reaches on a
/// grid of 15 by 7 around the user.
class ShowcaseSkillTab : public WithView<class ShowcaseSkillTabPrefabView, UnitRecordBehaviour> {
 public:
  static void Describe(TypeBuilder<ShowcaseSkillTab>& type);

  void SetUnit(int unitId) override;
  void ShowFirstSkill();
  void ShowSecondSkill();

  Shared<CharacterRow> characterRow;

 private:
  struct SkillNodes;
  /// Hides the skill's block when its text names no action.
  void ShowSkill(std::string_view skillText, const SkillNodes& nodes);
  void ShowArea(GameObject& grid, std::string_view prefix, const SkillRow* skill);
};

}  // namespace game
