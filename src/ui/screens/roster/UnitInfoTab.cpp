/*
 * Draws the attribute and profile tabs and holds the record lookup that the collection's tabs
 * share. Show stores the unit id first and draws afterwards, since the lookups go by that id. The
 * profile tab reads configuration rows alone, while the attribute tab needs the player's record
 * and draws nothing without it. Attribute lines are made when a group is too short and are filled
 * again on later draws.
 */
#include "ui/screens/roster/UnitInfoTab.h"

#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Text.h"
#include "model/GameDataUtil.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/roster/RosterIds.h"
#include "views/AttributeLinePrefabView.h"
#include "views/UnitCollectionPanelPrefabView.h"

namespace game {
namespace {

constexpr char kAttributeLinePrefab[] = "AttributeLine";

}  // namespace

void UnitInfoTab::Describe(TypeBuilder<UnitInfoTab>& type) {
  type.Base<GameBehaviour>().Field("unitId", &UnitInfoTab::unitId);
}

Shared<UnitTemplate> UnitInfoTab::GetRecord() const {
  return PlayerDataCache::Instance()->units.GetOr(unitId);
}

void UnitProfileTab::Describe(TypeBuilder<UnitProfileTab>& type) { type.Base<UnitInfoTab>(); }

void UnitProfileTab::Show(int newUnitId) {
  UnitInfoTab::Show(newUnitId);
  Refresh();
}

void UnitProfileTab::Refresh() {
  // The unit id must name a character row, and its animationRowId must name an animation row, as
  // both are read directly below.
  const auto character = ConfigTables::GetRow<CharacterRow>(unitId);
  const auto art = ConfigTables::GetRow<CharacterAnimationRow>(character->animationRowId);
  UiUtil::SetText(view->ProfileNumber()->GetText(), std::to_string(art->profileNumber));
  // The numbers of the text slots and of the row's text ids do not run in step: slot 2 takes id 3,
  // slot 3 takes id 5 and slot 5 takes id 2.
  UiUtil::SetTextById(view->ProfileText1()->GetText(), art->profileTextId1);
  UiUtil::SetTextById(view->ProfileText2()->GetText(), art->profileTextId3);
  UiUtil::SetTextById(view->ProfileText3()->GetText(), art->profileTextId5);
  UiUtil::SetText(view->UnitName()->GetText(), character->GetNameText());
  UiUtil::SetTextById(view->ProfileText4()->GetText(), art->profileTextId4);
  // Class names lie one after another from ClassBase, so class 2 has the text ClassBase + 2.
  UiUtil::SetTextById(view->ClassName()->GetText(), TextId::ClassBase + character->classNumber);
  UiUtil::SetTextById(view->ProfileText5()->GetText(), art->profileTextId2);
  UiUtil::SetTextById(view->ProfileText6()->GetText(), art->profileTextId6);
}

void UnitAttributeTab::Describe(TypeBuilder<UnitAttributeTab>& type) { type.Base<UnitInfoTab>(); }

void UnitAttributeTab::Show(int newUnitId) {
  UnitInfoTab::Show(newUnitId);
  // The base call has already set unitId, so this asks for the new character. SetLine relies on
  // the check, as it reads the attributes straight from the record.
  if (!GetRecord()) return;
  view->AttributeLines()->GetRectTransform()->SetAnchoredPosition({0, 0});
  Refresh();
}

void UnitAttributeTab::Refresh() {
  Transform& upper = *view->UpperGroup()->GetTransform();
  Transform& lower = *view->LowerGroup()->GetTransform();
  for (int i = 0; i < RosterIds::MainAttributeCount; ++i) SetLine(LineAt(upper, i), i);
  for (int j = 0; j < Count(RosterIds::SheetAttributes) - RosterIds::MainAttributeCount; ++j)
    SetLine(LineAt(lower, j), j + RosterIds::MainAttributeCount);
  StartCoroutine(RebuildLayout());
}

// Reuses the line at this index and makes a new one when the group is too short. Refresh counts up
// from 0, so a group grows by one line at a time.
Ref<GameObject> UnitAttributeTab::LineAt(Transform& group, int index) {
  if (index < group.ChildCount()) return group.GetChild(index).GetGameObject();
  return InstantiateUnder(kAttributeLinePrefab, group);
}

void UnitAttributeTab::SetLine(Ref<GameObject> line, int index) {
  if (!line) return;
  const int attributeId = RosterIds::SheetAttributes.at(index);
  auto& lineView = line->GetOrAddComponent<AttributeLinePrefabView>();
  const UnitAttributes& sheet = GetRecord()->attributes;

  // Stripes alternate over the whole sheet and do not start anew in the lower group: indexes 0, 2
  // and 4 have one, 1 and 3 do not.
  lineView.Stripe()->SetActive(index % 2 == 0);
  UiUtil::SetTextById(lineView.AttributeName()->GetText(), TextId::AttributeBase + attributeId);
  UiUtil::SetText(lineView.Value()->GetText(),
                  GameDataUtil::AttributeText(attributeId, sheet.GetAttribute(attributeId)));
  // A bonus of zero or below hides this part and leaves its old text in place.
  const float bonus = sheet.GetBonusValue(attributeId);
  lineView.Bonus()->SetActive(bonus > 0);
  if (bonus > 0)
    UiUtil::SetText(lineView.Bonus()->GetText(), GameDataUtil::AttributeText(attributeId, bonus));
}

Routine UnitAttributeTab::RebuildLayout() {
  co_await WaitForEndOfFrame();
  // Off and on again, so that the layout takes in the lines of this frame.
  if (const auto layout = view->AttributeLines()->GetGameObject()->GetComponent<VerticalLayoutGroup>()) {
    layout->SetEnabled(false);
    layout->SetEnabled(true);
  }
}

}  // namespace game
