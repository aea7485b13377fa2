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

extern template void rules::ProtoCodec::Decode(base::BytesView bytes, rules::ConfigTableSet& value);
extern template base::Bytes rules::ProtoCodec::Encode(const rules::ConfigTableSet& value);
