// Shortcuts for developers and play scripts. They check nothing and refuse nothing.

#include <algorithm>

#include "rules/account/PlayerAccount.h"
#include "rules/run/RunRules.h"

namespace rules {
namespace {

// The count handed to Grant for each material and each token, not a total over all of them.
constexpr int kPlentyOfItems = 1000;
constexpr int kPlentyOfSlotItems = 100;

/// One quest asks for a piece of starting gear.
constexpr int kStartingGearId = 40000201;
constexpr int kStartingGearQuestId = 60310004;

}  // namespace

// Unpacks the message into a command: arg3 is the type, arg1 and arg2 are the values and longArg
// is the product id. The answer is Ok whatever the command did.
ResultCode PlayerAccount::HandleApplyClientEvent(GameMessage& message) {
  RunDevCommand({.type = DevCommandType{message.arg3},
                 .id = message.longArg,
                 .value = message.arg1,
                 .value2 = message.arg2});
  return ResultCode::Ok;
}

// Each listed type returns from inside the switch. A type that is not listed falls out of it and
// reaches the product id at the end, so a new case that ends in break would also complete that
// product.
void PlayerAccount::RunDevCommand(const DevCommand& command) {
  const int value = command.value;
  switch (command.type) {
    case DevCommandType::CompleteProduct: return CompleteStage(value);
    case DevCommandType::GrantEverything: return GrantEverything();
    case DevCommandType::ClearMainStages: return ClearChapters(true);
    case DevCommandType::GrantTokens: return GrantAllOfType(ItemType::Token, value);
    case DevCommandType::RecountQuests: return RecountQuests(QuestCondition{value});
    case DevCommandType::MarkAllGuides: return MarkAllGuides();
    case DevCommandType::ForgetClientSetting:
      // Marks the row instead of erasing it, so that the deletion is sent as well.
      return counterTable.MarkRow(CounterKey::ClientSetting, RowState::SendAndDelete);
    case DevCommandType::RenewRunSeason:
    case DevCommandType::UnlockDifficulties: return RunDevRunCommand(command.type);
    case DevCommandType::Ignored10:
    case DevCommandType::Ignored11: return;
    case DevCommandType::SetSettingDefault: settingDefault = value; return;
    case DevCommandType::AddItem: AddItemCount(value, command.value2); return;
    case DevCommandType::SetPlayerLevel:
      // A level of zero or below is ignored, and a valid one starts with no exp.
      if (value > 0) SetLevelAndExp(value, 0);
      return;
    case DevCommandType::MaxGearLevels:
      for (Table2Row& piece : unitTable) {
        piece.level = settings.maxUnitRank;
        piece.exp = 0;
      }
      return;
    case DevCommandType::MaxGear:
      for (Table2Row& piece : unitTable) MaximiseGear(piece);
      return;
    // Reports at once, since the flags would otherwise still show the old day count.
    case DevCommandType::AddSignInDays: AddCounter(CounterKey::SignInDays, value); return ReportSignInDays();
    case DevCommandType::ForgetGuides:
      for (const auto& [key, guide] : config.Table<GuideMarkRow>())
        counterTable.MarkRow(guide.id, RowState::SendAndDelete);
      return;
    case DevCommandType::AddGear:
      // A count of zero or less still adds the gear once.
      for (int i = 0; i < std::max(command.value2, 1); ++i) UnlockUnit(value, true);
      return;
  }
  // The id is used only if it belongs to a completable stage; 0, the default, is meant for
  // commands without a product.
  if (const int id = static_cast<int>(command.id); config.IsRowOfClass<CompletableStageRow>(id))
    CompleteStage(id);
}

// Changes the stored run of this client and saves it; without a run nothing happens. If no
// difficulties are configured, the run is saved with its unlocked difficulty unchanged.
void PlayerAccount::RunDevRunCommand(DevCommandType type) {
  RunState* run = server.Runs().GetOrLoad(clientId);
  const std::vector<int> difficulties = config.Index().table48Values.Keys();
  if (!run) return;
  if (type == DevCommandType::RenewRunSeason) {
    run->seasonKey = channel;
  } else if (!difficulties.empty()) {
    // Takes the last configured key, and the flag tells the client the same value.
    run->unlockedDifficulty = difficulties.back();
    SetFlag(AnswerFlag::UnlockedDifficulty, run->unlockedDifficulty);
  }
  server.Runs().Save(*run);
}

void PlayerAccount::GrantEverything() {
  ClearChapters(false);
  for (const auto& [key, gear] : config.Table<GearRow>()) {
    // Gear is raised to its maximum only when UnlockUnit reports success.
    if (UnlockUnit(gear.id, true)) MaximiseGear(unitTable.GetOrCreate(gear.id));
  }
  MarkAllGuides();
  GrantAllOfType(ItemType::Material, kPlentyOfItems);
  GrantAllOfType(ItemType::Token, kPlentyOfItems);
  for (const auto& [key, item] : config.Table<SlotItemRow>())
    Grant(item.id, kPlentyOfSlotItems, RewardSource::None);
}

// Writes the records of a full clear directly, without battles, for the main chapters or for all
// in the AlwaysOpen set. One StageCleared event per stage lets DrainEvents move the quests
// afterwards.
void PlayerAccount::ClearChapters(bool mainOnly) {
  for (const auto& [chapterId, chapter] : *config.GetTableByType(ChapterSet::AlwaysOpen)) {
    if (mainOnly && chapter->chapterKind != ChapterKind::Main) continue;
    // Created before the test for stages, so a chapter without stages still gets a progress row.
    ActivityRecord& progress = activityTable.GetOrCreate(chapterId);
    const RowSpan<StageRow> stages = config.TryGetTable33Group(chapterId);
    if (stages.empty()) continue;

    for (const StageRow* stage : stages) {
      StageRecord& record = stageTable.GetOrCreate(stage->id);
      record.goalCount = stage->objectives.Count();
      // The keys of the objectives are bit masks: keys 1, 2 and 4 give goalBits 7 with a goalCount
      // of 3.
      for (const auto& [bit, objectiveId] : stage->objectives) record.goalBits |= bit;
      QueueEvent(GameEventType::StageCleared, stage->id);
    }
    // One point per objective, matching the records just written: stages with 3, 3 and 2
    // objectives give 8 points. Setting claimedTiers to 0 clears the record of tiers claimed.
    progress.points = Sum(stages, [](const StageRow* stage) { return stage->objectives.Count(); });
    progress.claimedTiers = 0;
  }
  QueueEvent(GameEventType::StarTotalChanged);
  RequestRefresh();
}

void PlayerAccount::MarkAllGuides() {
  for (const auto& [key, guide] : config.Table<GuideMarkRow>()) {
    // A guide that already has a counter keeps its value, so repeating the command does not raise
    // it.
    if (!counterTable.Contains(guide.id)) AddCounter(guide.id, 1);
    // As a login does, so that the screens know it before the next one.
    SetFlag(guide.id, 0);
  }
}

void PlayerAccount::MaximiseGear(Table2Row& piece) {
  const auto* gear = config.TryGet<GearRow>(piece.key);
  if (!gear) return;
  piece.level = settings.maxUnitRank;
  // The top rank is the size of the gear's rank map, but at least 1, the same first rank that
  // ResetGearRank goes back to.
  piece.rank = std::max(gear->rankMap.Count(), 1);
}

void PlayerAccount::GrantAllOfType(ItemType type, int count) {
  for (const auto& [key, item] : config.Table<ItemRow>()) {
    if (item.itemType == type) Grant(item.id, count, RewardSource::None);
  }
}

// Brings quests of one kind in line with what the account already holds, without waiting for the
// event that would normally do it. Many cases call the same update methods as HandleEvent. Kinds
// that are not listed are ignored.
void PlayerAccount::RecountQuests(QuestCondition kind) {
  switch (kind) {
    case QuestCondition::StageWon: return ReachClearedStageQuests();
    case QuestCondition::SharedProgress: return SyncSharedQuestProgress();
    case QuestCondition::GearAtTopLevel:
    case QuestCondition::GearAtLevel: return UpdateTopRankQuests();
    case QuestCondition::GearAtRank: return UpdateTopStarQuests();
    case QuestCondition::TotalStars: return UpdateTotalStarQuests();
    case QuestCondition::CharactersAtLevel: return UpdateUnitsAtLevelQuests();
    case QuestCondition::FittedCharacters: return UpdateFittedUnitQuests();
    case QuestCondition::PartySize: return UpdatePartySizeQuests();
    case QuestCondition::CounterRaised: return RecountObjectives();
    case QuestCondition::InstancesAtGrade: return UpdateGradeCountQuests();
    case QuestCondition::CharactersWithGear: return UpdateGroupCountQuests();
    case QuestCondition::Obtained:
      if (!unitTable.Contains(kStartingGearId)) return;
      // The quest entry is created if it is missing, but a finished one keeps its state.
      if (QuestEntry& entry = missionTable.GetOrCreate(kStartingGearQuestId); !entry.IsFinished())
        entry.state = QuestState::Reached;
      return;
    case QuestCondition::ChapterStars:
      // Uses the stored points of each chapter in the way a ChapterStars event would.
      for (const ActivityRecord& chapter : activityTable) SetKeyedQuestProgress(chapter.key, chapter.points);
      return;
    case QuestCondition::ListedChapterWon:
      for (const auto& [key, chapter] : config.Table<ChapterRow>()) {
        if (activityTable.Contains(chapter.id)) UpdateListedValueQuests(chapter.id);
      }
      return;
    case QuestCondition::CharacterGear:
      for (const auto& [characterId, count] : CountGearByCharacter())
        SetParamQuestProgress(characterId, count);
      return;
    case QuestCondition::Combination:
      // UpdateCombinationQuests works together with this list of pending ids, so all group keys
      // are queued before the call.
      pendingRecountIds.AddRange(config.Index().groupListsA.Keys());
      return UpdateCombinationQuests();
    default: return;
  }
}

// Only milestone quests are considered, and the existence of a stage record stands for a win.
// Progress is set to the full target together with the state, so the two agree.
void PlayerAccount::ReachClearedStageQuests() {
  for (const QuestRow* quest : config.TryGetTable28ByFirstKey(QuestCondition::StageWon)) {
    if (quest->category != QuestCategory::Milestone || !stageTable.Contains(quest->conditionKey)) continue;
    QuestEntry& entry = missionTable.GetOrCreate(quest->id);
    // Writing Reached over a finished entry would reopen it.
    if (entry.IsFinished()) continue;
    entry.progress = quest->targetCount;
    entry.state = QuestState::Reached;
  }
}

void PlayerAccount::RecountObjectives() {
  for (const auto& [key, stage] : config.Table<StageRow>()) {
    const StageRecord* record = stageTable.TryGetValue(stage.id);
    // Stages that were never recorded have no goal bits to compare.
    if (!record) continue;
    for (const auto& [bit, objectiveId] : stage.objectives) {
      const bool counted = (record->goalBits & bit) && GetCounter(objectiveId) != 0;
      // The objective id doubles as the counter key, so ids without an objective row must not
      // create counters.
      if (!counted && config.IsRowOfClass<ObjectiveRow>(objectiveId)) AddCounter(objectiveId, 1);
    }
  }
  // Called once after the loop, when all counters are raised, and not once per objective.
  UpdateCounterQuests();
}

}  // namespace rules
