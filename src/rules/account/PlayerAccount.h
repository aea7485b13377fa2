#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "data/config/ConfigStore.h"
#include "protocol/GameMessage.h"
#include "rules/RulesServer.h"
#include "rules/account/CounterKey.h"
#include "rules/account/DevCommand.h"
#include "rules/account/GameEvent.h"
#include "rules/run/RunState.h"
#include "rules/storage/AccountRows.h"
#include "rules/storage/ActiveBattle.h"
#include "rules/storage/PersistentTable.h"
#include "rules/storage/PlayerDatabase.h"
#include "rules/storage/PlayerProfile.h"
#include "rules/util/DateTimeUtil.h"
#include "rules/util/RandomUtil.h"

namespace rules {

struct IdCount {
  int id = 0;
  int count = 0;

  bool operator==(const IdCount&) const = default;
};

using IdCounts = std::vector<IdCount>;

/// All that one player has, and the rules for changing it. Each section below is a source file of this
/// folder.
///
/// A request handler checks first and changes afterwards. It only changes rows, queues events and sets flags;
/// `Flush` then works out the quests, the answer and what to save.
class PlayerAccount {
 public:
  using RequestHandler = ResultCode (PlayerAccount::*)(GameMessage&);
  using QuestFilter = std::function<bool(const QuestRow&)>;

  static constexpr int64_t kDefaultChannel = 7;

  PlayerAccount(RulesServer& server, std::string clientId);
  ~PlayerAccount();

  const std::string clientId;
  DateTime lastAccess;
  DateTime loadTime;
  int64_t channel = kDefaultChannel;  ///< Selects the goods of the shops.
  int settingDefault = 0;             ///< The client setting, until the client has set it.

  PlayerProfile profile;
  PersistentTable<CharacterRecord> characterTable{clientId, 1};
  PersistentTable<Table2Row> unitTable{clientId, 2};  ///< Gear.
  PersistentTable<ItemCountRow> itemTable{clientId, 3};
  PersistentTable<ItemInstanceRecord> itemInstanceTable{clientId, 4};
  PersistentTable<DormantTextKeyedRecord> dormantTextKeyedTable{clientId, 5};
  PersistentTable<DormantRecord> dormantTable{clientId, 6};
  PersistentTable<ActivityRecord> activityTable{clientId, 7};  ///< Chapters.
  PersistentTable<StageRecord> stageTable{clientId, 8};
  PersistentTable<PartyRow> teamTable{clientId, 9};
  PersistentTable<UnlockRecord> unlockTable{clientId, 10};  ///< Outfits.
  PersistentTable<QuestEntry> missionTable{clientId, 11};   ///< Quests.
  PersistentTable<KeyedValueRow> counterTable{clientId, 12};
  PersistentTable<ShopEntry> shopTable{clientId, 13};
  PersistentTable<RewardLogRecord> rewardLogTable{clientId, 15};

  // PlayerAccount.cpp: loading, saving and dispatch.
  /// Null for a kind that is not handled.
  static RequestHandler FindHandler(RequestKind kind);
  /// What a kind without a handler is refused with.
  static ResultCode RefusalWithoutHandler(RequestKind kind);
  LoadResult Load();
  /// False when the account has no such table.
  bool LoadRow(int64_t table, std::string_view keyText, BytesView value);
  bool IsLoaded() const;
  /// Commits all changes and counts the rows. Throws when that fails; they then stay pending.
  int Save();

  // NewPlayer.cpp
  bool InitNewPlayer();

  // Answers.cpp
  /// Handles the queued events, completes the answer and saves. Gives the number of rows saved.
  int Flush(GameMessage& answer);
  void PrepareFullState(GameMessage& answer);
  void SetFlag(int key, int value) { flags.Set(key, value); }
  void AddResponseValue(int key, int amount) { flags.GetOrAdd(key) += amount; }
  void AddRewardRecord(NoticeRecord notice);
  void AddExtraRecord(MailRecord mail);
  std::vector<NoticeRecord> TakeNotices();
  std::vector<MailRecord> TakeMails();

  // Counters.cpp
  int64_t GetCounter(int key) const;
  int64_t CounterValue(int key) const { return GetCounter(key); }
  /// These give the new value.
  int64_t AddCounter(int key, int64_t delta);
  int64_t AddCounterValue(int key, int64_t delta) { return AddCounter(key, delta); }
  int AddCounterEntry(int key, int entryKey, int delta);
  void AddCounters(const IntMap& deltas);
  void SetCounterValue(int key, int64_t value);
  int GetRecordEntry(int key, int entryKey);

  // Grants.cpp
  int GetItemCount(int itemId) const;
  /// False, and no change, when the count would leave its range.
  bool AddItemCount(int itemId, int delta);
  /// Gives an item, an avatar, an outfit or gear; some boxes open at once. False when it cannot be given.
  bool Grant(int id, int count, RewardSource source, int originId = 0);
  void GrantMap(const IntMap& rewards, RewardSource source, int multiplier = 1);
  /// Rolls each reward set once, and grants the sums.
  void GrantPools(std::span<const int> rewardSetIds, RewardSource source, std::string& log);
  void NoteGrantedGroup(int id);
  /// Adds a piece of gear, and its character if need be. True also when it was owned.
  bool UnlockUnit(int gearId, bool notice);
  ResultCode HandleRefillEnergy(GameMessage& message);

  // Costs.cpp. A multiplier below 1 counts as 1. A payment that fails halfway is not undone, so check first.
  ResultCode CheckAfford(int itemId, int amount) const;
  ResultCode CheckCostPairs(const IntMap& cost, double multiplier = 1) const;
  ResultCode CheckCostList(const IdCounts& cost, double multiplier = 1) const;
  ResultCode CheckRowCost(const PackageRow* row) const;
  bool Pay(int itemId, int amount);
  bool PayCostPairs(const IntMap& cost, double multiplier = 1);
  bool PayCostList(const IdCounts& cost, double multiplier = 1);
  bool PayRowCost(const PackageRow* row);

  // RewardRolls.cpp
  /// Appends at most one result. With `excluded`, items in it or at their account cap are left out.
  bool RollRewardSet(const RewardSetRow& set, IdCounts& results, const OrderedSet<int>* excluded = nullptr);
  /// Walks a pool from `position` until an entry's chance comes up; null after 32 tries.
  const PoolEntry* PickWeightedEntry(RowSpan<PoolEntry> pool, int64_t& position);
  bool IsGearOwnedOrListed(int gearId, const IdCounts& listed) const;
  bool IsItemLimitReached(const OrderedSet<int>& excluded, int itemId);
  /// Lists the entries that can still give something, and the items that are at their account cap.
  void SplitByItemLimit(RowSpan<PoolEntry> pool, RowList<PoolEntry>& open, OrderedSet<int>& capped);

  // Boxes.cpp
  ResultCode UseItem(GameMessage& message);
  ResultCode OpenFixedBox(const ItemRow& box);
  ResultCode OpenPoolBox(const ItemRow& box);
  ResultCode OpenPackageBox(const ItemRow& box);
  ResultCode OpenTieredBox(const ItemRow& box);
  int SumOpenableItemCounts() const;

  // RollTickets.cpp. Expanding shows the player what a reward holds, without granting it.
  ResultCode HandleRollItemContents(GameMessage& message);
  ResultCode HandleRedeemItemContents(GameMessage& message);
  IdCounts ExpandReward(int id, int count);
  void ExpandFixedBox(const ItemRow& box, IdCounts& contents);
  void DrawFromPool(const ItemRow& box, IdCounts& contents);
  void ExpandPackageBox(const ItemRow& box, IdCounts& contents);
  void NoteUnitGearCount(int id);

  // Shops.cpp
  ResultCode HandleGetShops(GameMessage& message);
  ResultCode RestockShop(GameMessage& message);
  /// Renews the goods when they are due. Nothing when the shop is not to be shown.
  std::optional<ShopRecord> GetShopRecord(const ShopRow& shop, ShopEntry& entry);
  ShopRecord BuildShopRecord(const ShopEntry& entry, DateTime start = {}, DateTime end = {}) const;
  bool ResetShopGoods(ShopEntry& entry, int goodsPool);
  ResultCode BuyFromShop(GameMessage& message);

  // Purchases.cpp
  ResultCode BuyGoods(ShopEntry& shop, int slot, int quantity);
  /// Refuses a package that holds gear or an outfit which the player has.
  ResultCode CheckBundleOwned(const ItemRow& package) const;

  // Products.cpp
  /// Books one purchase of a store product, and grants it.
  void CompleteStage(int productId);
  MissionRecord BuildMissionRecord(const CompletableStageRow& product);
  void RollCooldownDays();
  /// Keeps the notices of this request, and gives their key.
  int AddRewardLog(int productId);
  ResultCode DeleteCompletionRecord(GameMessage& message);

  // Levels.cpp
  void AddPlayerExp(int amount);
  void SetLevelAndExp(int level, int exp);
  ResultCode AddUnitExp(CharacterRecord& character, int amount);
  ResultCode FeedUnitExp(GameMessage& message);

  // Gear.cpp
  ResultCode ObtainGear(GameMessage& message);
  ResultCode EquipGear(GameMessage& message);
  ResultCode LevelUpGear(GameMessage& message);
  ResultCode RankUpGear(GameMessage& message);
  ResultCode ResetGearRank(GameMessage& message);
  ResultCode AddGearExp(int gearId, int amount);
  ResultCode AddEquippedGearExp(const CharacterRecord& character, int amount);

  // Roster.cpp: parties, outfits, avatars and options.
  ResultCode SaveParty(GameMessage& message);
  bool SetParty(int index, std::span<const int> characterIds);
  ResultCode UnlockRow(GameMessage& message);
  ResultCode HandleSelectAppearance(GameMessage& message);
  ResultCode SetShownCollectible(GameMessage& message);
  ResultCode SetGroupValue(GameMessage& message);

  // Chapters.cpp
  ResultCode CheckChapterEntry(const ChapterRow& chapter) const;
  ResultCode CheckStageEntry(const StageRow& stage) const;
  /// Writes 1 for each cleared stage that can be entered, and 0 for the others that can.
  void ListEnterableStages(IntMap& states, int chapterId) const;
  void AddStageStates(IntMap& states) const;
  void AddActivityStates(GameMessage& answer);
  ResultCode HandleMarkActivitySeen(GameMessage& message);
  ResultCode HandleClaimActivityTier(GameMessage& message);
  ResultCode HandleResendActivityStages(GameMessage& message);

  // Battles.cpp. The client plays the battle; the rules decide whether it may start, and what its end
  // changes.
  ResultCode HandleStartStageBattle(GameMessage& message);
  ResultCode HandleStartRunBattle(GameMessage& message);
  ResultCode HandleEndBattle(GameMessage& message);
  ResultCode HandleGetClientLog(GameMessage& message);
  ActiveBattle CreateActiveBattle(BattleKind kind, const PartyRow* party);
  void FillRunTeamSlots(ActiveBattle& battle, const RunState& run);
  ResultCode FinishStageBattle(const BattleResult& report, ActiveBattle& battle);
  ResultCode FinishRunBattle(const BattleResult& report, ActiveBattle& battle);

  // Tallies.cpp
  void GrantBattleDrops(const IntMap& tally, std::string& log);
  void RecordBattleTallies(const IntMap& tally);
  void RecordStageObjectives(const StageRow& stage, StageRecord& record,
                             const std::optional<std::vector<int>>& achieved);

  // RunRequests.cpp
  ResultCode SelectRunDifficulty(GameMessage& message);
  ResultCode HandleStartRun(GameMessage& message);
  ResultCode HandleChooseRunOption(GameMessage& message);
  ResultCode HandleSwapRunSlots(GameMessage& message);
  ResultCode HandleRefreshRun(GameMessage& message);
  /// The paid reroll of the offers.
  ResultCode HandleAdvanceRun(GameMessage& message);
  ResultCode HandleClaimRunReward(GameMessage& message);

  // Login.cpp: signing in, and what the client asks to be remembered.
  ResultCode Login(GameMessage& message);
  ResultCode MarkSeen(GameMessage& message);
  ResultCode MarkSeenIds(GameMessage& message);
  ResultCode SetClientSetting(GameMessage& message);
  ResultCode StampDay(GameMessage& message);

  // Daily.cpp
  /// Catches up with the time that has passed. True when energy was granted or a new day has begun.
  bool UpdateDaily();
  void ResetOutdatedMissions();
  void RefreshDailyQuests();
  bool IsInDateWindow(const EventWindowRow& window) const;
  ResultCode SignIn(GameMessage& message);
  ResultCode HandleClaimThresholdReward(GameMessage& message);

  // GameEvents.cpp
  void QueueEvent(GameEventType type, int value = 1, int value2 = 0, std::vector<int> payload = {});
  void QueueUnitEvents();

  // Quests.cpp
  bool MeetsCondition(ConditionType type, int value) const;
  bool MeetsNegatedCondition(ConditionType type, int value) const;
  bool IsQuestAvailable(const QuestRow& quest) const;
  /// The stamp that an entry of the quest gets now.
  int CurrentPeriodOf(const QuestRow& quest) const;
  /// False while a daily quest asks for the stage, which then costs no energy.
  bool HasNoOpenStageQuestToday(int stageId) const;
  void SyncSteamAchievement(const QuestRow& quest, const QuestEntry& entry) const;
  ResultCode ClaimQuestReward(GameMessage& message);
  void AddQuestProgress(QuestCondition kind, int amount, const QuestFilter& filter = {});
  void SetQuestProgress(QuestCondition kind, int value, const QuestFilter& filter = {});
  void RaiseQuestProgress(QuestCondition kind, int value);
  /// Leaves alone the quests whose target is below the value.
  void SetQuestProgressUpTo(QuestCondition kind, int value);

  // QuestTrackers.cpp: one for each kind of quest that does more than add up.
  void AddStageClearProgress(int stageId);
  void RecountOwnedTargetQuests();
  void SyncSharedQuestProgress();
  void UpdateSetCollectionQuests(int setId);
  void UpdateCounterQuests();
  void UpdateListedValueQuests(int value);
  void UpdateThresholdQuests(int value);
  void UpdateMemberListQuests(std::span<const int> characterIds);
  void SetKeyedQuestProgress(int chapterId, int stars);
  void AddKeyedQuestProgress(int key, int amount);
  void SetParamQuestProgress(int characterId, int gearCount);
  void AddParamQuestProgress(int difficulty, int amount);
  void AddParamQuestProgressB(int boxId, int amount);
  void CountListedValueQuests(int gearId);
  void UpdateGradeCountQuests();
  void UpdateGroupCountQuests();
  void UpdateUnitLevelQuests(int characterId);
  void UpdateUnitsAtLevelQuests();
  void UpdateFittedUnitQuests();
  void UpdateQuestChainQuests(int questId);
  void UpdateTotalStarQuests();
  void UpdatePartySizeQuests();
  /// By gear level.
  void UpdateTopRankQuests();
  /// By gear rank.
  void UpdateTopStarQuests();
  void UpdateUnitPatternQuests(int characterId, int patternGroup);
  void UpdateCombinationQuests();

  // DevCommands.cpp
  ResultCode HandleApplyClientEvent(GameMessage& message);
  void RunDevCommand(const DevCommand& command);
  void GrantEverything();

 private:
  /// Where a quest stands after an update.
  struct QuestStep {
    int progress = 0;
    bool reached = false;

    static QuestStep Toward(int target, int64_t value);
  };
  /// Gets the progress so far; nothing leaves the entry as it is.
  using QuestUpdate = std::function<std::optional<QuestStep>(const QuestRow&, int64_t progress)>;

  // Answers.cpp
  PlayerSummary BuildSummary() const;
  void CollectChangedRows(GameMessage& answer) const;
  void CollectValues(GameMessage& answer);
  /// Makes the answer list the open chapters and stages.
  void RequestRefresh() { SetFlag(AnswerFlag::Refresh, 0); }

  // NewPlayer.cpp
  bool GrantStartingParty();
  void GrantStartingItems();

  // Grants.cpp
  void SetItemCount(int itemId, int64_t count);
  void OnCurrencyChanged(const ItemRow& currency, int delta);
  void AddCharacter(const CharacterConfigRow& row, int gearId);
  /// Character to the pieces of its gear that are owned.
  IntMap CountGearByCharacter() const;

  // Costs.cpp
  /// Checks a request's items of one type, and adds up their experience.
  ResultCode SumExpItems(const IntMap& items, ItemType type, int expSoFar, int& sum) const;

  // RewardRolls.cpp
  std::optional<int64_t> RollCount(const KeyedValueRow& counts, const ChoiceEntry& entry) const;
  /// These change the box's counters, and are empty or nothing when the box gives nothing.
  IdCounts RollFixedBox(const ItemRow& box);
  std::optional<IdCounts> RollPoolBox(const ItemRow& box, RowSpan<PoolEntry> pool);
  IdCounts UnpackPackage(const ItemRow& box);
  bool RollPoolEntry(const ItemRow& box, const PoolEntry& entry, IdCounts& results);
  RowSpan<PoolEntry> PoolOf(const ItemRow& box) const;

  // Boxes.cpp
  ResultCode OpenBox(const ItemRow& box);
  bool MayComeOutOf(const ItemRow& box, int itemId) const;
  void GrantBoxContents(const ItemRow& box, const IdCounts& contents);
  void DrawFromTiers(const ItemRow& box, RowSpan<PoolEntry> tiers, const OrderedSet<int>& capped);
  void CountOpenedBox(const ItemRow& box);

  // RollTickets.cpp
  void ShowBoxContents(const ItemRow& box, const IdCounts& rolled, IdCounts& contents);

  // Shops.cpp
  bool IsOfferShown(const EventWindowRow& offer) const;
  bool RenewShop(const ShopRow& shop, ShopEntry& entry);
  void ListMerchants(GameMessage& answer);
  void AnswerWithMerchant(GameMessage& answer, const ShopEntry& entry, int switches) const;
  ResultCode RestockGoods(const ShopRow& shop, GameMessage& answer);
  ResultCode SwitchMerchant(GameMessage& answer);
  /// When the present goods went on sale; nothing once the sale is over.
  std::optional<DateTime> SaleStart(const ShopRow& shop, const ShopEntry& entry) const;
  ResultCode BuyFromMerchant(const ShopRow& shop, int slot, int quantity, GameMessage& answer);

  // Purchases.cpp
  bool OwnsGearOrOutfit(int id) const { return unitTable.Contains(id) || unlockTable.Contains(id); }
  int CountInstancesOf(int templateId) const;
  int64_t CountTowardOwnLimit(const ShopGoodsRow& goods) const;

  // Products.cpp
  void ListProducts(GameMessage& answer);
  bool ExtendCooldown(const CompletableStageRow& product, KeyedValueRow& record);
  /// The first running window in which the product is not sold out; `used` is set for each one looked at.
  const EventWindowRow* FindProductWindow(const CompletableStageRow& product, int& used);

  // Levels.cpp
  void SetCharacterLevel(CharacterRecord& character, int level, int exp);

  // Chapters.cpp
  ResultCode CheckCharacters(const IntMap& levels, const IntMap& grades) const;
  void AddWeekdayChapters(GameMessage& answer);
  void AddEventChapters(GameMessage& answer);

  // Battles.cpp
  ResultCode CheckStageStart(const StageRow& stage);
  void FillGearAndOptions(BattleSlot& slot, int optionGroup);
  void GrantBattleCurrency(ActiveBattle& battle);
  void RecordStageWin(const StageRow& stage, const BattleResult& report, ActiveBattle& battle);

  // RunRequests.cpp
  bool HasDifficulty(const RunState& run) const;
  void ApplyChoice(RunState& run, const RunChoice& choice, const RunCandidateRow& candidate);
  ResultCode AdvanceAndAnswer(RunState& run, GameMessage& answer);
  void SaveAndAnswer(const RunState& run, GameMessage& answer);

  // Daily.cpp
  void MarkReturningPlayer();
  bool RegenerateEnergy();
  void RollOverDay();
  void DropIfOutdated(const QuestRow& quest);
  void DrawDailyQuests(int wanted);
  void ReportSignInDays();

  // GameEvents.cpp
  void DrainEvents();
  void HandleEvent(const GameEvent& event);

  // Quests.cpp
  bool IsUnlockedAndOpen(const QuestRow& quest) const;
  /// Creates the entry if need be; a finished one is left alone.
  void UpdateQuest(const QuestRow& quest, const QuestUpdate& update);
  /// The same for each available quest of a kind that passes the filter.
  void UpdateQuests(QuestCondition kind, const QuestFilter& filter, const QuestUpdate& update);

  // QuestTrackers.cpp
  std::optional<int> CountOwned(int id) const;
  void AddCountedProgress(QuestCondition kind, const QuestFilter& filter, int amount);
  void UpdateAtLeastQuests(QuestCondition kind, const std::vector<int>& values, int highest);
  void ReachQuestsListing(QuestCondition kind, const std::vector<int>& ids);

  // DevCommands.cpp
  void ClearChapters(bool mainOnly);
  void MarkAllGuides();
  void MaximiseGear(Table2Row& piece);
  void GrantAllOfType(ItemType type, int count);
  void RecountQuests(QuestCondition kind);
  void RecountObjectives();
  void ReachClearedStageQuests();
  void RunDevRunCommand(DevCommandType type);

  RulesServer& server;
  const ConfigStore& config;
  const ConfigSettings& settings;
  const DateTimeUtil& dates;
  RandomUtil& random;
  OrderedMap<int64_t, IAccountTable*> tables;

  // What the present request has gathered for `Flush`.
  std::deque<GameEvent> eventQueue;
  OrderedSet<int> pendingRecountIds;  ///< Combinations that may have been completed.
  std::vector<NoticeRecord> noticeQueue;
  std::vector<MailRecord> mailQueue;
  IntMap flags;
};

}  // namespace rules
