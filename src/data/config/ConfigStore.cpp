#include "data/config/ConfigStore.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "protocol/ProtoCodec.h"
#include "rules/util/PackedIntArray.h"
#include "rules/util/RandomUtil.h"

namespace rules {
namespace {

constexpr int kFallbackStageId = 21600001;

template <class Key, class Row>
RowSpan<Row> Group(const OrderedMap<Key, RowList<Row>>& groups, Key key) {
  const RowList<Row>* rows = groups.Find(key);
  return rows ? RowSpan<Row>(*rows) : RowSpan<Row>();
}

void Convert(const Json& json, int& value) { value = json.AsInt(); }
void Convert(const Json& json, double& value) { value = json.AsDouble(); }
void Convert(const Json& json, std::string& value) { value = json.AsText(); }

void Convert(const Json& json, IntMap& map) {
  for (const auto& [key, value] : json.Members()) map.Set(ParseInt(key), value.AsInt());
}

template <class T>
void Convert(const Json& json, std::vector<T>& list) {
  for (const Json& item : json.Items()) Convert(item, list.emplace_back());
}

}  // namespace

int Table09Row::PickRandom(RandomUtil& random) const {
  return candidateIds.empty() ? kFallbackStageId : random.PickOne(candidateIds);
}

ConfigStore::ConfigStore(std::filesystem::path file, const Clock& clock, RandomUtil& random)
    : file(std::move(file)), clock(clock), random(random) {}

ConfigStore::~ConfigStore() = default;

bool ConfigStore::Load() {
  try {
    auto read = std::make_unique<ConfigTableSet>();
    ProtoCodec::Decode(ReadFile(file), *read);
    index = {};
    tables = std::move(read);
    FileTables(*tables, index);
    settings = ConfigSettings::Read(*this);
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{}: the configuration {} could not be loaded", failure.what(), file.string());
    return false;
  }
}

ConfigTableId ConfigStore::GetRowType(int id) const {
  const IConfigRow* row = TryGetRow(id);
  return row ? row->TableId() : ConfigTableId::Unknown;
}

bool ConfigStore::IsRowType(ConfigTableId table, int id) const {
  const IConfigRow* row = TryGetRow(id);
  return row && row->TableId() == table;
}

template <class T>
T ConfigStore::GetConstant(std::string_view key, T fallback) const {
  const SettingRow* row = index.constantsByKey.GetOr(key);
  if (!row) return fallback;
  try {
    T value{};
    Convert(Json::Parse(row->valueText), value);
    return value;
  } catch (const Error& failure) {
    Log::Error("{}: the setting {} falls back to {}", failure.what(), key, fallback);
    return fallback;
  }
}

template int ConfigStore::GetConstant(std::string_view, int) const;
template double ConfigStore::GetConstant(std::string_view, double) const;
template std::string ConfigStore::GetConstant(std::string_view, std::string) const;
template std::vector<int> ConfigStore::GetConstant(std::string_view, std::vector<int>) const;
template IntGroups ConfigStore::GetConstant(std::string_view, IntGroups) const;
template IntMap ConfigStore::GetConstant(std::string_view, IntMap) const;

std::string ConfigStore::GetConstantText(std::string_view key, std::string_view fallback) const {
  const SettingRow* row = index.constantsByKey.GetOr(key);
  return row && !row->valueText.empty() ? row->valueText : std::string(fallback);
}

RowSpan<EventWindowRow> ConfigStore::TryGetActivitiesByKind(WindowKind kind) const {
  return Group(index.activitiesByKind, kind);
}

RowSpan<EventEntryRow> ConfigStore::TryGetEntries(int windowId) const {
  return Group(index.entriesByActivity, windowId);
}

const EventWindowRow* ConfigStore::FindActiveActivity(WindowKind kind, int targetId) const {
  const DateTime now = clock.Now();
  for (const EventWindowRow* window : TryGetActivitiesByKind(kind)) {
    if (window->IsInFirstWindow(now) &&
        std::ranges::count(TryGetEntries(window->id), targetId, &EventEntryRow::targetId) > 0) {
      return window;
    }
  }
  return nullptr;
}

bool ConfigStore::IsActive(int windowId) const {
  const auto* window = TryGet<EventWindowRow>(windowId);
  return window && window->IsInFirstWindow(clock.Now());
}

bool ConfigStore::IsListedTargetActive(int questId) const {
  const int* windowId = index.activityByListedTarget.Find(questId);
  return windowId && IsActive(*windowId);
}

bool ConfigStore::IsKind10TargetActive(int productId) const {
  const auto* windowIds = index.activitiesByKind10Target.Find(productId);
  return windowIds && std::ranges::any_of(*windowIds, [this](int id) { return IsActive(id); });
}

const ConfigIndexes::ByKey<ChapterRow>* ConfigStore::GetTableByType(ChapterSet set) const {
  switch (set) {
    case ChapterSet::Weekday: return &index.table05SecondById;
    case ChapterSet::AlwaysOpen: return &index.table05CommonById;
    case ChapterSet::Event: return &index.table05ThirdById;
  }
  return nullptr;
}

std::optional<int> ConfigStore::TryGetTable05IdByAlias(int stageId) const {
  const int* chapterId = index.table05IdByAlias.Find(stageId);
  return chapterId ? std::optional(*chapterId) : std::nullopt;
}

RowSpan<StageRow> ConfigStore::TryGetTable33Group(int chapterId) const {
  return Group(index.table33ByKey, chapterId);
}

RowSpan<PoolEntry> ConfigStore::TryGetTable07Group(int poolId) const {
  return Group(index.table07ByGroup, poolId);
}

const CountCostRow* ConfigStore::TryGetTable06ByKey(int timesPaid) const {
  return index.table06ByKey.GetOr(timesPaid);
}

RowSpan<ShopRow> ConfigStore::GetTable36Kind(ShopKind kind) const { return Group(index.table36ByKind, kind); }

std::optional<Bytes> ConfigStore::TryPickChoiceRows(int goodsPool, int64_t channel) const {
  const auto* slots = index.table35Choices.Find(goodsPool);
  if (!slots) return std::nullopt;
  Bytes goods = PackedIntArray::CreateEmpty();
  for (const auto& [slot, byChannel] : *slots) {
    const auto* choices = byChannel.Find(channel);
    if (!choices) continue;
    const ChoiceEntry* pick = random.WeightedPick(*choices, &ChoiceEntry::weight);
    if (!pick || (pick->rowId != 0 && !PackedIntArray::Set(goods, slot, pick->rowId))) return std::nullopt;
  }
  return goods;
}

const ExperienceRow* ConfigStore::TryGetTable11ByKey(int level) const {
  return index.table11ByKey.GetOr(level);
}

const StaminaLevelRow* ConfigStore::TryGetTable26ByKey(int level) const {
  return index.table26ByKey.GetOr(level);
}

const LevelCapRow* ConfigStore::TryGetTable22(int characterId, int grade) const {
  const auto* byGrade = index.table22ByKeys.Find(characterId);
  return byGrade ? byGrade->GetOr(grade) : nullptr;
}

std::optional<int> ConfigStore::FindTable22AtOrBelow(int characterId, int level) const {
  const auto* caps = index.table22OrderPairs.Find(characterId);
  if (!caps) return std::nullopt;
  for (const auto& [cap, grade] : *caps) {
    if (cap <= level) return grade;
  }
  return 1;
}

const PackageRow* ConfigStore::TryGetTable43Link(int gearId, int level, int rank) const {
  const auto* gear = TryGet<GearRow>(gearId);
  if (!gear) return nullptr;
  const int* levelNeeded = gear->thresholdMap.Find(rank);
  const int* priceId = gear->rankMap.Find(rank);
  return levelNeeded && level >= *levelNeeded && priceId ? TryGet<PackageRow>(*priceId) : nullptr;
}

RowSpan<QuestRow> ConfigStore::TryGetTable28ByFirstKey(QuestCondition kind) const {
  return Group(index.table28ByFirstKey, kind);
}

RowSpan<QuestRow> ConfigStore::TryGetTable28BySecondKey(QuestCategory category) const {
  return Group(index.table28BySecondKey, category);
}

const SignInRewardRow* ConfigStore::TryGetTable37ByOrder(int day) const {
  return index.table37ByOrder.GetOr(day);
}

RowSpan<SignInRewardRow> ConfigStore::GetTable37Above(int day) const {
  const auto& milestones = index.table37Ordered;
  return {std::ranges::upper_bound(milestones, day, {}, &SignInRewardRow::order), milestones.end()};
}

const RunDepthRow* ConfigStore::TryGetRunDepth(int difficulty, int depth) const {
  const auto* byDepth = index.table14ByKeys.Find(difficulty);
  return byDepth ? byDepth->GetOr(depth) : nullptr;
}

const Table09Row* ConfigStore::TryGetTable09ByKey(int key) const { return index.table09ByKey.GetOr(key); }

const Table10Row* ConfigStore::FindTable10AtOrBelow(int groupKey, int limit) const {
  const RowSpan<Table10Row> rows = Group(index.table10ByGroup, groupKey);
  const auto above = std::ranges::upper_bound(rows, limit, {}, &Table10Row::order);
  return above == rows.begin() ? nullptr : *std::prev(above);
}

std::optional<int> ConfigStore::TryPickTable38Value(int key, int limit) const {
  const auto& rows = index.table38Ordered;
  if (rows.empty()) return std::nullopt;
  const auto fit = std::ranges::find_if(rows, [limit](const Table38Row* row) { return row->order <= limit; });
  const auto* choices = (fit != rows.end() ? *fit : rows.back())->choices.Find(key);
  const ChoiceEntry* pick = choices ? random.WeightedPick(*choices, &ChoiceEntry::weight) : nullptr;
  return pick ? std::optional(pick->value) : std::nullopt;
}

const Table42Row* ConfigStore::TryPickTable42() const {
  return index.table42Pickable.empty() ? nullptr : random.PickOne(index.table42Pickable);
}

void ConfigStore::LoadExtraIds() {
  extraIds.Clear();
  if (!FileExists(extraIdsPath)) return;
  for (const std::string& line : SplitLines(ReadTextFile(extraIdsPath))) {
    if (const auto id = TryParseLong(line)) extraIds.Add(*id);
  }
}

}  // namespace rules
