#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "data/rows/StageRows.h"
#include "protocol/Records.h"

// What the screens of the chapters work out from the rows and the mirror.
namespace game {

enum class MilestoneState { Ahead, Reached, Claimed };

/// A reward for the stars of a chapter. Each goal met in one of its stages is a star.
struct Milestone {
  int threshold = 0;
  int rewardListId = 0;
  MilestoneState state = MilestoneState::Ahead;
};

namespace ChapterProgress {

/// In table order.
std::vector<Shared<StageConfigRow>> GetStages(int chapterId);
/// A stage that lists none counts as one.
int CountGoals(const StageConfigRow& stage);
int CountGoals(const StageGroupRow& chapter);
bool IsGoalMet(int stageId, int goalIndex);
/// Throws when the player has no record of the chapter.
int GetStars(const StageGroupRow& chapter);

/// In the chapter's order, which is that of their indexes in a claim. Throws like `GetStars`.
std::vector<Milestone> GetMilestones(const StageGroupRow& chapter);
/// The days until the chapter opens, rounded up; nothing when it is not waiting.
std::optional<int> GetCooldownDays(int chapterId);

}  // namespace ChapterProgress
}  // namespace game
