/*
 * Plays one side's phase unit by unit. StartTurn collects the brains, sorts them into a queue and
 * starts the first; a brain whose tree has finished calls RunNext, and an emptied queue ends the
 * turn with an event. While the battle is held, the next step is only noted in nextHeld and made
 * up for in Update. isRunning marks a phase in progress and keeps a second one from starting.
 */
#include "battle/ai/TeamAiController.h"

#include "base/Describe.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/ai/AiLog.h"
#include "battle/ai/UnitBrain.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"

namespace game {
namespace {

constexpr AiLog kLog{"TeamAi"};

}  // namespace

void TeamAiController::Describe(TypeBuilder<TeamAiController>& type) { type.Base<GameBehaviour>(); }

void TeamAiController::RegisterEvents() {
  AddEventListener(EventName::UnitActorLoaded, {this, &TeamAiController::OnUnitActed});
  AddEventListener(EventName::StopAi, {this, &TeamAiController::OnStopAi});
}

void TeamAiController::SetEnabled(bool enabled) {
  // The flag comes first, because TryStart depends on IsIdle, which is false while the component
  // is disabled.
  Behaviour::SetEnabled(enabled);
  enabled ? TryStart() : StopAll();
}

bool TeamAiController::CanStartTurn() const {
  const GameplayModel& model = GameplayModel::Instance();
  return IsIdle() && Root().HasGameplayController() && model.GetPhase() == team && !model.phaseBusy &&
         model.ActionFlag() == 0 && !BattleController::IsHeld();
}

void TeamAiController::TryStart() {
  if (CanStartTurn()) StartTurn();
}

// Switched on while a unit walked, it could not start then, and nobody else would end the phase.
void TeamAiController::Update() {
  if (GameplayModel::Instance().startMark) return;
  TryStart();
  if (nextHeld && !BattleController::IsHeld()) {
    nextHeld = false;
    RunNext();
  }
}

void TeamAiController::StartTurn() {
  if (!IsIdle()) return;
  kLog.Info("Side {} begins", team);
  CollectBrains();
  BuildQueue();
  isRunning = true;
  RunNext();
}

Ref<UnitBrain> TeamAiController::GetBrain(UnitActor& actor) {
  if (!actor.baseLoaded) kLog.Warning("{} is not fully loaded", actor.GetGameObject().Path());
  return actor.GetComponent<UnitBrain>();
}

void TeamAiController::CollectBrains() {
  brains.clear();
  for (const Ref<UnitActor>& actor : Battle().ViewsOfActiveSide(team)) {
    const Ref<UnitBrain> brain = actor && !actor->IsGone() ? GetBrain(*actor) : nullptr;
    if (!brain || !brain->IsActiveAndEnabled() || !brain->CanRun()) continue;
    // The brain reports its end through this pointer; without it the phase would halt after the
    // first unit.
    brain->controller = this;
    brains.push_back(brain);
  }
}

void TeamAiController::AssignBrains() {
  for (const Ref<UnitBrain>& brain : brains) {
    brain->controller = this;
    brain->state = UnitBrain::State::Queued;
  }
}

void TeamAiController::BuildQueue() {
  // Running and later states stay out, so queueing anew in the middle of a phase lets no unit act
  // twice.
  turnQueue = Where(brains, [](const auto& brain) { return brain->state < UnitBrain::State::Running; });
  // Descending, since RunNext takes from the back: serials 2, 3, 1 are stored as 3, 2, 1, and 1
  // acts first.
  SortByDescending(turnQueue, [](const auto& brain) { return brain->unit->GetSerial(); });
}

void TeamAiController::RunNext() {
  if (!isRunning) kLog.Error("Side {} goes on to its next unit, but isRunning is false", team);
  if (BattleController::IsHeld()) {
    nextHeld = true;
    return;
  }
  while (!turnQueue.empty()) {
    const Ref<UnitBrain> brain = turnQueue.back();
    // Removed before the start, as a tree that ends at once comes back into RunNext from within
    // StartTurn.
    turnQueue.pop_back();
    if (brain) return brain->StartTurn();
  }
  EndTurn(true);
}

void TeamAiController::EndTurn(bool success) {
  kLog.Info("Side {} ends; success: {}", team, success);
  // Cleared before the event goes out, so that its listeners already find the phase over.
  isRunning = false;
  success ? DispatchEvent(EventName::EndTurnRequestedEvent)
          : kLog.Error("Side {} failed to play its phase", team);
}

void TeamAiController::StopAll() {
  kLog.Info("Side {} stops", team);
  turnQueue.clear();
  nextHeld = false;
  // Walks over a copy, so that a change to brains during StopTurn does not disturb the loop.
  for (const Ref<UnitBrain>& brain : ToVector(brains)) {
    if (brain) brain->StopTurn();
  }
  isRunning = false;
}

void TeamAiController::PositionAll() {
  CollectBrains();
  for (const Ref<UnitBrain>& brain : ToVector(brains)) brain->ApproachTarget();
}

void TeamAiController::OnUnitActed() {
  if (!isRunning) return;
  kLog.Info("A unit has appeared: side {} queues anew", team);
  CollectBrains();
  BuildQueue();
}

void TeamAiController::OnStopAi() {
  kLog.Info("The battle is decided");
  StopAll();
}

}  // namespace game
