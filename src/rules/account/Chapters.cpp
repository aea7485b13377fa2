#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

constexpr int kDaysInWeek = 7;

/// In how many days, 1 to 6, the chapter is next open, or next shut; 6 when it never is.
int DaysUntil(const ChapterRow& chapter, int today, bool open) {
  int days = 1;
  while (days < kDaysInWeek - 1 && chapter.IsOpenOn((today + days) % kDaysInWeek) != open) ++days;
  return days;
}

}  // namespace

ResultCode PlayerAccount::CheckChapterEntry(const ChapterRow& chapter) const {
  if (profile.level < chapter.minPlayerLevel) return ResultCode::PlayerLevelTooLow;
  if (chapter.prerequisiteStage != 0 && !stageTable.Contains(chapter.prerequisiteStage))
    return ResultCode::ChapterLocked;
  if (const ResultCode code = CheckCharacters(chapter.unitLevels, chapter.unitGrades); IsRefusal(code))
    return code;
  if (chapter.chapterKind == ChapterKind::Weekday && !chapter.IsOpenOn(dates.DayOfWeek()))
    return ResultCode::ChapterClosed;
  if (chapter.IsKind3Or200() && !config.FindActiveActivity(WindowKind::Chapter, chapter.id))
    return ResultCode::ChapterClosed;
  return ResultCode::Ok;
}

ResultCode PlayerAccount::CheckStageEntry(const StageRow& stage) const {
  const auto* chapter = config.TryGet<ChapterRow>(stage.chapter);
  if (!chapter) return ResultCode::ChapterLocked;
  if (const ResultCode code = CheckChapterEntry(*chapter); IsRefusal(code)) return code;
  if (profile.level < stage.minPlayerLevel) return ResultCode::PlayerLevelTooLow;
  if (stage.previousStage != 0 && !stageTable.Contains(stage.previousStage))
    return ResultCode::PreviousStageNotCleared;
  return CheckCharacters(stage.unitLevels, stage.unitGrades);
}

ResultCode PlayerAccount::CheckCharacters(const IntMap& levels, const IntMap& grades) const {
  for (const auto& [characterId, level] : levels) {
    const CharacterRecord* character = characterTable.TryGetValue(characterId);
    if (!character) return ResultCode::CharacterNotOwned;
    if (character->level < level) return ResultCode::CharacterLevelTooLow;
  }
  for (const auto& [characterId, grade] : grades) {
    const CharacterRecord* character = characterTable.TryGetValue(characterId);
    if (!character) return ResultCode::CharacterNotOwned;
    if (character->unitCount < grade) return ResultCode::CharacterGradeTooLow;
  }
  return ResultCode::Ok;
}

void PlayerAccount::ListEnterableStages(IntMap& states, int chapterId) const {
  for (const StageRow* stage : config.TryGetTable33Group(chapterId)) {
    if (!IsRefusal(CheckStageEntry(*stage))) states.Set(stage->id, stageTable.Contains(stage->id) ? 1 : 0);
  }
}

void PlayerAccount::AddStageStates(IntMap& states) const {
  for (const auto& [key, chapter] : config.Table<ChapterRow>()) {
    if (!IsRefusal(CheckChapterEntry(chapter))) ListEnterableStages(states, chapter.id);
  }
}

void PlayerAccount::AddActivityStates(GameMessage& answer) {
  for (const auto& [chapterId, chapter] : *config.GetTableByType(ChapterSet::AlwaysOpen)) {
    activityTable.GetOrCreate(chapterId);
    activityTable.MarkRow(chapterId, RowState::Send);
  }
  AddWeekdayChapters(answer);
  AddEventChapters(answer);
}

void PlayerAccount::AddWeekdayChapters(GameMessage& answer) {
  for (const auto& [chapterId, chapter] : *config.GetTableByType(ChapterSet::Weekday)) {
    const DateTime now = dates.UtcNow();
    const int today = dates.DayOfWeek();
    Table7Record& record =
        answer.table7Changes.Set(chapterId, FromRow(activityTable.GetOrCreate(chapterId, RowState::Save)));
    record.openFrom =
        chapter->IsOpenOn(today) ? dates.Today() : now.AddDays(DaysUntil(*chapter, today, true));
    record.openUntil = now.AddDays(DaysUntil(*chapter, today, false));
  }
}

void PlayerAccount::AddEventChapters(GameMessage& answer) {
  for (const EventWindowRow* window : config.TryGetActivitiesByKind(WindowKind::Chapter)) {
    const bool running = window->IsInAnyWindow(dates.UtcNow());
    for (const EventEntryRow* entry : config.TryGetEntries(window->id)) {
      const int chapterId = entry->targetId;
      if (!config.IsRowOfClass<ChapterRow>(chapterId)) continue;
      if (running) {
        const ActivityRecord& progress = activityTable.GetOrCreate(chapterId, RowState::Save);
        answer.table7Changes.Set(chapterId, FromRow(progress)).openUntil = window->endTime;
      } else {
        answer.table7Changes.TryAdd(chapterId, {.changeState = ChangeState::Removed});
      }
    }
  }
}

ResultCode PlayerAccount::HandleMarkActivitySeen(GameMessage& message) {
  if (ActivityRecord* progress = activityTable.TryGetValue(message.arg1)) progress->seen = true;
  return ResultCode::Ok;
}

ResultCode PlayerAccount::HandleClaimActivityTier(GameMessage& message) {
  ActivityRecord* progress = activityTable.TryGetValue(message.arg1);
  if (!progress) return ResultCode::NotFound;
  const int bit = ShiftLeft(1, message.arg2);
  if (bit < 0) return ResultCode::InvalidRequest;
  if (progress->claimedTiers & bit) return ResultCode::AlreadyClaimed;
  const auto* chapter = config.TryGet<ChapterRow>(message.arg1);
  if (!chapter) return ResultCode::UnknownId;
  const TierDefinition* tier = chapter->GetTier(bit);
  if (!tier) return ResultCode::NoSuchReward;
  if (progress->points < tier->threshold) return ResultCode::NotEnoughStars;
  const auto* reward = config.TryGet<PackageRow>(tier->rewardId);
  if (!reward) return ResultCode::NoSuchReward;

  GrantMap(reward->rewards, RewardSource::ChapterTier);
  progress->claimedTiers |= bit;
  return ResultCode::Ok;
}

ResultCode PlayerAccount::HandleResendActivityStages(GameMessage& message) {
  if (!config.IsRowOfClass<ChapterRow>(message.arg1)) return ResultCode::Ok;
  for (const StageRow* stage : config.TryGetTable33Group(message.arg1))
    stageTable.MarkRow(stage->id, RowState::Send);
  return ResultCode::Ok;
}

}  // namespace rules
