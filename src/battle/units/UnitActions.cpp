// What a unit may do, and the chain of batches that one action runs.

#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "battle/skills/ActionBatch.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/BattleSkill.h"
#include "battle/skills/StatusEffect.h"
#include "battle/units/UnitModel.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "model/PlayerDataCache.h"

namespace game {

// Decides what a unit may do and runs one action as a chain of batches. The checks read its
// states, energy and actor. CanUseSkill also prepares: on success it fills the chosen fields,
// which the later phases read. StartAction then runs the batch before the action, RunMainPhase,
// RunAfterPhase and RunReactionPhase, each handed to RunStep as the callback of the one before.
// FinishAction ends both a finished and a refused action, so phaseBusy, raised in StartAction, is
// lowered on either path.
bool UnitModel::CanAct() const {
  return GetActionsLeft() > 0 && IsActive() && !HoldsState(UnitState::Rooted) &&
         !HoldsState(UnitState::Stunned);
}

bool UnitModel::CanBeDragged() const {
  if (!CanAct() || !view || GetSide() != Side::Player || IsPlayedAutomatically() || !IsOwnPhase())
    return false;
  // While auxFlag1 is up, only the selected unit can be dragged.
  return !GameplayModel::Instance().auxFlag1 || Battle().selectedUnit == this;
}

bool UnitModel::IsPlayedAutomatically() const {
  return GetSide() == Side::Player && GameRoot::Instance().IsControllerViewEnabled(Side::Player);
}

// The mark is looked up by the original character's id, so it still counts while the unit is
// transformed.
bool UnitModel::IsAutoPlayAllowed() const {
  const Ref<BattleController> battle = GameRoot::Instance().GetGameplayController();
  return (battle && battle->HasModeCode100()) || PlayerDataCache::IsMarkSet(GetCharacterId());
}

bool UnitModel::NeedsMissingActor() const { return character->unitKind != UnitKind::Unseen && !view; }

bool UnitModel::IsRowKind2Or3() const {
  return character->unitKind == UnitKind::Elite || character->unitKind == UnitKind::Boss;
}

// A stun bars every kind of action, the other two states just their own: a unit with
// NoEnergyAction can still use its base action.
bool UnitModel::IsBarredFrom(int actionKind) const {
  return HoldsState(UnitState::Stunned) ||
         (actionKind == ActionKind::Base && HoldsState(UnitState::NoBaseAction)) ||
         (actionKind == ActionKind::Energy && HoldsState(UnitState::NoEnergyAction));
}

bool UnitModel::CanStillUseSkill(const BattleSkill& skill) const {
  // A unit that has fallen is no longer active, so its death skills are let through here. A stun
  // bars even those.
  return (IsActive() || skill.GetSkillRow()->triggerType == Trigger::Death) && !IsBarredFrom(skill.skillType);
}

bool UnitModel::CanUseCurrentAction() {
  if (NeedsMissingActor() || IsBarredFrom(ActionKind::Energy) || !currentAction) return false;
  if (GetEnergy() < currentAction->energyCost) return false;
  // Under automatic play an energy action also needs IsAutoPlayAllowed; units of other sides never
  // count as played automatically.
  return currentAction->typeCode != ActionKind::Energy || !IsPlayedAutomatically() || IsAutoPlayAllowed();
}

bool UnitModel::CanUseBaseAction() const {
  return !(IsActive() && NeedsMissingActor()) && !IsBarredFrom(ActionKind::Base) && baseAction;
}

bool UnitModel::IsChargeReady() const {
  // Looks one point of energy ahead. With a cost of 3, a unit at 2 is ready and a unit at 1 is
  // not.
  if (!IsActive() || !currentAction || !telegraphed || GetEnergy() + 1 < currentAction->energyCost)
    return false;
  // A barring status counts only if its duration is above 1; one with a single step left does not
  // stop the charge.
  return std::ranges::none_of(statuses.Values(), [](const Shared<StatusEffect>& status) {
    const int state = status->GetEffectType();
    return (state == UnitState::NoEnergyAction || state == UnitState::Stunned) && status->GetDuration() > 1;
  });
}

bool UnitModel::IsReadyInOwnPhase() const {
  return IsRowKind2Or3() && IsOwnPhase() && view && IsChargeReady();
}

int UnitModel::GetBaseActionRowId() const { return baseAction->id; }

int UnitModel::GetActionRowId() const { return currentAction ? currentAction->id : GetBaseActionRowId(); }

bool UnitModel::CanUseSkill(int actionId) {
  if (HoldsState(UnitState::Stunned)) return false;
  // A positive id names a table row. Of the rest, ActionId::Base picks the base action and
  // anything else the current one.
  const Shared<SkillLevelRow> action = actionId > 0 ? ConfigTables::GetRow<SkillLevelRow>(actionId)
                                       : actionId == ActionId::Base ? baseAction
                                                                    : currentAction;
  if (!action || IsBarredFrom(action->typeCode)) return false;
  if (action->typeCode == ActionKind::Energy) {
    if (GetEnergy() < action->energyCost || (IsPlayedAutomatically() && !IsAutoPlayAllowed())) return false;
  }

  const Shared<BattleSkill> skill = GetOrCreateSkill(action->skillId);
  // The area must be computed before the targets are read, or they would be those of an earlier
  // position.
  skill->ComputeArea();
  if (UiUtil::GetSkillRowOf(*action)->needsTargets == 1 && skill->targets.empty()) return false;

  // No check follows, so the chosen fields change together, and a refusal leaves them as they
  // were.
  chosenAction = action;
  chosenTargets = skill->targets;
  chosenCells = skill->targetCells;
  chosenPartOffsets.Clear();
  for (const SkillTarget& target : chosenTargets) {
    const Ref<UnitModel> unit = UnitOf(target);
    // Targets that are bare cells or inactive units get no entry.
    if (unit && unit->IsActive())
      chosenPartOffsets.Set(unit, BattleHelpers::GetSkillCells(*unit, chosenCells, *skill));
  }
  return true;
}

// Leaves chosenAction in place.
void UnitModel::ForgetChoice() {
  chosenTargets.clear();
  chosenCells.Clear();
  chosenPartOffsets.Clear();
}

float UnitModel::StartAction(int actionId, Callback<> onDone) {
  GameplayModel::Instance().phaseBusy = true;
  actionDone = std::move(onDone);
  lastActionId = actionId;
  // The callback is stored before this check, so that a refusal can report through FinishAction
  // too.
  if (!CanUseSkill(actionId)) {
    FinishAction();
    return 0;
  }

  ResetAllSkillStats();
  // Only an energy action uses up an action and the energy, all of it and not just the cost. The
  // base action is free.
  if (chosenAction->typeCode == ActionKind::Energy) {
    SetActionsLeft(GetActionsLeft() - 1);
    SetEnergy(0);
    ClearMarkedCells();
  }
  // Hiding ends before the first batch, so the skills of this action already run with that state
  // removed.
  if (HoldsState(UnitState::Hidden)) RemoveFirstStateOfKind(UnitState::Hidden);
  RunStep(TryBuildActionBatch(Trigger::BeforeOwnAction, ChosenSkillType()), &UnitModel::RunMainPhase);
  return 1;
}

int UnitModel::ChosenSkillType() { return GetOrCreateSkill(chosenAction->skillId)->skillType; }

// The batch may be null, when no skill answers a trigger or when the batches are queued already.
// The callback is set before the queue starts, so that a queue which empties at once still finds
// the next phase.
void UnitModel::RunStep(Shared<ActionBatch> batch, void (UnitModel::*next)()) {
  BattleController& battle = Battle();
  battle.PushBatch(std::move(batch));
  battle.completionCallback = {this, next};
  battle.RunNextBatch();
}

void UnitModel::RunMainPhase() {
  RunStep(MakeShared<ActionBatch>(SkillsOf(*chosenAction)), &UnitModel::RunAfterPhase);
}

void UnitModel::RunAfterPhase() {
  RunStep(TryBuildActionBatch(Trigger::AfterOwnAction, ChosenSkillType()), &UnitModel::RunReactionPhase);
}

void UnitModel::RunReactionPhase() {
  UnitList hurt;
  for (const Shared<BattleSkill>& skill : SkillsOf(*chosenAction)) {
    if (!GameRoot::IsLinkedEffectOfKind(*skill->GetSkillRow())) continue;
    for (const SkillTarget& target : ToVector(skill->hitSet)) {
      const Ref<UnitModel> unit = UnitOf(target);
      // A unit reacts once per action. If two skills hit it, only the first queues a batch, with
      // that skill's type.
      if (!unit || !unit->IsActive() || !AddUnique(hurt, unit)) continue;
      Battle().PushBatch(unit->TryBuildActionBatch(Trigger::Hit, skill->skillType));
    }
  }
  // The reactions are already in the queue, so the step adds no batch of its own.
  hurt.empty() ? FinishAction() : RunStep(nullptr, &UnitModel::FinishAction);
}

void UnitModel::FinishAction() {
  ResetAllSkillStats();
  if (chosenAction && chosenAction->typeCode == ActionKind::Energy && !character->patternIds.empty())
    PickNextAction();
  // Lowered before the callback, which may therefore start the next action. Automatic play resumes
  // only after the callback has run.
  GameplayModel::Instance().phaseBusy = false;
  actionDone();
  if (GetSide() == Side::Player) ResumeAutomaticPlay();
}

void UnitModel::ResetSkillStats() {
  criticalCount = 0;
  usedSkillIds.Clear();
}

void UnitModel::ResetAllSkillStats() {
  if (const Ref<BattleController> battle = GameRoot::Instance().GetGameplayController())
    battle->ResetUnitSkillStats();
}

}  // namespace game
