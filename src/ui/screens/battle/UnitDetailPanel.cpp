/*
 * Shows one character's header, attributes, statuses and cards. Setup and OnAssetsReady may come
 * in either order: both call Redraw, which returns until the rows and the prefabs are there. The
 * level and the attributes come from the unit in battle if there is one, else from the player's
 * own template, else from the character's row. A playable character gets equipment and cards, any
 * other a description.
 */
#include "ui/screens/battle/UnitDetailPanel.h"

#include "base/Describe.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/units/UnitModel.h"
#include "core/ListText.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/AttributeId.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "model/GameDataUtil.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "ui/screens/battle/SkillLevelDetail.h"
#include "views/UnitDetailPanelPrefabView.h"

namespace game {
namespace {

// The place in this array is also the number in the node names: Attack goes to AttributeName0 and
// AttributeValue0, MaxHp to those with 1.
constexpr std::array kShownAttributes{AttributeId::Attack, AttributeId::MaxHp, AttributeId::Defence,
                                      AttributeId::MagicDefence};

// MaxHp has a rounded getter of its own; the other attributes are read by id.
float LiveValue(const UnitModel& unit, int attributeId) {
  return attributeId == AttributeId::MaxHp ? static_cast<float>(unit.GetRoundedAttribute3())
                                           : unit.GetAttributeValue(attributeId);
}

// An id of 0 or less becomes an empty list, for which DrawCards hides the section.
std::vector<int> OneOrNone(int id) { return id > 0 ? std::vector{id} : std::vector<int>{}; }

}  // namespace

void UnitDetailPanel::Describe(TypeBuilder<UnitDetailPanel>& type) { type.Base<UIPanelBase>(); }

std::vector<std::string> UnitDetailPanel::PreloadAssetPaths() {
  // The Draw methods instantiate these and use the result at once, so they have to be loaded
  // before the first full Redraw.
  return {SkillLevelDetail::kPrefab, kStatusEntryPrefab, kEquipmentEntryPrefab};
}

void UnitDetailPanel::Initialise() {
  BindClick(View().CloseButton(), &UnitDetailPanel::OnCloseClicked);
  BindClick(View().Shade(), &UnitDetailPanel::OnCloseClicked, /*scaleOnPress=*/false);
  AddEventListener(EventName::BattleEnded, {this, &UnitDetailPanel::CloseSelf});
}

void UnitDetailPanel::OnAssetsReady() {
  // Must be set before the call, or Redraw would return at its first check.
  assetsReady = true;
  Redraw();
}

void UnitDetailPanel::Setup(Ref<UnitModel> unit, Shared<UnitTemplate> owned, int characterId) {
  unitModel = unit;
  unitTemplate = std::move(owned);
  characterRow = ConfigTables::GetRow<CharacterRow>(characterId);
  // An unknown id leaves the row null, so a later Redraw from OnAssetsReady draws nothing either.
  if (!characterRow) return;
  appearanceRow = ConfigTables::GetRow<CharacterAnimationRow>(characterRow->animationRowId);
  Redraw();
}

bool UnitDetailPanel::IsPlayable() const {
  // False until Setup has found a row, so it can be asked at any time.
  return characterRow && characterRow->unitKind == UnitKind::Playable;
}

int UnitDetailPanel::ShownLevel() const {
  if (unitModel) return unitModel->GetLevel();
  if (unitTemplate) return unitTemplate->GetLevel();
  // A bare row has its level as the second part of its display text. Here the row must not be
  // null; Redraw checks that before it draws.
  return ParseInt(At(Split(characterRow->displaySpec, ListText::PairSeparator), 1));
}

void UnitDetailPanel::Redraw() {
  if (!assetsReady || !characterRow || !appearanceRow) return;
  UnitDetailPanelPrefabView& nodes = View();
  DrawHeader();
  DrawAttributes();
  DrawSkills();

  const bool playable = IsPlayable();
  nodes.EquipmentSection()->SetActive(playable);
  // A foe shows no cards of its actions, so its description says what they do.
  nodes.DescriptionSection()->SetActive(!playable);
  if (!playable) UiUtil::SetText(nodes.DescriptionText()->GetText(), characterRow->GetDescText());
  if (playable) DrawEquipmentList();
  // These calls are made for a foe too, with empty lists, so that cards from an earlier Setup are
  // removed and their sections hidden.
  DrawCards(*nodes.AttackSection(), *nodes.AttackCards(), OneOrNone(playable ? EquipmentPassiveId() : 0));
  DrawCards(*nodes.SkillSection(), *nodes.SkillCards(), OneOrNone(playable ? FirstPassiveId() : 0));
  DrawCards(*nodes.TraitSection(), *nodes.TraitCards(), playable ? TraitIds() : std::vector<int>{});
  StartTrackedCoroutine(LayoutRoutine());
}

void UnitDetailPanel::DrawHeader() {
  UnitDetailPanelPrefabView& nodes = View();
  UiUtil::LoadSpriteInto(nodes.Portrait()->GetImage(), appearanceRow->iconName);
  UiUtil::SetText(nodes.NameText()->GetText(), characterRow->GetNameText());
  UiUtil::SetText(nodes.LevelText()->GetText(), ToText(ShownLevel()));
  UiUtil::SetTextById(nodes.ClassText()->GetText(), TextId::ClassBase + characterRow->classNumber);
  UiUtil::LoadSpriteInto(nodes.ClassIcon()->GetImage(), BattleScreenUtil::ClassIcon(*characterRow));
}

void UnitDetailPanel::DrawAttributes() {
  UnitAttributes sheet;
  // The row's values at the shown level come first, and the owned character's modifiers are then
  // applied to them.
  sheet.LoadFromConfig(characterRow->id, ShownLevel());
  if (unitTemplate) sheet.ApplyModifiers(*unitTemplate, PlayerDataCache::Instance()->gear);

  for (int index = 0; index < Count(kShownAttributes); ++index) {
    const int attribute = kShownAttributes[index];
    // A unit in battle shows its present values instead of the sheet's, so changes made during the
    // fight are seen.
    const float value = unitModel ? LiveValue(*unitModel, attribute) : sheet.GetAttribute(attribute);
    UiUtil::SetTextById(View().GetNode(Format("AttributeName{0}", index))->GetText(),
                        TextId::AttributeBase + attribute);
    UiUtil::SetText(View().GetNode(Format("AttributeValue{0}", index))->GetText(),
                    GameDataUtil::AttributeText(attribute, value));
  }
}

// The lists are nested, so they are laid out once more when all their entries have a size.
Routine UnitDetailPanel::LayoutRoutine() {
  // The entries made in this frame need time to get their sizes before the outer lists can be
  // measured.
  co_await WaitForEndOfFrame();
  co_await WaitForEndOfFrame();
  // Switching the content off and on makes its layout run again with those sizes.
  View().Content()->SetActive(false);
  View().Content()->SetActive(true);
}

}  // namespace game
