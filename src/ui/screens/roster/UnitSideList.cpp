/*
 * Shows the player's characters as a strip of cards and keeps one of them selected. Rebuild
 * matches the sorted records to the strip's child objects by index, and FillCard stores each
 * character's id on its card as the primary int tag. Clicks and highlights read the id back from
 * that tag, so a reused card follows whichever character it was last filled with. The selection is
 * kept both in selectedId and in the shared UI state, and both are written before UnitSelected
 * goes out, so that a listener finds the new id there.
 */
#include "ui/screens/roster/UnitSideList.h"

#include <cmath>

#include "core/ObjectValueTags.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "ui/screens/roster/RosterIds.h"
#include "views/UnitSideCardPrefabView.h"
#include "views/UnitSideListPrefabView.h"

namespace game {
namespace {

/// The width of a card with its gap.
constexpr float kCardPitch = 136;
// Takes the skill's tier: tier 3 loads the sprite ItemFrame3.
constexpr char kGradeIconFormat[] = "ItemFrame{0}";

}  // namespace

void UnitRecordBehaviour::Describe(TypeBuilder<UnitRecordBehaviour>& type) {
  type.Base<GameBehaviour>().Field("recordId", &UnitRecordBehaviour::recordId);
}

Shared<UnitTemplate> UnitRecordBehaviour::CurrentRecord() const { return GetPlayerRecord(recordId); }

void UnitSideList::Describe(TypeBuilder<UnitSideList>& type) {
  type.Base<GameBehaviour>().Field("entryPrefab", &UnitSideList::entryPrefab);
}

void UnitSideList::Start() {
  // A change of records rebuilds without scrolling, so it neither moves the strip nor announces
  // the selection again.
  AddEventListener(EventName::UnitRecordsChanged, {this, [this] { Rebuild(false); }});
  Rebuild(true);
}

void UnitSideList::Rebuild(bool scrollToSelection) {
  records = PlayerDataCache::Instance()->GetUnitsSorted();
  const Ref<RectTransform> list = View().Cards()->GetRectTransform();
  const int selectedUnitId = GetUiState().selectedListId;
  Ref<UnitSideCardPrefabView> selectedCard;
  float selectedOffset = 0;

  // Goes through the longer of the two lists. With 5 records and 8 children, cards 5 to 7 are
  // hidden; with 5 children and 8 records, three new cards are made.
  const int count = std::max(Count(records), list->ChildCount());
  for (int i = 0; i < count; ++i) {
    if (i >= list->ChildCount() && !entryPrefab)
      return Log::Error("The unit list {} has no card prefab", Name());
    const Ref<GameObject> card = i < list->ChildCount() ? Ref(list->GetChild(i).GetGameObject())
                                                        : Ref(InstantiateUnder(*entryPrefab, list));
    if (i >= Count(records)) {
      card->SetActive(false);
      continue;
    }
    card->SetActive(true);
    auto& view = card->GetOrAddComponent<UnitSideCardPrefabView>();
    // The set ignores a card that an earlier rebuild has already added.
    cards.Add(view);
    FillCard(view, *records[i]);
    if (records[i]->unitId == selectedUnitId) {
      selectedCard = view;
      // The card's right edge, counted from the left of the strip: card 4 ends at 136 * 5 = 680.
      selectedOffset = kCardPitch * static_cast<float>(i + 1);
    }
  }

  if (scrollToSelection) {
    // Brings the selected card's right edge to the strip's right edge, if it lies beyond. The strip's width
    // is its window's: the list itself is only as wide as its cards once it has been laid out.
    const float width = std::abs(
        list->GetTransform().Parent()->GetGameObject().GetComponent<RectTransform>()->GetRect().width);
    // With an offset of 680 and a window 500 wide, the list moves to x = -180.
    if (selectedOffset > width) list->SetAnchoredPosition({width - selectedOffset, 0});
    selectedId = selectedUnitId;
    if (selectedCard) {
      selectedId = GetValueTags(selectedCard->GetGameObject()).GetPrimaryInt();
      GetUiState().selectedListId = selectedId;
      UpdateHighlights();
      DispatchEvent(EventName::UnitSelected, {selectedId});
    }
  }
  // Also needed without scrolling: the reused cards may now carry other characters, while
  // selectedId has stayed the same.
  UpdateHighlights();
}

void UnitSideList::OnCardClicked(GameObject& card) {
  selectedId = GetValueTags(card).GetPrimaryInt();
  GetUiState().selectedListId = selectedId;
  UpdateHighlights();
  DispatchEvent(EventName::UnitSelected, {selectedId});
}

void UnitSideList::UpdateHighlights() {
  for (const auto& card : cards) {
    if (card) card->Highlight()->SetActive(GetValueTags(card->GetGameObject()).GetPrimaryInt() == selectedId);
  }
}

void UnitSideList::FillCard(UnitSideCardPrefabView& card, const UnitTemplate& unit) {
  BindClick(card.GetGameObject(), &UnitSideList::OnCardClicked);
  GetValueTags(card.GetGameObject()).SetPrimaryInt(unit.unitId);
  const auto outfit = ConfigTables::GetRow<SkinRow>(unit.skinId);
  UiUtil::LoadSpriteInto(card.Portrait()->GetImage(), outfit->headIcon);

  const bool owned = unit.recordApplied != 0;
  for (const auto& node : {card.Level(), card.GradeIcon(), card.ClassIcon(), card.OwnedMarker()})
    node->SetActive(owned);
  card.Locked()->SetActive(!owned);
  // A character not owned shows just its portrait and the lock; the nodes filled below are hidden.
  if (!owned) return;

  UiUtil::SetTextById(card.Level()->GetText(), TextId::ShortLevel, {unit.GetLevel()});
  const auto equipment = ConfigTables::GetRow<EquipmentRow>(unit.partId);
  const auto skill = equipment ? UiUtil::GetLevelSkillRow(*equipment, GetPlayerRecord(unit.unitId)) : nullptr;
  if (skill) UiUtil::LoadSpriteInto(card.GradeIcon()->GetImage(), Format(kGradeIconFormat, skill->tier));
  UiUtil::LoadSpriteInto(card.ClassIcon()->GetImage(), BattleScreenUtil::ClassIcon(*unit.row));
}

}  // namespace game
