/*
 * Describes the fields of item, shop and store product rows to a `TypeBuilder`, under string names
 * that are separate from the C++ member names. Every method first takes in the `ConfigRow` fields
 * through `Base`, then adds its own. `TextIdMark` tags fields that hold text ids and `RowIdMark`
 * those that hold row ids, with a table name where the ids belong to one table. Groups and keys
 * that link rows by an equal value, not by id, carry no mark.
 */
#include "data/rows/ItemRows.h"

#include "base/Describe.h"
#include "data/rows/RowMarks.h"

namespace game {

// `ItemInfoRow` is an alias of `ConditionRow`, so this defines `ConditionRow::Describe`. It is
// also why item ids further down are marked with the `Condition` table.
void ItemInfoRow::Describe(TypeBuilder<ItemInfoRow>& type) {
  type.Base<ConfigRow>();
  type.Field("resourceKind", &ItemInfoRow::resourceKind);
  type.Field("sortOrder", &ItemInfoRow::sortOrder);
  type.Field("parameter", &ItemInfoRow::parameter);
  type.Field("useValue", &ItemInfoRow::useValue);
}

void RewardListRow::Describe(TypeBuilder<RewardListRow>& type) {
  type.Base<ConfigRow>();
  // The mark names no table: row ids are unique across all tables, so the id alone tells which row
  // is meant. The text holds counts as well, as in `id*5|id*2`, where 5 and 2 are not ids.
  type.Field("items", &RewardListRow::items).With(RowIdMark{});
}

void AvatarRow::Describe(TypeBuilder<AvatarRow>& type) {
  type.Base<ConfigRow>();
  type.Field("portraitSprite", &AvatarRow::portraitSprite);
  type.Field("channelList", &AvatarRow::channelList);
}

void ShopTabRow::Describe(TypeBuilder<ShopTabRow>& type) {
  type.Base<ConfigRow>();
  type.Field("key", &ShopTabRow::key);
  type.Field("layout", &ShopTabRow::layout);
  type.Field("listKind", &ShopTabRow::listKind);
  type.Field("countdown", &ShopTabRow::countdown);
  type.Field("counterIds", &ShopTabRow::counterIds).With(RowIdMark{DataTableName::Condition});
  type.Field("sortOrder", &ShopTabRow::sortOrder);
  // Not a row id, so unmarked. `PackRow::entryGroup` repeats this value: packs with group 7 belong
  // to the tab with group 7.
  type.Field("entryGroup", &ShopTabRow::entryGroup);
  type.Field("detailTextId", &ShopTabRow::detailTextId).With(TextIdMark{});
  type.Field("cellNameTextId", &ShopTabRow::cellNameTextId).With(TextIdMark{});
  // These are `ShowcasePoolRow::poolKey` values, not row ids: `3|4` stands for the pool rows whose
  // `poolKey` is 3 or 4.
  type.Field("poolKeys", &ShopTabRow::poolKeys);
  type.Field("previewImage", &ShopTabRow::previewImage);
  type.Field("stillImage", &ShopTabRow::stillImage);
  type.Field("previewPrefab", &ShopTabRow::previewPrefab);
}

void ShopEntryRow::Describe(TypeBuilder<ShopEntryRow>& type) {
  type.Base<ConfigRow>();
  type.Field("entryGroup", &ShopEntryRow::entryGroup);
  type.Field("goodsKey", &ShopEntryRow::goodsKey);
  type.Field("sortOrder", &ShopEntryRow::sortOrder);
  type.Field("itemId", &ShopEntryRow::itemId).With(RowIdMark{});
  type.Field("itemAmount", &ShopEntryRow::itemAmount);
  type.Field("reward", &ShopEntryRow::reward).With(RowIdMark{});
  // Narrowed to the item table, while `itemId` above may name a row of another table.
  type.Field("currencyId", &ShopEntryRow::currencyId).With(RowIdMark{DataTableName::Condition});
  type.Field("unitPrice", &ShopEntryRow::unitPrice);
  type.Field("purchaseLimit", &ShopEntryRow::purchaseLimit);
  type.Field("holdCap", &ShopEntryRow::holdCap);
  type.Field("goodsIcon", &ShopEntryRow::goodsIcon);
  type.Field("spriteList", &ShopEntryRow::spriteList);
  type.Field("rewardIds", &ShopEntryRow::rewardIds).With(RowIdMark{});
  type.Field("channelList", &ShopEntryRow::channelList);
}

void ShopRefreshCostRow::Describe(TypeBuilder<ShopRefreshCostRow>& type) {
  type.Base<ConfigRow>();
  // Counts the refreshes already paid, so the first paid one uses the row with 0 and the third the
  // row with 2.
  type.Field("refreshIndex", &ShopRefreshCostRow::refreshIndex);
  type.Field("tierValue", &ShopRefreshCostRow::tierValue);
  // The three costs are alternatives for the same count: one for rerolls, one each for the shops
  // of key 2 and 4.
  type.Field("rerollCost", &ShopRefreshCostRow::rerollCost).With(RowIdMark{DataTableName::Condition});
  type.Field("key2Cost", &ShopRefreshCostRow::key2Cost).With(RowIdMark{DataTableName::Condition});
  type.Field("key4Cost", &ShopRefreshCostRow::key4Cost).With(RowIdMark{DataTableName::Condition});
}

void ShowcasePoolRow::Describe(TypeBuilder<ShowcasePoolRow>& type) {
  type.Base<ConfigRow>();
  type.Field("poolKey", &ShowcasePoolRow::poolKey);
  // A fraction, so 0.05 stands for 5 percent.
  type.Field("rate", &ShowcasePoolRow::rate);
  type.Field("itemIds", &ShowcasePoolRow::itemIds).With(RowIdMark{});
}

void PackRow::Describe(TypeBuilder<PackRow>& type) {
  type.Base<ConfigRow>();
  type.Field("price", &PackRow::price);
  type.Field("priceTextId", &PackRow::priceTextId).With(TextIdMark{});
  type.Field("labelTextId", &PackRow::labelTextId).With(TextIdMark{});
  type.Field("entryGroup", &PackRow::entryGroup);
  type.Field("baseAmount", &PackRow::baseAmount);
  type.Field("firstBonus", &PackRow::firstBonus);
  type.Field("repeatBonus", &PackRow::repeatBonus);
  type.Field("rewards", &PackRow::rewards).With(RowIdMark{});
  type.Field("sortOrder", &PackRow::sortOrder);
  type.Field("limit", &PackRow::limit);
}

void SpendingTierRow::Describe(TypeBuilder<SpendingTierRow>& type) {
  type.Base<ConfigRow>();
  type.Field("minValue", &SpendingTierRow::minValue);
  type.Field("maxValue", &SpendingTierRow::maxValue);
  type.Field("singleLimit", &SpendingTierRow::singleLimit);
  type.Field("singleLimitTextId", &SpendingTierRow::singleLimitTextId).With(TextIdMark{});
  type.Field("cumulativeLimit", &SpendingTierRow::cumulativeLimit);
  type.Field("cumulativeLimitTextId", &SpendingTierRow::cumulativeLimitTextId).With(TextIdMark{});
  type.Field("channelList", &SpendingTierRow::channelList);
}

}  // namespace game
