// Running the batches, and dealing with the deaths and kills that each leaves behind.

#include <ranges>

#include "battle/BattleSceneView.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/skills/ActionBatch.h"
#include "battle/units/UnitModel.h"
#include "core/UiState.h"
#include "core/assets/AssetPreloadBatch.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StoryRows.h"

namespace game {
namespace {

/// What a guide step waits for when it waits for the action to be over.
constexpr int kStackEmptySignal = 1;

}  // namespace

// Batches run from the back of the list, so a caller that wants A before B pushes B first.
void BattleController::PushBatch(Shared<ActionBatch> batch) {
  if (batch) actionStack.push_back(std::move(batch));
}

void BattleController::KeepAssetsOf(const AssetPreloadBatch& loader) {
  preloadedAssets->TakeOver(loader.GetPaths(), this);
}

// Dropping the callback together with the batches keeps the step that was to follow the stack from
// running later. With `currentBatch` null, the next RunNextBatch is no longer turned away.
void BattleController::ClearBatches() {
  actionStack.clear();
  completionCallback = nullptr;
  currentBatch = nullptr;
}

void BattleController::RunStackThen(void (BattleController::*next)()) {
  completionCallback = {this, next};
  RunNextBatch();
}

void BattleController::RunNextBatch() {
  // A batch stays current until OnBatchesDrained has dealt with its deaths and kills, so calls
  // made meanwhile change nothing.
  if (currentBatch) return;
  if (IsHeld()) {
    // Update sees this flag and calls RunNextBatch again once the hold is over.
    batchHeld = true;
    return;
  }
  if (!actionStack.empty()) {
    Root().GetUiRootHolder()->hudFlag = true;
    // `currentBatch` is set before Preload, so a call back into RunNextBatch from there stops at
    // the first check. The local copy keeps the batch alive even if `currentBatch` is cleared
    // meanwhile.
    const Shared<ActionBatch> batch = currentBatch = actionStack.back();
    actionStack.pop_back();
    batch->Preload();
  } else if (!appearingUnits.empty()) {
    StartTrackedCoroutine(NextBatchRoutine());
  } else {
    FinishBatches();
  }
}

Routine BattleController::NextBatchRoutine() {
  while (!appearingUnits.empty()) co_await WaitForEndOfFrame();
  // Starts over from the top, because a hold may have begun or a batch been pushed during the
  // wait.
  RunNextBatch();
}

void BattleController::FinishBatches() {
  if (!completionCallback) return;
  Root().GetUiRootHolder()->hudFlag = false;
  // The member is emptied before the call, so the callback can set a new one, as RunStackThen
  // does, without losing it.
  std::exchange(completionCallback, nullptr)();
}

void BattleController::FireTrigger(int trigger, Callback<> onDone, int argument) {
  // Pushed back to front, so that the leader acts first, and then the units in the order they came.
  const UnitList present = units.Values();
  for (const Ref<UnitModel>& unit : present | std::views::reverse) {
    if (unit->IsActive()) PushBatch(unit->TryBuildActionBatch(trigger, argument));
  }
  if (waveLeader) PushBatch(waveLeader->TryBuildActionBatch(trigger, argument));
  completionCallback = std::move(onDone);
  RunNextBatch();
}

// Goes by way of Resume, so broken parts and deaths are settled before the callback can run.
void BattleController::ResumeWithCallback(Callback<> onDone) {
  completionCallback = std::move(onDone);
  Resume();
}

void BattleController::QueueActorReaction(int serial) { pendingActorReactions.push_back(serial); }

// Shows one reaction at a time by passing itself as the callback. With serials 4 and 7 queued it
// plays 4, is called again and plays 7, and the third call finds the list empty and moves on. A
// serial without an actor is skipped.
void BattleController::ProcessActorReactions() {
  while (!pendingActorReactions.empty()) {
    const Ref<UnitActor> actor = GetUnitActor(pendingActorReactions.front());
    RemoveAt(pendingActorReactions, 0);
    if (actor) return actor->StartPartSequence({this, &BattleController::ProcessActorReactions});
  }
  OnBatchesDrained();
}

// Kill batches are pushed before death batches, so the deaths run first. Each list is swapped for
// an empty one before its loop, so what is recorded during the loop waits for the next round.
void BattleController::OnBatchesDrained() {
  for (const int serial : std::exchange(plainDeaths, {})) PlayUnitReaction(*GetUnit(serial), {});
  for (const auto [serial, skillType] : std::exchange(hitRecords, {})) {
    PushBatch(GetUnit(serial)->TryBuildActionBatch(Trigger::Kill, skillType));
  }
  for (const int serial : std::exchange(deathsWithTrigger, {})) {
    UnitModel& unit = *GetUnit(serial);
    const Shared<ActionBatch> lastAct = unit.TryBuildActionBatch(Trigger::Death, 0);
    // A unit may have death skills and still get no batch here; its death is then simply played.
    lastAct ? PushBatch(lastAct) : PlayUnitReaction(unit, {});
  }
  currentBatch = nullptr;

  const Shared<GuideRow> guideStep = GetUiState().pendingRow;
  // The signal goes out only if the deaths and kills above have pushed nothing new.
  if (actionStack.empty() && guideStep && guideStep->waitId == kStackEmptySignal) {
    DispatchEvent(EventName::GuideWaitSignalEvent, {kStackEmptySignal});
  }
  if (!EndIfDecided(actionStack.empty())) RunNextBatch();
}

void BattleController::RemoveUnit(int serial, bool withTrigger) {
  const Ref<UnitModel> unit = GetUnit(serial);
  // A serial that is already among the removed ends the call here, so no death is queued twice.
  if (!removedUnits.TryAdd(serial, unit)) return;
  units.Remove(serial);
  if (unit->character->unitKind == UnitKind::Unseen) return;
  (withTrigger && unit->HasSkillsFor(Trigger::Death) ? deathsWithTrigger : plainDeaths).push_back(serial);
}

void BattleController::RemoveUnitsOfSide(int side) {
  for (const Ref<UnitModel>& unit : units.Values()) {
    if (unit->GetSide() == side) unit->Leave(true);
  }
}

// Only notes the kill; OnBatchesDrained builds the batch from it after the running one.
void BattleController::RecordHit(int serial, int skillType) {
  const Ref<UnitModel> unit = GetUnit(serial);
  if (unit && unit->HasSkillsFor(Trigger::Kill)) hitRecords.push_back({serial, skillType});
}

void BattleController::PlayUnitReaction(UnitModel& unit, Callback<> onDone) {
  if (!unit.view) return;
  // Counted before the view starts, as OnUnitReactionDone takes it off again when UnitDied
  // arrives.
  ++reactionCount;
  unit.view->PlayDeath(std::move(onDone));
}

void BattleController::OnUnitReactionDone() { reactionCount = std::max(reactionCount - 1, 0); }

}  // namespace game
