/*
 * Lists the gear of the shown character and keeps one piece selected. Show resets the list
 * position and calls Refresh, which fills the cells, takes the selection from the id tag of the
 * chosen cell and scrolls to it. A click on a cell moves the selection and the highlights, while
 * the detail button writes the selected id into the shared UI state and opens the gear screen.
 * Refresh prefers that stored id when it next picks a selection.
 */
#include "ui/screens/roster/UnitEquipmentTab.h"

#include "base/Collections.h"
#include "base/Format.h"
#include "core/AssetPath.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/roster/GearRequirement.h"
#include "ui/screens/roster/RosterIds.h"
#include "views/GearCellPrefabView.h"
#include "views/UnitCollectionPanelPrefabView.h"

namespace game {
namespace {

constexpr char kGearCellPrefab[] = "GearCell";
// SetCell writes the gear id under this tag; the selection and the highlights are read back from
// it.
constexpr char kCellTagKey[] = "EquipmentId";
// The placeholder takes the quality of the row: quality 3 gives GearFrame3 for an owned piece and
// GearShade3 for one not owned.
constexpr char kOwnedFrameFormat[] = "GearFrame{0}";
constexpr char kOverlayFrameFormat[] = "GearShade{0}";

}  // namespace

void UnitEquipmentTab::Describe(TypeBuilder<UnitEquipmentTab>& type) { type.Base<UnitInfoTab>(); }

// Uses the view, so the panel must have called SetView by then; BuildTabs does so right after it
// has made the tabs.
void UnitEquipmentTab::Start() {
  ClickListener::Attach(*view->GearDetailButton()->GetGameObject(), true).onClick =
      ClickHandler(this, &UnitEquipmentTab::OnOpenDetailClicked);
}

void UnitEquipmentTab::Show(int newUnitId) {
  UnitInfoTab::Show(newUnitId);
  // The list may still be scrolled from the last character. It goes back to its origin first, and
  // Refresh then scrolls to the chosen cell.
  view->GearList()->GetRectTransform()->SetAnchoredPosition({0, 0});
  Refresh();
}

void UnitEquipmentTab::Refresh() {
  const auto rows = GearRequirement::GearOf(unitId);
  const int remembered = GetUiState().selectedOfferId;
  Ref<GameObject> chosen;
  FillCells<GearCellPrefabView>(
      *view->GearList()->GetTransform(), kGearCellPrefab, rows,
      [this, &chosen, remembered](GearCellPrefabView& cell, const Shared<EquipmentRow>& row) {
        // The first cell is the fallback, and the remembered piece replaces it. For rows 11, 12
        // and 13 with 12 remembered, the choice is 11, then 12, and 13 leaves it there; with 20
        // remembered it stays on 11.
        if (!chosen || (remembered > 0 && remembered == row->id)) chosen = cell.GetGameObject();
        SetCell(cell.GetGameObject(), *row);
      });
  // SetCell has written the tag by now, so it can be read. With no rows the selection becomes 0,
  // which OnOpenDetailClicked takes as nothing to open.
  selectedEquipmentId = chosen ? GetValueTags(*chosen).GetInt(kCellTagKey) : 0;
  if (!chosen) return;
  // SetCell marked the cells by the former selection, so the marks are set again for the new one.
  UpdateHighlights();
  UiUtil::ScrollToChild(*view->GearScroll()->GetGameObject()->GetComponent<ScrollRect>(),
                        *chosen->GetComponent<RectTransform>());
}

void UnitEquipmentTab::SetCell(GameObject& cell, const EquipmentRow& row) {
  cell.SetActive(true);
  auto& cellView = cell.GetOrAddComponent<GearCellPrefabView>();
  ClickListener::Attach(cell, true).onClick = ClickHandler(this, &UnitEquipmentTab::OnCellClicked);
  GetValueTags(cell).SetInt(kCellTagKey, row.id);

  cellView.Highlight()->SetActive(row.id == selectedEquipmentId);
  UiUtil::SetTextById(cellView.GearName()->GetText(), row.nameTextId);
  UiUtil::LoadSpriteInto(cellView.Picture()->GetImage(), row.firstPicture, {}, /*sizeMode=*/1);
  UiUtil::LoadSpriteInto(cellView.Frame()->GetImage(), Format(TextFormat::ItemFrameSprite, row.quality));

  const PlayerDataCache& player = *PlayerDataCache::Instance();
  const bool owned = player.OwnsGear(row.id);
  // All three parts are switched both ways, since a reused cell may have shown a piece of the
  // other kind before.
  cellView.OwnedFrame()->SetActive(owned);
  cellView.OwnedMarker()->SetActive(owned);
  cellView.NotOwnedMarker()->SetActive(!owned);
  if (owned) {
    UiUtil::LoadSpriteInto(cellView.OwnedFrame()->GetImage(), Format(kOwnedFrameFormat, row.quality));
    // Rank and level come from the player's own record, so this lookup belongs inside the owned
    // branch.
    const auto& record = player.gear.Get(row.id);
    UiUtil::SetTextById(cellView.Rank()->GetText(), RosterText::GearRank, {std::to_string(record->rank)});
    UiUtil::SetText(cellView.Level()->GetText(), std::to_string(record->level));
    return;
  }
  UiUtil::LoadSpriteInto(cellView.OverlayFrame()->GetImage(), Format(kOverlayFrameFormat, row.quality));
  // A piece without a requirement shows no progress.
  UiUtil::SetText(cellView.Progress()->GetText(), GearRequirement::ProgressText(row.requirement));
}

// The choice stays in this tab until the detail button is used; the next Refresh goes back to the
// remembered piece or the first cell.
void UnitEquipmentTab::OnCellClicked(GameObject& cell) {
  selectedEquipmentId = GetValueTags(cell).GetInt(kCellTagKey);
  UpdateHighlights();
}

void UnitEquipmentTab::UpdateHighlights() {
  Transform& list = *view->GearList()->GetTransform();
  for (int i = 0; i < list.ChildCount(); ++i) {
    GameObject& cell = list.GetChild(i).GetGameObject();
    // An inactive child is not part of the shown list, and its tag may belong to an earlier one.
    if (!cell.ActiveSelf()) continue;
    cell.GetOrAddComponent<GearCellPrefabView>().Highlight()->SetActive(
        GetValueTags(cell).GetInt(kCellTagKey) == selectedEquipmentId);
  }
}

void UnitEquipmentTab::OnOpenDetailClicked() {
  if (selectedEquipmentId == 0) return;
  // Stored before the gear screen opens. UnitCollectionPanel reads it too, and starts on the gear
  // tab while it is above 0.
  GetUiState().selectedOfferId = selectedEquipmentId;
  UIPanelManager::OpenPanel(PanelKey::Equipment, nullptr, nullptr, /*closeAll=*/true);
}

}  // namespace game
