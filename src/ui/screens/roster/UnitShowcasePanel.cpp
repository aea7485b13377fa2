/*
 * Presents one character on six pages, with its model, name, class and level. The character comes
 * from selectedListId in the shared UI state and the page from panelIntArgument. Selection and
 * record events lead to Refresh, which draws the character first and then the page through
 * SwitchPage; a click on a tab goes to SwitchPage directly. RefreshUnit has to set the character
 * and appearance rows before a model is loaded or animated. The callbacks of the models member
 * place a model and start its idle animation.
 */
#include "ui/screens/roster/UnitShowcasePanel.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ConstantId.h"
#include "core/ObjectNames.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "ui/screens/battle/UnitOptionPanel.h"
#include "ui/screens/roster/OutfitRules.h"
#include "ui/screens/roster/OutfitTabs.h"
#include "ui/screens/roster/RosterIds.h"
#include "ui/screens/roster/ShowcaseTabs.h"
#include "ui/screens/system/MainPanel.h"
#include "views/UnitShowcasePanelPrefabView.h"

namespace game {
namespace {

constexpr char kBackdrop[] = "BackdropValley";
constexpr char kSkillTabPrefab[] = "ShowcaseSkillTab";
constexpr char kOutfitTabPrefab[] = "ShowcaseOutfitTab";
constexpr char kAttributeTabPrefab[] = "ShowcaseAttributeTab";
constexpr char kOutfitEntryPrefab[] = "OutfitEntry";
constexpr char kDecorationPrefab[] = "ShowcaseDecoration";
// Loaded with the panel for its tabs and its prefab, which instantiate them.
constexpr char kSharedCellPrefab[] = "SkillCell";
constexpr char kTabButtonPrefab[] = "ShowcaseTab";
constexpr char kAttributeLinePrefab[] = "AttributeLine";
constexpr char kEffectPrefab[] = "ShowcaseBurst";
constexpr char kBurstAnimation[] = "burst";

// A page number is also the position of its tab button and the value kept in panelIntArgument.
// Pages 2 and 3 have no constant and are written as numbers below.
constexpr int kOverviewPage = 0;
constexpr int kSkillPage = 1;
constexpr int kOutfitPage = 4;
constexpr int kAttributePage = 5;
constexpr int kPageCount = 6;
/// Below this an argument is a position in the sorted characters; from it on, a character id.
constexpr int kFirstCharacterId = 1000;

constexpr Vector3 kEffectPosition{0, 150, -30};
// Both offsets are added to the sorting order of the panel's layer, which puts the burst in front
// of the model: a layer order of 100 gives 101 for the model and 102 for the burst.
constexpr int kModelSortingOffset = 1;
constexpr int kEffectSortingOffset = 2;

// These pages need a character that the player owns; SwitchPage turns the others away.
bool IsOwnedOnly(int page) { return page == 2 || page == 3; }

}  // namespace

void UnitShowcasePanel::Describe(TypeBuilder<UnitShowcasePanel>& type) { type.Base<UIPanelBase>(); }

int UnitShowcasePanel::HeaderMode() const { return RosterText::ShowcaseTitle; }

std::string UnitShowcasePanel::BackdropSpriteName() const { return kBackdrop; }

std::vector<std::string> UnitShowcasePanel::PreloadAssetPaths() {
  return {kSkillTabPrefab,  kDecorationPrefab,   kSharedCellPrefab,    kOutfitEntryPrefab, kOutfitTabPrefab,
          kTabButtonPrefab, kAttributeTabPrefab, kAttributeLinePrefab, kEffectPrefab};
}

// Looked up anew on each call, so it follows a change of selection at once. The callers test for
// null before they use the record.
Shared<UnitTemplate> UnitShowcasePanel::CurrentRecord() const {
  return GetPlayerRecord(GetUiState().selectedListId);
}

void UnitShowcasePanel::Initialise() {
  UiState& state = GetUiState();
  const auto units = PlayerDataCache::Instance()->GetUnitsSorted();
  // A selection made earlier is kept, and 0 falls back to the first unit of the sorted list. With
  // no units it stays 0.
  if (state.selectedListId == 0 && !units.empty()) state.selectedListId = units.front()->unitId;

  BindClick(View().ModelHitArea(), &UnitShowcasePanel::NextPose);
  BindClickWithUnlock(View().RecordButton(), ConstantId::UnitOptionsRule, &UnitShowcasePanel::OpenRecord);
  BindClick(View().ProfileButton(), &UnitShowcasePanel::OpenProfile);
  BindClick(View().GearButton(), &UnitShowcasePanel::OpenGear);
  // The order matters: the position in this array is stored in the button's tag as its page
  // number, which OnTabClicked reads.
  const std::array tabs = {View().Tab0(), View().Tab1(), View().Tab2(),
                           View().Tab3(), View().Tab4(), View().Tab5()};
  for (int i = 0; i < kPageCount; ++i) {
    // Tabs 2 and 4 are bound together with an unlock rule, the other four with a plain click.
    if (i == 2) {
      BindClickWithUnlock(tabs[i], ConstantId::ShowcaseTab2Rule, &UnitShowcasePanel::OnTabClicked);
    } else if (i == kOutfitPage) {
      BindClickWithUnlock(tabs[i], ConstantId::ShowcaseTab4Rule, &UnitShowcasePanel::OnTabClicked);
    } else {
      BindClick(tabs[i], &UnitShowcasePanel::OnTabClicked);
    }
    // This may be null, so UpdateTabs tests a button before it changes its look.
    tabButtons[i] = tabs[i]->GetGameObject()->GetComponent<TabButtonSprites>();
    GetValueTags(*tabs[i]->GetGameObject()).SetPrimaryInt(i);
  }

  // Both callbacks are set before a Refresh can run, as the first draw already asks for a model.
  models.arrived = {this, &UnitShowcasePanel::OnModelLoaded};
  models.shown = {this, &UnitShowcasePanel::ShowModel};
  AddEventListener(EventName::UnitSelected, {this, &UnitShowcasePanel::Refresh});
  // Redrawn, not handed to the empty redraw hook: the wardrobe and the level must follow the new records.
  AddEventListener(EventName::UnitRecordsChanged, {this, &UnitShowcasePanel::Refresh});
}

void UnitShowcasePanel::OnAssetsReady() {
  PlaceDecorations();
  // The side list announces its selection when it starts; without one the panel draws itself once.
  if (!refreshed) Refresh();
}

void UnitShowcasePanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  PlayEntrance();
}

void UnitShowcasePanel::PlaceDecorations() {
  InstantiateUnder(kDecorationPrefab, View().DecorationHolder()->GetTransform());
  effectObject = InstantiateUnder(kEffectPrefab, View().EffectHolder()->GetTransform());
  // The object may stay null, and PlayEntrance tests it again before it plays the burst.
  if (!effectObject) return;
  effectObject->GetTransform().SetLocalPosition(kEffectPosition);
  UiUtil::SetLayerRecursive(*effectObject, LayerName::Ui);
  if (const auto renderer = effectObject->GetComponent<Renderer>())
    renderer->SetSortingOrder(UIPanelManager::LayerToSortingOrder(Layer()) + kEffectSortingOffset);
  UiUtil::SetActiveIfChanged(effectObject, false);
}

void UnitShowcasePanel::Refresh() {
  refreshed = true;
  // Comes before the page, because SwitchPage loads the model again and needs the appearance row
  // for it.
  RefreshUnit();
  // A page left by the opener is taken only while the panel stands on the overview, and is cleared
  // so that it counts once. A stored 5 opens the attribute page; the next Refresh stays there,
  // since panelIntArgument is then 5 itself.
  if (panelIntArgument == kOverviewPage && GetPanelIntArgument() > 0) {
    panelIntArgument = GetPanelIntArgument();
    ClearPanelIntArgument();
  }
  SwitchPage(panelIntArgument, false);
}

// Settles which page may be shown, stores it, then updates the buttons, the model and the tab. For
// a character not owned, a click on page 2 or 3 gives a message and changes nothing, while a
// Refresh that finds the panel on such a page falls back to the overview.
void UnitShowcasePanel::SwitchPage(int page, bool showMessage) {
  const Shared<UnitTemplate> record = CurrentRecord();
  const bool owned = record && record->recordApplied == 1;
  if (!owned && IsOwnedOnly(page)) {
    if (showMessage) return ShowMessage(RosterText::NotOwnedPage);
    page = kOverviewPage;
  }
  panelIntArgument = page;
  // Reads panelIntArgument, so it has to follow the assignment. It also hides the tabs made so
  // far; the tab of the new page is made further down on its first visit.
  UpdateTabs();
  // Leaving the outfit page for another one brings back the model of the record's outfit, while a
  // switch to the outfit page leaves the shown model alone.
  if (page != kOutfitPage) RefreshModel();

  UnitRecordBehaviour* tab = nullptr;
  if (page == kSkillPage) tab = &EnsureTab(skillTab, kSkillTabPrefab);
  if (page == kOutfitPage) tab = &EnsureTab(outfitTab, kOutfitTabPrefab);
  if (page == kAttributePage) tab = &EnsureTab(attributeTab, kAttributeTabPrefab);
  // Also done for a tab that already exists, because the selected unit may have changed since its
  // last visit.
  if (tab) tab->SetUnit(GetUiState().selectedListId);
}

// Makes the tab from its prefab on the first visit and returns the same one afterwards. The
// payload, which links the tab to this panel, is set once when the tab is made.
template <class Tab>
Tab& UnitShowcasePanel::EnsureTab(Ref<Tab>& tab, const char* prefab) {
  if (!tab) {
    tab = InstantiateUnder(prefab, View().TabContent()->GetTransform())->template GetOrAddComponent<Tab>();
    tab->payload = Ref<UIPanel>(*this);
  }
  return *tab;
}

void UnitShowcasePanel::OnTabClicked(GameObject& button) {
  SwitchPage(GetValueTags(button).GetPrimaryInt(), true);
}

void UnitShowcasePanel::UpdateTabs() {
  const int page = panelIntArgument;
  const Shared<UnitTemplate> record = CurrentRecord();
  const bool owned = record && record->recordApplied == 1;
  const auto select = [this](int index, bool selected) {
    if (tabButtons[index]) tabButtons[index]->SetSelected(selected);
  };
  select(0, page == kOverviewPage);
  View().OverviewCard()->SetActive(page == kOverviewPage);
  select(1, page == kSkillPage);
  // Tabs are made on demand, so one that has not been visited yet is still null here.
  if (skillTab) skillTab->GetGameObject().SetActive(page == kSkillPage);
  // For a character not owned, these two buttons take the locked look whatever the page is, in
  // step with the refusal in SwitchPage.
  for (const int index : {2, 3}) {
    if (owned) {
      select(index, page == index);
    } else if (tabButtons[index]) {
      tabButtons[index]->ShowLocked();
    }
  }
  select(kOutfitPage, page == kOutfitPage);
  if (outfitTab) outfitTab->GetGameObject().SetActive(page == kOutfitPage);
  // The default counters are put back on the other pages, or those of the outfit page would stay
  // after it is left.
  if (const auto main = GetMainPanel()) {
    if (page == kOutfitPage) {
      main->ShowCounters(RosterIds::OutfitCounters);
    } else {
      main->ShowDefaultCounters();
    }
  }
  select(kAttributePage, page == kAttributePage);
  if (attributeTab) attributeTab->GetGameObject().SetActive(page == kAttributePage);
}

void UnitShowcasePanel::RefreshUnit() {
  const Shared<UnitTemplate> record = CurrentRecord();
  // Without a record, what was drawn before stays, and so do the two stored rows.
  if (!record) return;
  const bool owned = record->recordApplied == 1;
  View().RecordButton()->SetActive(owned);
  View().OwnedGroup()->SetActive(owned);
  View().NotOwnedGroup()->SetActive(!owned);
  // Only a hero who has joined has gear to speak of.
  View().Text_80990311()->SetActive(owned);

  // Both rows are stored before RefreshModel and ShowOverview run, which read them from the
  // members.
  characterRow = record->row;
  appearanceRow = ConfigTables::GetRow<CharacterAnimationRow>(characterRow->animationRowId);
  UiUtil::SetText(View().UnitName()->GetText(), characterRow->GetNameText());
  UiUtil::LoadSpriteInto(View().UnitClassIcon()->GetImage(), BattleScreenUtil::ClassIcon(*characterRow));
  RefreshModel();
  ShowOverview();

  if (owned) {
    ShowMaxLevel();
  } else {
    UiUtil::SetTextById(View().HintText()->GetText(), characterRow->titleTextId);
    RectTransform& hint = *View().HintText()->GetRectTransform();
    // The hint is laid out first and its parent second, so that the parent works with the size of
    // the new text.
    LayoutRebuilder::ForceRebuildLayoutImmediate(hint);
    const Ref<Transform> parent = hint.Parent();
    if (const Ref<RectTransform> parentRect = parent ? parent->AsRect() : nullptr)
      LayoutRebuilder::ForceRebuildLayoutImmediate(*parentRect);
  }
  Root().ClearTrackedObjects();
}

void UnitShowcasePanel::ShowOverview() {
  UiUtil::SetTextById(View().OverviewClass()->GetText(), TextId::ClassBase + characterRow->classNumber);
  UiUtil::SetTextById(View().OverviewText()->GetText(), characterRow->descTextId);
}

// Loads the model for the outfit in the current record. If the record, the outfit row or the
// appearance row is missing, the present model stays.
void UnitShowcasePanel::RefreshModel() {
  const Shared<UnitTemplate> record = CurrentRecord();
  const auto outfit = record ? ConfigTables::GetRow<SkinRow>(record->skinId) : nullptr;
  if (!outfit || !appearanceRow) return;
  const std::string path = OutfitRules::PreviewPath(*appearanceRow, *outfit, record.Get());
  // PurgeModels takes the path from this tag, so the new path must be in place before the purge.
  GetValueTags(*View().ModelHolder()->GetGameObject()).SetPrimaryString(path);
  PurgeModels();
  LoadModel(path);
}

void UnitShowcasePanel::LoadModel(const std::string& path) {
  // Written here as well, so that a direct call with another path keeps the tag in step with the
  // model asked for.
  GetValueTags(*View().ModelHolder()->GetGameObject()).SetPrimaryString(path);
  models.Show(*this, path, View().ModelHolder()->GetTransform());
}

void UnitShowcasePanel::OnModelLoaded(GameObject& instance) {
  // At the holder's origin: the holder is scaled to pixels, so any depth there would put it out of view.
  instance.GetTransform().SetLocalPosition({0, 0, 0});
  // Width and height share one scale, and the depth stays at 1. Without an appearance row the
  // model gets a scale of 1.
  const float scale = appearanceRow ? appearanceRow->modelScale : 1;
  instance.GetTransform().SetLocalScale({scale, scale, 1});
  UiUtil::SetLayerRecursive(instance, LayerName::Ui);
  if (const auto renderer = instance.GetComponent<Renderer>())
    renderer->SetSortingOrder(UIPanelManager::LayerToSortingOrder(Layer()) + kModelSortingOffset);
}

// Needs the appearance row. RefreshModel ensures this for its own loads by returning early while
// the row is not set.
void UnitShowcasePanel::ShowModel(GameObject& shown) {
  PlaySkeletonAnimation(shown, 0, UiUtil::GetAnimationName(*appearanceRow, CharacterAnimationKind::Idle),
                        /*loop=*/true);
}

void UnitShowcasePanel::PurgeModels() {
  models.Purge(GetValueTags(*View().ModelHolder()->GetGameObject()).GetPrimaryString());
}

// A click does nothing while the row or the model is still absent.
void UnitShowcasePanel::NextPose() {
  if (appearanceRow && Model()) GameRoot::ShowNextListEntry(*appearanceRow, Model());
}

void UnitShowcasePanel::PlayEquipAnimation() {
  if (appearanceRow) OutfitRules::PlayEquipAnimation(Model(), *appearanceRow);
}

// Plays the entrance once and names the idle animation as its successor, so that the model moves
// on instead of stopping. The model and the burst do not depend on each other: if one is absent,
// the other can still play.
void UnitShowcasePanel::PlayEntrance() {
  if (!appearanceRow) return;
  if (const Ref<GameObject> model = Model()) {
    PlaySkeletonAnimation(
        model, 0, UiUtil::GetAnimationName(*appearanceRow, CharacterAnimationKind::Entrance),
        /*loop=*/false, UiUtil::GetAnimationName(*appearanceRow, CharacterAnimationKind::Idle));
  }
  if (!effectObject) return;
  // The burst grows with the character: a modelScale of 1.2 enlarges its width and height by the
  // same 1.2.
  effectObject->GetTransform().SetLocalScale({appearanceRow->modelScale, appearanceRow->modelScale, 1});
  PlaySkeletonAnimation(effectObject, 0, kBurstAnimation, /*loop=*/false);
}

// Also brings the level group back after a preview in ShowLevel has hidden it. The level shown is
// the constant of UnitTemplate, not a value from the record.
void UnitShowcasePanel::ShowMaxLevel() {
  View().LevelGroup()->SetActive(true);
  UiUtil::SetTextById(View().LevelText()->GetText(), TextId::Level, {UnitTemplate::kLevel});
}

// A level of 0 or below leaves the text as it is, and the gain marker needs a preview with a gain
// above 0. A preview hides the whole group unless the level equals UnitTemplate::kLevel: if that
// were 60, a preview of 59 would hide it and one of 60 would show it.
void UnitShowcasePanel::ShowLevel(int level, int gain, bool preview) {
  if (level > 0) UiUtil::SetTextById(View().LevelText()->GetText(), TextId::Level, {level});
  View().LevelGainMarker()->SetActive(preview && gain > 0);
  View().LevelGroup()->SetActive(!preview || level == UnitTemplate::kLevel);
}

// Reads a character and an optional page, parted by an asterisk. "2*5" selects the third of the
// sorted units and the attribute page, and "1203*1" selects character 1203 and the skill page. If
// the first part is not a number, or a position is given while there are no units, neither the
// selection nor the page changes.
void UnitShowcasePanel::ApplyArgument(std::string_view argument) {
  const std::vector<std::string> parts = Split(argument, '*');
  const auto value = parts.empty() ? std::nullopt : TryParseInt(parts[0]);
  if (!value) return;
  UiState& state = GetUiState();
  if (*value < kFirstCharacterId) {
    const auto units = PlayerDataCache::Instance()->GetUnitsSorted();
    if (units.empty()) return;
    // A negative position is taken as the first.
    const int index = std::clamp(*value, 0, Count(units) - 1);
    // With 12 units, 0 picks the first, and 40 is cut to 11, the last.
    state.selectedListId = units[index]->unitId;
  } else {
    // An id is taken as given; if it has no record, RefreshUnit leaves the panel as it was.
    state.selectedListId = *value;
  }
  // A page out of range is cut to 0 to 5, so "1203*9" gives 5, while "1203*x" and "1203" give 0.
  // Whether the character may show that page is decided later in SwitchPage.
  panelIntArgument = parts.size() >= 2 ? std::clamp(TryParseInt(parts[1]).value_or(0), 0, kPageCount - 1) : 0;
}

void UnitShowcasePanel::OpenRecord() {
  const Shared<UnitTemplate> record = CurrentRecord();
  // RefreshUnit hides the button for a character not owned, but the record is looked up anew at
  // the click and so is tested again.
  if (!record || record->recordApplied != 1) return;
  UIPanelManager::Open(Calling(&UnitOptionPanel::Setup, record->unitId, 0, 0));
}

// Has no test for ownership, unlike OpenRecord and OpenGear, so it also works for a character the
// player does not own.
void UnitShowcasePanel::OpenProfile() {
  SetPanelArgument(PanelKey::UnitProfile, /*rememberPage=*/true);
  UIPanelManager::OpenPanel(PanelKey::UnitProfile, nullptr, this);
}

void UnitShowcasePanel::OpenGear() {
  const Shared<UnitTemplate> record = CurrentRecord();
  if (!record || record->recordApplied != 1) return;
  // Set before the gear screen opens, so that the argument is already in place when that panel
  // starts.
  SetPanelArgument(PanelKey::Equipment, /*rememberPage=*/true);
  UIPanelManager::OpenPanel(PanelKey::Equipment, nullptr, this);
}

void UnitShowcasePanel::CloseSelf() {
  // The stored argument names the panel to go to. It is cleared only after it has been read, since
  // the target would be lost the other way round.
  UIPanelManager::OpenPanel(GetPanelArgument(), nullptr, this);
  ClearPanelArgument();
}

}  // namespace game
