#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/config/ConfigSettings.h"
#include "data/config/ConfigTableSet.h"

namespace rules {

template <class Row>
using RowList = std::vector<const Row*>;

template <class Row>
using RowSpan = std::span<const Row* const>;

/// What the store derives from the tables when it loads them. Lists keep the file's order unless they say
/// otherwise; of two rows with one key, the later holds.
struct ConfigIndexes {
  template <class Row, class Key = int>
  using ByKey = OrderedMap<Key, const Row*>;
  template <class Row, class Key = int>
  using Grouped = OrderedMap<Key, RowList<Row>>;
  using IdLists = OrderedMap<int, std::vector<int>>;

  OrderedMap<int, const IConfigRow*> rowsById;
  OrderedMap<ConfigTableId, const void*> tablesById;
  ByKey<SettingRow, std::string> constantsByKey;

  // Event windows.
  Grouped<EventWindowRow, WindowKind> activitiesByKind;  ///< The one that ends first comes first.
  Grouped<EventEntryRow> entriesByActivity;
  IdLists activityIdsByLinkKey;      ///< Granted id to daily-quest windows.
  IntMap activityByListedTarget;     ///< Quest to its window.
  IdLists activitiesByKind10Target;  ///< Product to its windows.

  // Chapters and stages.
  ByKey<ChapterRow> table05CommonById;  ///< Always open.
  ByKey<ChapterRow> table05SecondById;  ///< Open on certain weekdays.
  ByKey<ChapterRow> table05ThirdById;   ///< Open in an event window.
  IntMap table05IdByAlias;              ///< Stage to the chapter that it unlocks.
  Grouped<StageRow> table33ByKey;       ///< By chapter.

  // Items and shops.
  int rewardCurrencyId = 0;
  int profileCurrencyId = 0;  ///< The premium currency.
  int energyItemId = 0;
  int subkind7CurrencyId = 0;
  Grouped<PoolEntry> table07ByGroup;
  ByKey<CountCostRow> table06ByKey;
  Grouped<ShopRow, ShopKind> table36ByKind;
  /// By goods pool, then slot, then channel.
  OrderedMap<int, OrderedMap<int, OrderedMap<int64_t, std::vector<ChoiceEntry>>>> table35Choices;

  // Levels.
  ByKey<ExperienceRow> table11ByKey;
  ByKey<StaminaLevelRow> table26ByKey;
  OrderedMap<int, ByKey<LevelCapRow>> table22ByKeys;                    ///< By character, then grade.
  OrderedMap<int, std::vector<std::pair<int, int>>> table22OrderPairs;  ///< Cap and grade, highest cap first.

  // Quests and sign-in.
  Grouped<QuestRow, QuestCondition> table28ByFirstKey;
  Grouped<QuestRow, QuestCategory> table28BySecondKey;
  RowList<QuestRow> table28Listed;
  ByKey<SignInRewardRow> table37ByOrder;
  RowList<SignInRewardRow> table37Ordered;  ///< The milestones, by day.
  OrderedMap<int, IntGroups> groupListsA;   ///< Combination to its groups of ids.
  IdLists idListsA;                         ///< Id to its combinations.
  OrderedMap<int, IntGroups> groupListsB;   ///< Pattern to the values allowed in each slot.
  IdLists idListsB;                         ///< Pattern group to its patterns.

  // Runs.
  std::vector<RunPeriod> periods;  ///< By id.
  IntMap table48Values;            ///< Difficulty to its greatest depth.
  ByKey<RunCandidateRow> table13ByKey;
  OrderedMap<int, ByKey<RunDepthRow>> table14ByKeys;  ///< By difficulty, then depth.
  int table12MaxSecondKey = 0;

  // The spare tables.
  ByKey<Table09Row> table09ByKey;
  Grouped<Table10Row> table10ByGroup;  ///< Ascending.
  RowList<Table38Row> table38Ordered;  ///< Descending.
  RowList<Table42Row> table42Pickable;
  RowList<Table45Row> table45Ordered;  ///< Ascending.
  Grouped<Table49Row> table49ByGroup;
};

/// Files the tables into empty indexes, which then point into `tables`. Throws at the first required table
/// that has no rows; the tables before it stay filed.
void FileTables(ConfigTableSet& tables, ConfigIndexes& indexes);

/// Sorts the run nodes into periods, and gives each node the candidates of its pools.
std::vector<RunPeriod> BuildGroups(ConfigTable<RunNodeRow>& nodes,
                                   const ConfigTable<RunCandidateRow>& candidates);

}  // namespace rules
