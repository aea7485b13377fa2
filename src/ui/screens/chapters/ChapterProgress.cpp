/*
 * Joins the stage and chapter rows with the player's cached records to work out goals, stars,
 * milestone states and waiting times. Nothing is stored here: each call reads the tables or the
 * cache anew, so a screen sees new progress only by calling again. Met goals and claimed
 * milestones are bit flags, indexed by their place in the configured lists.
 */
#include "ui/screens/chapters/ChapterProgress.h"

#include "base/Collections.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "model/PlayerDataCache.h"

namespace game::ChapterProgress {
namespace {

PlayerDataCache& Player() { return *PlayerDataCache::Instance(); }

}  // namespace

std::vector<Shared<StageConfigRow>> GetStages(int chapterId) {
  return Where(ConfigTables::GetTable<StageConfigRow>(),
               [chapterId](const auto& stage) { return stage->groupId == chapterId; });
}

int CountGoals(const StageConfigRow& stage) { return Count(Split(stage.entryList, ListText::ItemSeparator)); }

int CountGoals(const StageGroupRow& chapter) {
  return Sum(GetStages(chapter.id), [](const auto& stage) { return CountGoals(*stage); });
}

bool IsGoalMet(int stageId, int goalIndex) {
  const Table8Record* cleared = Player().clearedStages.Find(stageId);
  // A stage without a record has no goal met. Goal 2 is tested with 1 << 2 = 4.
  return cleared && cleared->HasFlag(1 << goalIndex);
}

int GetStars(const StageGroupRow& chapter) { return Player().features.Get(chapter.id).starTotal; }

std::vector<Milestone> GetMilestones(const StageGroupRow& chapter) {
  const Table7Record& progress = Player().features.Get(chapter.id);
  std::vector<Milestone> milestones;
  for (const auto& [threshold, rewardListId] : TextListParser::ParseIntPairs(chapter.milestones)) {
    // The size before the push is this milestone's index. Claimed is tested first, or a claimed
    // milestone whose threshold is reached would show as Reached.
    const MilestoneState state = progress.HasFlag(1 << milestones.size()) ? MilestoneState::Claimed
                                 : progress.starTotal >= threshold        ? MilestoneState::Reached
                                                                          : MilestoneState::Ahead;
    milestones.push_back({threshold, rewardListId, state});
  }
  return milestones;
}

std::optional<int> GetCooldownDays(int chapterId) {
  const Table7Record* progress = Player().features.Find(chapterId);
  if (!progress || progress->openFrom <= Player().serverNow) return std::nullopt;
  // 1.2 days left give 2.
  return CeilToInt((progress->openFrom - Player().serverNow).TotalDays());
}

}  // namespace game::ChapterProgress
