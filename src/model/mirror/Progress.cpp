// How far the player has come: stages, quests and timed events.

#include <algorithm>

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/FunctionNavigator.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/QuestRows.h"
#include "data/rows/StageRows.h"
#include "model/PlayerDataCache.h"

namespace game {
namespace {

using ConfigTables::FindRow;

constexpr int kStageCleared = 1;
constexpr int kTaskEventKinds[] = {5, 6};
constexpr int kTaskDone = 4;

// Both ends belong to the window, so an event still runs at the exact moment of its end.
bool IsRunning(const TimedEventRecord& event, DateTime now) { return event.start <= now && now <= event.end; }

}  // namespace

// A stage without a state is looked up with the map's default and must equal kStageCleared to
// pass.
bool PlayerDataCache::IsStateOne(int stageId) const { return stageStates.GetOr(stageId) == kStageCleared; }

// A recorded state of any value opens the stage. Without one, the stage opens only if its group is
// of the AlwaysOpen kind; a missing stage or group row keeps it closed.
bool PlayerDataCache::IsStageOpen(int stageId) const {
  if (stageStates.ContainsKey(stageId)) return true;
  const auto stage = FindRow<StageConfigRow>(stageId);
  const auto chapter = stage ? FindRow<StageGroupRow>(stage->groupId) : nullptr;
  return chapter && chapter->groupKind == StageGroupKind::AlwaysOpen;
}

// True while the chapter wants an announcement, its function is unlocked and the player has not
// seen it yet. A chapter without a features entry uses a default record's seen flag.
bool PlayerDataCache::IsFeatureIntroPending(int chapterId) const {
  const auto chapter = FindRow<StageGroupRow>(chapterId);
  return chapter && chapter->announce != 0 && FunctionNavigator::IsFunctionUnlocked(chapterId) &&
         !features.GetOr(chapterId).seen;
}

// Tests for exactly the wanted state, so despite the name it also serves for quests that are
// Reached or Claimed. A null quest, or one whose channel list does not admit this client, fails
// for every state.
bool PlayerDataCache::IsQuestOpen(const Shared<QuestDataRow>& quest, QuestState wanted,
                                  bool checkRequirement) const {
  if (!quest || !GameRoot::IsInListSetting(quest->channelList)) return false;
  return quests.GetOr(quest->id).state == wanted &&
         (!checkRequirement || IsPrerequisiteMet(quest->prerequisite));
}

bool PlayerDataCache::IsQuestOpenById(int questId, QuestState wanted, bool checkRequirement) const {
  return IsQuestOpen(FindRow<QuestDataRow>(questId), wanted, checkRequirement);
}

// Splits the text into a keyword and a number. An unknown keyword counts as met, so a new kind of
// prerequisite blocks nothing until it gets a branch here.
bool PlayerDataCache::IsPrerequisiteMet(std::string_view prerequisite) const {
  const std::vector<std::string> parts = Split(prerequisite, ListText::PairSeparator);
  // Runs only inside a branch whose keyword matched, so text without a number is not parsed under
  // other keywords.
  const auto number = [&] { return ParseInt(At(parts, 1)); };
  if (parts.front() == QuestKeyword::Level) return profile->level <= number();
  if (parts.front() == QuestKeyword::Quest) return quests.GetOr(number()).state == QuestState::Claimed;
  if (parts.front() == QuestKeyword::Stage) return IsStateOne(number());
  return true;
}

// The category text is parsed once, before the walk over the quest table, and not again for each
// quest.
bool PlayerDataCache::HasRewardPendingQuest(std::string_view categories) const {
  const OrderedSet<int> wanted = TextListParser::ParseIntSet(categories);
  return std::ranges::any_of(ConfigTables::GetTable<QuestDataRow>(), [&](const Shared<QuestDataRow>& quest) {
    return wanted.Contains(quest->category) &&
           IsQuestOpen(quest, QuestState::Reached, /*checkRequirement=*/true);
  });
}

bool PlayerDataCache::HasOpenQuestForFeature(int chapterId) const {
  return std::ranges::any_of(questIndex.Keys(), [&](int stageId) {
    const auto stage = FindRow<StageConfigRow>(stageId);
    return stage && stage->groupId == chapterId;
  });
}

// Needs both a record and a row, and the server's time inside the window.
bool PlayerDataCache::IsTimedEventOpen(int eventId) const {
  const TimedEventRecord* event = timedEvents.Find(eventId);
  const auto row = FindRow<TimedEventRow>(eventId);
  if (!event || !row || !IsRunning(*event, serverNow)) return false;
  // Events of kinds 5 and 6 also close early, once each of their tasks has state 4. States 4 and 2
  // keep such an event open, 4 and 4 close it, and so does an empty task list.
  return !Contains(kTaskEventKinds, row->typeCode) ||
         std::ranges::any_of(event->tasks, [](const auto& task) { return task.second.state != kTaskDone; });
}

bool PlayerDataCache::HasOpenTimedEventOfKind(int kind) const {
  return std::ranges::any_of(timedEvents.Keys(), [&](int id) {
    // The order matters: IsTimedEventOpen fails for an event without a row, so the row exists when
    // its typeCode is read.
    return IsTimedEventOpen(id) && FindRow<TimedEventRow>(id)->typeCode == kind;
  });
}

// Events that have not started count as well as those that have ended. Without any events the
// answer is false.
bool PlayerDataCache::AnyTimedEventOutsideWindow() const {
  return std::ranges::any_of(timedEvents,
                             [&](const auto& event) { return !IsRunning(event.second, serverNow); });
}

}  // namespace game
