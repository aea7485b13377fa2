// A unit's numbers, its life and death, and its rolls.

#include "battle/units/UnitModel.h"

#include <array>

#include "base/Numbers.h"
#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/skills/StatusEffect.h"
#include "data/rows/SkillRows.h"

namespace game {
namespace {

/// No status can let one hit take more than this many times the maximum hit points.
constexpr float kLoosestDamageCap = 10;

/// What one of the four main attributes is made of. Its place here is that of the stage's multiplier.
struct MainAttribute {
  int id;
  int baseId;
  // A share on top of 1: 0.2 makes the attribute a fifth larger.
  int rateId;
  // A pointer to the record's field, so that one formula serves all four attributes.
  int UnitBattleRecord::* bonus;
};

// GetAttributeValue passes an entry's position, 0 to 3, to the stage, so reordering these would
// swap their multipliers.
constexpr std::array kMainAttributes{
    MainAttribute{AttributeId::MaxHp, AttributeId::BaseMaxHp, AttributeId::MaxHpRate,
                  &UnitBattleRecord::hitPointsBonus},
    MainAttribute{AttributeId::Attack, AttributeId::BaseAttack, AttributeId::AttackRate,
                  &UnitBattleRecord::attackBonus},
    MainAttribute{AttributeId::Defence, AttributeId::BaseDefence, AttributeId::DefenceRate,
                  &UnitBattleRecord::defenceBonus},
    MainAttribute{AttributeId::MagicDefence, AttributeId::BaseMagicDefence, AttributeId::MagicDefenceRate,
                  &UnitBattleRecord::fourthBonus},
};

}  // namespace

float UnitModel::GetStateModifier(int attributeId) const {
  const bool isCap = attributeId == AttributeId::DamageCap;
  float modifier = isCap ? kLoosestDamageCap : 0;
  for (const auto& [id, status] : statuses) {
    if (status->GetEffectType() != attributeId) continue;
    // Statuses add up, except for the damage cap, where the strictest wins. Values of 0.5 and 0.3
    // give 0.8 for an ordinary attribute and 0.3 for the cap. With no such status the result is 0,
    // or 10 for the cap.
    modifier = isCap ? std::min(modifier, status->GetStackedValue()) : modifier + status->GetStackedValue();
  }
  return modifier;
}

float UnitModel::GetAttributeValue(int attributeId) const {
  // The present hit points, which are stored and not calculated.
  if (attributeId == AttributeId::Hp) return static_cast<float>(GetHitPoints());
  if (attributeId == AttributeId::DamageCap) {
    return std::min(attributes.GetAttribute(attributeId), GetStateModifier(attributeId));
  }
  const auto main = std::ranges::find(kMainAttributes, attributeId, &MainAttribute::id);
  if (main == kMainAttributes.end())
    return attributes.GetAttribute(attributeId) + GetStateModifier(attributeId);

  // A base of 100, a status of 10 and a bonus of 5 make 115. Rates of 0.2 and 0.1 on top of 1 make
  // 1.3. At a stage multiplier of 1 the result is 149.5, which the rounded getters cut to 149.
  const float base = GetStateModifier(main->baseId) + attributes.GetAttribute(main->baseId) +
                     static_cast<float>((*record).*main->bonus);
  const float rate = attributes.GetAttribute(main->rateId) + 1 + GetStateModifier(main->rateId);
  return Battle().GetStageMultiplier(static_cast<int>(main - kMainAttributes.begin()), GetSide()) *
         (base * rate);
}

int UnitModel::GetRoundedAttribute3() const { return FloorToInt(GetAttributeValue(AttributeId::MaxHp)); }

int UnitModel::GetRoundedAttribute4() const { return FloorToInt(GetAttributeValue(AttributeId::Attack)); }

float UnitModel::GetHitPointRatio() const {
  const int maximum = GetRoundedAttribute3();
  // A maximum of 0 gives a ratio of 0 instead of a division by zero.
  return maximum > 0 ? static_cast<float>(GetHitPoints()) / static_cast<float>(maximum) : 0;
}

void UnitModel::TallyChange(int amount, Ref<UnitModel> source) {
  // Losses are negative, so subtracting raises the tally: -30 adds 30 here and 30 to the source's
  // damageDealt. A gain is credited to the source only.
  if (amount < 0) damageTaken -= amount;
  if (source) (amount > 0 ? source->healingDone : source->damageDealt) += std::abs(amount);
}

void UnitModel::ChangeHitPoints(int amount, Ref<UnitModel> source, bool relative) {
  TallyChange(amount, source);
  if (!relative) {
    SetHitPoints(amount);
  } else {
    // A unit already at 0 cannot be healed back, and nothing is refreshed or announced.
    if (GetHitPoints() == 0) return;
    const int changed = GetHitPoints() + amount;
    // Leave runs while the old hit points still stand; the 0 is stored after it.
    if (changed <= 0 && GetHitPoints() > 0) Leave(true);
    // Kept between 0 and the maximum. At 30 of 100, a gain of 90 gives 100 and a loss of 40 gives
    // 0.
    SetHitPoints(changed <= 0 ? 0 : std::min(changed, GetRoundedAttribute3()));
    if (const auto& stats = GameRoot::Instance().battleStats)
      stats->UpdateMinHpRatio(GetSerial(), GetHitPoints());
  }
  if (view) view->UpdateHealthBar(true);
  GameRoot::DispatchEvent(EventName::UnitHitPointsChanged, {GetSerial()});
}

void UnitModel::ChangeShield(int amount, Ref<UnitModel> source, float capFactor) {
  TallyChange(amount, source);
  int shield = GetShield() + amount;
  if (capFactor > 0 && amount > 0) {
    const float cap = static_cast<float>(GetRoundedAttribute3()) * capFactor;
    // A shield already above the cap keeps its value and gains nothing. With a maximum of 1000 and
    // a factor of 0.5 the cap is 500: 400 plus 200 becomes 500, while 600 plus 50 stays 600.
    if (static_cast<float>(GetShield()) > cap) return;
    if (static_cast<float>(shield) > cap) shield = FloorToInt(cap);
  }
  // A loss larger than the shield is cut off at 0 and not carried over to the hit points here.
  SetShield(std::max(shield, 0));
  if (view) view->UpdateShieldBar(true);
  GameRoot::DispatchEvent(EventName::UnitShieldChanged, {GetSerial()});
}

bool UnitModel::SetEnergy(int value) {
  // Without a current action there is nothing to charge, so the energy is 0.
  record->energy = currentAction ? std::min(value, currentAction->energyCost) : 0;
  if (view) view->UpdateCountdown();
  return static_cast<bool>(view);
}

int UnitModel::RegenerateEnergy() {
  if (!IsOwnPhase() || !currentAction) return GameplayModel::Instance().GetPhase();
  // The cap in SetEnergy applies: at a cost of 3, a unit with 2 that gains 2 ends at 3.
  return SetEnergy(GetEnergy() + energyPerPhase);
}

bool UnitModel::IsOwnPhase() const { return GetSide() == GameplayModel::Instance().GetPhase(); }

void UnitModel::Leave(bool defeated) {
  // Set before RemoveUnit, so that IsActive is already false during the removal, even if hit
  // points remain.
  hasLeft = true;
  ClearMarkedCells();
  Battle().RemoveUnit(GetSerial(), defeated);
  // Only a unit that leaves undefeated has its actor hidden here.
  if (!defeated && view) view->GetGameObject().SetActive(false);
}

bool UnitModel::IsActive() const {
  return GetHitPoints() > 0 && !hasLeft && !Battle().IsRemoved(GetSerial());
}

void UnitModel::SetDefeatedBy(int serial, int skillKind) {
  SetDefeatedByRaw(serial);
  // Only a real unit's serial is credited with the hit; 0 and -1 stand for none.
  if (serial > 0) Battle().RecordHit(serial, skillKind);
}

void UnitModel::UpdateTick() {
  const float clock = GameplayModel::Instance().clock;
  ForgetChoice();
  // A duration of 0 never runs out. Started at 4 with a duration of 3, the transformation ends
  // once the clock reaches 7.
  if (transformCharacterId > 0 && transformDuration > 0 && clock >= transformStart + transformDuration) {
    // Ends the tick, so timed statuses and the lifetime wait for the next one.
    return RevertTransform();
  }
  lastCaptionId = 0;
  ExpireTimedEntries();
  // Exact, since the clock moves in halves.
  if (GetLifetime() > 0 && clock - GetSpawnTime() == GetLifetime()) Leave(true);
}

float UnitModel::NextRollFactor() {
  const auto [index, value] = GameRoot::Instance().GetNextSequenceEntry(record->rollCursor);
  // The place is kept in the record and moves on with each roll, so the order of rolls decides
  // their results.
  record->rollCursor = index;
  return value;
}

int UnitModel::RollInt(int from, int to) {
  // Rounds down: from 2 to 5 with a factor of 0.5 gives 3. A factor below 1 never reaches `to`.
  return from + FloorToInt(static_cast<float>(to - from) * NextRollFactor());
}

// Not rounded: from 1 to 2 with a factor of 0.25 gives 1.25.
float UnitModel::RollFloat(float from, float to) { return from + (to - from) * NextRollFactor(); }

}  // namespace game
