#include "data/config/ConfigIndexes.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Errors.h"
#include "base/Log.h"
#include "rules/util/ParseUtil.h"

namespace rules {
namespace {

constexpr int kPickableKind = 2;

/// The tables that were added to the file late, and that a file may therefore lack.
bool MayBeEmpty(ConfigTableId table) {
  using enum ConfigTableId;
  return table == Objective || table == RunDepth || table > Gear;
}

/// One `Index` for each kind of row that is found by more than its id.
class TableFiler {
 public:
  explicit TableFiler(ConfigIndexes& index) : index(index) {}

  template <class... Rows>
  void FillTables(const ConfigTable<Rows>&... tables) {
    (FillTable(tables), ...);
  }

 private:
  template <class Row>
  void FillTable(const ConfigTable<Row>& rows) {
    if (rows.empty() && !MayBeEmpty(Row::kTable)) {
      throw FormatError(fmt::format("Table {} has no rows", static_cast<int>(Row::kTable)));
    }
    index.tablesById.Set(Row::kTable, &rows);
    for (const auto& [key, row] : rows) {
      index.rowsById.Set(row.id, &row);
      Index(row);
    }
  }

  void Index(const IConfigRow&) {}
  void Index(const EventEntryRow& row) { index.entriesByActivity.GetOrAdd(row.activityId).push_back(&row); }
  void Index(const CountCostRow& row) { index.table06ByKey.Set(row.lookupKey, &row); }
  void Index(const Table09Row& row) { index.table09ByKey.Set(row.lookupKey, &row); }
  void Index(const Table10Row& row) { index.table10ByGroup.GetOrAdd(row.groupKey).push_back(&row); }
  void Index(const ExperienceRow& row) { index.table11ByKey.Set(row.lookupKey, &row); }
  void Index(const RunCandidateRow& row) { index.table13ByKey.Set(row.lookupKey, &row); }
  void Index(const RunDepthRow& row) { index.table14ByKeys.GetOrAdd(row.outerKey).Set(row.innerKey, &row); }
  void Index(const StaminaLevelRow& row) { index.table26ByKey.Set(row.lookupKey, &row); }
  void Index(const StageRow& row) { index.table33ByKey.GetOrAdd(row.chapter).push_back(&row); }
  void Index(const ShopRow& row) { index.table36ByKind.GetOrAdd(row.shopKind).push_back(&row); }
  void Index(const Table38Row& row) { index.table38Ordered.push_back(&row); }
  void Index(const SettingRow& row) { index.constantsByKey.Set(row.key, &row); }
  void Index(const Table45Row& row) { index.table45Ordered.push_back(&row); }
  void Index(const RunDifficultyRow& row) { index.table48Values.Set(row.key, row.value); }
  void Index(const Table49Row& row) { index.table49ByGroup.GetOrAdd(row.groupKey).push_back(&row); }

  void Index(const EventWindowRow& row) {
    index.activitiesByKind.GetOrAdd(row.kind).push_back(&row);
    if (row.kind != WindowKind::DailyQuests) return;
    for (const auto& [grantedId, unused] : row.linkMap)
      index.activityIdsByLinkKey.GetOrAdd(grantedId).push_back(row.id);
  }

  void Index(const ChapterRow& row) {
    switch (row.chapterKind) {
      case ChapterKind::Main:
      case ChapterKind::Side: index.table05CommonById.Set(row.id, &row); break;
      case ChapterKind::Weekday: index.table05SecondById.Set(row.id, &row); break;
      case ChapterKind::Event:
      case ChapterKind::SpecialEvent: index.table05ThirdById.Set(row.id, &row); break;
    }
    if (row.prerequisiteStage != 0) index.table05IdByAlias.Set(row.prerequisiteStage, row.id);
  }

  void Index(const PoolEntry& row) {
    if (!row.candidates.empty()) index.table07ByGroup.GetOrAdd(row.groupKey).push_back(&row);
  }

  void Index(const RunNodeRow& row) {
    index.table12MaxSecondKey = std::max(index.table12MaxSecondKey, row.secondKey);
  }

  void Index(const LevelCapRow& row) {
    index.table22ByKeys.GetOrAdd(row.outerKey).Set(row.innerKey, &row);
    index.table22OrderPairs.GetOrAdd(row.outerKey).emplace_back(row.maxLevel, row.innerKey);
  }

  void Index(const ItemRow& row) {
    switch (row.costKind) {
      case CostKind::Reward: index.rewardCurrencyId = row.id; break;
      case CostKind::Premium: index.profileCurrencyId = row.id; break;
      case CostKind::Energy: index.energyItemId = row.id; break;
      case CostKind::Currency7: index.subkind7CurrencyId = row.id; break;
      default: break;
    }
  }

  void Index(const QuestRow& row) {
    index.table28ByFirstKey.GetOrAdd(row.conditionKind).push_back(&row);
    index.table28BySecondKey.GetOrAdd(row.category).push_back(&row);
    if (row.listed) index.table28Listed.push_back(&row);
  }

  void Index(const ShopGoodsRow& row) {
    auto& byChannel = index.table35Choices.GetOrAdd(row.outerKey).GetOrAdd(row.innerKey);
    for (const auto& [unused, channel] : row.slotMap) {
      byChannel.GetOrAdd(channel).push_back(
          {.rowId = row.id, .slot = row.innerKey, .value = row.value, .weight = row.weight});
    }
  }

  void Index(const SignInRewardRow& row) {
    index.table37ByOrder.Set(row.order, &row);
    if (!row.requirements.empty()) index.table37Ordered.push_back(&row);
  }

  void Index(const Table42Row& row) {
    if (row.kind == kPickableKind) index.table42Pickable.push_back(&row);
  }

  ConfigIndexes& index;
};

void SortIndexes(ConfigIndexes& index) {
  for (auto& [kind, windows] : index.activitiesByKind) SortBy(windows, &EventWindowRow::endTime);
  for (auto& [group, rows] : index.table10ByGroup) SortBy(rows, &Table10Row::order);
  for (auto& [character, caps] : index.table22OrderPairs) SortByDescending(caps, &std::pair<int, int>::first);
  SortBy(index.table37Ordered, &SignInRewardRow::order);
  SortByDescending(index.table38Ordered, &Table38Row::order);
  SortBy(index.table45Ordered, &Table45Row::order);
}

template <class Row>
const Row* FindRow(const ConfigIndexes& index, int id) {
  return dynamic_cast<const Row*>(index.rowsById.GetOr(id));
}

void LinkQuestsToWindows(const ConfigTableSet& tables, ConfigIndexes& index) {
  for (const auto& [key, entry] : tables.eventEntries) {
    const auto* window = FindRow<EventWindowRow>(index, entry.activityId);
    if (!window || window->kind != WindowKind::Quest) continue;
    if (!FindRow<QuestRow>(index, entry.targetId)) {
      Log::Error("Event entry {} names {}, which is no quest", key, entry.targetId);
    } else if (!index.activityByListedTarget.TryAdd(entry.targetId, window->id)) {
      Log::Error("Event window {} lists quest {}, which belongs to window {}", window->id, entry.targetId,
                 index.activityByListedTarget.Get(entry.targetId));
    }
  }
}

void LinkProductsToWindows(const ConfigTableSet& tables, ConfigIndexes& index) {
  for (const auto& [key, window] : tables.eventWindows) {
    const auto* entries = index.entriesByActivity.Find(key);
    if (window.kind != WindowKind::Product || !entries) continue;
    for (const EventEntryRow* entry : *entries)
      index.activitiesByKind10Target.GetOrAdd(entry->targetId).push_back(key);
  }
}

OrderedMap<int, IntGroups> ParseGroupLists(const OrderedMap<int, std::string>& texts) {
  OrderedMap<int, IntGroups> lists;
  for (const auto& [key, text] : texts) lists.Set(key, ParseUtil::ParseNestedList<int>(text));
  return lists;
}

RunCandidates CollectCandidates(const RunNodeRow& node, const std::vector<int>& pools, int offer,
                                const ConfigTable<RunCandidateRow>& candidates) {
  RunCandidates found;
  for (const int pool : pools) {
    for (const auto& [key, candidate] : candidates) {
      if (candidate.matchKey != pool) continue;
      if (node.groupKind == RunNodeType::Offers && candidate.flag == CandidateKind::Battle) {
        Log::Warning("Run node {} cannot show the battle {} as offer {}", node.id, candidate.id, offer);
      } else {
        found.push_back(&candidate);
      }
    }
  }
  return found;
}

}  // namespace

void FileTables(ConfigTableSet& tables, ConfigIndexes& index) {
  // The order settles which of two rows with one id is found: the later.
  TableFiler(index).FillTables(
      tables.objectives, tables.idSets, tables.defeats, tables.eventEntries, tables.eventWindows,
      tables.chapters, tables.countCosts, tables.poolEntries, tables.itemTemplates, tables.table09,
      tables.table10, tables.experience, tables.runNodes, tables.runCandidates, tables.runDepths,
      tables.outfits, tables.table16, tables.table17, tables.periods, tables.guideMarks, tables.avatars,
      tables.characters, tables.table47, tables.runDifficulties, tables.levelCaps, tables.packages,
      tables.items, tables.rewardSets, tables.staminaLevels, tables.tallies, tables.quests, tables.products,
      tables.table44, tables.table30, tables.table31, tables.countedObjects, tables.stages, tables.table34,
      tables.shopGoods, tables.shops, tables.signInRewards, tables.table38, tables.slotItems, tables.settings,
      tables.countedCells, tables.table42, tables.gear, tables.table45, tables.table49);
  SortIndexes(index);
  LinkQuestsToWindows(tables, index);
  LinkProductsToWindows(tables, index);
  index.groupListsA = ParseGroupLists(tables.groupListTextsA);
  index.groupListsB = ParseGroupLists(tables.groupListTextsB);
  index.idListsA = tables.idListsA;
  index.idListsB = tables.idListsB;
  index.periods = BuildGroups(tables.runNodes, tables.runCandidates);
}

std::vector<RunPeriod> BuildGroups(ConfigTable<RunNodeRow>& nodes,
                                   const ConfigTable<RunCandidateRow>& candidates) {
  std::vector<RunPeriod> periods;
  for (auto& [key, node] : nodes) {
    if (node.groupKind == RunNodeType::None) continue;

    auto period = std::ranges::lower_bound(periods, node.groupKey, {}, &RunPeriod::id);
    if (period == periods.end() || period->id != node.groupKey)
      period = periods.insert(period, {.id = node.groupKey});
    if (node.groupKind == RunNodeType::Special) {
      period->specialNodes.GetOrAdd(node.secondKey).push_back(&node);
    } else {
      if (!period->nodesByFloor.ContainsKey(node.firstKey)) period->floors.push_back(node.firstKey);
      period->nodesByFloor.GetOrAdd(node.firstKey).push_back(&node);
    }

    node.firstRows = CollectCandidates(node, node.firstIds, 1, candidates);
    node.secondRows = CollectCandidates(node, node.secondIds, 2, candidates);
    node.thirdRows = CollectCandidates(node, node.thirdIds, 3, candidates);
    if (node.firstRows.empty() && node.secondRows.empty() && node.thirdRows.empty()) {
      Log::Error("Run node {} has no candidates", node.id);
    }
  }
  return periods;
}

}  // namespace rules
