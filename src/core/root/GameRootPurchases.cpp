/*
 * Takes a purchase from the player's choice to the store, and supplies prices and product details.
 * StartPurchase checks the spending limits, then ConfirmPurchase checks the store and asks the
 * player, and only the confirmation starts the payment. The limits come from selectedSpendingTier,
 * which SelectSpendingTier must have set beforehand; without it neither limit applies. Prices come
 * from the store when it is ready and from the configuration otherwise.
 */
#include "base/Collections.h"
#include "content/StoreService.h"
#include "core/EventName.h"
#include "core/PanelKey.h"
#include "core/root/GameRoot.h"
#include "core/root/WebApiRecord.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/settings/LocalSettingsStore.h"
#include "data/ConfigTables.h"
#include "data/rows/ItemRows.h"
#include "model/PlayerDataCache.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

constexpr int kConfirmPurchaseText = 80260016;
constexpr int kUnfinishedPurchaseText = 80320015;
constexpr int kServiceUnavailableText = 80150076;
constexpr int kStoreUnavailableText = 80150077;

constexpr char kProductKind[] = "consumable";

StoreProvider& Store() { return StoreService::Instance()->Provider(); }

// Needs a loaded profile, since the pointer is dereferenced unchecked.
const PlayerProfile& Profile() { return *PlayerDataCache::Instance()->profile; }

std::string_view CurrencyPrefix() {
  // The regional variant is tested first, so it wins over the platform.
  if (GameRoot::IsSettingsValueA(BuildVariant::Regional)) return "NT$";
  return GameRoot::IsSettingsValueB(BuildPlatform::Mainland) ? "¥" : "$";
}

void RestorePurchase() {
  GameRoot::DispatchEvent(EventName::StoreRequestStarted);
  // Asked again because the purchase may have been settled while the message was open.
  if (Store().HasUnfinishedPurchase()) Store().FinishUnfinishedPurchase(0);
}

}  // namespace

void GameRoot::StartPurchase(int productId) {
  const Shared<PackRow> product = ConfigTables::GetRow<PackRow>(productId);
  if (WouldExceedCumulativeLimit(*product)) {
    // The tier can be used without a check here and below, because both limit tests are false when
    // none is selected.
    ShowMessage(selectedSpendingTier->cumulativeLimitTextId);
  } else if (ExceedsSingleLimit(*product)) {
    ShowMessage(selectedSpendingTier->singleLimitTextId);
  } else if (IsSettingsValueA(BuildVariant::Gated) && Profile().counter32 == 0) {
    UIPanelManager::OpenPanel(PanelKey::PurchaseGate);
  } else {
    ConfirmPurchase(product);
  }
}

void GameRoot::ConfirmPurchase(const Shared<PackRow>& product) {
  if (!Store().IsAvailable()) return ShowStoreUnavailable();
  // An unfinished purchase blocks a new one: confirming this message settles the old purchase and
  // does not go on to the requested product.
  if (Store().HasUnfinishedPurchase())
    return ShowMessage(kUnfinishedPurchaseText, kDefaultLabel, RestorePurchase);

  // The lambda holds a shared pointer to the product, so the row stays alive until the player
  // answers.
  const auto buy = ValuesOnly([product] {
    DispatchEvent(EventName::StoreRequestStarted);
    Store().Purchase(product->GetIdString(), product);
  });
  ShowMessage(kConfirmPurchaseText, kDefaultLabel, buy, kDefaultLabel, kDefaultLabel,
              {GetPriceText(product->id), product->GetNameText()});
}

void GameRoot::ShowStoreUnavailable() {
  if (dynamic_cast<StoreProviderA*>(&Store())) {
    const bool viaSecondRoute = LocalSettingsStore::GetServiceChoice() == ServiceChoice::Secondary;
    return ShowMessage(viaSecondRoute ? kServiceUnavailableText : kStoreUnavailableText);
  }
  if (dynamic_cast<StoreProviderB*>(&Store())) ShowMessage(kServiceUnavailableText);
  ShowMessage(kStoreUnavailableText);
}

void GameRoot::StartStoreLogin(const std::string& storeProductId, int productId) {
  DispatchEvent(EventName::StoreRequestStarted);
  Log::Info("Buying {}", storeProductId);
  // No limits are checked and no confirmation is asked here. When an older purchase is unfinished,
  // only that one is finished and the requested product is not bought.
  if (Store().HasUnfinishedPurchase()) {
    Store().FinishUnfinishedPurchase(0);
  } else {
    Store().Purchase(storeProductId, ConfigTables::GetRow<PackRow>(productId));
  }
}

std::string GameRoot::GetPriceText(int productId) {
  const Shared<PackRow> product = ConfigTables::GetRow<PackRow>(productId);
  return GetPriceTextOr(productId, product->GetIdString(), GetText(product->priceTextId));
}

std::string GameRoot::GetPriceTextOr(int productId, const std::string& storeProductId, std::string fallback) {
  // HasInstance comes first because Store() dereferences the service, and a price may be wanted
  // before it exists.
  if (StoreService::HasInstance() && Store().IsReady()) {
    if (auto price = Store().TryGetPrice(storeProductId)) return *price;
  }
  // The configured price is the second choice, and the fallback text appears only when the product
  // has no row.
  return TryFormatPrice(productId).value_or(std::move(fallback));
}

std::optional<std::string> GameRoot::TryFormatPrice(int productId) {
  const Shared<PackRow> product = ConfigTables::GetRow<PackRow>(productId);
  // The price has two decimals and no space after the prefix: with "$", 4.5 becomes "$4.50".
  return product ? std::optional(Format("{0}{1:0.00}", CurrencyPrefix(), product->price)) : std::nullopt;
}

float GameRoot::GetProductPrice(int productId) { return ConfigTables::GetRow<PackRow>(productId)->price; }

WebApiRecord GameRoot::MakeWebApiRecord(int productId) {
  const Shared<PackRow> product = ConfigTables::GetRow<PackRow>(productId);
  return {product->price, kProductKind, product->GetNameText(), product->GetDescText(),
          product->GetIdString()};
}

bool GameRoot::EnsureStoreProducts() {
  // True means there is nothing to wait for. False means a request has just been started, so the
  // caller has to try again later; every call before the products arrive sends another request.
  if (PlayerDataCache::Instance()->missionRecords.empty() || Store().ProductsFetched()) return true;
  RequestStoreProducts();
  return false;
}

void GameRoot::RequestStoreProducts() {
  PlayerDataCache& player = *PlayerDataCache::Instance();
  player.BuildSortedMissions();
  std::vector<std::string> productIds;
  for (const auto& product : ConfigTables::GetTable<PackRow>()) {
    // Only products with an entry in missionRecords are requested, in the order of the table.
    if (player.missionRecords.ContainsKey(product->id)) productIds.push_back(product->GetIdString());
  }
  Store().RequestProductDetails(productIds);
}

bool GameRoot::SelectSpendingTier() {
  const int tierValue = Profile().counter32;
  Log::Info("The player's spending tier value is {}", tierValue);

  spendingTiers = Where(ConfigTables::GetTable<SpendingTierRow>(),
                        [](const auto& tier) { return IsInListSetting(tier->channelList); });
  SortBy(spendingTiers, [](const auto& tier) { return tier->minValue; });
  const auto matches = Where(spendingTiers, [&](const auto& tier) {
    // Both bounds are inclusive, so tiers 0 to 5 and 5 to 10 both match the value 5. That overlap
    // is logged and gives false.
    return tier->minValue <= tierValue && tierValue <= tier->maxValue;
  });

  // With no match or several, the earlier selection stays in place, so the result tells whether
  // the tier belongs to the current value.
  if (matches.size() == 1) selectedSpendingTier = matches.front();
  if (matches.size() > 1) {
    Log::Error("Spending tiers of platform {} overlap at {}", GameSettingsAsset::Instance().platformCode,
               tierValue);
  }
  return matches.size() == 1;
}

bool GameRoot::WouldExceedCumulativeLimit(const PackRow& product) const {
  // Reaching the limit already counts: with 90 spent, a limit of 100 and a price of 10, the
  // purchase is refused, while a price of 9 passes.
  return selectedSpendingTier && static_cast<float>(Profile().counter31) + product.price >=
                                     static_cast<float>(selectedSpendingTier->cumulativeLimit);
}

bool GameRoot::ExceedsSingleLimit(const PackRow& product) const {
  // Here too a price equal to the limit is refused.
  return selectedSpendingTier && product.price >= static_cast<float>(selectedSpendingTier->singleLimit);
}

}  // namespace game
