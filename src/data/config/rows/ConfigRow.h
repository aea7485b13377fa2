#pragma once

#include <cstdint>

#include "protocol/Proto.h"

namespace rules {

enum class ConfigTableId : int32_t {
  Objective = 0,
  EventEntry = 1,
  EventWindow = 2,
  IdSet = 3,
  Defeat = 4,
  Chapter = 5,
  CountCost = 6,
  Pool = 7,
  ItemTemplate = 8,
  Table09 = 9,
  Table10 = 10,
  Experience = 11,
  RunNode = 12,
  RunCandidate = 13,
  RunDepth = 14,
  Unlockable = 15,
  Table16 = 16,
  Table17 = 17,
  Period = 18,
  GuideMark = 19,
  Collectible = 20,
  Character = 21,
  LevelCap = 22,
  Package = 23,
  Item = 24,
  RewardSet = 25,
  StaminaLevel = 26,
  Tally = 27,
  Quest = 28,
  Product = 29,
  Table30 = 30,
  Table31 = 31,
  CountedObject = 32,
  Stage = 33,
  Table34 = 34,
  ShopGoods = 35,
  Shop = 36,
  SignInReward = 37,
  Table38 = 38,
  SlotItem = 39,
  Setting = 40,
  CountedCell = 41,
  Table42 = 42,
  Gear = 43,
  Table44 = 44,
  Table45 = 45,
  Unknown = 46,  ///< What the store says of an id that it does not hold.
  Table47 = 47,
  RunDifficulty = 48,
  Table49 = 49,
};

/// A row of the rules' configuration. Ids are unique across all tables.
struct IConfigRow {
  virtual ~IConfigRow() = default;

  int id = 0;

  uint32_t Id() const { return static_cast<uint32_t>(id); }
  void SetId(uint32_t value) { id = static_cast<int>(value); }
  virtual ConfigTableId TableId() const = 0;
};

template <ConfigTableId Table>
struct ConfigRowOf : IConfigRow {
  static constexpr ConfigTableId kTable = Table;

  ConfigTableId TableId() const final { return Table; }
};

/// The values are the distribution channels on which a row is offered.
using ChannelMap = OrderedMap<int64_t, int64_t>;

/// By day of the week; Sunday is 0.
using WeekdayMap = OrderedMap<int, bool>;

/// One candidate of a draw by weight.
struct ChoiceEntry {
  int rowId = 0;
  int slot = 0;   ///< Where its roll count is kept, or the shop slot that it fills.
  int value = 0;  ///< The id drawn.
  int weight = 0;
  int count = 0;
  int cap = 0;  ///< How often one account may roll it; 0 for no limit.

  PROTO_MESSAGE(ChoiceEntry, rowId, slot, value, weight, count, cap);
};

struct IntPair {
  int first = 0;
  int second = 0;

  PROTO_MESSAGE(IntPair, first, second);
};

struct IntTriple {
  int first = 0;
  int second = 0;
  int third = 0;

  PROTO_MESSAGE(IntTriple, first, second, third);
};

}  // namespace rules
