/*
 * Runs the shop screen: the tabs, the sales period, the paid restock and the refresh after a
 * purchase. FillTabs lists the shops the player has a record for and hands one tab to the list to
 * select. SelectShop, the click handler of the tabs, stores selectedShop and shows the groups for
 * its layout; the period, restock and purchase code all work from that selection. Requests are
 * only sent here, and the response listeners update the screen when the answers arrive.
 */
#include "ui/screens/shop/ShopPanel.h"

#include "base/Parse.h"
#include "core/ConstantId.h"
#include "core/ListText.h"
#include "core/ObjectValueTags.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/QuestRows.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/screens/shop/PurchaseQuantityPanel.h"
#include "ui/screens/system/MainPanel.h"
#include "ui/screens/system/SmallPopups.h"
#include "util/text/TimeUtil.h"
#include "views/ItemListEntryPrefabView.h"
#include "views/ItemListPrefabView.h"
#include "views/ShopPanelPrefabView.h"

namespace game {
namespace {

constexpr char kTabListPrefab[] = "ItemList";
constexpr char kBackdrop[] = "BackdropValley";
constexpr char kShortageFormat[] = "<color=#e85d55>{0}</color>";

constexpr int kTitleText = 80320016;
constexpr int kPeriodText = 80003030;
constexpr int kCountdownText = 80320031;
constexpr int kCountdownDaysText = 80320032;
constexpr int kShortageText = 80320030;
constexpr int kNoRefreshLeftText = 80321007;
constexpr int kFirstInfoTitle = 80320065;
constexpr int kSecondInfoTitle = 80320066;
constexpr int kFirstInfoText = 80320067;
constexpr int kSecondInfoText = 80320068;

/// The `typeCode` of a timed event whose tasks point at shops.
constexpr int kShopEventKind = 2;

/// The shops that can be restocked for a price.
struct Restocking {
  // Compared with the key of a shop tab and not with its id.
  int shopKey;
  // Points to the column of the cost table that holds this shop's prices, so the same code can
  // serve every shop in the list.
  std::string ShopRefreshCostRow::* cost;
  int questionText;
};
constexpr Restocking kRestockings[] = {
    {2, &ShopRefreshCostRow::key2Cost, 80321005},
    {4, &ShopRefreshCostRow::key4Cost, 80321006},
};

// Null for a shop that cannot be restocked. SelectShop shows the refresh button by the same test.
const Restocking* FindRestocking(const ShopTabRow& shop) {
  return FindIf(kRestockings, [&](const Restocking& kind) { return kind.shopKey == shop.key; });
}

// Reads the shop id that FillTabs stored on the tab, so it works only for tabs that have been
// through there.
Shared<ShopTabRow> ShopOf(GameObject& tab) {
  return ConfigTables::GetRow<ShopTabRow>(
      GameBehaviour::GetValueTags(tab).GetInt(ObjectValueTags::kPrimaryTagKey));
}

}  // namespace

void ShopPanel::Describe(TypeBuilder<ShopPanel>& type) { type.Base<UIPanelBase>(); }

bool ShopPanel::IsFeatureOpen() { return GameRoot::IsFeatureOpen(ConstantId::ShopRule); }

int ShopPanel::HeaderMode() const { return kTitleText; }

std::string ShopPanel::BackdropSpriteName() const { return kBackdrop; }

void ShopPanel::OnHeaderAction() {
  ReturnToArgumentPanel();
  ClearPanelArgument();
}

std::vector<std::string> ShopPanel::PreloadAssetPaths() {
  return {kTabListPrefab, kGoodsCellPrefab, kPackCellPrefab, kBundleCellPrefab, kCompactCellPrefab};
}

// Text that is not a number counts as 0. Before the tabs exist the key is only remembered, and
// FillTabs looks for it later.
void ShopPanel::ApplyArgument(std::string_view argument) {
  requestedKey = TryParseInt(argument).value_or(0);
  if (tabList) SelectTabByKey(requestedKey);
}

void ShopPanel::OnInitPanel() {
  AddResponseListener(RequestKind::BuyFromShop, {this, &ShopPanel::OnGoodsBought});
  // An answer to a restock fills the tabs again, which also selects a tab anew.
  AddResponseListener(RequestKind::RestockShop, {this, &ShopPanel::FillTabs});
  AddEventListener(EventName::ActivityRecordsChangedEvent, {this, &ShopPanel::FillPackList});
}

void ShopPanel::Initialise() {
  BindClick(View().RefreshButton(), &ShopPanel::OnRefreshClicked);
  BindClick(View().FirstInfoButton(),
            [] { UIPanelManager::Open(Calling(&ValuePairPopup::Show, kFirstInfoTitle, kFirstInfoText)); });
  BindClick(View().SecondInfoButton(),
            [] { UIPanelManager::Open(Calling(&ValuePairPopup::Show, kSecondInfoTitle, kSecondInfoText)); });
  BindClick(View().CarouselBuyButton(), &ShopPanel::OnCarouselBuy);
  BindClick(View().PreviousButton(), &ShopPanel::CarouselPrevious);
  BindClick(View().NextButton(), &ShopPanel::CarouselNext);
  BindClick(View().ShowcaseButton(), &ShopPanel::OpenShowcase);
}

void ShopPanel::OpenShowcase() { UIPanelManager::OpenPanel(PanelKey::ShowcaseShop, nullptr, this); }

// Null when no shop is selected and also when the selected one has no record, so a non-null result
// proves that selectedShop is set.
const ShopRecord* ShopPanel::GetShopRecord() const {
  return selectedShop ? PlayerDataCache::Instance()->shopRecords.Find(selectedShop->id) : nullptr;
}

// Tabs

void ShopPanel::BuildTabs() {
  tabList = InstantiateUnder(kTabListPrefab, View().Tabs()->GetTransform())->GetOrAddComponent<ItemList>();
  FillTabs();
}

// Runs for the first build and after each restock. Tabs are found by their name text and reused,
// and only shops without one get a new entry.
void ShopPanel::FillTabs() {
  listedShops = Where(ConfigTables::GetTable<ShopTabRow>(), [](const Shared<ShopTabRow>& shop) {
    return shop->listKind == 0 && PlayerDataCache::Instance()->shopRecords.ContainsKey(shop->id);
  });
  SortBy(listedShops, [](const Shared<ShopTabRow>& shop) { return shop->sortOrder; });

  Ref<GameObject> chosen;
  for (int position = 0; const Shared<ShopTabRow>& shop : listedShops) {
    const ClickHandler select(this, &ShopPanel::SelectShop);
    Ref<ItemList::Entry> tab = tabList->FindEntry(shop->nameTextId);
    if (tab) {
      tabList->SetupEntry(tab, select, shop->nameTextId, /*selected=*/false, HasBadge(*shop));
    } else {
      tab = tabList->AddItem(select, shop->nameTextId, /*selected=*/false, HasBadge(*shop));
    }
    // Must be set before the loop over the children below, where ShopOf reads it.
    GetValueTags(tab->GetGameObject()).SetInt(ObjectValueTags::kPrimaryTagKey, shop->id);
    // Reused and new tabs can be mixed, so each is moved to its place to keep the order of the
    // sorted list.
    tab->GetTransform().SetSiblingIndex(position++);
    // The first shop is the fallback and a later match replaces it. With the keys 1, 2 and 4 a
    // request for 4 picks first 1 and then 4, while a request for 9 stays with 1.
    if (!chosen || shop->key == requestedKey) chosen = tab->GetGameObject();
  }
  // The tab of a shop that is no longer listed is hidden and not removed, so it can be used again
  // if the shop returns.
  for (const Ref<Transform>& tab : tabList->GetView().ListContent()->GetTransform()->Children())
    tab->GetGameObject().SetActive(Contains(listedShops, ShopOf(tab->GetGameObject())));
  if (chosen) tabList->RefreshEntries(*chosen);
}

// True as soon as one task of an open event of the shop kind names this shop's id in its target.
// The event's row is looked up last, only for tasks that pass the other two tests.
bool ShopPanel::HasBadge(const ShopTabRow& shop) {
  return std::ranges::any_of(
      ConfigTables::Store().TryGetTable<ActivityTaskRow>(), [&](const Shared<ActivityTaskRow>& task) {
        return PlayerDataCache::Instance()->IsTimedEventOpen(task->activityId) &&
               task->target.find(shop.GetIdString()) != std::string::npos &&
               ConfigTables::GetRow<TimedEventRow>(task->activityId)->typeCode == kShopEventKind;
      });
}

// A key that no listed shop has leaves the present selection alone.
void ShopPanel::SelectTabByKey(int key) {
  const auto shop =
      FirstOrDefault(listedShops, [key](const Shared<ShopTabRow>& row) { return row->key == key; });
  if (const auto tab = shop ? tabList->FindEntry(shop->nameTextId) : nullptr)
    tabList->RefreshEntries(tab->GetGameObject());
}

void ShopPanel::SelectShop(GameObject& tab) {
  selectedShop = ShopOf(tab);
  if (GetMainPanel()) MainPanel::SetCountersFromText(selectedShop->counterIds);
  // All groups are hidden first, so nothing of the former shop's layout stays behind when the new
  // one shows its own.
  for (const auto& group :
       {View().Packs(), View().Bundles(), View().Goods(), View().CompactGoods(), View().Carousel()})
    group->SetActive(false);
  View().RefreshButton()->SetActive(FindRestocking(*selectedShop) != nullptr);
  ShowSalesPeriod();

  switch (SelectedLayout()) {
    case Layout::Goods: return RefreshGoods();
    case Layout::Packs:
    case Layout::Bundles: return ShowPackShop();
    case Layout::Carousel: return RefreshCarousel();
    case Layout::CompactGoods: return;
  }
}

// The sales period

void ShopPanel::ShowSalesPeriod() {
  // The old countdown has to stop first, or it would go on writing to the label of the newly
  // selected shop.
  StopCoroutine(std::exchange(countdown, {}));
  const ShopRecord* record = GetShopRecord();
  // An end of MinValue stands for a shop without a sales period.
  const bool hasPeriod = record && record->end != DateTime::MinValue();
  View().Period()->SetActive(hasPeriod);
  if (!hasPeriod) return;

  // Any value above 0 asks for a running countdown; otherwise the start and end dates are shown
  // once.
  if (selectedShop->countdown > 0) {
    countdown = StartTrackedCoroutine(CountdownRoutine());
  } else {
    const DateTime start = record->start, end = record->end;
    UiUtil::SetTextById(View().PeriodLabel()->GetText(), kPeriodText,
                        {start.Year(), start.Month(), start.Day(), end.Year(), end.Month(), end.Day()});
  }
}

// Reads the record and the server time afresh every second, so a changed end is followed. It stops
// when the record is gone or the end has passed.
Routine ShopPanel::CountdownRoutine() {
  while (const ShopRecord* record = GetShopRecord()) {
    const TimeSpan left = record->end - PlayerDataCache::Instance()->serverNow;
    if (left < TimeSpan()) break;
    UiUtil::SetText(View().PeriodLabel()->GetText(),
                    GameRoot::GetText(kCountdownText) +
                        (left.Days() < 1 ? util::TimeTextUtil::FormatDuration(left)
                                         : GameRoot::GetText(kCountdownDaysText, {left.Days()})));
    co_await WaitForSeconds(1);
  }
}

// Restocking

void ShopPanel::OnRefreshClicked() {
  const ShopRecord* record = GetShopRecord();
  // The record is tested first, because selectedShop may be dereferenced only when there is one.
  const Restocking* kind = record ? FindRestocking(*selectedShop) : nullptr;
  if (!kind) return;
  const auto rows = ConfigTables::GetTable<ShopRefreshCostRow>();
  // The number of restocks already made picks the row: after two of them, the row with
  // refreshIndex 2 holds the next price.
  const auto next = FirstOrDefault(
      rows, [&](const Shared<ShopRefreshCostRow>& row) { return row->refreshIndex == record->refreshCount; });
  if (!next) return;
  const auto costOf = [kind](const Shared<ShopRefreshCostRow>& row) { return (*row).*kind->cost; };
  // An empty price means that this shop has no further restock, although the table may go on for
  // the other one.
  if (costOf(next).empty()) return ShowMessage(kNoRefreshLeftText);

  // The first part is the id of the item to pay with and the second the amount.
  const std::vector<std::string> cost = Split(costOf(next), ListText::PairSeparator);
  // Counts the rows that have a price for this shop, which is how many restocks it offers. With
  // five such rows and two used, the question gets 2 and 5.
  const int offered = Count(Where(rows, [&](const auto& row) { return !costOf(row).empty(); }));
  ShowMessage(kind->questionText, kDefaultLabel, {this, &ShopPanel::ConfirmRefresh}, kDefaultLabel,
              kDefaultLabel,
              {At(cost, 1), GameRoot::GetRowById(ParseInt(cost.front()))->GetNameText(),
               selectedShop->GetNameText(), record->refreshCount, offered});
}

void ShopPanel::ConfirmRefresh() {
  if (!GetShopRecord()) return;
  // Remembered so that FillTabs, which runs on the answer, comes back to this shop and not to the
  // first tab.
  requestedKey = selectedShop->key;
  PlayerRequests::Request92(selectedShop->id);
}

// Buying

bool ShopPanel::CanAfford(const ShopEntryRow& entry) {
  return PlayerDataCache::Instance()->GetOwnedCount(entry.currencyId) >= entry.unitPrice;
}

// Wraps the price in the shortage colour when the player holds less than it; holding exactly the
// price is enough.
std::string ShopPanel::PriceText(const ShopEntryRow& entry) {
  return CanAfford(entry) ? std::to_string(entry.unitPrice) : Format(kShortageFormat, entry.unitPrice);
}

void ShopPanel::ShowShortage(const ConfigRow& currency) {
  ShowMessage(kShortageText, {currency.GetNameText()});
}

// Uses selectedShop unchecked, so a shop must be selected.
void ShopPanel::AskQuantity(const Shared<ShopEntryRow>& entry, int limit) const {
  UIPanelManager::Open(Calling(&PurchaseQuantityPanel::SetupShopEntry, selectedShop->id, entry, limit));
}

void ShopPanel::OnGoodsBought(const ResponseEnvelope& answer) {
  // Queued before the check below, so the popups for the answer appear even if no shop is
  // selected.
  GameRoot::QueueAnswerPopups(answer);
  if (!selectedShop) return;
  switch (SelectedLayout()) {
    case Layout::Goods: return RefreshGoods();
    case Layout::Packs:
    case Layout::Bundles: return FillPackList();
    case Layout::Carousel: return RefreshCarousel();
    case Layout::CompactGoods: return;
  }
}

}  // namespace game
