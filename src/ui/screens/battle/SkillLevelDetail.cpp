/*
 * Fills the card of one skill level and draws the cells that the skill reaches. Setup looks up the
 * level and its skill, and Refresh writes them to the nodes, so Setup has to come first. Only for
 * a usable action does Refresh go on to load the grid prefab, and OnGridLoaded then hands the
 * skill's cells to SkillAreaGrid.
 */
#include "ui/screens/battle/SkillLevelDetail.h"

#include "base/Describe.h"
#include "battle/Battle.h"
#include "core/AssetPath.h"
#include "core/ListText.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/SkillRows.h"
#include "engine/assets/Instantiate.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "views/SkillLevelCardPrefabView.h"

namespace game {
namespace {

constexpr int kNameWithLevelText = 80010110;
constexpr char kAreaSprite[] = "AreaCell";
// The reach to each side of the centre: 2 * 7 + 1 = 15 columns and 2 * 3 + 1 = 7 rows, 105 squares
// in all.
constexpr int kGridReachX = 7;
constexpr int kGridReachY = 3;

}  // namespace

void SkillLevelDetail::Describe(TypeBuilder<SkillLevelDetail>& type) { type.Base<GameBehaviour>(); }

void SkillLevelDetail::Setup(int levelRowId) {
  level = ConfigTables::GetRow<SkillLevelRow>(levelRowId);
  skill = ConfigTables::GetRow<SkillRow>(level->skillId);
  Refresh();
}

void SkillLevelDetail::Refresh() {
  SkillLevelCardPrefabView& nodes = View();
  UiUtil::LoadSpriteInto(nodes.Icon()->GetImage(), level->iconName);
  UiUtil::SetTextById(nodes.Title()->GetText(), kNameWithLevelText, {level->GetNameText(), level->level});
  nodes.CostGroup()->SetActive(level->energyCost > 0);
  UiUtil::SetTextById(nodes.Cost()->GetText(), TextId::Turns, {level->energyCost});

  // Any other kind of action gets the passive layout, which has neither an area text nor a grid.
  const bool usable = level->typeCode == ActionKind::Energy || level->typeCode == ActionKind::Base;
  nodes.TypeGroup()->SetActive(usable);
  nodes.UsableLayout()->SetActive(usable);
  nodes.PassiveLayout()->SetActive(!usable);
  UiUtil::SetText((usable ? nodes.UsableText() : nodes.PassiveText())->GetText(), level->GetDescText());
  // The lines below read the skill's row, which a passive may lack.
  if (!usable) return;
  UiUtil::SetTextById(nodes.AreaType()->GetText(), TextId::AreaBase + skill->areaTextIndex);
  // Without this a second Refresh would add another grid beside the old one.
  DestroyChildren(nodes.GridParent()->GetGameObject());
  LoadAsset(SkillAreaGrid::kPrefab, nodes.GridParent()->GetTransform(),
            {this, &SkillLevelDetail::OnGridLoaded});
}

void SkillLevelDetail::OnGridLoaded(GameObject& grid) {
  grid.GetOrAddComponent<SkillAreaGrid>().Setup(UiUtil::GetStringSet(*skill));
}

void SkillAreaGrid::Describe(TypeBuilder<SkillAreaGrid>& type) { type.Base<GameBehaviour>(); }

void SkillAreaGrid::Setup(const OrderedSet<std::string>& cells) {
  // The prefab has the first square, and lays its children out column by column.
  Transform& squares = GetTransform();
  int index = 0;
  // The loops must follow the layout's order, down each column and then to the next. Child 0 is
  // (-7, 3), child 7 is (-6, 3) and the centre is child 7 * 7 + 3 = 52.
  for (int x = -kGridReachX; x <= kGridReachX; ++x) {
    for (int y = kGridReachY; y >= -kGridReachY; --y) {
      // Squares are added only as they run out, so a second Setup reuses those of the first. The
      // first child is the model for the copies and must exist.
      if (index == squares.ChildCount()) Instantiate(squares.GetChild(0).GetGameObject(), squares);
      GameObject& square = squares.GetChild(index++).GetGameObject();
      const std::string key = ToText(x) + CellText::Separator + ToText(y);
      const char* sprite = cells.Contains(key) ? kAreaSprite : AssetPath::GridEmptySprite;
      square.SetName(key);
      // The user's own square keeps the centre sprite even when the area includes it.
      SetSpriteByName(square, x == 0 && y == 0 ? AssetPath::GridCentreSprite : sprite);
    }
  }
}

}  // namespace game
