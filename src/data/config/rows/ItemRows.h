#pragma once

#include <string>
#include <vector>

#include "data/config/rows/ConfigRow.h"

namespace rules {

enum class ItemType : int32_t {
  Currency = 0,
  FixedBox = 1,
  Material = 2,
  CharacterExp = 4,
  EnergyRefill = 7,
  PoolBox = 8,
  Package = 9,
  Token = 10,
  SecondPoolBox = 11,
  GearMaterial = 12,
  TieredBox = 20,
};

/// Which currency an item is.
enum class CostKind : int32_t {
  None = 0,
  Reward = 1,
  Premium = 2,
  Energy = 3,
  Currency4 = 4,
  Currency5 = 5,
  Currency7 = 7,
  RollTicket = 8,
  Currency18 = 18,
  Counted = 20,  ///< Its balance is kept in a counter too.
  PlayerExp = 100,
};

/// One entry of the pool that a box draws from.
struct Table07Row : ConfigRowOf<ConfigTableId::Pool> {
  std::vector<ChoiceEntry> candidates;  ///< The values are reward sets.
  int groupKey = 0;                     ///< The pool.
  double chance = 0;
  int limit = 0;  ///< How often one account may take it; 0 for no limit.

  PROTO_MESSAGE(Table07Row, id, candidates, groupKey, chance, limit);
};
using PoolEntry = Table07Row;

/// The pattern of an item instance.
struct Table08Row : ConfigRowOf<ConfigTableId::ItemTemplate> {
  IntMap unused2;
  int unused3 = 0;
  int unused4 = 0;
  int unused5 = 0;
  IntMap unused6;
  std::string unused7;

  PROTO_MESSAGE(Table08Row, id, unused2, unused3, unused4, unused5, unused6, unused7);
};
using ItemTemplateRow = Table08Row;

/// An avatar. It stacks like an item.
struct Table20Row : ConfigRowOf<ConfigTableId::Collectible> {
  PROTO_MESSAGE(Table20Row, id);
};
using CollectibleRow = Table20Row;

/// A fixed list: the contents of a package, a chapter reward, or the price of a gear rank.
struct Table23Row : ConfigRowOf<ConfigTableId::Package> {
  IntMap rewards;
  std::string logText;

  PROTO_MESSAGE(Table23Row, id, rewards, logText);
};
using PackageRow = Table23Row;

struct Table24Row : ConfigRowOf<ConfigTableId::Item> {
  ItemType itemType{};
  CostKind costKind{};
  int poolId = 0;
  int amount = 0;                 ///< Draws for each opening.
  std::vector<int> rewardSetIds;  ///< Reward sets for a fixed box, packages for a package.
  int conversionAmount = 0;       ///< The energy in one refill.
  int expValue = 0;
  int unused9 = 0;
  bool opensOnGrant = false;
  int accountCap = 0;  ///< The most that tiered boxes give one account; 0 for no limit.

  bool IsBox() const {
    using enum ItemType;
    return itemType == FixedBox || itemType == PoolBox || itemType == SecondPoolBox || itemType == Package ||
           itemType == TieredBox;
  }

  PROTO_MESSAGE(Table24Row, id, itemType, costKind, poolId, amount, rewardSetIds, conversionAmount, expValue,
                unused9, opensOnGrant, accountCap);
};
using ItemRow = Table24Row;

/// One roll gives one of the entries.
struct Table25Row : ConfigRowOf<ConfigTableId::RewardSet> {
  std::vector<ChoiceEntry> entries;

  PROTO_MESSAGE(Table25Row, id, entries);
};
using RewardSetRow = Table25Row;

/// A stacked item for one of a character's six slots.
struct Table39Row : ConfigRowOf<ConfigTableId::SlotItem> {
  IntMap unused2;
  IntMap unused3;
  std::string unused4;
  std::string unused5;
  ChannelMap channels;

  PROTO_MESSAGE(Table39Row, id, unused2, unused3, unused4, unused5, channels);
};
using SlotItemRow = Table39Row;

}  // namespace rules
