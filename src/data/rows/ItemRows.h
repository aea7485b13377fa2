#pragma once

// Items, shops and store products.

#include <string>

#include "data/rows/ConfigRow.h"

namespace game {

/// An item or a currency. `typeCode` 0 is a currency; 1, 8 and 9 are usable from the bag; 11 is a box that
/// can be opened again.
struct ConditionRow : ConfigRow {
  static void Describe(TypeBuilder<ConditionRow>& type);

  /// 1 coin, 2 premium, 3 stamina; 4, 5, 7 and 8 further currencies.
  int resourceKind = 0;
  int sortOrder = 0;
  std::string parameter;  ///< `a|b`; b = 1 opens with the chest panel.
  int useValue = 0;       ///< What one unit gives.
};
using ItemInfoRow = ConditionRow;

/// A list of items, as a reward or a cost.
struct HubDataCRow : ConfigRow {
  static void Describe(TypeBuilder<HubDataCRow>& type);

  std::string items;  ///< `item*count|...`.
};
using RewardListRow = HubDataCRow;

/// A player avatar.
struct ItemDataIRow : ConfigRow {
  static void Describe(TypeBuilder<ItemDataIRow>& type);

  std::string portraitSprite;
  std::string channelList;
};
using AvatarRow = ItemDataIRow;

/// A shop or a draw banner.
struct ItemDataJRow : ConfigRow {
  static void Describe(TypeBuilder<ItemDataJRow>& type);

  /// What openers name it by; 2 and 4 have refresh costs, 10 is offered when premium currency is short.
  int key = 0;
  int layout = 0;  ///< 0 goods, 1 packs, 2 compact, 3 bundles, 4 carousel.
  /// 0 listed by the shop, 1 by the showcase, other by neither.
  int listKind = 0;
  int countdown = 0;  ///< Above 0 shows a countdown in place of dates.
  /// `ItemInfoRow`s. Up to three items `a|b|c` for the top bar.
  std::string counterIds;
  int sortOrder = 0;
  int entryGroup = 0;
  int detailTextId = 0;
  int cellNameTextId = 0;
  std::string poolKeys;  ///< `key|...`: values of `ShowcasePoolRow::poolKey`.
  std::string previewImage;
  std::string stillImage;
  std::string previewPrefab;
};
using ShopTabRow = ItemDataJRow;

/// Goods of a shop.
struct StoreDataHRow : ConfigRow {
  static void Describe(TypeBuilder<StoreDataHRow>& type);

  int entryGroup = 0;
  int goodsKey = 0;  ///< The slot named in a purchase request, from 1.
  int sortOrder = 0;
  int itemId = 0;
  int itemAmount = 0;
  std::string reward;  ///< `id*count`.
  int currencyId = 0;  ///< `ItemInfoRow`.
  int unitPrice = 0;
  int purchaseLimit = 0;   ///< 0 or less none.
  int holdCap = 0;         ///< 0 or less none.
  std::string goodsIcon;   ///< Its picture in the compact grid.
  std::string spriteList;  ///< `big|slot|third`.
  std::string rewardIds;   ///< `id|...`.
  std::string channelList;
};
using ShopEntryRow = StoreDataHRow;

/// The cost of the n-th paid shop refresh or run reroll.
struct ItemDataBRow : ConfigRow {
  static void Describe(TypeBuilder<ItemDataBRow>& type);

  int refreshIndex = 0;  ///< How many were paid before.
  int tierValue = 0;
  std::string rerollCost;  ///< `item*amount`; empty ends the rerolls.
  /// `ItemInfoRow`. The same for the shops of key 2 and 4.
  std::string key2Cost;
  std::string key4Cost;
};
using ShopRefreshCostRow = ItemDataBRow;

/// The rate and the items shown for a draw.
struct CharacterDataCRow : ConfigRow {
  static void Describe(TypeBuilder<CharacterDataCRow>& type);

  int poolKey = 0;
  float rate = 0;       ///< A fraction.
  std::string itemIds;  ///< `id|...`.
};
using ShowcasePoolRow = CharacterDataCRow;

/// A store product, sold for money under its id in decimal. `typeCode` 0 is an amount pack, 1 a reward pack,
/// 3 a timed card.
struct UsageLimitRow : ConfigRow {
  static void Describe(TypeBuilder<UsageLimitRow>& type);

  float price = 0;
  int priceTextId = 0;
  int labelTextId = 0;
  int entryGroup = 0;  ///< That of its shop.
  int baseAmount = 0;
  int firstBonus = 0;
  int repeatBonus = 0;
  std::string rewards;  ///< `item*count|...`.
  int sortOrder = 0;
  int limit = 0;  ///< Purchases allowed.
};
using PackRow = UsageLimitRow;

/// What a player whose tier value lies between the bounds may spend.
struct RootDataBRow : ConfigRow {
  static void Describe(TypeBuilder<RootDataBRow>& type);

  int minValue = 0;
  int maxValue = 0;
  int singleLimit = 0;
  int singleLimitTextId = 0;
  int cumulativeLimit = 0;
  int cumulativeLimitTextId = 0;
  std::string channelList;
};
using SpendingTierRow = RootDataBRow;

}  // namespace game
