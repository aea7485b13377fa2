/*
 * Drives the hub: its menu, start card, quest badge, profile button and intro animation.
 * Initialise fills these from the cached player data, and the listeners added in OnInitPanel call
 * the same refresh methods when that data changes. Whether a run is under way decides the start
 * card, the intro animation and what a click on start does: without a run it opens the area
 * choice, otherwise it sends a request, and OnRunResumed opens the right screen when a RefreshRun
 * response comes.
 */
#include "ui/screens/hub/HubPanel.h"

#include "core/FunctionNavigator.h"
#include "core/RowIds.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/rows/ItemRows.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/storefront/Storefront.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/screens/system/MainPanel.h"
#include "ui/screens/title/SceneAssets.h"
#include "views/HubPanelPrefabView.h"

namespace game {
namespace {

constexpr char kDefaultBackdrop[] = "HubTerrace";
constexpr char kIntroPrefab[] = "HubIntro";
constexpr char kIntroAnimation[] = "start";
constexpr char kRunIntroAnimation[] = "continue";

constexpr char kStartSprite[] = "HubCardStart";
constexpr char kContinueSprite[] = "HubCardContinue";
constexpr char kCollectionSprite[] = "HubTileHeroes";
constexpr char kShopSprite[] = "HubTileShop";
constexpr char kOffersSprite[] = "HubTileQuests";
constexpr char kSettingsSprite[] = "FaceRound";
constexpr int kStartText = 80708101;
constexpr int kContinueText = 80708102;

/// Daily, story and achievement quests.
constexpr char kOfferCategories[] = "1|2|3";
/// The game's number in the storefront.
constexpr unsigned kStoreProductId = 1;

// Read afresh at each use, so the card, the intro and the click follow the counter: 0 means no
// run, 1 or more a run to continue.
bool IsRunUnderWay() { return PlayerDataCache::Instance()->counterValue39 > 0; }

}  // namespace

void HubPanel::Describe(TypeBuilder<HubPanel>& type) { type.Base<UIPanelBase>(); }

// The scene table can replace the backdrop; a missing row or an empty path falls back to the
// default.
std::string HubPanel::BackdropObjectName() const {
  const auto row = FindSceneAsset(SceneAssetKind::Hub);
  return row && !row->assetPath.empty() ? row->assetPath : kDefaultBackdrop;
}

// Must be the same localised name that PlayIntro instantiates, or the prefab loaded ahead would
// not be the one it needs.
std::vector<std::string> HubPanel::PreloadAssetPaths() { return {UiUtil::LocalizeAssetName(kIntroPrefab)}; }

void HubPanel::OnInitPanel() {
  AddEventListener(EventName::OffersChanged, {this, &HubPanel::RefreshOfferBadge});
  AddEventListener(EventName::CurrentRunChanged, {this, &HubPanel::RefreshStartButton});
  AddEventListener(EventName::PlayerDataChangedEvent, {this, &HubPanel::RefreshProfileButton});
  // A new avatar is put on the profile by the profile's screen, which says so with this event.
  AddEventListener(EventName::ProfileChanged, {this, &HubPanel::RefreshProfileButton});
  AddResponseListener(RequestKind::RefreshRun, {this, &HubPanel::OnRunResumed});
}

void HubPanel::OnLayerAssigned(UiLayer layer) {
  UIPanelBase::OnLayerAssigned(layer);
  // The portrait has a sorting order of its own, counted from the panel's base, so it has to be
  // set again whenever the panel is given a layer.
  UiUtil::SetCanvasSortingOrder(*View().Portrait()->GetGameObject(),
                                SortingOrderBase() + kPortraitSortingOffset);
}

void HubPanel::Initialise() {
  GetUiState().ClearNamedTexts();
  // Its unlock rule decides whether it comes back.
  View().RosterButton()->SetActive(false);
  UiUtil::LoadSpriteInto(View().CollectionButton()->GetImage(), kCollectionSprite);
  UiUtil::LoadSpriteInto(View().ShopButton()->GetImage(), kShopSprite);
  UiUtil::LoadSpriteInto(View().OffersButton()->GetImage(), kOffersSprite);
  UiUtil::LoadSpriteInto(View().SettingsButton()->GetImage(), kSettingsSprite);
  RefreshStartButton();
  // Has to come after the roster button is hidden above: the unlock rule is bound here, and hiding
  // the button later would undo what the rule decided.
  BindMenu();
  RefreshOfferBadge();
  RefreshProfileButton();
  SetUpShowcase();
}

void HubPanel::BindMenu() {
  BindClickWithUnlock(View().StartButton(), ConstantId::StartRule, &HubPanel::OnStartClicked);
  BindClickWithUnlock(View().RosterButton(), ConstantId::RosterRule, &HubPanel::OnRosterClicked);
  BindClickWithUnlock(View().OffersButton(), ConstantId::QuestsRule,
                      [this] { UIPanelManager::OpenPanel(PanelKey::OfferList, nullptr, this); });
  BindClick(View().CollectionButton(),
            [this] { UIPanelManager::OpenPanel(PanelKey::UnitCollection, nullptr, this); });
  BindClick(View().ShopButton(), [] { MainPanel::OpenFirstShop(); });
  BindClick(View().ProfileButton(), [] { UIPanelManager::OpenPanel(PanelKey::PlayerProfile); });
  BindClick(View().SettingsButton(),
            [] { UIPanelManager::OpenPanel(PanelKey::GameSettings, nullptr, nullptr, /*closeAll=*/true); });
  BindClick(View().StoreButton(), [] { Storefront::OpenStorePage(kStoreProductId); });
}

void HubPanel::OnShowBegin() {
  // Paired with the false that OnClosed sends, so the top bar is told both when the hub shows and
  // when it goes.
  DispatchEvent(EventName::TopBarAtHomeEvent, {true});
  DispatchEvent(EventName::LoadingScreenHideEvent);
  UIPanelBase::OnShowBegin();
  PlayIntro();
}

void HubPanel::Update() {
  UIPanelBase::Update();
  HideStaleSwipeHint();
}

void HubPanel::OnClosed() { DispatchEvent(EventName::TopBarAtHomeEvent, {false}); }

void HubPanel::RefreshStartButton() {
  // Picture and caption use the same test and so agree: a counter of 0 gives the start card, a
  // counter of 2 the continue card.
  UiUtil::LoadSpriteInto(View().StartButton()->GetImage(), IsRunUnderWay() ? kContinueSprite : kStartSprite);
  UiUtil::SetTextById(View().StartCaption()->GetText(), IsRunUnderWay() ? kContinueText : kStartText);
}

void HubPanel::RefreshOfferBadge() {
  View().OffersBadge()->SetActive(PlayerDataCache::Instance()->HasRewardPendingQuest(kOfferCategories));
}

void HubPanel::RefreshProfileButton() {
  const Ref<PlayerDataCache> player = PlayerDataCache::Instance();
  // Without a profile there is no level to show, so the button stays as it is until a later event
  // refreshes it.
  if (!player->profile) return;
  UiUtil::SetTextById(View().ProfileLevel()->GetText(), TextId::Level, {player->profile->level});
  // With no avatar selected, the picture already on the button stays.
  if (const auto avatar = player->GetSelectedRow33())
    UiUtil::LoadSpriteInto(View().ProfileAvatar()->GetImage(), avatar->portraitSprite);
}

// Counts its calls so that the prefab and the show can come in either order: the first call
// returns, the second plays.
void HubPanel::PlayIntro() {
  // It is called when the prefab is in and when the hub shows, and needs both.
  if (++introCalls < 2) return;
  const Ref<GameObject> instance =
      InstantiateUnder(UiUtil::LocalizeAssetName(kIntroPrefab), View().IntroHolder()->GetTransform());
  introSkeleton = instance ? instance->GetComponent<SkeletonGraphic>() : nullptr;
  // Leaves before the menu is hidden, so a missing prefab or skeleton costs only the animation and
  // not the menu.
  if (!introSkeleton) return;

  // The menu stays hidden until OnIntroComplete shows it again, so every path past this line
  // depends on that listener being called.
  View().Menu()->SetActive(false);
  introSkeleton->State()->complete.Add({this, &HubPanel::OnIntroComplete});
  // Played once without looping, since the end of this single run is what brings the menu back. A
  // run under way picks the "continue" animation.
  introSkeleton->State()->SetAnimation(0, IsRunUnderWay() ? kRunIntroAnimation : kIntroAnimation,
                                       /*loop=*/false);
}

void HubPanel::OnIntroComplete() {
  // The listener is taken off while the skeleton still exists; after the destruction below there
  // would be no state to remove it from.
  introSkeleton->State()->complete.Remove({this, &HubPanel::OnIntroComplete});
  introSkeleton->GetGameObject().SetActive(false);
  DestroyDetached(introSkeleton->GetGameObject());
  View().Menu()->SetActive(true);
}

void HubPanel::OnStartClicked() {
  if (IsRunUnderWay()) {
    // No screen is opened here; that is left to OnRunResumed, which needs the snapshot in the
    // player data.
    PlayerRequests::Request94();
  } else {
    UIPanelManager::OpenPanel(PanelKey::AreaSelect);
  }
}

void HubPanel::OnRunResumed() {
  const Shared<ProgressSnapshot> run = PlayerDataCache::Instance()->progressSnapshot;
  // Without a snapshot there is nothing to resume, and the hub stays open.
  if (!run) return;
  // A finished run has only its result left to show; any other phase returns to the field and
  // closes the other panels.
  if (run->state == rules::RunPhase::Finished) {
    UIPanelManager::OpenPanel(PanelKey::FieldResult);
  } else {
    UIPanelManager::OpenPanel(PanelKey::FieldScreen, nullptr, nullptr, /*closeAll=*/true);
  }
}

void HubPanel::OnRosterClicked() {
  // Cleared before the list opens, so that an entry chosen earlier is not carried into it.
  GetUiState().currentEntryId = 0;
  FunctionNavigator::OpenFunctionList(0);
}

void HubPanel::OpenFirstVideo() { GetUiState().OpenVideoGallery(VideoId::Opening); }

void HubPanel::OpenSecondVideo() { GetUiState().OpenVideoGallery(VideoId::RunInterlude); }

}  // namespace game
