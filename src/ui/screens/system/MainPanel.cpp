/*
 * Keeps the top bar in step with the game: player data events redraw the counters, and panel
 * events decide which buttons show and for whom. `callerPanel` is stored when a panel asks for the
 * bar, and closing, going back and opening the shop are all judged against it. `shownIds` keeps
 * the chosen counters so that new data can redraw the same ones. The back action itself lives in
 * the shared UI state as `openedPanelCallback`, not in the bar.
 */
#include "ui/screens/system/MainPanel.h"

#include "base/Collections.h"
#include "core/RowIds.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/ItemRows.h"
#include "data/rows/QuestRows.h"
#include "data/rows/StoryRows.h"
#include "model/PlayerDataCache.h"
#include "views/MainPanelPrefabView.h"

namespace game {
namespace {

/// A `ShopTabRow::key`.
constexpr char kFirstShopKey[] = "1";

/// The elements of `EventName::PanelOpened`.
enum PanelOpenedArg { kHeaderMode, kPanel, kHelpRowId, kHomeButton };

}  // namespace

void MainPanel::Describe(TypeBuilder<MainPanel>& type) { type.Base<UIPanelBase>(); }

std::vector<std::string> MainPanel::PreloadAssetPaths() {
  // The icons of the usual counters, so that they do not blink from one screen to the next.
  return {"IconCoin", "ItemMedal", "IconEnergy", "ItemThread"};
}

void MainPanel::InitPanel() {
  UIPanelBase::InitPanel();
  // Kept in table order, because `AmountText` uses the level as an index into it.
  levelRows = ToVector(ConfigTables::GetTable<PlayerLevelRow>());
  AddEventListener(EventName::PlayerDataChangedEvent, {this, &MainPanel::OnPlayerDataChanged});
  AddEventListener(EventName::TopBarBackAreaShownEvent, {this, &MainPanel::OnTopBarBackAreaShown});
  AddEventListener(EventName::PanelOpened, {this, &MainPanel::OnTopBarShowRequested});
  AddEventListener(EventName::PanelClosedEvent, {this, &MainPanel::OnPanelClosed});
  AddEventListener(EventName::TopBarAtHomeEvent, {this, &MainPanel::OnTopBarAtHome});
  AddEventListener(EventName::TopBarBackEvent, {this, &MainPanel::Back});
  // Sent only after the listeners are registered, so that the bar's own handler runs and draws the
  // data already present.
  DispatchEvent(EventName::PlayerDataChangedEvent);

  BindClick(View().BackButton(), &MainPanel::Back, /*scaleOnPress=*/false);
  BindClick(View().HelpButton(), &MainPanel::OpenHelpPanel, /*scaleOnPress=*/false);
  BindClick(View().HomeButton(), &MainPanel::GoHome, /*scaleOnPress=*/false);
  BindClick(View().ShopButton(), &MainPanel::OpenShop, /*scaleOnPress=*/false);
  BindClick(View().RefillButton(), &MainPanel::OpenRefillPanel, /*scaleOnPress=*/false);
  BindClick(View().RefillIcon(), &MainPanel::OpenRefillPanel, /*scaleOnPress=*/false);
}

// Counters

void MainPanel::ShowCounters(int firstId, int secondId, int thirdId) {
  // Stored for `OnPlayerDataChanged`, which passes the same three ids back in whenever the data
  // changes.
  shownIds = {firstId, secondId, thirdId};
  ShowCounter(firstId, 1);
  ShowCounter(secondId, 2);
  ShowCounter(thirdId, 3);
  // With stamina in any slot, for example ids {Stamina, 0, 0}, the round icon replaces the box
  // with the number, so the amount is not shown twice.
  ShowOilOnFlame(!Contains(*shownIds, ItemId::Stamina));
}

// Where a counter slot already shows the oil, the flame is a round button like the shop's, not a box without
// a number.
void MainPanel::ShowOilOnFlame(bool shown) {
  View().RefillButton()->SetActive(shown);
  View().RefillIcon()->SetActive(!shown);
  // The cap is the level's: a level gained is counted after the oil that it poured.
  if (shown && PlayerDataCache::Instance()->profile) ShowOil();
}

void MainPanel::ShowDefaultCounters() { ShowCounters(ItemId::Coin, ItemId::SecondCounter, 0); }

void MainPanel::SetCountersFromText(std::string_view ids) {
  const Ref<MainPanel> bar = GetMainPanel();
  if (ids.empty() || !bar) return;
  std::vector<int> itemIds = TextListParser::ParseIntList(ids);
  // Padding with zeros hides the slots that were not named, and further ids are dropped: "5|7"
  // becomes 5, 7, 0.
  itemIds.resize(3);
  bar->ShowCounters(itemIds[0], itemIds[1], itemIds[2]);
}

void MainPanel::ShowCounter(int itemId, int slot) {
  const auto node = [&](std::string_view pattern) { return View().GetNode(Format(pattern, slot)); };
  // An id of 0 or less is not looked up; the null row then ends the method once the slot is
  // hidden.
  const auto item = itemId > 0 ? ConfigTables::GetRow<ItemInfoRow>(itemId) : nullptr;
  node("Counter{0}")->SetActive(itemId > 0);
  if (!item) return;

  UiUtil::LoadSpriteInto(node("CounterIcon{0}")->GetImage(), item->iconName);
  UiUtil::SetTextById(node("CounterName{0}")->GetText(), item->nameTextId);
  UiUtil::SetText(node("CounterValue{0}")->GetText(), AmountText(itemId));
}

std::string MainPanel::AmountText(int itemId) const {
  const Ref<PlayerDataCache> player = PlayerDataCache::Instance();
  std::string amount = std::to_string(player->GetOwnedCount(itemId));
  // Levels count from 1 and rows from 0, so level 1 reads row 0. With 35 held and a cap of 120 the
  // text is "35/120"; without a profile, or for a level outside the table, it is plain "35".
  if (itemId == ItemId::Stamina && player->profile && HasIndex(levelRows, player->profile->level - 1))
    amount = Format("{0}/{1}", amount, At(levelRows, player->profile->level - 1)->staminaCap);
  return amount;
}

// The flame carries the oil and its cap wherever the bar shows, as every stage is paid in it.
void MainPanel::ShowOil() { UiUtil::SetText(View().OilValue()->GetText(), AmountText(ItemId::Stamina)); }

void MainPanel::OnPlayerDataChanged() {
  if (PlayerDataCache::Instance()->profile) ShowOil();
  // Until a first set of counters has been chosen there is nothing to redraw but the oil.
  if (!shownIds) return;
  const auto [firstId, secondId, thirdId] = *shownIds;
  ShowCounters(firstId, secondId, thirdId);
}

// Following the screens

void MainPanel::OnTopBarShowRequested(const EventArgs& args) {
  UiUtil::SetActiveIfChanged(GetGameObject(), true);
  View().BackGroup()->SetActive(true);
  // Replaces the previous caller, whose closing from now on no longer affects the bar.
  callerPanel = args.Get<Ref<UIPanel>>(kPanel);
  helpEntryId = args.Get<int>(kHelpRowId);
  RefreshHelpButton();
  View().HomeButton()->SetActive(args.Get<bool>(kHomeButton));
}

void MainPanel::RefreshHelpButton() {
  const auto help = helpEntryId > 0 ? ConfigTables::GetRow<PanelHelpRow>(helpEntryId) : nullptr;
  // Either pictures or page texts are enough; a help row with neither counts as having no help.
  const bool hasPages = help && !(help->pictures.empty() && help->pageTexts.empty());
  View().HelpButton()->SetActive(hasPages);
  // The badge shows until the player data holds a counter under the help row's own id.
  if (hasPages) View().UnreadBadge()->SetActive(!PlayerDataCache::Instance()->HasCounter32(helpEntryId));
}

void MainPanel::OnTopBarAtHome(const EventArgs& args) {
  const bool atHome = args.Get<bool>(0);
  View().BackGroup()->SetActive(!atHome);
  // Leaving home changes no counters, so the default ones stay until others are asked for.
  if (atHome) ShowDefaultCounters();
}

void MainPanel::OnTopBarBackAreaShown(const EventArgs& args) {
  View().BackArea()->SetActive(args.Get<bool>(0));
}

void MainPanel::OnPanelClosed(const EventArgs& args) {
  // Only the caller's closing counts. A popup that closes above the screen must not take away that
  // screen's back button and action.
  if (args.Get<Ref<UIPanel>>(0) != callerPanel) return;
  View().BackGroup()->SetActive(false);
  GetUiState().openedPanelCallback = nullptr;
}

// Buttons

bool MainPanel::IsBackAvailable() const {
  return View().BackArea()->IsActive() && View().BackGroup()->IsActive();
}

void MainPanel::Back() {
  // `callerPanel` is still set after that panel has closed, so its open flag is tested to keep a
  // late press from acting for it.
  if (callerPanel && !callerPanel->IsOpenFlag()) return;
  // A copy, as the action may store the next one.
  const Callback<> backAction = GetUiState().openedPanelCallback;
  backAction();
}

void MainPanel::GoHome() {
  // The stored return key and panel entries are dropped before the hub replaces every screen, as
  // they belong to the path being left.
  GetUiState().returnPanelKey.clear();
  GetUiState().ClearPanelEntries();
  UIPanelManager::OpenPanel(PanelKey::Hub, nullptr, nullptr, /*closeAll=*/true);
}

void MainPanel::OpenHelpPanel() {
  if (helpEntryId > 0) UiUtil::OpenPanelUnlessOwned(helpEntryId, /*skipWhenOwned=*/false);
}

void MainPanel::OpenRefillPanel() { UIPanelManager::OpenPanel(PanelKey::CounterRefill); }

void MainPanel::OpenShop() {
  if (callerPanel && callerPanel->Name() == PanelKey::Shop) return;
  // The shop closes every screen, so it is told which one its back reopens.
  const bool fromScreen = callerPanel && callerPanel->Layer() == UiLayer::Screen;
  // Only a panel on the screen layer other than the hub is recorded as the one to return to. For
  // the hub, a popup or no caller, the shop's old entry is removed, so that back does not lead to
  // a screen from an earlier visit.
  if (fromScreen && callerPanel->Name() != PanelKey::Hub) {
    GetUiState().SetReturnPanelKey(callerPanel->Name(), PanelKey::Shop);
  } else {
    GetUiState().RemoveReturnPanelKey(PanelKey::Shop);
  }
  OpenShopInPlaceOfAll();
}

void MainPanel::OpenFirstShop() {
  // There is no caller to go back to on this path, so an entry left by `OpenShop` must not
  // survive.
  GetUiState().RemoveReturnPanelKey(PanelKey::Shop);
  OpenShopInPlaceOfAll();
}

void MainPanel::OpenShopInPlaceOfAll() {
  // The tab key is handed over in a callback that receives the shop panel, and `closeAll` clears
  // the other screens.
  UIPanelManager::OpenPanel(
      PanelKey::Shop, [](UIPanel& shop) { shop.ApplyArgument(kFirstShopKey); }, nullptr,
      /*closeAll=*/true);
}

}  // namespace game
