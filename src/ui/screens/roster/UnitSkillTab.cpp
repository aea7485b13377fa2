/*
 * Fills three sections with the skills of one character, read from the config tables. Show leads
 * to Refresh, which groups the character's skill rows by kind and hands each group to its section,
 * where SetSkillCell draws one cell per row. Cells are reused between characters, and each carries
 * its row id as a tag, which the click handler reads to ask for the right tip.
 */
#include "ui/screens/roster/UnitSkillTab.h"

#include <array>
#include <utility>

#include "base/Collections.h"
#include "core/ObjectValueTags.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/roster/RosterIds.h"
#include "views/SkillCellPrefabView.h"
#include "views/UnitCollectionPanelPrefabView.h"

namespace game {
namespace {

constexpr char kSkillCellPrefab[] = "SkillCell";
constexpr char kCellTagKey[] = "SkillLevelId";

using SkillGroups = OrderedMap<int, std::vector<Shared<SkillLevelRow>>>;

// Selects the rows whose ids are in the character's skill list and sorts them before grouping, so
// each kind keeps ascending ids whatever order the list has: "7,3" puts row 3 ahead of row 7 if
// they share a kind. An id without a row is dropped.
SkillGroups GroupByKind(const CharacterRow& character) {
  const auto ids = TextListParser::ParseIntSet(character.skillList);
  auto rows = Where(ConfigTables::GetTable<SkillLevelRow>(),
                    [&ids](const Shared<SkillLevelRow>& row) { return ids.Contains(row->id); });
  SkillGroups groups;
  for (const auto& row : OrderBy(rows, [](const Shared<SkillLevelRow>& row) { return row->id; }))
    groups.GetOrAdd(row->typeCode).push_back(row);
  return groups;
}

}  // namespace

void UnitSkillTab::Describe(TypeBuilder<UnitSkillTab>& type) { type.Base<UnitInfoTab>(); }

void UnitSkillTab::Show(int newUnitId) {
  // Refresh works from unitId, not from the parameter, so the base class's Show has to run first.
  UnitInfoTab::Show(newUnitId);
  // Puts the sections back to their origin, so that an offset left from the character shown before
  // does not carry over.
  for (const auto& section : {view->SectionA(), view->SectionB(), view->SectionC()})
    section->GetRectTransform()->SetAnchoredPosition({0, 0});
  Refresh();
}

void UnitSkillTab::Refresh() {
  const auto character = ConfigTables::GetRow<CharacterRow>(unitId);
  const SkillGroups groups = GroupByKind(*character);
  const std::array sections = {std::pair(SkillLevelKind::Passive, view->SectionA()),
                               std::pair(SkillLevelKind::Charged, view->SectionB()),
                               std::pair(SkillLevelKind::Base, view->SectionC())};
  for (const auto& [kind, section] : sections) {
    // A kind that the character lacks leaves an empty section, with the cells of earlier characters hidden.
    FillCells<SkillCellPrefabView>(*section->GetTransform(), kSkillCellPrefab, groups.GetOr(kind),
                                   [this](SkillCellPrefabView& cell, const Shared<SkillLevelRow>& row) {
                                     SetSkillCell(cell.GetGameObject(), *row);
                                   });
  }
}

// Sets the handler, colour, tag and markers on both outcomes, because a reused cell still has
// those of its previous row.
void UnitSkillTab::SetSkillCell(GameObject& cell, const SkillLevelRow& row) {
  auto& cellView = cell.GetOrAddComponent<SkillCellPrefabView>();
  // A row marked as always available does not depend on the player's data.
  const bool available = row.alwaysAvailable == 1 || PlayerDataCache::Instance()->HasCounter65(row.id);
  ClickListener& listener = ClickListener::Attach(cell, /*scaleOnPress=*/true);
  if (available) {
    listener.onClick = ClickHandler(this, &UnitSkillTab::OnAvailableClicked);
  } else {
    listener.onClick = ClickHandler(this, &UnitSkillTab::OnLockedClicked);
  }
  cellView.Icon()->GetImage()->SetColor(available ? Color::White() : lockedColor);
  GetValueTags(cell).SetInt(kCellTagKey, row.id);
  // Exactly one marker is on; charged and base skills share the action marker.
  cellView.PassiveMarker()->SetActive(row.typeCode == SkillLevelKind::Passive);
  cellView.ActionMarker()->SetActive(row.typeCode != SkillLevelKind::Passive);
  UiUtil::LoadSpriteInto(cellView.Icon()->GetImage(), row.iconName);
}

void UnitSkillTab::OnLockedClicked() { ShowMessage(RosterText::SkillLocked); }

void UnitSkillTab::OnAvailableClicked(GameObject& cell) {
  DispatchEvent(EventName::ItemTipRequested, {GetValueTags(cell).GetInt(kCellTagKey)});
}

}  // namespace game
