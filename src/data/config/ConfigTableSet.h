#pragma once

#include <string>
#include <vector>

#include "data/config/rows/CharacterRows.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/RunRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/config/rows/SpareRows.h"
#include "data/config/rows/StageRows.h"
#include "protocol/ProtoCodec.h"

namespace rules {

/// Rows by id, in file order.
template <class Row>
using ConfigTable = OrderedMap<int, Row>;

/// The configuration file. Every table before `groupListTextsA` needs at least one row.
struct ConfigTableSet {
  // Out of line, with its reading and writing: the tables' code is then compiled in one file, not in each
  // user.
  ConfigTableSet();
  ConfigTableSet(ConfigTableSet&&) noexcept;
  ConfigTableSet& operator=(ConfigTableSet&&) noexcept;
  ~ConfigTableSet();

  ConfigTable<EventWindowRow> eventWindows;
  ConfigTable<EventEntryRow> eventEntries;
  ConfigTable<IdSetRow> idSets;
  ConfigTable<DefeatRow> defeats;
  ConfigTable<ChapterRow> chapters;
  ConfigTable<CountCostRow> countCosts;
  ConfigTable<PoolEntry> poolEntries;
  ConfigTable<ItemTemplateRow> itemTemplates;
  ConfigTable<Table09Row> table09;
  ConfigTable<Table10Row> table10;
  ConfigTable<ExperienceRow> experience;
  ConfigTable<RunNodeRow> runNodes;
  ConfigTable<RunCandidateRow> runCandidates;
  ConfigTable<UnlockableRow> outfits;
  ConfigTable<Table16Row> table16;
  ConfigTable<Table17Row> table17;
  ConfigTable<PeriodRow> periods;
  ConfigTable<GuideMarkRow> guideMarks;
  ConfigTable<CollectibleRow> avatars;
  ConfigTable<CharacterConfigRow> characters;
  ConfigTable<LevelCapRow> levelCaps;
  ConfigTable<PackageRow> packages;
  ConfigTable<ItemRow> items;
  ConfigTable<RewardSetRow> rewardSets;
  ConfigTable<StaminaLevelRow> staminaLevels;
  ConfigTable<TallyRow> tallies;
  ConfigTable<QuestRow> quests;
  ConfigTable<CompletableStageRow> products;
  ConfigTable<CountedObjectRow> countedObjects;
  ConfigTable<StageRow> stages;
  ConfigTable<Table34Row> table34;
  ConfigTable<ShopRow> shops;
  ConfigTable<ShopGoodsRow> shopGoods;
  ConfigTable<SignInRewardRow> signInRewards;
  ConfigTable<SlotItemRow> slotItems;
  ConfigTable<SettingRow> settings;
  ConfigTable<CountedCellRow> countedCells;
  ConfigTable<Table42Row> table42;
  ConfigTable<GearRow> gear;
  ConfigTable<Table30Row> table30;
  ConfigTable<Table31Row> table31;
  ConfigTable<Table38Row> table38;
  OrderedMap<int, std::string> groupListTextsA;  ///< Combination to groups of ids, written a*b|c*d.
  OrderedMap<int, std::vector<int>> idListsA;    ///< Id to its combinations.
  OrderedMap<int, std::string> groupListTextsB;  ///< Pattern to the values allowed in each slot.
  OrderedMap<int, std::vector<int>> idListsB;    ///< Pattern group to its patterns.
  ConfigTable<ObjectiveRow> objectives;
  ConfigTable<Table44Row> table44;
  ConfigTable<Table45Row> table45;
  ConfigTable<Table47Row> table47;
  ConfigTable<RunDifficultyRow> runDifficulties;
  ConfigTable<RunDepthRow> runDepths;
  ConfigTable<Table49Row> table49;

  PROTO_MESSAGE(ConfigTableSet, eventWindows, eventEntries, idSets, defeats, chapters, countCosts,
                poolEntries, itemTemplates, table09, table10, experience, runNodes, runCandidates, outfits,
                table16, table17, periods, guideMarks, avatars, characters, levelCaps, packages, items,
                rewardSets, staminaLevels, tallies, quests, products, countedObjects, stages, table34, shops,
                shopGoods, signInRewards, slotItems, settings, countedCells, table42, gear, table30, table31,
                table38, groupListTextsA, idListsA, groupListTextsB, idListsB, objectives, table44, table45,
                table47, runDifficulties, runDepths, table49);
};

}  // namespace rules

// Every kind of row of the configuration file, as X(Row), in parts, each of whose tables ConfigTableCodeN.cpp
// reads and writes: in one file that would take the compiler a quarter of a minute.
// clang-format off
#define CONFIG_ROWS_PART_1(X) X(EventWindowRow) X(EventEntryRow) X(IdSetRow) X(DefeatRow) X(ChapterRow) \
  X(CountCostRow) X(PoolEntry) X(ItemTemplateRow) X(Table09Row)
#define CONFIG_ROWS_PART_2(X) X(Table10Row) X(ExperienceRow) X(RunNodeRow) X(RunCandidateRow) X(UnlockableRow) \
  X(Table16Row) X(Table17Row) X(PeriodRow) X(GuideMarkRow)
#define CONFIG_ROWS_PART_3(X) X(CollectibleRow) X(CharacterConfigRow) X(LevelCapRow) X(PackageRow) X(ItemRow) \
  X(RewardSetRow) X(StaminaLevelRow) X(TallyRow) X(QuestRow)
#define CONFIG_ROWS_PART_4(X) X(CompletableStageRow) X(CountedObjectRow) X(StageRow) X(Table34Row) X(ShopRow) \
  X(ShopGoodsRow) X(SignInRewardRow) X(SlotItemRow) X(SettingRow)
#define CONFIG_ROWS_PART_5(X) X(CountedCellRow) X(Table42Row) X(GearRow) X(Table30Row) X(Table31Row) X(Table38Row) \
  X(ObjectiveRow) X(Table44Row) X(Table45Row)
#define CONFIG_ROWS_PART_6(X) X(Table47Row) X(RunDifficultyRow) X(RunDepthRow) X(Table49Row)
#define CONFIG_ROWS(X) CONFIG_ROWS_PART_1(X) CONFIG_ROWS_PART_2(X) CONFIG_ROWS_PART_3(X) CONFIG_ROWS_PART_4(X) \
  CONFIG_ROWS_PART_5(X) CONFIG_ROWS_PART_6(X)
// clang-format on

/// The reading and writing of one table.
#define CONFIG_TABLE_CODE(Row)                                                                          \
  template void rules::ProtoCodec::detail::Read(rules::ProtoCodec::Node, rules::ProtoCodec::Field, int, \
                                                rules::ConfigTable<rules::Row>&);                       \
  template void rules::ProtoCodec::detail::Write(rules::ProtoCodec::Node, rules::ProtoCodec::Field,     \
                                                 const rules::ConfigTable<rules::Row>&);
#define EXTERN_CONFIG_TABLE_CODE(Row)                                                                      \
  extern template void rules::ProtoCodec::detail::Read(rules::ProtoCodec::Node, rules::ProtoCodec::Field,  \
                                                       int, rules::ConfigTable<rules::Row>&);              \
  extern template void rules::ProtoCodec::detail::Write(rules::ProtoCodec::Node, rules::ProtoCodec::Field, \
                                                        const rules::ConfigTable<rules::Row>&);

CONFIG_ROWS(EXTERN_CONFIG_TABLE_CODE)

extern template void rules::ProtoCodec::Decode(base::BytesView bytes, rules::ConfigTableSet& value);
extern template base::Bytes rules::ProtoCodec::Encode(const rules::ConfigTableSet& value);
