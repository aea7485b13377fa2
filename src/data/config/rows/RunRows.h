#pragma once

#include <array>
#include <vector>

#include "data/config/rows/ConfigRow.h"

namespace rules {

enum class RunNodeType : int32_t { None = 0, Offers = 1, Battle = 2, Special = 3 };

enum class CandidateKind : int32_t { Battle = 1, Recruit = 2, Gear = 3, Passive = 4, Trait = 5 };

/// What a candidate asks of the party. Any other value is taken as `Members`.
enum class PartyRule : int32_t { Anyone = 1, FreeSlot = 2, Members = 3 };

/// An offer or a battle that a run can draw.
struct Table13Row : ConfigRowOf<ConfigTableId::RunCandidate> {
  int weight = 0;
  CandidateKind flag{};
  int limit = 0;                               ///< Most picks in one run.
  int lookupKey = 0;                           ///< The stage, character, gear, passive or trait.
  int matchKey = 0;                            ///< Its pool.
  PartyRule mode{};                            ///< When it may appear.
  OrderedMap<int, std::vector<int>> required;  ///< The party must hold all characters of one of these groups.
  PartyRule shortcut{};                        ///< Whom it acts on.
  std::vector<int> anyOf;                      ///< The characters that it can act on.
  ChannelMap channels;
  std::vector<int> areas;  ///< The difficulties on which it appears.

  PROTO_MESSAGE(Table13Row, id, weight, flag, limit, lookupKey, matchKey, mode, required, shortcut, anyOf,
                channels, areas);
};
using RunCandidateRow = Table13Row;

using RunCandidates = std::vector<const RunCandidateRow*>;

/// One step that a run can take.
struct Table12Row : ConfigRowOf<ConfigTableId::RunNode> {
  int firstKey = 0;   ///< The floor.
  int secondKey = 0;  ///< The depth; of a special node, the number of the reroll.
  int weight = 0;
  RunNodeType groupKind{};
  std::vector<int> firstIds;  ///< Candidate pools, for the first offer.
  std::vector<int> secondIds;
  std::vector<int> thirdIds;
  int groupKey = 0;  ///< The period.

  /// The candidates of the pools; filled when the configuration is loaded.
  RunCandidates firstRows, secondRows, thirdRows;

  std::array<const RunCandidates*, 3> Pools() const { return {&firstRows, &secondRows, &thirdRows}; }

  PROTO_MESSAGE(Table12Row, id, firstKey, secondKey, weight, groupKind, firstIds, secondIds, thirdIds,
                groupKey);
};
using RunNodeRow = Table12Row;

/// What a run pays.
struct Table14Row : ConfigRowOf<ConfigTableId::RunDepth> {
  int outerKey = 0;  ///< The difficulty.
  int innerKey = 0;  ///< The depth.
  IntMap contentMap;

  PROTO_MESSAGE(Table14Row, id, outerKey, innerKey, contentMap);
};
using RunDepthRow = Table14Row;

/// The dates of a run period.
struct Table18Row : ConfigRowOf<ConfigTableId::Period> {
  DateTime unused2;
  DateTime unused3;
  int unused4 = 0;
  DateTime startTime;
  DateTime endTime;
  IntMap unused7;
  ChannelMap channels;

  bool IsInWindow(DateTime time) const { return startTime <= time && time <= endTime; }

  PROTO_MESSAGE(Table18Row, id, unused2, unused3, unused4, startTime, endTime, unused7, channels);
};
using PeriodRow = Table18Row;

/// Difficulties are numbered from 1, in file order.
struct Table48Row : ConfigRowOf<ConfigTableId::RunDifficulty> {
  int key = 0;    ///< The difficulty.
  int value = 0;  ///< Its greatest depth; 0 for no end.
  ChannelMap channels;

  PROTO_MESSAGE(Table48Row, id, key, value, channels);
};
using RunDifficultyRow = Table48Row;

/// The nodes of one period, as a run walks them.
struct RunPeriod {
  int id = 0;
  OrderedMap<int, std::vector<const RunNodeRow*>> nodesByFloor;
  OrderedMap<int, std::vector<const RunNodeRow*>> specialNodes;  ///< By the number of the reroll.
  std::vector<int> floors;
};

}  // namespace rules
