/*
 * Carries one unit through its AI turn and gives the behaviour tree its hold on that unit.
 * TeamAiController calls StartTurn, which runs the tree; the tree's actions choose an ability, a
 * target and a facing here, and these are kept in ability, target, targetCell and chosenKind for
 * the steps that follow. The end of the tree arrives in OnTreeFinished, which has the controller
 * go on to the next unit. Initialize must have found the actor and its unit first, which CanRun
 * sees to.
 */
#include "battle/ai/UnitBrain.h"

#include "base/Describe.h"
#include "battle/actors/UnitActor.h"
#include "battle/ai/AiEvaluators.h"
#include "battle/ai/AiLog.h"
#include "battle/ai/TeamAiController.h"
#include "battle/controller/BattleController.h"
#include "battle/units/ActionPlanner.h"
#include "battle/units/MovePlanner.h"
#include "battle/units/UnitModel.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/scene/World.h"
#include "graph/tree/BehaviourTree.h"

namespace game {
namespace {

constexpr AiLog kLog{"UnitBrain"};

}  // namespace

void UnitBrain::Describe(TypeBuilder<UnitBrain>& type) { type.Base<Behaviour>(); }

void UnitBrain::Initialize() {
  // CanRun comes here on each call, so a brain already set up returns at once. Without an actor
  // nothing is stored, and a later call tries again.
  if (actor) return;
  actor = GetComponent<UnitActor>();
  if (!actor) return;
  unit = actor->unit;
  treeOwner = GetComponent<graph::BehaviourTreeOwner>();
  // With no repeat and no reaction to being enabled or disabled, the tree runs when StartTurn
  // starts it, once a turn.
  treeOwner->SetRepeat(false);
  treeOwner->enableAction = graph::EnableAction::DoNothing;
  treeOwner->disableAction = graph::DisableAction::DoNothing;
  // An OnEnable that came before the unit was known has subscribed to nothing, so it is repeated
  // now.
  if (IsActiveAndEnabled()) OnEnable();
}

void UnitBrain::OnEnable() {
  // Unsubscribes first, so that a second call does not leave the handler registered twice.
  OnDisable();
  if (unit) unit->actorReady.Add({this, &UnitBrain::RefreshMoveCells});
}

void UnitBrain::OnDisable() {
  if (unit) unit->actorReady.Remove({this, &UnitBrain::RefreshMoveCells});
}

void UnitBrain::Shutdown() {
  if (World::Current().IsQuitting() || !treeOwner || !treeOwner->IsRunning()) return;
  kLog.Warning("{} is destroyed in the middle of its turn", GetGameObject().Path());
  // First, so that the tree's end hands nothing on.
  state = State::Stopped;
  treeOwner->StopBehaviour();
}

bool UnitBrain::CanRun() {
  Initialize();
  return actor && unit && unit->IsActive();
}

void UnitBrain::StartTurn() {
  kLog.Info("{} (unit {}) begins its turn", UnitName(), unit->GetSerial());
  RefreshMoveCells();
  // Set before the start: a tree that ends at once calls OnTreeFinished within that call, and a
  // later assignment would overwrite Finished.
  state = State::Running;
  treeOwner->StartWithCallback({this, &UnitBrain::OnTreeFinished});
}

void UnitBrain::StopTurn() {
  kLog.Info("{} is stopped", UnitName());
  // Set before the tree is stopped, so that OnTreeFinished sees it and returns without calling
  // RunNext.
  state = State::Stopped;
  if (treeOwner) treeOwner->StopBehaviour();
}

void UnitBrain::OnTreeFinished() {
  if (state == State::Stopped) return kLog.Info("The tree of {} has stopped", UnitName());
  kLog.Info("{} has finished its turn", UnitName());
  state = State::Finished;
  if (!controller || controller->team != unit->GetSide()) return;
  // One that fell in its own turn drops out when the brains are collected again, and rightly so.
  if (unit->IsActive() && !actor->IsGone() && !Contains(controller->brains, this)) {
    kLog.Error("{} is not among the brains of its side", UnitName());
  }
  controller->RunNext();
}

std::string UnitBrain::UnitName() const { return unit ? unit->character->GetName() : GetGameObject().Path(); }
Cell UnitBrain::Position() const { return unit->originCell; }
const CellList& UnitBrain::MoveCells() const { return unit->actionableCells; }
Shared<ActionPlanner> UnitBrain::BasicAbility() const { return unit->basePlanner; }
Shared<ActionPlanner> UnitBrain::SpecialAbility() const { return unit->currentPlanner; }
int UnitBrain::ConfigId() const { return unit->GetActionRowId(); }
int UnitBrain::RemainingActions() const { return unit->GetActionsLeft(); }
bool UnitBrain::HasMoveCells() const { return unit->HasMoveOptions(); }
bool UnitBrain::HasNoPendingMove() const { return unit->HasNoPendingMove(); }
bool UnitBrain::IsInactive() const { return !unit->IsActive(); }
bool UnitBrain::CanActAndMatch() const { return unit->CanUseBaseAction(); }
bool UnitBrain::CanAct() const { return unit->CanUseCurrentAction(); }
// The current action is tested first, so the row id is only asked for when there is one.
bool UnitBrain::CanUseSpecial() const { return unit->currentAction && unit->CanUseSkill(ConfigId()); }
bool UnitBrain::SpecialRowFlag() const { return unit->currentAction && unit->currentAction->aiFlag == 1; }
bool UnitBrain::SpecialReady() const { return unit->IsChargeReady(); }
bool UnitBrain::IsCandidateCell(Cell cell) const { return Contains(unit->candidates, cell); }
bool UnitBrain::CanTargetCell(Cell cell) const { return unit->CanTargetCell(cell); }
bool UnitBrain::CanActOnCell(Cell cell) const { return unit->CanActOnCell(cell); }

// Called for its effect on the unit, not for a result: MoveCells afterwards reads the stored
// actionableCells.
void UnitBrain::RefreshMoveCells() { unit->GetActionableCells(); }

void UnitBrain::UseBasicAbility() {
  // Built before it is fetched, since BasicAbility only returns the unit's pointer; the other way
  // round, ability would keep the planner from before.
  unit->BuildBasePlanner();
  ability = BasicAbility();
}

void UnitBrain::UseSpecialAbility() {
  unit->BuildCurrentPlanner();
  ability = SpecialAbility();
}

bool UnitBrain::SelectTargetBy(Shared<AiRuleRow> rule) {
  target = selector.Select(ability, rule);
  // When nothing suits, target becomes empty but targetCell keeps its old value, so the result has
  // to be checked before the cell is used.
  if (target) targetCell = target->anchor;
  return HasTarget();
}

CellGroup UnitBrain::AbilityTarget() const { return ability->ChooseGroup(); }

// Gathers options from the unit's own skills, from the special and base skills of the active
// opponents and from the field, and takes the best. The move cells are refreshed first because the
// unit's own skills are judged over them, and the options are cleared so that those of an earlier
// decision do not compete.
void UnitBrain::Decide() {
  RefreshMoveCells();
  options.Clear();
  options.Add(AiEvaluators::OwnSkills(*unit, unit->GetPanelSkills(), MoveCells()));
  for (const Ref<UnitModel>& other : Battle().ActiveOpponentsOf(*unit)) {
    options.Add(AiEvaluators::SpecialThreats(*unit, *other, other->GetCurrentActionSkills()));
    options.Add(AiEvaluators::BasicThreats(*unit, *other, other->GetBaseActionSkills()));
  }
  options.Add(AiEvaluators::FieldEffects(*unit, BattleController::CellsWithSkillSlot(),
                                         BattleController::CellObjectActors()));

  const Shared<AiOption> best = options.PickBest();
  if (best) kLog.Info("Decided on {}", best->ToText());
  targetCell = best ? best->cell : Position();
  chosenKind = best ? best->kind : FacingMode::Reapply;
}

// Returns the cell really headed for, which may differ from the wanted one. A result equal to
// Position() means that no step is taken, and MoveToTargetCellTask relies on that to finish.
Cell UnitBrain::MoveTo(Cell wanted) {
  if (wanted == Position()) return Position();
  const Cell goal = Contains(MoveCells(), wanted) ? wanted : FindReachableCell(wanted);
  if (goal != wanted)
    kLog.Info("{} is out of reach: heading for {}", engine::ToString(wanted), engine::ToString(goal));
  unit->SetPositionDefault(goal);
  return goal;
}

Cell UnitBrain::FindReachableCell(Cell wanted) const {
  const MovePlanner& planner = unit->GetPathFinder();
  CellPath wayBack = planner.FindPath(Position(), wanted, false);
  // Turned round so that the first stop found is the one nearest the goal. On a path A, B, C, D
  // where only A and B allow a stop, the order D, C, B, A gives B.
  std::ranges::reverse(wayBack);
  const std::optional<Cell> farthest = planner.FindFirstStop(wayBack);
  if (!farthest) {
    kLog.Info("No cell on the way can be reached");
    return Position();
  }
  kLog.Info("On the way to {} it gets as far as {}", engine::ToString(wanted), engine::ToString(*farthest));
  return *farthest;
}

Cell UnitBrain::ApproachTarget() {
  RefreshMoveCells();
  UseBasicAbility();
  // With nothing in reach, the rules that look only within reach could but fail, and say so as an error.
  const auto trySelect = [this](const Shared<AiRuleRow>& rule) {
    return (ability->HasHits() || !TargetSelector::NeedsHitInReach(*rule)) && SelectTargetBy(rule);
  };
  // Tries the ability's own rule, then the default one, and at last the ability's own choice. The
  // last step fills target in any case, so it can be dereferenced below.
  if (!trySelect(ability->rule) && !trySelect(TargetSelector::GetDefaultRule())) target = AbilityTarget();
  targetCell = target->anchor;
  return MoveTo(targetCell);
}

FacingMode UnitBrain::Face(FacingMode mode) {
  unit->ApplyFacingMode(mode);
  kLog.Info("Facing mode {}", static_cast<int>(mode));
  return mode;
}

FacingMode UnitBrain::ApplyKind() { return Face(chosenKind); }

FacingMode UnitBrain::ApplyAbilityKind() {
  // Keep reports that the unit was not turned at all. The planner is tested here because it is
  // dereferenced below.
  if (!CanAct() || !SpecialAbility() || !unit->CanUseSkill(ConfigId())) return FacingMode::Keep;
  // Judged from the cell where the unit stands now, so a move has to be finished before this is
  // called.
  return Face(SpecialAbility()->BestFacingAt(Position()));
}

FacingMode UnitBrain::ApplyTargetKind() {
  // Reapply in a target stands for no facing of its own, as with a picked site, and passes the
  // choice to the ability.
  return target && target->facingMode != FacingMode::Reapply ? Face(target->facingMode) : ApplyAbilityKind();
}

// Applies the target's mode as it is, Reapply included, and unlike ApplyTargetKind does not fall
// back on the ability. Without a target the unit is not turned.
FacingMode UnitBrain::ApplyTargetKindOnly() {
  if (target) return Face(target->facingMode);
  kLog.Error("{} has no target to face", UnitName());
  return FacingMode::Reapply;
}

// StartAction answers 0 when the action did not start, which becomes false here.
bool UnitBrain::UseSkill(Callback<> onDone) { return unit->StartAction(ConfigId(), std::move(onDone)) != 0; }

}  // namespace game
