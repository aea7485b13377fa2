/*
 * Runs a status on a unit from its first stack to its removal. AddStacks starts or renews it and
 * brings up its effect and look; Tick turns the row's value, the source's attack and the stacks
 * into a change of hit points; OnRemoved undoes the look and lets go of both units. The methods
 * read `row` without a check, so the id must have a row.
 */
#include "battle/skills/StatusEffect.h"

#include "base/Numbers.h"
#include "base/Parse.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/effects/EffectInstance.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/Matchup.h"
#include "battle/units/UnitModel.h"
#include "data/ConfigTables.h"
#include "data/rows/SkillRows.h"

namespace game {
namespace {

constexpr float kHiddenAlpha = 0.5f;

float ValueOfOneStack(const StatusRow& row) { return TryParseFloat(row.valueText).value_or(0); }

float CountedStacks(const StatusEffect& status) {
  return status.row->notStackable != 0 ? 1 : static_cast<float>(status.GetStacks());
}

}  // namespace

StatusEffect::StatusEffect(int statusId, UnitModel& target, int damageKind)
    : statusId(statusId),
      row(ConfigTables::GetRow<StatusRow>(statusId)),
      target(target),
      damageKind(damageKind) {}

int StatusEffect::GetEffectType() const { return row->typeCode; }

float StatusEffect::GetDuration() const { return row->duration; }

int StatusEffect::GetRemainingRounds() const {
  // A duration of 3 begun at clock 2 leaves 1 round at clock 4. A status without end also gives 0,
  // so 0 alone does not mean expired.
  return row->duration > 0 ? CeilToInt(row->duration + startTime - GameplayModel::Instance().clock) : 0;
}

float StatusEffect::GetStackedValue() const { return ValueOfOneStack(*row) * CountedStacks(*this); }

void StatusEffect::SetStacks(int count) {
  // With a maximum of 5, a count of 7 becomes 5 and -2 becomes 0.
  stacks = count > row->maxStacks ? row->maxStacks : std::max(count, 0);
  if (target) target->RefreshStatusView();
}

bool StatusEffect::AddStacks(int change) {
  SetStacks(stacks + change);
  if (stacks < 1) return false;
  // Any call that leaves a stack restarts the duration, even one that takes stacks away.
  startTime = GameplayModel::Instance().clock;
  ShowEffect();
  ApplyVisualState();
  return true;
}

float StatusEffect::BaseValue() const {
  // A value of 0.5 with an attack of 100 and a flat 20 gives 70.
  return ValueOfOneStack(*row) * Matchup::AttributeOf(source, AttributeId::Attack) + row->flatAdd;
}

void StatusEffect::ComputeTickValue() {
  const Matchup matchup{source, target, damageKind};
  if (GetEffectType() == kDamageOverTime) {
    // Damage is negative, as ChangeHitPoints takes a signed change: a base of 70 with 3 counted
    // stacks and no bonuses gives -210.
    tickValue = (matchup.ActionBonus() + 1 + matchup.ClampedRelativeBonus()) * BaseValue() * -1 *
                CountedStacks(*this);
  } else if (GetEffectType() == kHealOverTime) {
    tickValue =
        (matchup.HealPower() + 1 + matchup.ClampedRelativeBonus()) * BaseValue() * CountedStacks(*this);
  }
}

int StatusEffect::GetTickValue() {
  ComputeTickValue();
  // Rounding down makes damage larger and healing smaller: -12.3 becomes -13, and 12.7 becomes 12.
  return FloorToInt(tickValue);
}

void StatusEffect::Tick() {
  const bool heals = GetEffectType() == kHealOverTime;
  // An earlier tick of the same round may have removed it.
  if (!target || (!heals && GetEffectType() != kDamageOverTime)) return;
  UnitModel& unit = *target;
  if (row->tickEffectId > 0) BattleHelpers::SpawnEffectOn(unit, row->tickEffectId, sourceObject);
  if (row->tickSoundId > 0) GameBehaviour::PlaySound(row->tickSoundId);

  int change = GetTickValue();
  int popupKind = heals ? PopupKind::Heal : PopupKind::Hit;
  if (heals && unit.HasState(UnitState::ReducedHealing)) {
    change = BattleHelpers::ScaleByConstant(change);
    // Invulnerability is tested before the shield, so a blocked tick uses up no shield.
    popupKind = PopupKind::ReducedHeal;
  } else if (!heals && unit.HasState(UnitState::Invulnerable)) {
    change = 0;
    popupKind = PopupKind::Blocked;
  } else if (!heals && unit.GetShield() > 0) {
    change -= BattleHelpers::AbsorbWithShield(unit, change, source);
    popupKind = PopupKind::Absorbed;
  }
  if (change != 0) unit.ChangeHitPoints(change, source, true);
  BattleHelpers::CreditKill(unit, sourceObject, skillType, killerKey);
  BattleHelpers::ShowPopup(popupKind, unit, GetEffectType(), change);
}

void StatusEffect::ShowEffect() {
  if (row->persistentEffectId > 0 && !persistentEffect && target) {
    persistentEffect = BattleHelpers::SpawnEffectOn(*target, row->persistentEffectId, sourceObject);
  }
}

void StatusEffect::DestroyEffect() {
  if (persistentEffect) std::exchange(persistentEffect, nullptr)->Dismiss();
}

void StatusEffect::ApplyVisualState() {
  if (GetEffectType() == UnitState::Hidden && target->view) target->view->SetAlpha(kHiddenAlpha);
  if (GetEffectType() == UnitState::OtherMovePattern) target->RefreshReach();
}

// The look and the reach are restored through `target`, so it has to be cleared last.
void StatusEffect::OnRemoved() {
  if (GetEffectType() == UnitState::Hidden && target->view) target->view->SetAlpha(1);
  if (GetEffectType() == UnitState::OtherMovePattern) target->RefreshReach();
  DestroyEffect();
  source = target = nullptr;
}

}  // namespace game
