/*
 * Fills the showcase's attribute and skill pages for the character given to SetUnit. The attribute
 * page computes a fresh UnitAttributes sheet and writes it into the labels by position. The skill
 * page turns each of the character's two action texts into a level id, then a level row and a
 * skill row, and ends by switching the cells of a named grid on or off. SetUnit must run before
 * the skill page's Show methods, as they read characterRow.
 */
#include "ui/screens/roster/ShowcaseTabs.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilCells.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/UnitAttributes.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "model/GameDataUtil.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/roster/RosterIds.h"
#include "views/ShowcaseAttributeTabPrefabView.h"
#include "views/ShowcaseSkillTabPrefabView.h"

namespace game {
namespace {

constexpr char kFirstGridPrefix[] = "first";
constexpr char kSecondGridPrefix[] = "second";
/// A grid cell is named prefix, key and suffix: `first_-1*0_cell`.
constexpr char kCellNameFormat[] = "{0}_{1}_cell";
constexpr char kCellKeyFormat[] = "{0}*{1}";
constexpr char kNumberFormat[] = "{0}";
// Offsets run from -7 to 7 and from -3 to 3, which gives 15 columns by 7 rows, or 105 cell names.
constexpr int kGridHalfWidth = 7;
constexpr int kGridHalfHeight = 3;

/// The action that a skill text names: a number, or the first of several.
int SkillLevelIdOf(std::string_view text) {
  // For example, "12" gives 12 and "12|15" gives 12 as well. Empty or other unreadable text gives
  // 0, which ShowSkill treats as no action.
  if (const auto id = TryParseInt(text)) return *id;
  if (text.find('|') == std::string_view::npos) return 0;
  return TryParseInt(Split(text, '|').front()).value_or(0);
}

}  // namespace

void ShowcaseAttributeTab::Describe(TypeBuilder<ShowcaseAttributeTab>& type) {
  type.Base<UnitRecordBehaviour>();
}

void ShowcaseAttributeTab::SetUnit(int unitId) {
  // Refresh works from CurrentRecord() and recordId, not from the argument, so the base class
  // takes the id first.
  UnitRecordBehaviour::SetUnit(unitId);
  Refresh();
}

void ShowcaseAttributeTab::Refresh() {
  const Shared<UnitTemplate> record = CurrentRecord();
  if (!record) return;
  UnitAttributes sheet;
  sheet.LoadFromConfig(recordId, record->GetLevel());
  sheet.ApplyModifiers(*record, PlayerDataCache::Instance()->gear);

  Transform& values = *View().Values()->GetTransform();
  // Labels and attributes are paired by index, so the children's order in the prefab must match
  // SheetAttributes: child 0 shows attribute 4 and child 1 shows attribute 3. The loop stops at
  // the shorter of the two.
  for (int i = 0; i < Count(RosterIds::SheetAttributes) && i < values.ChildCount(); ++i) {
    const int attributeId = RosterIds::SheetAttributes.at(i);
    const auto label = values.GetChild(i).GetGameObject().GetComponent<TextLabel>();
    UiUtil::SetText(label, GameDataUtil::AttributeText(attributeId, sheet.GetAttribute(attributeId)));
  }
}

struct ShowcaseSkillTab::SkillNodes {
  Ref<GameObject> block;
  Ref<TextLabel> number;  ///< Null for the second skill.
  Ref<TextLabel> name;
  Ref<TextLabel> description;
  Ref<Image> icon;
  Ref<TextLabel> numberA;
  Ref<TextLabel> numberB;  ///< Null for the second skill.
  Ref<GameObject> grid;
  const char* gridPrefix;
};

void ShowcaseSkillTab::Describe(TypeBuilder<ShowcaseSkillTab>& type) { type.Base<UnitRecordBehaviour>(); }

void ShowcaseSkillTab::SetUnit(int unitId) {
  UnitRecordBehaviour::SetUnit(unitId);
  characterRow = ConfigTables::GetRow<CharacterRow>(unitId);
  ShowFirstSkill();
  ShowSecondSkill();
}

void ShowcaseSkillTab::ShowFirstSkill() {
  auto& view = View();
  ShowSkill(characterRow->fixedAction,
            {view.FirstSkill()->GetGameObject(), view.FirstNumber()->GetText(), view.FirstName()->GetText(),
             view.FirstDescription()->GetText(), view.FirstIcon()->GetImage(), view.FirstNumberA()->GetText(),
             view.FirstNumberB()->GetText(), view.FirstGrid()->GetGameObject(), kFirstGridPrefix});
}

void ShowcaseSkillTab::ShowSecondSkill() {
  auto& view = View();
  ShowSkill(characterRow->extraActions, {view.SecondSkill()->GetGameObject(), nullptr,
                                         view.SecondName()->GetText(), view.SecondDescription()->GetText(),
                                         view.SecondIcon()->GetImage(), view.SecondNumberA()->GetText(),
                                         nullptr, view.SecondGrid()->GetGameObject(), kSecondGridPrefix});
}

void ShowcaseSkillTab::ShowSkill(std::string_view skillText, const SkillNodes& nodes) {
  // Each action has a block of its own, so that a character with one action shows that one, and the block
  // comes back for the next character that has two.
  const int levelId = SkillLevelIdOf(skillText);
  const auto level = levelId > 0 ? ConfigTables::FindRow<SkillLevelRow>(levelId) : nullptr;
  UiUtil::SetActiveIfChanged(nodes.block, level != nullptr);
  if (!level) return;

  if (nodes.number) UiUtil::SetText(nodes.number, std::to_string(level->energyCost));
  UiUtil::SetText(nodes.name, level->GetNameText());
  UiUtil::SetText(nodes.description, level->GetDescText());
  // The rebuild has to follow the new text, or the layout would still have the height of the
  // previous description.
  LayoutRebuilder::ForceRebuildLayoutImmediate(nodes.description->GetRectTransform());
  UiUtil::LoadSpriteInto(nodes.icon, level->iconName);
  // The level row supplies cost, name, description and icon, while the skill row supplies the
  // other numbers and the area. Without a skill row the numbers turn blank and ShowArea receives
  // null.
  const Shared<SkillRow> skill = UiUtil::GetSkillRowOf(*level);
  UiUtil::SetText(nodes.numberA, skill ? Format(kNumberFormat, skill->tier) : "");
  if (nodes.numberB)
    UiUtil::SetText(nodes.numberB, skill ? Format(kNumberFormat, skill->spreadEffectId) : "");
  ShowArea(*nodes.grid, nodes.gridPrefix, skill.Get());
}

void ShowcaseSkillTab::ShowArea(GameObject& grid, std::string_view prefix, const SkillRow* skill) {
  const OrderedSet<std::string> cells = skill ? UiUtil::GetStringSet(*skill) : OrderedSet<std::string>();
  // Cells are indexed by object name, so their order in the prefab does not matter. A position
  // without a cell of that name is skipped.
  OrderedMap<std::string, Ref<GameObject>> nodes;
  Transform& container = grid.GetTransform();
  for (int i = 0; i < container.ChildCount(); ++i) {
    GameObject& cell = container.GetChild(i).GetGameObject();
    nodes.Set(cell.Name(), cell);
  }
  // Every position is visited, not just those in the set, so cells lit for the previous character
  // go dark. A null skill leaves the set empty and darkens the whole grid.
  for (int x = -kGridHalfWidth; x <= kGridHalfWidth; ++x) {
    for (int y = kGridHalfHeight; y >= -kGridHalfHeight; --y) {
      const std::string key = Format(kCellKeyFormat, x, y);
      if (const Ref<GameObject> node = nodes.GetOr(Format(kCellNameFormat, prefix, key)))
        UiUtil::SetActiveIfChanged(node, cells.Contains(key));
    }
  }
}

}  // namespace game
