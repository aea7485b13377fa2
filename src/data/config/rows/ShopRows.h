#pragma once

#include <string>
#include <vector>

#include "data/config/rows/ConfigRow.h"

namespace rules {

enum class ShopKind : int32_t { Ordinary = 0, Merchant = 2, Refreshable = 4 };

enum class RenewMode : int32_t { OfferWindow = 0, EveryView = 1, Weekly = 2, Periodic = 3 };

enum class ProductKind : int32_t { Closed = -1, Plain = 0, Cooldown = 3, Weekly = 4 };

/// What the next restock, merchant switch or reroll costs.
struct Table06Row : ConfigRowOf<ConfigTableId::CountCost> {
  int lookupKey = 0;  ///< How many were paid before, from 0.
  IntMap restockCost;
  IntMap switchCost;
  bool rerollFree = false;
  bool rerollBlocked = false;
  IntMap rerollCost;
  IntMap unused8;
  int unused9 = 0;
  IntMap unused10;

  PROTO_MESSAGE(Table06Row, id, lookupKey, restockCost, switchCost, rerollFree, rerollBlocked, rerollCost,
                unused8, unused9, unused10);
};
using CountCostRow = Table06Row;

/// A store product.
struct Table29Row : ConfigRowOf<ConfigTableId::Product> {
  ProductKind stageKind{};
  IntMap rewards;
  int baseAmount = 0;  ///< Of the premium currency.
  int repeatBonus = 0;
  int firstBonus = 0;
  int windowLimit = 0;  ///< Purchases in all, in a week or in a window; 0 for no limit.
  int cooldownDays = 0;
  std::vector<IntTriple> unused9;
  ChannelMap channels;
  bool windowed = false;
  WeekdayMap openWeekdays;  ///< Only the keys count.
  int counterStep = 0;      ///< Added to the month's total.
  std::vector<IntTriple> unused14;

  bool HasReached(int64_t count) const { return windowLimit > 0 && count >= windowLimit; }
  bool IsOpenOn(int dayOfWeek) const { return openWeekdays.ContainsKey(dayOfWeek); }

  PROTO_MESSAGE(Table29Row, id, stageKind, rewards, baseAmount, repeatBonus, firstBonus, windowLimit,
                cooldownDays, unused9, channels, windowed, openWeekdays, counterStep, unused14);
};
using CompletableStageRow = Table29Row;

struct Table35Row : ConfigRowOf<ConfigTableId::ShopGoods> {
  int outerKey = 0;  ///< The goods pool.
  int innerKey = 0;  ///< The slot, from 1.
  int weight = 0;
  int value = 0;  ///< The item sold.
  int amount = 0;
  int currencyId = 0;
  int price = 0;
  int purchaseLimit = 0;
  bool limited = false;
  IntMap bonus;  ///< Granted once for each purchase, whatever the quantity.
  ChannelMap slotMap;
  std::string unused13;
  int ownLimit = 0;
  bool hasOwnLimit = false;
  int unused16 = 0;

  PROTO_MESSAGE(Table35Row, id, outerKey, innerKey, weight, value, amount, currencyId, price, purchaseLimit,
                limited, bonus, slotMap, unused13, ownLimit, hasOwnLimit, unused16);
};
using ShopGoodsRow = Table35Row;

struct Table36Row : ConfigRowOf<ConfigTableId::Shop> {
  RenewMode renewMode{};
  ShopKind shopKind{};
  int periodHours = 0;
  int goodsPool = 0;
  int hideId = 0;      ///< The shop is hidden while the answer values hold this key.
  int weekNumber = 0;  ///< The week of the year in which a merchant arrives.
  ChannelMap channels;

  PROTO_MESSAGE(Table36Row, id, renewMode, shopKind, periodHours, goodsPool, hideId, weekNumber, channels);
};
using ShopRow = Table36Row;

}  // namespace rules
