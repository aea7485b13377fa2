// One side's phase, from its banner to the step of the clock. Each step hands on to the one below it.

#include "battle/BattleAssets.h"
#include "battle/BattleSceneView.h"
#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "battle/skills/StatusEffect.h"
#include "battle/units/UnitModel.h"
#include "core/PanelKey.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/screens/battle/BattleAnnouncer.h"
#include "ui/screens/battle/BattleHud.h"
#include "ui/screens/battle/BattleTransitionPanel.h"
#include "ui/screens/guide/GuideTriggerService.h"

namespace game {
namespace {

// Each side's phase moves the clock by half a turn: 1, 1.5, 2 and so on. Halves are exact in
// floating point, which lets StartTurn compare the clock with 1 and BringReinforcements look it up
// as a key.
constexpr float kHalfTurn = 0.5f;
constexpr int kBannerSortingOrder = 15;
// The turn begins this long after the banner appears, and the banner stays for the tail after
// that, 1.67 seconds in all.
constexpr float kBannerLeadSeconds = 0.52f;
constexpr float kBannerTailSeconds = 1.15f;
constexpr float kStatusTickSeconds = 0.5f;
constexpr float kWarningSeconds = 1.5f;

BattleAnnouncer& Announcer() { return *GameRoot::Instance().GetUiRootHolder()->hudPanel->announcer; }

// Auto control is switched off and any open guide pages are closed before the notice comes up, so
// that the battle does not play on by itself behind it.
void OpenDueGuide() {
  const Shared<GuideRow> step =
      GameRoot::Instance().GetLazyService().TryFindByTrigger(GuideTrigger::PlayerPhase);
  if (!step) return;
  if (const Ref<BattleHud> hud = GameplayModel::Hud()) hud->SetAutoControl(false);
  if (const Ref<UIPanel> pages = UIPanelManager::FindOpenPanel(PanelKey::GuidePages))
    UIPanelManager::ClosePanel(pages);
  GameRoot::OpenNotice(step);
}

}  // namespace

// Only the very first phase, at clock 1, has the banner; at any other time the turn starts at
// once.
void BattleController::StartTurn() {
  if (GetTurnClock() != 1) return StartTurnBody();

  DispatchEvent(EventName::BattleBannerEvent, {false});
  const Ref<GameObject> banner = InstantiateUnder(AssetPath::TurnBannerPrefab, nullptr);
  banner->GetTransform().SetLocalEulerAngles({90, 0, 0});
  banner->GetTransform().SetLocalPosition({0, -0.6f, 0});
  banner->GetTransform().SetLocalScale({1.09f, 1.09f, 0});
  banner->GetComponent<Renderer>()->SetSortingOrder(kBannerSortingOrder);
  PlaySkeletonAnimation(banner, 0, AnimationName::TurnBanner, false);
  StartTrackedCoroutine(BannerRoutine(banner));
}

// The turn already starts while the banner is still on screen. The banner belongs to this routine,
// which destroys it at the end.
Routine BattleController::BannerRoutine(Ref<GameObject> banner) {
  co_await WaitForSeconds(kBannerLeadSeconds);
  StartTurnBody();
  co_await WaitForSeconds(kBannerTailSeconds);
  DestroyDetached(banner);
}

// Puts the side that is not acting back to idle. Control leaves through the event, not through a
// direct call to the next step.
void BattleController::StartTurnBody() {
  for (const Ref<UnitModel>& unit : UnitsInPlay()) {
    if (unit->GetSide() == GetSideToAct() || !unit->view) continue;
    unit->view->PlayIdle();
    unit->view->arrivalState = 0;
  }
  BringReinforcements();
  DispatchEvent(EventName::TurnPhaseChangedEvent, {GetSideToAct(), GetTurnNumber()});
}

// Entries are keyed by clock value: one at 1.5 arrives with the phase right after the opening one.
// The entry is removed once used, so it cannot be spawned twice.
void BattleController::BringReinforcements() {
  for (const auto [rowId, cell] : reinforcements.GetOr(GetTurnClock())) SpawnFieldObjectAt(rowId, cell, 0);
  reinforcements.Remove(GetTurnClock());
}

void BattleController::QueuePhaseStartActions() {
  for (const auto& [serial, unit] : removedUnits) {
    // Only views that are already inactive are destroyed; one that is still showing is left for a
    // later phase.
    if (unit->view && !unit->view->GetGameObject().ActiveSelf()) DestroyDetached(unit->view->GetGameObject());
  }
  for (const Ref<FieldCell>& ground : GetCellTable().Values()) {
    ground->UpdateTypeChange();
    // The cell's type is updated before its object gets the chance to expire.
    if (const Shared<FieldObject> object = ground->reservation) PushBatch(object->TryExpire());
  }
  RunStackThen(&BattleController::StartPhaseRoutine);
}

void BattleController::StartPhaseRoutine() { StartTrackedCoroutine(TurnStartRoutine()); }

// Resets the actions of both sides, then waits for the longest PlayKind12 animation of the acting
// side. With lengths of 0.8 and 1.2 seconds it waits 1.2; with no such actor it waits 0.
Routine BattleController::TurnStartRoutine() {
  for (const Ref<UnitModel>& unit : units.Values()) unit->ResetActions();
  float longest = 0;
  for (const Ref<UnitActor>& actor : LivingActors()) {
    actor->arrivalState = 0;
    actor->PlayIdle();
    if (actor->GetSide() == GetSideToAct()) {
      longest = std::max(longest, actor->PlayKind12());
      if (!IsPlayerPhase()) actor->unit->ClearHoverFlags();
    }
    actor->RefreshReadyMarker(true);
  }
  co_await WaitForSeconds(longest);
  ResumeWithCallback({this, &BattleController::FirePhaseStartTrigger});
}

void BattleController::FirePhaseStartTrigger() {
  FireTrigger(Trigger::PhaseStart, {this, &BattleController::BeginSidePhase}, 0);
}

// Lifts the input lock taken when the previous phase ended. The chain of steps pauses here until
// OnEndTurnRequested takes it up again.
void BattleController::BeginSidePhase() {
  if (IsPlayerPhase()) OpenDueGuide();
  SetInputLock(0);
  GameplayModel::Instance().phaseBusy = false;
  DispatchEvent(EventName::GameplayClock, {GetSideToAct()});
}

// Taking the lock first makes a second request during the closing steps fall out at the test above
// it. A request after the battle is decided is dropped as well.
void BattleController::OnEndTurnRequested() {
  if (IsInputLocked() || GameplayModel::Instance().startMark) return;
  SetInputLock(1);
  EndSelection();
  for (const Ref<UnitActor>& actor : LivingActors()) actor->RefreshReadyMarker(false);
  QueueFieldObjectActions();
}

void BattleController::QueueFieldObjectActions() {
  for (const Ref<FieldCell>& ground : GetCellTable().Values()) {
    const Shared<FieldObject> object = ground->reservation;
    const Ref<UnitModel> unit = ground->occupant;
    // Objects with any other value here do not act on the unit standing on them at the end of a
    // phase.
    if (!object || object->GetRow()->actsOnExpiry != 0) continue;
    // Only an active unit of the side whose phase is ending is affected, and a flying one is
    // passed over.
    if (!IsActiveOnSideToAct(unit) || unit->HasState(UnitState::Flying)) continue;
    Root().battleStats->CountFieldObjectTouch(unit->GetSerial(), object->GetRow()->id);
    PushBatch(object->CreateBatch());
  }
  RunStackThen(&BattleController::QueueCellActions);
}

void BattleController::QueueCellActions() {
  const std::vector<Ref<FieldCell>> cells = GetCellTable().Values();
  // A loop of its own, so that all cells have counted the turn before the first of them is asked
  // for an action.
  for (const Ref<FieldCell>& ground : cells) ground->CountOccupantTurn();
  for (const Ref<FieldCell>& ground : cells) {
    const Shared<ActionBatch> batch = ground->TryCreateAction();
    PushBatch(batch);
    // A turn is counted only where the cell really produced an action and somebody stands on it.
    if (batch && ground->occupant)
      Root().battleStats->CountCellTurn(ground->occupant->GetSerial(), ground->GetCellTypeId());
  }
  RunStackThen(&BattleController::FirePhaseEndTrigger);
}

void BattleController::FirePhaseEndTrigger() {
  FireTrigger(Trigger::BeforeClosingAttacks, {this, &BattleController::BuildActingList}, 0);
}

// The list is drawn up once per phase. Units can fall or lose their action while it is worked
// through, which is why NextActor and ActWithFirst test again.
void BattleController::BuildActingList() {
  actingUnits = Where(units.Values(), [](const auto& unit) {
    return unit->GetSide() == GetSideToAct() && unit->CanUseBaseAction();
  });
  NextActor();
}

// Heads the loop over actingUnits: the front unit acts, its statuses tick, DropFirstActor removes
// it and comes back here. An empty list ends the phase.
void BattleController::NextActor() {
  if (actingUnits.empty()) return FinishSidePhase();
  UnitModel& unit = *actingUnits.front();
  if (!unit.IsActive()) return DropFirstActor();
  // Remembered before the action can turn the unit, so that TurnStartRefreshRoutine can turn it
  // back.
  unit.savedFacing = unit.IsFacingDefault();
  ActWithFirst();
}

// A unit that cannot act any more still goes on to StartActorRoutine, because its statuses have to
// tick either way.
void BattleController::ActWithFirst() {
  UnitModel& unit = *actingUnits.front();
  if (!unit.CanUseBaseAction() || !unit.CanUseSkill(ActionId::Base)) return StartActorRoutine();
  DispatchEvent(EventName::UnitFocusedEvent, {unit});
  unit.StartAction(ActionId::Base, {this, &BattleController::StartActorRoutine});
}

// Ends the unit's place in the list at once when there is nothing to tick, without the pause.
void BattleController::StartActorRoutine() {
  const Ref<UnitModel> unit = At(actingUnits, 0);
  std::vector<Shared<StatusEffect>> statuses = unit->ListStatesOfKind1006Or1010();
  if (statuses.empty()) return DropFirstActor();
  StartTrackedCoroutine(StatusTickRoutine(unit, std::move(statuses)));
}

// Takes the unit and the list by value, since the coroutine lives on after its caller has
// returned.
Routine BattleController::StatusTickRoutine(Ref<UnitModel> unit, std::vector<Shared<StatusEffect>> statuses) {
  for (const Shared<StatusEffect>& status : statuses) {
    status->ComputeTickValue();
    status->Tick();
    co_await WaitForSeconds(kStatusTickSeconds);
    // A unit brought down by one status does not suffer the next: if the second of three fells it,
    // the third never ticks.
    if (!unit->IsActive()) break;
  }
  ResumeWithCallback({this, &BattleController::DropFirstActor});
}

void BattleController::DropFirstActor() {
  RemoveAt(actingUnits, 0);
  NextActor();
}

void BattleController::FinishSidePhase() {
  FireTrigger(Trigger::AfterClosingAttacks, {this, &BattleController::AdvanceTurnAfterDelay}, 0);
}

// The clock has not moved yet, so this asks whose phase is ending. Warnings are shown only after
// the enemy's phase, just before the player can react to them.
void BattleController::AdvanceTurnAfterDelay() {
  if (IsPlayerPhase() || HasModeCode100()) return AdvanceTurn();
  StartTrackedCoroutine(TurnStartRefreshRoutine());
}

// The bosses that are about to strike show where, so that the player can step aside.
Routine BattleController::TurnStartRefreshRoutine() {
  // Last turn's warnings go, also those of actions that never came.
  for (const Ref<UnitModel>& unit : units.Values()) unit->ClearMarkedCells();
  // Collected after the old marks are cleared, so the areas drawn below are not wiped again.
  const UnitList charged = Where(units.Values(), [](const auto& unit) { return unit->IsReadyInOwnPhase(); });
  for (const Ref<UnitModel>& unit : charged) {
    // The area is shown with the facing the unit had before its closing action, so this has to
    // come before ShowCurrentActionArea.
    if (unit->IsFacingDefault() != unit->savedFacing) unit->SetFacing(unit->savedFacing);
    unit->ShowCurrentActionArea(true);
    Announcer().ShowCaption(unit->character->GetName(), unit->view->GetTransform().Position());
  }
  // Without a charged unit the turn moves on with no delay.
  if (!charged.empty()) {
    co_await WaitForSeconds(kWarningSeconds);
    Announcer().ClearCaptions();
  }
  AdvanceTurn();
}

// Energy is regenerated before the clock moves and UpdateTick runs after it. The battle is tested
// last, with the new clock, which is how the turn limit takes effect; if nothing is decided,
// StartTurn begins the other side's phase.
void BattleController::AdvanceTurn() {
  for (const Ref<UnitModel>& unit : units.Values()) unit->RegenerateEnergy();
  SetTurnClock(GetTurnClock() + kHalfTurn);
  for (const Ref<UnitModel>& unit : units.Values()) unit->UpdateTick();
  if (!EndIfDecided(true)) StartTurn();
}

}  // namespace game
