/*
 * Moves quest progress when something happens on the account, and pays the reward of a quest that
 * has been reached. The progress methods wrap a rule for the new value in a callback; UpdateQuests
 * runs it over the available quests of one condition kind, and UpdateQuest writes the outcome to
 * missionTable. That table is the shared state: availability reads it too, so a change to one
 * quest can unlock or close another. A claim needs an entry already in the Reached state.
 */
#include <algorithm>

#include "rules/account/PlayerAccount.h"

namespace rules {

bool PlayerAccount::MeetsCondition(ConditionType type, int value) const {
  switch (type) {
    case ConditionType::Always: return true;
    case ConditionType::PlayerLevel: return profile.level >= value;
    case ConditionType::StageCleared: return stageTable.Contains(value);
    case ConditionType::QuestReached: {
      const QuestEntry* entry = missionTable.TryGetValue(value);
      return entry && entry->state == QuestState::Reached;
    }
  }
  return false;
}

// Not a plain negation: Always gives true here as well, so a quest with that close type is never
// closed by it. With a close level of 30, a quest stays open through level 29.
bool PlayerAccount::MeetsNegatedCondition(ConditionType type, int value) const {
  switch (type) {
    case ConditionType::Always: return true;
    case ConditionType::PlayerLevel:
    case ConditionType::StageCleared: return !MeetsCondition(type, value);
    case ConditionType::QuestReached: return missionTable.Contains(value) && !MeetsCondition(type, value);
  }
  return false;
}

bool PlayerAccount::IsUnlockedAndOpen(const QuestRow& quest) const {
  return MeetsCondition(quest.unlockType, quest.unlockValue) &&
         MeetsNegatedCondition(quest.closeType, quest.closeValue);
}

bool PlayerAccount::IsQuestAvailable(const QuestRow& quest) const {
  // A daily quest skips the unlock and close conditions. It counts only if it already has an
  // entry, so progress alone never adds one.
  if (quest.category == QuestCategory::Daily) return missionTable.Contains(quest.id);
  return IsUnlockedAndOpen(quest) &&
         (quest.category != QuestCategory::Windowed || config.IsListedTargetActive(quest.id));
}

int PlayerAccount::CurrentPeriodOf(const QuestRow& quest) const {
  switch (quest.resetPeriod) {
    case ResetPeriod::Daily: return dates.DayOfYear();
    case ResetPeriod::Weekly: return dates.WeekOfYearToday();
    case ResetPeriod::Monthly: return dates.Month();
    default: return 0;
  }
}

// An entry blocks the answer only if it is still open and stamped with today. No matching quest at
// all gives true.
bool PlayerAccount::HasNoOpenStageQuestToday(int stageId) const {
  return std::ranges::none_of(
      config.TryGetTable28BySecondKey(QuestCategory::Daily), [&](const QuestRow* quest) {
        if (quest->conditionKind != QuestCondition::StageWon || quest->conditionKey != stageId) return false;
        const QuestEntry* entry = missionTable.TryGetValue(quest->id);
        return entry && entry->state == QuestState::Open && entry->stamp == dates.DayOfYear();
      });
}

void PlayerAccount::SyncSteamAchievement(const QuestRow& quest, const QuestEntry& entry) const {
  if (quest.category != QuestCategory::Achievement || entry.state != QuestState::Reached) return;
  const AchievementSink& store = server.Achievements();
  const std::string name = std::to_string(quest.id);
  // Both callbacks must be set. Asking first keeps an achievement that is already held from being
  // set again.
  if (store.isAchieved && store.setAchieved && store.isAchieved(name) == false) store.setAchieved(name);
}

ResultCode PlayerAccount::ClaimQuestReward(GameMessage& message) {
  QuestEntry* entry = missionTable.TryGetValue(message.arg1);
  if (!entry || entry->state != QuestState::Reached) return ResultCode::InvalidRequest;
  const auto* quest = config.TryGet<QuestRow>(message.arg1);
  if (!quest) return ResultCode::UnknownId;

  GrantMap(quest->rewards, RewardSource::Quest);
  // Leaving the Reached state is what makes a second claim fail the check above.
  entry->state = QuestState::Claimed;
  QueueEvent(GameEventType::QuestClaimed, quest->id);
  return ResultCode::Ok;
}

// Capping comes before the narrowing to int. With a target of 10, a value of 12 gives 10 and
// reached, and a value of 7 gives 7 and not reached.
PlayerAccount::QuestStep PlayerAccount::QuestStep::Toward(int target, int64_t value) {
  return {static_cast<int>(std::min<int64_t>(target, value)), value >= target};
}

void PlayerAccount::UpdateQuest(const QuestRow& quest, const QuestUpdate& update) {
  QuestEntry& entry = missionTable.GetOrCreate(quest.id);
  if (entry.IsFinished()) return;
  const std::optional<QuestStep> step = update(quest, entry.progress);
  // An update may return nothing, which leaves progress, state and stamp as they were.
  if (!step) return;
  entry.progress = step->progress;
  entry.state = step->reached ? QuestState::Reached : QuestState::Open;
  entry.stamp = CurrentPeriodOf(quest);
  SyncSteamAchievement(quest, entry);
}

void PlayerAccount::UpdateQuests(QuestCondition kind, const QuestFilter& filter, const QuestUpdate& update) {
  for (const QuestRow* quest : config.TryGetTable28ByFirstKey(kind)) {
    if ((!filter || filter(*quest)) && IsQuestAvailable(*quest)) UpdateQuest(*quest, update);
  }
}

void PlayerAccount::AddQuestProgress(QuestCondition kind, int amount, const QuestFilter& filter) {
  // The sum is made in 64 bits, so it cannot overflow an int before Toward caps it.
  UpdateQuests(kind, filter, [amount](const QuestRow& quest, int64_t progress) {
    return QuestStep::Toward(quest.targetCount, progress + amount);
  });
}

void PlayerAccount::SetQuestProgress(QuestCondition kind, int value, const QuestFilter& filter) {
  UpdateQuests(kind, filter, [value](const QuestRow& quest, int64_t) {
    return QuestStep::Toward(quest.targetCount, value);
  });
}

void PlayerAccount::RaiseQuestProgress(QuestCondition kind, int value) {
  // Progress never drops here: a value of 3 after 5 keeps 5.
  UpdateQuests(kind, {}, [value](const QuestRow& quest, int64_t progress) {
    return QuestStep::Toward(quest.targetCount, std::max<int64_t>(progress, value));
  });
}

void PlayerAccount::SetQuestProgressUpTo(QuestCondition kind, int value) {
  SetQuestProgress(kind, value, [value](const QuestRow& quest) { return quest.targetCount >= value; });
}

}  // namespace rules
