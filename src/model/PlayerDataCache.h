#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "core/EventArgs.h"
#include "core/EventName.h"
#include "core/Game.h"
#include "core/root/GameRoot.h"
#include "data/ConfigDataStore.h"
#include "data/UnitAttributes.h"
#include "model/PlayerProfile.h"
#include "model/PlayerRecords.h"
#include "util/Singletons.h"

namespace game {

/// The mirror: the client's copy of the player's state. It takes every answer before anyone else sees it, and
/// announces the changes as events; it never sends a request. Screens read its fields directly.
///
/// Records are held by value, so keep an id or a copy, not a pointer. A restart replaces the whole mirror.
/// Its sources are in the folder `mirror`.
class PlayerDataCache : public MonoSingleton<PlayerDataCache> {
 public:
  static void Describe(TypeBuilder<PlayerDataCache>& type);

  // Out of line, with the singleton's members below: the many maps are then built in one file, not in each
  // of their readers.
  PlayerDataCache();
  ~PlayerDataCache() override;

  /// A character's id and the count of its notice.
  using NoticePair = std::pair<int, int>;

  // The player

  Shared<PlayerProfile> profile;  ///< Null before the sign-in.
  DateTime serverNow;             ///< UTC: the last answer's time, advanced every second.
  DateTime counterDeadline;       ///< When the next point of stamina comes.
  bool serverSwitch1 = false;     ///< `VideoId::Opening` was seen.
  bool serverSwitch2 = false;     ///< `VideoId::RunInterlude` was seen.
  int counterValue34 = 0;         ///< Votes left today.
  int counterValue36 = 0;         ///< The currency that is kept as a counter.

  // Characters

  /// Every playable character, owned or not, once `FillAllFromTables` has run.
  OrderedMap<int, Shared<UnitTemplate>> units;
  GearMap gear;                               ///< Owned, or the preview of a character's default.
  OrderedMap<int, Table10Record> unitExtras;  ///< Owned outfits.
  OrderedMap<int, PartyRecord> parties;
  /// By group, then by character: see `GetUnitByte`.
  OrderedMap<int, OrderedMap<int, int>> nestedCounters;
  /// The characters just won, by id, from the last answer that had notices.
  std::vector<NoticePair> noticePairs;

  // Items and shops

  ItemsByCategory itemsByCategory;
  OrderedMap<int, ShopRecord> shopRecords;
  OrderedMap<int, MissionRecord> missionRecords;  ///< Store products.
  std::vector<ItemRecord> category0Items;         ///< See `BuildCategory0Items`.
  std::vector<MissionRecord> sortedMissions;      ///< See `BuildSortedMissions`.

  // Progress

  OrderedMap<int, Table7Record> features;  ///< Open chapters.
  OrderedMap<int, Table8Record> clearedStages;
  OrderedMap<int, int> stageStates;    ///< By stage: 0 open, 1 cleared.
  std::vector<int> pendingFeatureIds;  ///< Chapters whose stages were fetched and have not changed since.
  OrderedMap<int, QuestRecord> quests;
  OrderedMap<int, int> questIndex;  ///< By stage: the open quest that waits there.
  OrderedMap<int, TimedEventRecord> timedEvents;
  OrderedMap<int, int> counters31;  ///< Completed guide groups.
  OrderedMap<int, int> counters32;  ///< Help pages seen.
  OrderedMap<int, int> counters65;  ///< Skill levels seen.

  // The run

  Shared<ProgressSnapshot> progressSnapshot;  ///< Null until an answer has carried one.
  int counterValue38 = 1;                     ///< The highest difficulty unlocked.
  int counterValue39 = 0;                     ///< The difficulty of the run; 0 when there is none.

  // Kept for whoever wants them

  OrderedMap<std::string, Table5Record> smallRecords;
  OrderedMap<int, std::vector<MailRecord>> mailsByKind;  ///< By `MailKind`, oldest first.
  OrderedMap<int, int> counterCopies;                    ///< Only `AnswerFlag::Table5Count`.
  std::optional<int> selection;                          ///< The row that an answer last pointed at.

  // Taking answers

  /// Also takes the notices of won characters out of the answer, and stamps its mails.
  void ApplyResponse(GameMessage& answer);
  /// Merges a change map by its keys.
  template <class Key, class Record>
  static void ApplyChanges(OrderedMap<Key, Record>& target, const OrderedMap<Key, Record>& changes);

  /// The listener hears every answer, refusals too. Both do nothing while the game quits.
  static void AddAnyResponseListener(ResponseHandler listener);
  static void RemoveAnyResponseListener(const ResponseHandler& listener);
  /// Hands the answer to those listeners, then to `GameRoot::OnResponse`.
  void NotifyAnyResponse(ResponseEnvelope& answer);

  /// Advances `serverNow` for ever. The first answer starts it.
  Routine CreateClockIterator();
  /// Makes a preview of every playable character with its default gear, and grants the free outfits. It
  /// overwrites `units` and `gear`, so it belongs before the sign-in.
  void FillAllFromTables();
  /// This mirror serves to the end of the frame; the next use after that makes an empty one.
  Ref<PlayerDataCache> DestroyAndGet();

  // What the player owns

  /// An item's or an avatar's count; 1 or 0 for a character, an outfit, gear or a finished quest. An id of
  /// any other table logs an error.
  int GetOwnedCount(int id) const;
  static int GetCount43000001();  ///< Coins.
  static int GetCount43000002();  ///< Premium currency.
  static int GetCount43000003();  ///< Stamina.
  /// The count of the first item of kind 3 with that `resourceKind`.
  int GetCountByResourceKind(int resourceKind) const;
  /// The sum of the counts of all rows of a table.
  template <class Row>
  int CountHeld() const;
  /// Lists the items that can be used from the bag, in their order.
  void BuildCategory0Items();
  /// Lists them anew, and adds up their counts.
  int SumCategory0Items();
  /// Lists the store products in their order.
  void BuildSortedMissions();
  /// The chosen avatar, or the default one.
  Shared<AvatarRow> GetSelectedRow33() const;

  bool OwnsGear(int gearId) const;
  /// 1 for gear that is not owned.
  int GetGearRank(int gearId) const;

  /// The owned ones first, each group by id.
  std::vector<Shared<UnitTemplate>> GetUnitsSorted() const;
  /// The three options of a character's AI, before the player has chosen.
  static std::array<int, 3> GetUnitDefaultBytes(int characterId);
  /// One of those options; the index counts modulo 4. A character without any is given its defaults.
  int GetUnitByte(int characterId, int group, int byteIndex);
  static int PackBytes(int lowest, int middle, int highest);
  /// Whether a character takes part in automatic play: it does unless told otherwise. Kept in the
  /// preferences.
  static bool IsMarkSet(int characterId);
  static void SetMark(int characterId, int value);
  /// By id, then by value: below, at or above 0.
  static int ComparePairs(const NoticePair& a, const NoticePair& b);

  // Chapters and stages

  /// Whether the stage is cleared.
  bool IsStateOne(int stageId) const;
  bool IsStageOpen(int stageId) const;
  /// Whether a chapter is unlocked and has yet to be announced.
  bool IsFeatureIntroPending(int chapterId) const;
  bool HasCounter32(int helpId) const { return counters32.ContainsKey(helpId); }
  bool HasCounter65(int skillLevelId) const { return counters65.ContainsKey(skillLevelId); }

  // Quests

  /// Whether this build has the quest and it is in that state; `Open` is also a quest without a record. With
  /// `checkRequirement` its prerequisite must hold too; see `QuestKeyword`. False for null.
  bool IsQuestOpen(const Shared<QuestDataRow>& quest, QuestState wanted, bool checkRequirement) const;
  bool IsQuestOpenById(int questId, QuestState wanted, bool checkRequirement) const;
  /// Whether a reward can be claimed in one of the categories `a|b|...`.
  bool HasRewardPendingQuest(std::string_view categories) const;
  /// Whether a quest waits at one of the chapter's stages.
  bool HasOpenQuestForFeature(int chapterId) const;
  bool HasQuestIndex() const { return !questIndex.empty(); }
  bool HasQuestIndexEntry(int stageId) const { return questIndex.ContainsKey(stageId); }
  /// Throws `RangeError` when no quest waits there.
  int GetQuestForLink(int stageId) const { return questIndex.Get(stageId); }

  // Timed events

  /// Whether it is running and, if it is one of tasks, has a task left to do.
  bool IsTimedEventOpen(int eventId) const;
  bool HasOpenTimedEventOfKind(int kind) const;
  bool AnyTimedEventOutsideWindow() const;

  // Tiers. The player's is `PlayerProfile::counter30`; past the end it is the last.

  const std::vector<Shared<ShopRefreshCostRow>>& GetTierRows();
  /// Both are null when there are no tiers.
  Shared<ShopRefreshCostRow> GetCurrentTierRow();
  Shared<ShopRefreshCostRow> GetNextTierRow();
  bool HasNextTier();
  int GetCurrentTierValue();

  /// `ConstantId::AiDangerFactors`, by position.
  const OrderedMap<int, int>& GetCachedConstantList();

 private:
  void ApplyNotices(std::vector<NoticeRecord>& notices);
  void ApplyRecords(const GameMessage& answer);
  void ApplyGearChanges(const OrderedMap<int, rules::Table2Record>& changes);
  void ApplyItemChanges(const OrderedMap<int, ItemRecord>& changes);
  void ApplyStageChanges(const OrderedMap<int, Table8Record>& changes);
  OrderedSet<int> FindAffectedUnits(const GameMessage& answer) const;
  void RefreshUnits(const GameMessage& answer);
  void RebuildQuestIndex();
  void ApplyCounters(const GameMessage& answer);
  void ApplyPlayerCounters(const GameMessage& answer);
  void AnnounceLevelUp() const;
  /// True when an unlock rule was overridden.
  bool ApplyRowCounters(const GameMessage& answer);
  /// True when a stage changed.
  bool ApplyStageStates(const OrderedMap<int, int>& counters);
  void ApplyMails(std::vector<MailRecord>& mails);

  int GetItemCount(ItemCategory category, int id) const;
  bool IsPrerequisiteMet(std::string_view prerequisite) const;
  Shared<ShopRefreshCostRow> GetTierRow(int tiersAhead);

  Coroutine clockCoroutine;
  Event<const ResponseEnvelope&> anyResponseListeners;
  OrderedSet<int> unitNoticeIds;  ///< Characters just won, until the units are refreshed.
  std::vector<Shared<ShopRefreshCostRow>> tierRows;
  std::optional<OrderedMap<int, int>> cachedConstantList;
};

template <class Key, class Record>
void PlayerDataCache::ApplyChanges(OrderedMap<Key, Record>& target, const OrderedMap<Key, Record>& changes) {
  for (const auto& [key, record] : changes) {
    if (record.changeState == rules::ChangeState::Removed) {
      target.Remove(key);
    } else {
      target.Set(key, record);
    }
  }
  if constexpr (std::same_as<Record, Table5Record>) {
    if (!changes.empty()) GameRoot::DispatchEvent(EventName::SmallRecordsChanged);
  }
}

template <class Row>
int PlayerDataCache::CountHeld() const {
  int total = 0;
  for (const Shared<Row>& row : GameRoot::Instance().GetDataStore().TryGetTable<Row>()) {
    for (const auto& [category, items] : itemsByCategory) total += GetItemCount(category, row->id);
  }
  return total;
}

}  // namespace game

extern template class util::MonoSingleton<game::PlayerDataCache>;
