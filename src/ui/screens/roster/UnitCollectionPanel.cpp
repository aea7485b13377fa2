/*
 * Shows the character list, the chosen character's picture and five tabs about that character.
 * Once the assets are ready, the tabs are built and the list is filled, which selects a character;
 * after that the tab buttons are added and one is selected. A click on a unit cell or a tab button
 * stores the new id and ends in RefreshTab, which draws the current tab, the portrait and the
 * light. The chosen character is also kept in the shared UI state, so that the list can return to
 * it. A cover is on while a new picture loads.
 */
#include "ui/screens/roster/UnitCollectionPanel.h"

#include "base/Collections.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/MediaRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ItemList.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/roster/OutfitTabs.h"
#include "ui/screens/roster/RosterIds.h"
#include "ui/screens/roster/UnitEquipmentTab.h"
#include "ui/screens/roster/UnitInfoTab.h"
#include "ui/screens/roster/UnitSkillTab.h"
#include "ui/screens/system/MainPanel.h"
#include "util/ui/RectTransformUtil.h"
#include "views/UnitCellPrefabView.h"
#include "views/UnitCollectionPanelPrefabView.h"

namespace game {
namespace {

constexpr char kBackdrop[] = "BackdropValley";
constexpr char kTabListPrefab[] = "TabRow";
constexpr char kUnitCellPrefab[] = "UnitCell";
/// The cell of the weapons screen, which the gear tab leads to.
constexpr char kWeaponsCellPrefab[] = "EquipmentCell";
// A cell carries its unit id under this tag; SetUnitCell writes it and OnUnitCellClicked reads it
// back.
constexpr char kUnitTagKey[] = "UnitId";
constexpr float kSlideSeconds = 0.3f;
/// The animated art stands in front of the panel, as the portrait does.
constexpr int kArtSortingOffset = 1;
/// How much darker the scene is behind a character that the player does not own.
constexpr float kUnownedDimming = 1;

}  // namespace

void UnitCollectionPanel::Describe(TypeBuilder<UnitCollectionPanel>& type) { type.Base<UIPanelBase>(); }

int UnitCollectionPanel::HeaderMode() const { return RosterText::CollectionTitle; }

std::string UnitCollectionPanel::BackdropSpriteName() const { return kBackdrop; }

// The cells of the tabs are listed here too: AttributeLine is for the attribute tab and GearCell
// for the gear tab, which fill their lists without loading anything first.
std::vector<std::string> UnitCollectionPanel::PreloadAssetPaths() {
  return {kTabListPrefab,  kUnitCellPrefab, kWeaponsCellPrefab, "SkillCell",
          "AttributeLine", "GearCell",      "OutfitEntry"};
}

void UnitCollectionPanel::OnInitPanel() {
  AddResponseListener(RequestKind::WearOutfit, {this, &UnitCollectionPanel::OnOutfitWorn});
}

void UnitCollectionPanel::OnAssetsReady() {
  // BuildTabs must come before FillTabs, because a selected tab button leads to OnTabClicked,
  // which looks the tab up in the map that BuildTabs fills.
  BuildTabs();
  tabList =
      InstantiateUnder(kTabListPrefab, View().TabHolder()->GetTransform())->GetOrAddComponent<ItemList>();
  FillTabs();
}

void UnitCollectionPanel::CloseSelf() { ReturnToHub(); }

void UnitCollectionPanel::SetCoverActive(bool active) {
  UiUtil::SetActiveIfChanged(View().LoadingCover()->GetGameObject(), active);
}

bool UnitCollectionPanel::IsCoverActive() const {
  return View().LoadingCover()->GetGameObject()->ActiveSelf();
}

void UnitCollectionPanel::BuildTabs() {
  auto& view = View();
  tabs.Set(kTabIds[0], view.AttributeTab()->GetGameObject()->GetOrAddComponent<UnitAttributeTab>());
  tabs.Set(kTabIds[1], view.EquipmentTab()->GetGameObject()->GetOrAddComponent<UnitEquipmentTab>());
  tabs.Set(kTabIds[2], view.SkillTab()->GetGameObject()->GetOrAddComponent<UnitSkillTab>());
  tabs.Set(kTabIds[3], view.OutfitTab()->GetGameObject()->GetOrAddComponent<UnitOutfitTab>());
  tabs.Set(kTabIds[4], view.ProfileTab()->GetGameObject()->GetOrAddComponent<UnitProfileTab>());
  // The tabs draw into the panel's view, so they must have it before their first Show.
  for (const auto& [id, tab] : tabs) tab->SetView(view);
  // No tab is current yet, so this fills the list and settles the unit without drawing a tab. That
  // happens later, when OnTabClicked sets currentTabId.
  RefreshUnitList();
}

void UnitCollectionPanel::FillTabs() {
  for (const int id : kTabIds) tabList->AddItem({this, &UnitCollectionPanel::OnTabClicked}, id);
  // UnitEquipmentTab sets selectedOfferId when it opens the gear screen, so a player who comes
  // back with it still set lands on the gear tab again. At 0 the attribute tab comes first.
  tabList->SelectByValue(GetUiState().selectedOfferId > 0 ? kTabIds[1] : kTabIds[0]);
}

void UnitCollectionPanel::OnTabClicked(GameObject& button) {
  const int id = GetValueTags(button).GetInt(ObjectValueTags::kEntryValueTagKey);
  // A second click on the open tab does nothing. currentTabId starts at 0, which stands for no
  // tab, so the first selection gets through.
  if (id == currentTabId) return;
  currentTabId = id;
  for (const auto& [tabId, tab] : tabs) tab->GetGameObject().SetActive(tabId == id);
  ShowTabCounters();
  RefreshTab();
}

// The outfits are paid in silver thread, so that tab shows what the player holds of it.
void UnitCollectionPanel::ShowTabCounters() {
  const auto main = GetMainPanel();
  if (!main) return;
  if (currentTabId == RosterText::OutfitTab) {
    main->ShowCounters(RosterIds::OutfitCounters);
  } else {
    main->ShowDefaultCounters();
  }
}

// Fills the cells, then picks the unit remembered in the UI state if it has a cell, otherwise the
// first cell, and none when the list is empty. With units 1003, 1001 and 1007 listed, a remembered
// 1001 is chosen, while a remembered 1050 gives 1003. The choice goes through OnUnitCellClicked,
// so it takes the same path as a player's click.
void UnitCollectionPanel::RefreshUnitList() {
  const auto records = PlayerDataCache::Instance()->GetUnitsSorted();
  Transform& container = *View().UnitList()->GetTransform();
  FillCells<UnitCellPrefabView>(container, kUnitCellPrefab, records,
                                [this](UnitCellPrefabView& cell, const Shared<UnitTemplate>& unit) {
                                  SetUnitCell(cell, unit->unitId);
                                });

  const int remembered = GetUiState().selectedListId;
  if (remembered > 0 && unitCells.ContainsKey(remembered)) {
    OnUnitCellClicked(unitCells.Get(remembered)->GetGameObject());
  } else if (container.ChildCount() > 0) {
    OnUnitCellClicked(container.GetChild(0).GetGameObject());
  }
}

void UnitCollectionPanel::SetUnitCell(UnitCellPrefabView& cell, int unitId) {
  unitCells.Set(unitId, cell);
  GameObject& object = cell.GetGameObject();
  BindClick(object, &UnitCollectionPanel::OnUnitCellClicked);
  GetValueTags(object).SetInt(kUnitTagKey, unitId);
  // The remembered unit may have no cell; UpdateHighlight sets the marks right once the selection
  // is settled.
  cell.Highlight()->SetActive(unitId == GetUiState().selectedListId);

  const Shared<UnitTemplate> record = PlayerDataCache::Instance()->units.GetOr(unitId);
  if (record) {
    ShowCellOutfit(cell, *record);
    if (record->recordApplied != 0) return;
  }
  // Reached when there is no record or its recordApplied is 0.
  SetEnabledLook(object, false, /*includeChildren=*/true);
}

void UnitCollectionPanel::ShowCellOutfit(UnitCellPrefabView& cell, const UnitTemplate& record) {
  if (const auto outfit = ConfigTables::FindRow<SkinRow>(record.skinId))
    UiUtil::LoadSpriteInto(cell.Portrait()->GetImage(), outfit->cardSprite);
}

void UnitCollectionPanel::OnOutfitWorn() {
  ShowPortrait();
  for (const auto& [unitId, cell] : unitCells) {
    const Shared<UnitTemplate> record = PlayerDataCache::Instance()->units.GetOr(unitId);
    if (cell && record) ShowCellOutfit(*cell, *record);
  }
}

void UnitCollectionPanel::OnUnitCellClicked(GameObject& cell) {
  const int id = GetValueTags(cell).GetInt(kUnitTagKey);
  // The unit already selected is not drawn again. selectedUnitId starts at 0, so the first
  // automatic selection passes.
  if (id == selectedUnitId) return;
  selectedUnitId = id;
  GetUiState().selectedListId = id;
  UpdateHighlight();
  RefreshTab();
}

void UnitCollectionPanel::UpdateHighlight() {
  for (const auto& [unitId, cell] : unitCells) {
    if (cell) cell->Highlight()->SetActive(unitId == selectedUnitId);
  }
}

void UnitCollectionPanel::RefreshTab() {
  // The first list refresh comes before the tabs exist, and draws none.
  if (selectedUnitId == 0 || currentTabId == 0) return;
  tabs.Get(currentTabId)->Show(selectedUnitId);
  ShowPortrait();
  UpdateLight();
}

// Owned means recordApplied equal to 1 here, and the event then goes out without a value.
// Otherwise it carries the root's second light intensity less kUnownedDimming, so an intensity of
// 1.5 would be sent as 0.5.
void UnitCollectionPanel::UpdateLight() {
  const Shared<UnitTemplate> record = PlayerDataCache::Instance()->units.GetOr(selectedUnitId);
  if (record && record->recordApplied == 1) {
    DispatchEvent(EventName::SceneLightIntensity);
  } else {
    DispatchEvent(EventName::SceneLightIntensity, {Root().secondLightIntensity - kUnownedDimming});
  }
}

// Chooses between two kinds of picture: an outfit with an effectId above 0 is shown as an animated
// model, any other as a sprite. Without an outfit row the last picture stays.
void UnitCollectionPanel::ShowPortrait() {
  const Shared<SkinRow> outfit = UiUtil::TryGetSkinRow(ConfigTables::GetRow<CharacterRow>(selectedUnitId));
  if (!outfit) return;
  // Both ids must match to skip the work: unit 1003 changing from outfit 11 to 12 is drawn again,
  // a mere change of tab is not. The test comes before the cover goes on, because nothing would
  // take the cover off after an early return.
  if (selectedUnitId == portraitUnitId && outfit->id == portraitOutfitId) return;
  SetCoverActive(true);
  // Stored before the load ends, so that another call for the same picture in the meantime does
  // not start a second load.
  portraitUnitId = selectedUnitId;
  portraitOutfitId = outfit->id;
  if (outfit->effectId > 0) {
    ShowArt(ConfigTables::GetRow<EffectRow>(outfit->effectId));
  } else {
    ShowSpritePortrait(*outfit);
  }
}

void UnitCollectionPanel::ShowArt(const Shared<EffectRow>& art) {
  View().UnitPortrait()->SetActive(false);
  View().ArtHolder()->SetActive(true);
  // Another unit or outfit may use the same prefab. The model is then kept and no load follows, so
  // the cover has to be taken off here.
  if (portraitArtPath && !portraitArtPath->empty() && *portraitArtPath == art->prefabPath)
    return SetCoverActive(false);

  const Ref<Transform> holder = View().ArtHolder()->GetTransform();
  // The holder keeps a single model, so the old one goes before the next is loaded into it.
  if (holder->ChildCount() > 0) DestroyDetached(holder->GetChild(0).GetGameObject());
  portraitArtPath = art->prefabPath;
  // The callback holds its own share of the row, which keeps the row alive until the model
  // arrives.
  LoadAsset(art->prefabPath, holder,
            {this, [this, art](GameObject& instance) { OnArtLoaded(*art, instance); }});
}

void UnitCollectionPanel::OnArtLoaded(const EffectRow& art, GameObject& instance) {
  UiUtil::PlaceEffectModel(instance, art, SortingOrderBase() + kArtSortingOffset);
  PlaySkeletonAnimation(instance, 0, art.animation, art.loop == 1, art.nextAnimation);
  SetCoverActive(false);
}

// Puts the image to the left of its target and loads the sprite. When the sprite is there, the
// image is fitted to it and slides in, and the cover goes off at the end of the slide.
void UnitCollectionPanel::ShowSpritePortrait(const SkinRow& outfit) {
  // With the path forgotten, the next ShowArt loads its model afresh, even if it is the one shown
  // last.
  portraitArtPath.reset();
  const Ref<Image> portrait = View().UnitPortrait()->GetImage();
  View().UnitPortrait()->SetActive(true);
  View().ArtHolder()->SetActive(false);
  // A slide of the previous portrait may still be running and would move the image away from the
  // start position set below.
  Tweens::Kill(portrait->GetGameObject());
  // Kept in a member because the load callback reads it later. An empty offset means the origin.
  portraitTarget =
      outfit.portraitOffset.empty() ? Vector2{0, 0} : Vector2(ParseVector(outfit.portraitOffset));
  // This is the width of the texture that the image holds before the load. With a width of 600 and
  // a target x of 40, the image starts at -560 and slides to 40 in 0.3 seconds.
  const auto width = static_cast<float>(portrait->MainTexture().Width());
  portrait->GetRectTransform().SetAnchoredPosition({portraitTarget.x - width, portraitTarget.y});
  UiUtil::LoadSpriteInto(portrait, outfit.portraitSprite,
                         {this, [this] {
                            const Ref<Image> image = View().UnitPortrait()->GetImage();
                            AspectUtil::FitToSprite(*image);
                            Tweens::AnchoredMove(image->GetRectTransform(), portraitTarget, kSlideSeconds)
                                .OnComplete({this, [this] { SetCoverActive(false); }});
                          }});
}

}  // namespace game
