/*
 * Lists the account's shops, restocks them and sells from them. Listing creates the shop entries,
 * renews their goods when due and settles which merchant is present; buying and restocking work on
 * those entries and refuse if they are absent. Goods and bought amounts are two packed arrays that
 * share slot numbers. The merchant is kept in a counter row of its own, with its week and the
 * number of paid switches. Changed shops go back to the client in entryChanges.
 */
#include "base/Log.h"
#include "rules/account/PlayerAccount.h"
#include "rules/util/PackedIntArray.h"

namespace rules {
namespace {

// Bounds the search for a different merchant, as a draw may return the present one. If there is
// only one merchant, all 5 draws hit it and the switch is refused before payment.
constexpr int kMerchantDraws = 5;

/// The counter row that says which travelling merchant is present.
struct Merchant {
  // Binds names to the row's four numbers. The members are references, so writing through even a
  // const Merchant changes the row, and a Merchant must not outlive it.
  explicit Merchant(KeyedValueRow& row)
      : week(row.int1), shopId(row.int2), weeklyCount(row.int3), switches(row.int4) {}

  KeyedValueRow::Notifying<int>& week;  ///< Of the year.
  KeyedValueRow::Notifying<int>& shopId;
  KeyedValueRow::Notifying<int>& weeklyCount;
  KeyedValueRow::Notifying<int>& switches;  ///< Paid so far, in all weeks.
};

/// This week's merchant, once the shops have been listed.
std::optional<Merchant> FindMerchant(const PlayerAccount& account, const DateTimeUtil& dates) {
  KeyedValueRow* row = account.counterTable.TryGetValue(CounterKey::Merchant);
  // A row left from an earlier week does not count, so a purchase or switch needs a listing in the
  // current week first.
  if (row && dates.IsCurrentWeek(Merchant(*row).week)) return Merchant(*row);
  Log::Error("{} has no merchant this week", account.clientId);
  return std::nullopt;
}

/// Tells the client to take a shop off its list.
ShopRecord LockedShopState() { return {.changeState = ChangeState::Removed}; }

}  // namespace

ResultCode PlayerAccount::HandleGetShops(GameMessage& message) {
  for (const ShopKind kind : {ShopKind::Ordinary, ShopKind::Refreshable}) {
    for (const ShopRow* shop : config.GetTable36Kind(kind)) {
      ShopEntry& entry = shopTable.GetOrCreate(shop->id, RowState::Save);
      // A shop that is not on offer is sent as removed instead of being left out, so a client that
      // still shows it takes it down.
      message.entryChanges.Set(shop->id, GetShopRecord(*shop, entry).value_or(LockedShopState()));
    }
  }
  ListMerchants(message);
  ListProducts(message);
  return ResultCode::Ok;
}

void PlayerAccount::ListMerchants(GameMessage& answer) {
  const RowSpan<ShopRow> merchants = config.GetTable36Kind(ShopKind::Merchant);
  // All merchants are marked as removed first; the one present then replaces its mark further
  // down. The other order would hide it.
  for (const ShopRow* shop : merchants) answer.entryChanges.Set(shop->id, LockedShopState());

  Merchant merchant(counterTable.GetOrCreate(CounterKey::Merchant));
  const ShopRow* due = FirstOrDefault(
      merchants, [this](const ShopRow* shop) { return dates.IsCurrentWeek(shop->weekNumber); });
  // The due merchant moves in only once a week. Without the test of the stored week, each listing
  // would undo a switch the player has paid for.
  if (due && !dates.IsCurrentWeek(merchant.week)) {
    merchant.week = due->weekNumber;
    merchant.shopId = due->id;
    merchant.weeklyCount = 0;
    if (!ResetShopGoods(shopTable.GetOrCreate(due->id, RowState::Save), due->goodsPool)) {
      Log::Warning("The merchant {} has no goods for {}", due->id, clientId);
    }
  }
  if (const ShopEntry* entry = shopTable.TryGetValue(merchant.shopId))
    AnswerWithMerchant(answer, *entry, merchant.switches);
}

void PlayerAccount::AnswerWithMerchant(GameMessage& answer, const ShopEntry& entry, int switches) const {
  // The week bounds the merchant's stay, and the paid switches take the place of the entry's own
  // refresh count.
  answer.entryChanges.Set(entry.key, BuildShopRecord(entry, dates.WeekStart(), dates.WeekEnd()))
      .refreshCount = switches;
}

// Renews the goods if their time has come and builds the record for the client. No value means
// that the shop is not to be shown.
std::optional<ShopRecord> PlayerAccount::GetShopRecord(const ShopRow& shop, ShopEntry& entry) {
  DateTime start;
  bool renew = false;
  switch (shop.renewMode) {
    case RenewMode::OfferWindow: {
      // A shop with a hide id follows the answers in the settings instead of an event window. It
      // is shown until that id is among them.
      if (shop.hideId != 0) {
        if (settings.answerValueMap.ContainsKey(shop.hideId)) return std::nullopt;
        break;
      }
      const EventWindowRow* offer = config.FindActiveActivity(WindowKind::Shop, shop.id);
      if (!offer || !IsInDateWindow(*offer) || !IsOfferShown(*offer)) return std::nullopt;
      start = offer->startTime;
      entry.expiry = offer->endTime;
      // Goods are drawn once and kept for later views; drawing them again would also clear the
      // bought amounts.
      renew = entry.goods.Get().empty();
      break;
    }
    case RenewMode::EveryView: {
      // Renewing clears the bought amounts, so they are set aside and put back. Viewing the shop
      // again therefore does not reset what was bought.
      Bytes bought = entry.bought;
      if (!RenewShop(shop, entry)) return std::nullopt;
      entry.bought = std::move(bought);
      entry.expiry = DateTime();
      break;
    }
    case RenewMode::Weekly:
      start = dates.WeekStart();
      // The old expiry has to be compared before the next line replaces it.
      renew = entry.expiry.Get() <= dates.UtcNow();
      entry.expiry = dates.WeekEnd();
      break;
    case RenewMode::Periodic: {
      if (shop.periodHours <= 0) {
        Log::Error("The shop {} has no period", shop.id);
        return std::nullopt;
      }
      // Whole division rounds down to the start of the period: with 6 hours at hour 100, 100 / 6 *
      // 6 gives 96, and the period ends at 102. The check above keeps the divisor from being 0.
      start =
          DateTimeUtil::UnixEpoch().AddHours(dates.HoursSinceEpoch() / shop.periodHours * shop.periodHours);
      const DateTime next = start.AddHours(shop.periodHours);
      // An expiry before the end of this period belongs to an earlier one. Within the period both
      // are equal, and the goods stay.
      renew = entry.expiry.Get() < next;
      if (renew) entry.expiry = next;
      break;
    }
  }
  if (renew && !RenewShop(shop, entry)) return std::nullopt;
  return BuildShopRecord(entry, start, entry.expiry);
}

// Offers of other kinds do not depend on what the account owns. For an item, owning means having
// at least offerCount of it.
bool PlayerAccount::IsOfferShown(const EventWindowRow& offer) const {
  if (offer.offerKind != OfferKind::WhileOwned && offer.offerKind != OfferKind::WhileNotOwned) return true;
  const int target = offer.offerTargetId;
  bool owned = false;
  switch (config.GetRowType(target)) {
    case ConfigTableId::Unlockable:
    case ConfigTableId::Gear: owned = OwnsGearOrOutfit(target); break;
    case ConfigTableId::Item:
      owned = itemTable.Contains(target) && GetItemCount(target) >= offer.offerCount;
      break;
    default:
      Log::Error("The offer {} depends on {}, which {} cannot own", offer.id, target, clientId);
      return true;
  }
  // Covers both kinds: WhileOwned needs owned to be true, WhileNotOwned needs it to be false.
  return owned == (offer.offerKind == OfferKind::WhileOwned);
}

ShopRecord PlayerAccount::BuildShopRecord(const ShopEntry& entry, DateTime start, DateTime end) const {
  ShopRecord record{.id = entry.key,
                    .timed = end > DateTime::MinValue(),
                    .start = start,
                    .end = end,
                    .refreshCount = entry.refreshes};
  const std::optional<IntMap> goodsBySlot = PackedIntArray::TryToMap(PackedIntArray::OrEmpty(entry.goods));
  // Unreadable goods give a record with its times but without goods.
  if (!goodsBySlot) {
    Log::Error("The goods of shop {} cannot be read for {}", entry.key, clientId);
    return record;
  }
  for (const auto& [slot, goodsId] : *goodsBySlot) {
    // Slot 0 holds no goods for sale, and ids that are not shop goods are passed over.
    if (slot == 0 || !config.IsRowOfClass<ShopGoodsRow>(goodsId)) continue;
    // Goods and bought amounts meet by slot. If slot 2 holds goods 501 and the bought array has 3
    // there, the record says 3 for 501; a slot without an amount counts as 0.
    record.boughtById.Set(goodsId,
                          static_cast<int>(PackedIntArray::TryGet(entry.bought.Get(), slot).value_or(0)));
  }
  return record;
}

bool PlayerAccount::ResetShopGoods(ShopEntry& entry, int goodsPool) {
  // The goods are picked before anything is written, so a failure leaves the entry untouched.
  // Callers rely on this to refuse without a loss.
  std::optional<Bytes> goods = config.TryPickChoiceRows(goodsPool, channel);
  if (!goods) return false;
  entry.refreshDay = dates.DayOfYear();
  entry.refreshes = 0;
  entry.bought = Bytes();
  entry.goods = std::move(*goods);
  return true;
}

bool PlayerAccount::RenewShop(const ShopRow& shop, ShopEntry& entry) {
  if (ResetShopGoods(entry, shop.goodsPool)) return true;
  Log::Error("The shop {} has no goods for {}", shop.id, clientId);
  return false;
}

ResultCode PlayerAccount::RestockShop(GameMessage& message) {
  const auto* shop = config.TryGet<ShopRow>(message.arg1);
  if (!shop) return ResultCode::UnknownId;
  if (shop->shopKind == ShopKind::Refreshable) return RestockGoods(*shop, message);
  if (shop->shopKind == ShopKind::Merchant) return SwitchMerchant(message);
  return ResultCode::InvalidRequest;
}

ResultCode PlayerAccount::RestockGoods(const ShopRow& shop, GameMessage& answer) {
  ShopEntry* entry = shopTable.TryGetValue(shop.id);
  if (!entry) return ResultCode::InvalidRequest;
  if (dates.UtcNow() >= entry->expiry.Get()) {
    Log::Warning("The shop {} of {} has expired", shop.id, clientId);
    return ResultCode::ShopExpired;
  }
  // The count of restocks applies to one day, so the first request of a new day starts from 0 and
  // its price.
  if (entry->refreshDay != dates.DayOfYear()) {
    entry->refreshDay = dates.DayOfYear();
    entry->refreshes = 0;
  }

  // Kept aside because renewing the shop sets the count to 0. After 2 restocks, row 2 gives the
  // price and 3 is stored at the end.
  const int restocks = entry->refreshes;
  const CountCostRow* price = config.TryGetTable06ByKey(restocks);
  if (!price || price->restockCost.empty()) {
    Log::Warning("There is no restock after {} in a day", restocks);
    return ResultCode::LimitReached;
  }
  if (const ResultCode code = CheckCostPairs(price->restockCost); IsRefusal(code)) return code;
  // The price is checked before the goods change and paid after, so neither a lack of funds nor a
  // failed renewal costs anything.
  if (!RenewShop(shop, *entry)) return ResultCode::OperationFailed;
  PayCostPairs(price->restockCost);
  entry->refreshes = restocks + 1;
  answer.entryChanges.Set(shop.id, BuildShopRecord(*entry, {}, entry->expiry));
  return ResultCode::Ok;
}

ResultCode PlayerAccount::SwitchMerchant(GameMessage& answer) {
  const std::optional<Merchant> merchant = FindMerchant(*this, dates);
  if (!merchant) return ResultCode::ShopExpired;
  // The price follows the switches paid in all weeks, so it does not start over with a new
  // merchant.
  const CountCostRow* price = config.TryGetTable06ByKey(merchant->switches);
  if (!price || price->switchCost.empty()) return ResultCode::LimitReached;
  if (const ResultCode code = CheckCostPairs(price->switchCost); IsRefusal(code)) return code;

  const RowSpan<ShopRow> merchants = config.GetTable36Kind(ShopKind::Merchant);
  const ShopRow* next = nullptr;
  for (int draw = 0; draw < kMerchantDraws && !next; ++draw) {
    if (const ShopRow* drawn = random.PickOne(merchants); drawn->id != merchant->shopId) next = drawn;
  }
  if (!next) return ResultCode::ShopExpired;

  ShopEntry& entry = shopTable.GetOrCreate(next->id);
  if (!RenewShop(*next, entry)) return ResultCode::OperationFailed;
  PayCostPairs(price->switchCost);
  merchant->switches += 1;
  // The week in the row stays as it is, which is why the next listing keeps this merchant.
  merchant->shopId = next->id;

  for (const ShopRow* shop : merchants) answer.entryChanges.Set(shop->id, LockedShopState());
  AnswerWithMerchant(answer, entry, merchant->switches);
  answer.arg5 = next->id;
  return ResultCode::Ok;
}

ResultCode PlayerAccount::BuyFromShop(GameMessage& message) {
  const auto* shop = config.TryGet<ShopRow>(message.arg1);
  if (!shop) {
    Log::Error("The shop {} does not exist", message.arg1);
    return ResultCode::UnknownId;
  }
  const int slot = message.arg2;
  // A quantity of 0 or less buys one.
  const int quantity = std::max(message.arg3, 1);
  if (shop->shopKind == ShopKind::Merchant) return BuyFromMerchant(*shop, slot, quantity, message);
  if (shop->shopKind != ShopKind::Ordinary && shop->shopKind != ShopKind::Refreshable) return ResultCode::Ok;

  ShopEntry* entry = shopTable.TryGetValue(shop->id);
  const std::optional<DateTime> start = entry ? SaleStart(*shop, *entry) : std::nullopt;
  // Also refuses a shop that has no entry yet, so the entry can be dereferenced below.
  if (!start) return ResultCode::GoodsUnavailable;
  if (const ResultCode code = BuyGoods(*entry, slot, quantity); IsRefusal(code)) return code;
  // Built after the purchase, so the bought amounts include it.
  message.entryChanges.Set(shop->id, BuildShopRecord(*entry, *start, entry->expiry));
  return ResultCode::Ok;
}

// Gives the start of the current sale, or no value if the shop is closed. It renews nothing: a
// periodic or weekly shop past its expiry has to be listed again before it sells.
std::optional<DateTime> PlayerAccount::SaleStart(const ShopRow& shop, const ShopEntry& entry) const {
  const DateTime now = dates.UtcNow();
  const DateTime end = entry.expiry;
  switch (shop.renewMode) {
    case RenewMode::OfferWindow: {
      const EventWindowRow* offer = config.FindActiveActivity(WindowKind::Shop, shop.id);
      // Asks for the active offer afresh instead of trusting the expiry stored at the last
      // listing.
      return offer && now < offer->endTime ? std::optional(offer->startTime) : std::nullopt;
    }
    case RenewMode::Periodic:
      // Listing set the expiry to the start plus one period, so the start is found by going back:
      // hour 102 with 6 hours gives 96.
      return now < end ? std::optional(end.AddHours(-shop.periodHours)) : std::nullopt;
    case RenewMode::Weekly: return now < end ? std::optional(dates.WeekStart()) : std::nullopt;
    default: return DateTime::MinValue();
  }
}

ResultCode PlayerAccount::BuyFromMerchant(const ShopRow& shop, int slot, int quantity, GameMessage& answer) {
  const std::optional<Merchant> merchant = FindMerchant(*this, dates);
  if (!merchant) return ResultCode::GoodsUnavailable;
  // Entries of earlier merchants stay in shopTable, so having an entry does not prove that this
  // one is present.
  if (merchant->shopId != shop.id) {
    Log::Error("The merchant {} is not with {}", shop.id, clientId);
    return ResultCode::GoodsUnavailable;
  }
  ShopEntry* entry = shopTable.TryGetValue(shop.id);
  if (!entry) return ResultCode::ShopExpired;
  if (const ResultCode code = BuyGoods(*entry, slot, quantity); IsRefusal(code)) return code;
  AnswerWithMerchant(answer, *entry, merchant->switches);
  return ResultCode::Ok;
}

}  // namespace rules
