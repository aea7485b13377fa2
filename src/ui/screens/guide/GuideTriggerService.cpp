/*
 * Picks the tutorial step to show next from the GuideRow table. Both searches go through FindDue,
 * which drops disabled, untriggered and completed rows, sorts the rest and returns the first whose
 * conditions hold. A condition is a number with a text argument, which Holds tests against the
 * player data, the UI state or the current battle. The service only reads: whether a step runs
 * comes from the UI state, and whether it is completed from counters31.
 */
#include "ui/screens/guide/GuideTriggerService.h"

#include <tuple>

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "core/ListText.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "data/rows/StoryRows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"

namespace game {
namespace {

/// The entries of `GuideRow::conditionKinds`. Any other number always holds.
enum class Condition {
  GroupNotCompleted = 1,
  StageNotCleared = 2,  ///< But open.
  StageCleared = 3,
  GearLevel = 4,  ///< `gear*level`.
  NotOwned = 5,
  Owns = 6,  ///< `id*count`.
  PlayerLevel = 7,
  QuestClaimed = 8,
  GroupCompleted = 9,
  OwnsEquipmentPiece = 10,
  CharacterSelected = 11,
  InWave = 12,
  AtClock = 13,
  QuestReached = 14,
  PartBroken = 15,
  QuestOpen = 17,
};

// Reads both numbers of an argument such as `id*count`: 12*3 gives {12, 3}.
std::pair<int, int> ParsePair(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ListText::PairSeparator);
  return {ParseInt(At(parts, 0)), ParseInt(At(parts, 1))};
}

// Needs the exact state: a quest that has moved on from Reached to Claimed no longer meets
// QuestReached.
bool IsQuestIn(QuestState state, int questId) {
  const QuestRecord* quest = PlayerDataCache::Instance()->quests.Find(questId);
  return quest && quest->state == state;
}

// A stage without an entry is in no state, so StageNotCleared and StageCleared both fail for it;
// they are not opposites.
bool IsStageIn(int state, int stageId) {
  const int* found = PlayerDataCache::Instance()->stageStates.Find(stageId);
  return found && *found == state;
}

/// Null outside a battle, and while a unit acts.
Ref<BattleController> IdleBattle() {
  return GameplayModel::Instance().phaseBusy ? nullptr : GameRoot::Instance().GetGameplayController();
}

bool Holds(Condition condition, const std::string& argument) {
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  switch (condition) {
    case Condition::GroupNotCompleted: return !player.counters31.ContainsKey(ParseInt(argument));
    case Condition::GroupCompleted: return player.counters31.ContainsKey(ParseInt(argument));
    case Condition::StageNotCleared: return IsStageIn(0, ParseInt(argument));
    case Condition::StageCleared: return IsStageIn(1, ParseInt(argument));
    // The argument 1005*10 holds from level 10 upwards; gear that the player lacks fails.
    case Condition::GearLevel: {
      const auto [gearId, level] = ParsePair(argument);
      const Shared<LevelScaledValue> gear = player.gear.GetOr(gearId);
      return gear && gear->level >= level;
    }
    case Condition::NotOwned: return player.GetOwnedCount(ParseInt(argument)) == 0;
    case Condition::Owns: {
      const auto [id, count] = ParsePair(argument);
      return player.GetOwnedCount(id) >= count;
    }
    case Condition::PlayerLevel: return player.profile->level >= ParseInt(argument);
    case Condition::QuestClaimed: return IsQuestIn(QuestState::Claimed, ParseInt(argument));
    case Condition::QuestReached: return IsQuestIn(QuestState::Reached, ParseInt(argument));
    case Condition::QuestOpen: return player.IsQuestOpenById(ParseInt(argument), QuestState::Open, true);
    case Condition::OwnsEquipmentPiece: return player.CountHeld<EquipmentPieceRow>() > 0;
    case Condition::CharacterSelected:
      return GameRoot::Instance().GetUiState().selectedListId == ParseInt(argument);
    case Condition::InWave:
      return IdleBattle() && IdleBattle()->wave && IdleBattle()->wave->id == ParseInt(argument);
    // Tests for equality, so this holds only while the clock has exactly that value, not from then
    // on.
    case Condition::AtClock: return IdleBattle() && GameplayModel::Instance().clock == ParseFloat(argument);
    case Condition::PartBroken: {
      const Shared<BattleStats> stats = GameRoot::Instance().battleStats;
      return stats && stats->IsPartBroken(ParseInt(argument));
    }
  }
  // Reached by numbers without a case, such as 16, so an unknown kind does not hold its step back.
  return true;
}

}  // namespace

bool GuideTriggerService::IsEnabled() { return !PlayerPrefs::HasKey(kGuidesOffKey); }

bool GuideTriggerService::IsStepActive() {
  return IsEnabled() && GameRoot::Instance().GetUiState().pendingRowId > 0;
}

const OrderedMap<int, int>& GuideTriggerService::GetCompletedGuides() {
  return PlayerDataCache::Instance()->counters31;
}

Shared<GuideRow> GuideTriggerService::TryFindForPanel(std::string_view panelName) const {
  // A running step is matched by its panel name alone. Its trigger and conditions are not tested
  // again, so the panel still gets its step if they have changed since it began.
  if (IsStepActive()) {
    const Shared<GuideRow> current = GameRoot::Instance().GetUiState().pendingRow;
    return current && current->panelName == panelName ? current : nullptr;
  }
  return FindDue([&](const GuideRow& step) {
    return step.triggerKind == GuideTrigger::PanelShown && step.panelName == panelName;
  });
}

Shared<GuideRow> GuideTriggerService::TryFindByTrigger(int triggerKind) const {
  return FindDue([&](const GuideRow& step) { return step.triggerKind == triggerKind; });
}

Shared<GuideRow> GuideTriggerService::FindDue(const std::function<bool(const GuideRow&)>& isTriggered) {
  if (!IsEnabled() || IsStepActive()) return nullptr;
  auto candidates = Where(ConfigTables::GetTable<GuideRow>(), [&](const Shared<GuideRow>& step) {
    // Completion is looked up by flagId, so one entry retires every step that shares it.
    return step->disabled == 0 && isTriggered(*step) && !GetCompletedGuides().ContainsKey(step->flagId);
  });
  // Higher kinds come first, then lower order, then lower id to settle ties. A Battlefield step
  // (key -2) thus beats a Pointer step (key 0), whatever their order values.
  SortBy(candidates,
         [](const Shared<GuideRow>& step) { return std::tuple(-step->kind, step->order, step->id); });
  // Conditions are tested in sorted order, so a step that fails them gives way to the next one
  // instead of blocking it.
  return FirstOrDefault(candidates, [](const Shared<GuideRow>& step) { return AreConditionsMet(*step); });
}

// All conditions must hold, and the two lists are matched by position: kinds 7 and 3 with
// arguments 10 and 205 ask for player level 10 or more and for stage 205 to be cleared.
bool GuideTriggerService::AreConditionsMet(const GuideRow& step) {
  const std::vector<std::string> kinds = Split(step.conditionKinds, ListText::ItemSeparator);
  const std::vector<std::string> arguments = Split(step.conditionArguments, ListText::ItemSeparator);
  for (int i = 0; i < Count(kinds); ++i) {
    if (!Holds(static_cast<Condition>(ParseInt(At(kinds, i))), At(arguments, i))) return false;
  }
  return true;
}

}  // namespace game
