#pragma once

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"

namespace game {

/// The card of an action or a passive: what it is called, costs and does, and the cells that it reaches.
class SkillLevelDetail : public WidgetOf<class SkillLevelCardPrefabView> {
 public:
  static constexpr char kPrefab[] = "SkillLevelCard";

  static void Describe(TypeBuilder<SkillLevelDetail>& type);

  /// Takes a `SkillLevelRow`.
  void Setup(int levelRowId);
  void Refresh();

 private:
  void OnGridLoaded(GameObject& grid);

  Shared<SkillLevelRow> level;
  /// A passive may have none.
  Shared<SkillRow> skill;
};

/// Draws a skill's area on 15 by 7 squares around its user.
class SkillAreaGrid : public GameBehaviour {
 public:
  static constexpr char kPrefab[] = "SkillAreaGrid";

  static void Describe(TypeBuilder<SkillAreaGrid>& type);

  /// The cells are written `x*y`.
  void Setup(const OrderedSet<std::string>& cells);
};

}  // namespace game
