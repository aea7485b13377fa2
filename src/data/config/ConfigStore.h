#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/config/ConfigIndexes.h"

namespace rules {

class RandomUtil;

/// The three sets of chapters that the store keeps.
enum class ChapterSet { Weekday = 2, AlwaysOpen = 201, Event = 202 };

/// The rules' read-only view of the configuration file. A look-up that finds nothing gives null, or an empty
/// list. What it gives is good until the next `Load`.
class ConfigStore {
 public:
  ConfigStore(std::filesystem::path file, const Clock& clock, RandomUtil& random);
  ~ConfigStore();

  /// Replaces the content. A failure is logged and gives false: a file that cannot be read leaves the store
  /// as it was, and one that lacks a table leaves it with the tables before that one.
  bool Load();

  const ConfigSettings& Settings() const { return settings; }
  const ConfigIndexes& Index() const { return index; }

  // Rows and tables.
  const IConfigRow* TryGetRow(int id) const { return index.rowsById.GetOr(id); }
  ConfigTableId GetRowType(int id) const;
  bool IsRowType(ConfigTableId table, int id) const;
  template <class Row>
  bool IsRowOfClass(int id) const {
    return TryGet<Row>(id) != nullptr;
  }
  template <class Row>
  const Row* TryGet(int id) const {
    const IConfigRow* row = TryGetRow(id);
    return row && row->TableId() == Row::kTable ? static_cast<const Row*>(row) : nullptr;
  }
  template <class Row>
  const ConfigTable<Row>* TryGetTable() const {
    return static_cast<const ConfigTable<Row>*>(index.tablesById.GetOr(Row::kTable));
  }
  /// Empty when the table is missing.
  template <class Row>
  const ConfigTable<Row>& Table() const {
    static const ConfigTable<Row> kNone;
    const ConfigTable<Row>* table = TryGetTable<Row>();
    return table ? *table : kNone;
  }

  /// A setting's text read as JSON: an int, double, string, list of ints, `IntGroups` or `IntMap`. One that
  /// cannot be converted logs an error and gives the fallback.
  template <class T>
  T GetConstant(std::string_view key, T fallback) const;
  std::string GetConstantText(std::string_view key, std::string_view fallback) const;

  // Event windows. "Active" is by the local clock.
  RowSpan<EventWindowRow> TryGetActivitiesByKind(WindowKind kind) const;
  RowSpan<EventEntryRow> TryGetEntries(int windowId) const;
  /// Of the active windows that list the target, the one that ends first.
  const EventWindowRow* FindActiveActivity(WindowKind kind, int targetId) const;
  bool IsListedTargetActive(int questId) const;
  bool IsKind10TargetActive(int productId) const;

  // Chapters and stages.
  const ConfigIndexes::ByKey<ChapterRow>* GetTableByType(ChapterSet set) const;
  /// The chapter that clearing a stage unlocks.
  std::optional<int> TryGetTable05IdByAlias(int stageId) const;
  RowSpan<StageRow> TryGetTable33Group(int chapterId) const;

  // Items and shops.
  RowSpan<PoolEntry> TryGetTable07Group(int poolId) const;
  const CountCostRow* TryGetTable06ByKey(int timesPaid) const;
  RowSpan<ShopRow> GetTable36Kind(ShopKind kind) const;
  /// Draws the goods for each slot of a pool; gives their ids as a packed array.
  std::optional<Bytes> TryPickChoiceRows(int goodsPool, int64_t channel) const;

  // Levels and ranks.
  const ExperienceRow* TryGetTable11ByKey(int level) const;
  const StaminaLevelRow* TryGetTable26ByKey(int level) const;
  const LevelCapRow* TryGetTable22(int characterId, int grade) const;
  /// The grade with the highest cap that is not above the level, else 1.
  std::optional<int> FindTable22AtOrBelow(int characterId, int level) const;
  /// The price of leaving a rank; null also when the level is too low.
  const PackageRow* TryGetTable43Link(int gearId, int level, int rank) const;

  // Quests and sign-in.
  RowSpan<QuestRow> TryGetTable28ByFirstKey(QuestCondition kind) const;
  RowSpan<QuestRow> TryGetTable28BySecondKey(QuestCategory category) const;
  RowSpan<QuestRow> TryGetListedTable28() const { return index.table28Listed; }
  const SignInRewardRow* TryGetTable37ByOrder(int day) const;
  /// The milestones after a day, in order.
  RowSpan<SignInRewardRow> GetTable37Above(int day) const;

  // Runs.
  const RunDepthRow* TryGetRunDepth(int difficulty, int depth) const;

  // The spare tables.
  const Table09Row* TryGetTable09ByKey(int key) const;
  const Table10Row* FindTable10AtOrBelow(int groupKey, int limit) const;
  std::optional<int> TryPickTable38Value(int key, int limit) const;
  const Table42Row* TryPickTable42() const;

  /// Reads `extraIds` from the file at `extraIdsPath`, one number a line.
  void LoadExtraIds();
  bool HasExtraIds() const { return !extraIds.empty(); }

  std::filesystem::path extraIdsPath;
  OrderedSet<int64_t> extraIds;

 private:
  bool IsActive(int windowId) const;

  std::filesystem::path file;
  const Clock& clock;
  RandomUtil& random;
  std::unique_ptr<ConfigTableSet> tables;
  ConfigIndexes index;
  ConfigSettings settings;
};

}  // namespace rules
