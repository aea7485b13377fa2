// What the player has, and the tiers.

#include "base/Collections.h"
#include "core/ConstantId.h"
#include "core/RowIds.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/ItemRows.h"
#include "model/GameDataUtil.h"
#include "model/PlayerDataCache.h"

namespace game {
namespace {

// Values of `ItemInfoRow::typeCode`.
constexpr int kResourceItemKind = 3;
constexpr int kUsableItemKinds[] = {1, 8, 9};

// Looks up the row of each record while comparing and dereferences it, so callers must pass only
// records that have a row in the table of Row.
template <class Row, class Record>
void SortByRowOrder(std::vector<Record>& records) {
  SortBy(records, [](const Record& record) { return ConfigTables::GetRow<Row>(record.id)->sortOrder; });
}

}  // namespace

// A missing category gives 0, and a missing item gives the count of a default record.
int PlayerDataCache::GetItemCount(ItemCategory category, int id) const {
  const auto* items = itemsByCategory.Find(category);
  return items ? items->GetOr(id).count : 0;
}

// The table that the id's row belongs to decides which collection is asked. Characters, skins,
// gear and offers answer 0 or 1, while the two item tables answer with a real count. An id without
// a row gives 0 quietly; a row of another table also logs an error.
int PlayerDataCache::GetOwnedCount(int id) const {
  const Shared<ConfigRow> row = ConfigTables::Store().TryGetRow(id);
  if (!row) return 0;
  switch (row->tableIndex) {
    case DataTableName::Character: return units.ContainsKey(id) && units.Get(id)->IsOwned();
    case DataTableName::Skin: return unitExtras.ContainsKey(id);
    case DataTableName::Condition: return GetItemCount(ItemCategory::Item, id);
    case DataTableName::ItemDataI: return GetItemCount(ItemCategory::Avatar, id);
    case DataTableName::ModelPart: return OwnsGear(id);
    // Counts 1 for any state except Open; an offer without a record is judged by the state of a
    // default record.
    case DataTableName::Offer: return quests.GetOr(id).state != QuestState::Open;
    default: Log::Error("The row {} is nothing that the player can own", id); return 0;
  }
}

int PlayerDataCache::GetCount43000001() { return Instance()->GetOwnedCount(ItemId::Coin); }
int PlayerDataCache::GetCount43000002() { return Instance()->GetOwnedCount(ItemId::Premium); }
int PlayerDataCache::GetCount43000003() { return Instance()->GetOwnedCount(ItemId::Stamina); }

// Takes the first item row of the resource type with this kind, so if two rows shared a kind, only
// the earlier would be counted.
int PlayerDataCache::GetCountByResourceKind(int resourceKind) const {
  const auto item = ConfigTables::Store().TryGetTable<ItemInfoRow>().FindIf([&](const ItemInfoRow& row) {
    return row.typeCode == kResourceItemKind && row.resourceKind == resourceKind;
  });
  return item ? GetItemCount(ItemCategory::Item, item->id) : 0;
}

// Rebuilds the list from the current items, so it is a snapshot that goes stale when the counts
// change.
void PlayerDataCache::BuildCategory0Items() {
  category0Items = GameDataUtil::FilterItems(
      itemsByCategory, ItemCategory::Item, [](const ItemInfoRow& row, const ItemRecord& item) {
        return item.count >= 1 && Contains(kUsableItemKinds, row.typeCode);
      });
  SortByRowOrder<ItemInfoRow>(category0Items);
}

// Rebuilds the list before adding up, so the sum fits the current items. It adds counts, not
// entries: stacks of 3 and 5 give 8. Callers holding iterators into category0Items lose them here.
int PlayerDataCache::SumCategory0Items() {
  BuildCategory0Items();
  return Sum(category0Items, &ItemRecord::count);
}

// Records without a PackRow are left out first, because the sort dereferences the row of each
// remaining one.
void PlayerDataCache::BuildSortedMissions() {
  sortedMissions = Where(missionRecords.Values(), [](const MissionRecord& product) {
    return bool(ConfigTables::FindRow<PackRow>(product.id));
  });
  SortByRowOrder<PackRow>(sortedMissions);
}

// Falls back to the avatar named by the DefaultAvatar constant when there is no profile or its
// selected id has no avatar row.
Shared<AvatarRow> PlayerDataCache::GetSelectedRow33() const {
  if (const auto chosen = profile ? ConfigTables::FindRow<AvatarRow>(profile->selectedItemId) : nullptr)
    return chosen;
  return ConfigTables::GetRow<AvatarRow>(ConfigTables::GetIntConstant(ConstantId::DefaultAvatar));
}

// Filtered and sorted on first use, then kept. Emptiness is the sign that nothing was built, so a
// table without a positive tierValue is searched again on each call.
const std::vector<Shared<ShopRefreshCostRow>>& PlayerDataCache::GetTierRows() {
  if (tierRows.empty()) {
    tierRows = Where(ConfigTables::GetTable<ShopRefreshCostRow>(),
                     [](const auto& row) { return row->tierValue > 0; });
    SortBy(tierRows, [](const auto& row) { return row->refreshIndex; });
  }
  return tierRows;
}

// Stops at the last tier instead of running past it. With 4 tiers and counter30 at 3, one tier
// ahead gives min(4, 3) = 3, the last row again. The profile must exist once there are tiers.
Shared<ShopRefreshCostRow> PlayerDataCache::GetTierRow(int tiersAhead) {
  const auto& tiers = GetTierRows();
  return tiers.empty() ? nullptr : At(tiers, std::min(profile->counter30 + tiersAhead, Count(tiers) - 1));
}

Shared<ShopRefreshCostRow> PlayerDataCache::GetCurrentTierRow() { return GetTierRow(0); }
Shared<ShopRefreshCostRow> PlayerDataCache::GetNextTierRow() { return GetTierRow(1); }
// Needed beside GetNextTierRow, which repeats the last row at the end: with 4 tiers, counter30 at
// 2 gives true and at 3 gives false.
bool PlayerDataCache::HasNextTier() { return profile->counter30 + 1 < Count(GetTierRows()); }

int PlayerDataCache::GetCurrentTierValue() {
  const Shared<ShopRefreshCostRow> tier = GetCurrentTierRow();
  return tier ? tier->tierValue : 0;
}

}  // namespace game
