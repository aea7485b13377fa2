// Who has won, and the road from there to the result screen.

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/ai/SwitchableBehaviourRegistry.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/StageCodes.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/units/UnitModel.h"
#include "core/ConstantId.h"
#include "core/ListText.h"
#include "core/PanelKey.h"
#include "core/PrefKey.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerProfile.h"
#include "model/PlayerRequests.h"
#include "protocol/GameMessage.h"
#include "protocol/ResponseEnvelope.h"
#include "services/AudioManager.h"
#include "services/GameSpeedControl.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

/// The first number of a wave's victory condition. Each falls back on defeating everyone who counts.
enum VictoryKind { DefeatLeaders = 1, DefeatNamed = 3, DefeatCount = 4 };

// For stages whose resultMode has this value, OpenFollowUpPanel opens the BattleOutcome panel
// whether the battle was won or lost.
constexpr int kRunResultMode = 3;
// The step at which EndBattleRoutine looks at reactionCount again, so the end can come up to half
// a second after the last reaction is over.
constexpr float kDeathPollSeconds = 0.5f;
constexpr float kPoseSeconds = 1;

// Units of these two kinds count neither as fallen for DefeatCount nor as opponents still
// standing.
bool IsScenery(const UnitModel& unit) {
  return unit.character->unitKind == UnitKind::Unseen || unit.character->unitKind == UnitKind::Prop;
}

// Empty slots and records without a unit in this battle are passed over, so the party can be
// shorter than the slots and its positions need not match theirs. The skin comes from the slot's
// record, the other values from the unit as it stands now.
rules::MessageParty SummarizeParty(const BattleController& battle, const UiState::UnitSlots& slots) {
  rules::MessageParty party;
  for (const Shared<UnitTemplate>& entry : slots) {
    const Ref<UnitModel> unit = entry ? battle.FindUnitByRecord(*entry) : nullptr;
    if (!unit) continue;
    party.units.push_back({unit->GetCharacterId(), unit->GetLevel(), unit->grade, unit->damageDealt,
                           unit->damageTaken, unit->healingDone, entry->skinId});
  }
  return party;
}

// The player's own party goes first and the other side's second. The other party takes its key and
// name from shownRecord, which therefore has to be set by the time SendResult calls this.
rules::LoggedMessage SummarizeTeams(const BattleController& battle) {
  const UiState& ui = GameBehaviour::GetUiState();
  rules::MessageParty own = SummarizeParty(battle, ui.unitSlotsA);
  own.partyKey = PlayerDataCache::Instance()->profile->playerId;
  own.displayName = PlayerDataCache::Instance()->profile->displayName;
  rules::MessageParty other = SummarizeParty(battle, ui.unitSlotsB);
  other.partyKey = ui.shownRecord->ownerId;
  other.displayName = ui.shownRecord->ownerName;
  return {.parties = {std::move(own), std::move(other)}};
}

}  // namespace

// Tells whether `side` has met the condition, so the units looked at are those of the other side.
// The text is a list whose first part is the kind and whose second holds the ids or the count.
// Kinds 3 and 4 can succeed early; if they don't, the test at the end still decides. With a count
// of 5, the fifth counted unit to fall is enough, but so is a field with no opponents left after
// three.
bool BattleController::CheckSideCondition(int side, std::string_view condition) const {
  const std::vector<std::string> parts = Split(condition, ListText::ItemSeparator);
  // A first part that is not a number gives kind 0, which is no VictoryKind and leaves only the
  // test on the remaining units.
  const int kind = TryParseInt(parts[0]).value_or(0);
  // Units of earlier waves are kept out, or their losses would count towards this wave's target.
  const UnitList fallen = Where(removedUnits.Values(), [&](const auto& unit) {
    return unit->GetSide() != side && IsUnitOfCurrentWave(*unit);
  });

  if (kind == DefeatNamed) {
    const std::vector<int> named = TextListParser::ParseIntList(At(parts, 1), ListText::PairSeparator);
    const auto isNamed = [&](const auto& unit) { return Contains(named, unit->GetCharacterId()); };
    // An id that is listed twice asks for two fallen units: 7 and 7 is met when the second unit
    // with character id 7 falls.
    if (std::ranges::count_if(fallen, isNamed) >= Count(named)) return true;
  } else if (kind == DefeatCount) {
    // At least, since one blow may fell several.
    if (std::ranges::count_if(fallen, [](const auto& unit) { return !IsScenery(*unit); }) >=
        ParseInt(At(parts, 1)))
      return true;
  }
  // Also true when no units are left at all. For DefeatLeaders, living minions do not hold up the
  // victory.
  return std::ranges::all_of(units.Values(), [&](const auto& unit) {
    return unit->GetSide() == side || IsScenery(*unit) ||
           (kind == DefeatLeaders && unit->character->unitKind == UnitKind::Minion);
  });
}

// More than a query: it ends the current selection and, unless the enemy has won, clears inactive
// units off the field. It returns nothing while the battle is still open.
std::optional<int> BattleController::CheckBattleEnd() {
  EndSelection();
  std::optional<int> winner;
  // The enemy's condition is tested first, so when one blow fulfils both, the player loses. The
  // turn limit counts only if neither side has met its condition.
  if (CheckSideCondition(Side::Enemy, wave->loseCondition)) {
    winner = Side::Enemy;
  } else if (CheckSideCondition(Side::Player, wave->winCondition)) {
    winner = Side::Player;
  } else if (GetTurnNumber() > wave->turnLimit) {
    // The limit is the last turn that is still played: with a limit of 10, this is reached once
    // the turn number is 11. Outcome 0 gives the battle to the enemy, any other value to the
    // player.
    winner = wave->turnLimitOutcome == 0 ? Side::Enemy : Side::Player;
  }
  // After a defeat the units stay as they are; the clearing below is for a victory or an undecided
  // battle.
  if (winner == Side::Enemy) return winner;

  for (const Ref<UnitModel>& unit : units.Values()) {
    // Leave comes before the activity test, so that a unit it makes inactive is removed in the
    // same pass.
    if (winner && unit->GetSide() != Side::Player) unit->Leave(false);
    if (!unit->IsActive()) RemoveUnit(unit->GetSerial(), false);
  }
  return winner;
}

// The verdict is kept in the model: startMark says that there is one, startValue who won. Once it
// is set, the conditions are not tested again, so later events cannot turn the result. With
// testAnew false only a verdict already stored is acted on.
bool BattleController::EndIfDecided(bool testAnew) {
  GameplayModel& model = GameplayModel::Instance();
  if (testAnew && !model.startMark) {
    const std::optional<int> winner = CheckBattleEnd();
    model.startMark = winner.has_value();
    // The 0 for an open battle means nothing by itself; startValue may be read only when startMark
    // is set.
    model.startValue = winner.value_or(0);
  }
  if (!model.startMark) return false;
  EndBattle(model.startValue);
  return true;
}

// May be called repeatedly, since `started` lets only the first call through. When endOverride is
// set, the event and the mark are still made, but the routine that leads to the result is not
// started here.
void BattleController::EndBattle(int winner) {
  if (GameplayModel::Instance().started) return;
  DispatchEvent(EventName::BattleEnded);
  GameplayModel::Instance().MarkStarted(winner);
  RefreshCellMarks();
  if (endOverride.IsNull()) StartTrackedCoroutine(EndBattleRoutine(winner));
}

// Input stays locked from here on. A won wave with another one after it ends at the transition
// panel and sends no result; otherwise the units pose and the battle ends in a story or in a
// request to the server.
Routine BattleController::EndBattleRoutine(int winner) {
  Root().battleStats->AddBattleTime(GetTurnNumber());
  SetInputLock(1);
  // Added, not assigned, because SendResult reports this sum as the total number of turns.
  GameplayModel::Instance().auxValue2 += GetTurnNumber();
  DispatchEvent(EventName::StopAi, {winner});
  while (reactionCount > 0) co_await WaitForSeconds(kDeathPollSeconds);

  if (winner == Side::Player && NextWave().waveId > 0) {
    UIPanelManager::OpenPanel(PanelKey::MarchTransition);
    co_return;
  }

  GameSpeedControl::ResetTimeScale();
  GetSideControlHost().SetEnabled(Side::Player, false);
  for (const Ref<UnitModel>& unit : units.Values()) {
    // The cast to void drops the first call's return value, as both arms of the conditional need
    // the same type.
    unit->GetSide() == winner ? void(unit->PlayLookAnimation6()) : unit->PlayLookAnimation11();
    if (unit->view) unit->view->ClearAttachments();
  }
  co_await WaitForSeconds(kPoseSeconds);

  // Story stages send no result. Without a story PlayStory quits at once; with one, it leads to
  // ContinueAfterBattle, and OpenFollowUpPanel then quits because no answer was stored.
  if (stage->typeCode == kStoryStageKind) {
    DispatchEvent(EventName::ProgressStepEvent, {BattleMilestone::StoryStageEnded});
    PlayStory(stage->postStoryLineId, stage->postStoryAsset, &BattleController::QuitBattle);
  } else {
    SendResult(winner == Side::Player);
  }
}

// Gathers only conditions that are met for the first time. Bit i of the mask stands for the i-th
// id in the stage's list: with mask 5 (binary 101) and three ids, the first and third are skipped
// and only the second is evaluated. Results are appended to metConditions without clearing it.
void BattleController::CollectMetConditions() {
  const int metBefore =
      PlayerDataCache::Instance()->clearedStages.GetOr(GetUiState().selectedEntryId).objectiveMask;
  const std::vector<int> conditionIds = BattleHelpers::ParseIntList(stage->entryList);
  for (int i = 0; i < Count(conditionIds); ++i) {
    if ((metBefore >> i & 1) != 0) continue;
    const auto& condition = *ConfigTables::GetRow<StageConditionRow>(conditionIds[i]);
    if (Root().battleStats->EvaluateCondition(condition).IsMet()) metConditions.push_back(conditionIds[i]);
  }
}

// Conditions and counts are gathered for a victory only; a defeat reports little more than the
// turns. Empty collections are left out of the result instead of being sent empty. OnBattleResult
// takes up the thread when the answer arrives.
void BattleController::SendResult(bool won) {
  OrderedMap<int, int> counts;
  if (won) {
    CollectMetConditions();
    for (const Shared<UnitModel>& unit : ownedUnits) {
      if (unit->GetSide() != Side::Player) unit->CountBrokenPartsByRow(counts);
    }
    Root().battleStats->BuildResultCounts(counts);
  }

  const GameplayModel& model = GameplayModel::Instance();
  rules::BattleResult result{.won = won, .totalTurns = model.auxValue2, .autoUseMarker = model.auxValue1};
  if (!metConditions.empty()) result.achievedConditions = metConditions;
  if (!counts.empty()) result.counts = counts;
  if (HasModeCode100()) result.teams = SummarizeTeams(*this);
  PlayerRequests::Request23(result);
}

// The answer is stored before anything else, since OpenFollowUpPanel quits the battle when it
// finds none.
void BattleController::OnBattleResult(const ResponseEnvelope& answer) {
  resultAnswer = MakeShared<ResponseEnvelope>(answer);
  if (HasModeCode100())
    GetUiState().answerSummaryValue = answer.message.FindValue(rules::AnswerFlag::Counter18).value_or(0);

  // Milestones and story follow the report in the answer, not the verdict in the model; an answer
  // without a report counts as not won.
  const bool won = answer.message.report && answer.message.report->won;
  if (won) AnnounceMilestones();
  if (!won || !playStory) return ContinueAfterBattle();
  PlayStory(stage->postStoryLineId, stage->postStoryAsset, &BattleController::ContinueAfterBattle);
}

// Refusals of other kinds of request do not touch the battle.
void BattleController::OnRequestRefused(const EventArgs& args) {
  // The refusal's message is shown after this, over the screen that the battle leads back to.
  if (args.Get<Shared<ResponseEnvelope>>(0)->message.kind == RequestKind::EndBattle) QuitBattle();
}

void BattleController::AnnounceMilestones() {
  // The step for listed stages sits inside this test, so it is raised only for a first clear of a
  // stage that has a guide of its own.
  if (firstClear && stage->firstClearGuideId > 0) {
    DispatchEvent(EventName::ProgressStepEvent, {stage->firstClearGuideId});
    if (ContainsText(ConfigTables::GetConstant(ConstantId::FirstClearStepStages),
                     std::to_string(stage->id))) {
      DispatchEvent(EventName::ProgressStepEvent, {BattleMilestone::ListedStageCleared});
    }
  }
  const std::string branchKey = GameRoot::GetPlayerKey(PrefKey::BranchWaveCleared);
  if (GetUiState().stageIndex > 0 && PlayerPrefs::GetInt(branchKey) == 0) {
    // Saved before the event goes out, so that this step is raised once per player key and not at
    // every later branch wave.
    GameRoot::SetIntPrefAndSave(branchKey, 1);
    DispatchEvent(EventName::ProgressStepEvent, {BattleMilestone::FirstBranchWave});
  }
}

// Unlike OnBattleResult, this goes by the winner stored in the model.
void BattleController::OpenFollowUpPanel() {
  if (!resultAnswer) return QuitBattle();
  const bool won = GameplayModel::Instance().startValue == Side::Player;
  const std::string_view panel = stage->resultMode == kRunResultMode ? PanelKey::BattleOutcome
                                 : won                               ? PanelKey::BattleResult
                                                                     : PanelKey::BattleEnd;
  UIPanelManager::OpenPanel(panel, {}, {}, true);
}

// The pending panel is opened last, because CloseAllPanels would close it again.
void BattleController::QuitBattle() {
  ++Root().battleCounter;
  Root().GetAudioManager()->StopAll();
  UIPanelManager::CloseAllPanels();
  DispatchEvent(EventName::LoadingScreenShowEvent);
  DispatchEvent(EventName::TopBarBackAreaShownEvent, {true});
  GameRoot::OpenPendingPanel();
}

}  // namespace game
