/*
 * Turns one effect row and the attributes of a source and a target into a signed amount, negative
 * for damage and positive for healing and shields. `Resolve` picks the formula by the row's type,
 * and `ResolveRounded` makes it a whole number. `NextHitValue` then hands that number out over the
 * damage hits of a timeline, so it must be called for the hits in order, the first one flagged as
 * first. Critical results are left in `isCritical` and in the skill for later use.
 */
#include "battle/skills/SkillHitContext.h"

#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleSceneView.h"
#include "battle/GameplayModel.h"
#include "battle/field/TimelinePlayer.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/UnitModel.h"
#include "core/ListText.h"
#include "data/ConfigTables.h"
#include "data/rows/SkillRows.h"

namespace game {
namespace {

/// The share of its attack that gets through any defence.
constexpr float kLeastAttackShare = 0.15f;
constexpr float kLeastBonusFactor = 0.1f;
constexpr float kCriticalFactor = 1.5f;
/// Above this, more critical rate gives ever less chance.
constexpr float kCriticalChanceLead = 0.15f;

float LimitFactor(float factor) { return std::clamp(factor, 0.25f, 4.0f); }

// Applied before the sign is set, so damage and healing come to at least 1.
float AtLeastOne(float amount) { return std::max(amount, 1.0f); }

float ShareOfHitPoints(Ref<UnitModel> unit, float ofMaximum, float ofPresent) {
  return unit ? static_cast<float>(unit->GetRoundedAttribute3()) * ofMaximum +
                    SkillHitContext::HpOf(unit) * ofPresent
              : 0;
}

}  // namespace

// `coveredCells` is raised to 1 so that the index in `CoveredCellFactor` cannot fall below 0.
// `cellFactors` reads `effect`, which therefore has to stay declared before it.
SkillHitContext::SkillHitContext(int effectId, Ref<UnitModel> target, Ref<UnitModel> source, int targetCount,
                                 BattleSkill& skill, int coveredCells, int damageKind)
    : Matchup{source, target, damageKind},
      effect(ConfigTables::GetRow<SkillEffectRow>(effectId)),
      skill(skill),
      targetCount(targetCount),
      coveredCells(std::max(coveredCells, 1)),
      cellFactors(effect->cellFactorText.empty()
                      ? std::vector<float>{}
                      : Select(base::Split(effect->cellFactorText, ListText::ItemSeparator), ParseFloat)) {}

float SkillHitContext::HpOf(Ref<UnitModel> unit) {
  return unit ? static_cast<float>(unit->GetHitPoints()) : 0;
}

float SkillHitContext::LevelOf(Ref<UnitModel> unit) {
  return unit ? static_cast<float>(unit->GetLevel()) : 0;
}

float SkillHitContext::RollValue() { return skill->RollValue(); }

// Defence is subtracted, but not below the least share. An attack of 100 against a defence of 95
// leaves 15, not 5, before the row's scale and flat amount.
float SkillHitContext::BaseAgainst(int defenceId) const {
  const float attack = Giving(AttributeId::Attack);
  return std::max(attack - Receiving(defenceId), kLeastAttackShare * attack) * effect->attackScale +
         effect->flatAdd;
}

float SkillHitContext::PhysicalBase() const { return BaseAgainst(AttributeId::Defence); }

float SkillHitContext::MagicBase() const { return BaseAgainst(AttributeId::MagicDefence); }

float SkillHitContext::ScaledAttack() const {
  return Giving(AttributeId::Attack) * effect->attackScale + effect->flatAdd;
}

// Starts from `multiplier` + 1, so a row of zeros gives 1. A source at half its hit points with a
// `sourceRatioWeight` of 1 gives 1.5, and the round number adds to that.
float SkillHitContext::HpRatioFactor() const {
  float factor = effect->multiplier + 1;
  if (source) factor += source->GetHitPointRatio() * effect->sourceRatioWeight;
  if (target) factor += target->GetHitPointRatio() * effect->targetRatioWeight;
  return LimitFactor(static_cast<float>(GameplayModel::Instance().GetTurn()) * effect->roundWeight + factor);
}

float SkillHitContext::CriticalFactor() {
  // Draws a roll on each call, whatever the rate, so call it once for one resolved value.
  const float roll = RollValue();
  const float rate = Giving(AttributeId::CritChance);
  // The smallest of three limits is the chance. A rate of 0.3 stays 0.3, since 0.3 / 1.3 + 0.15 is
  // about 0.38, but a rate of 1 gives only 0.5 + 0.15 = 0.65.
  isCritical = std::min({rate, rate / (rate + 1) + kCriticalChanceLead, 1.0f}) >= roll;
  if (!isCritical) return 1;
  skill->criticalHappened = true;
  return LimitFactor(Giving(AttributeId::CritDamage) + kCriticalFactor -
                     Receiving(AttributeId::CritResistance));
}

float SkillHitContext::FlatBonus() const {
  return ShareOfHitPoints(source, effect->sourceMaxHpShare, effect->sourceHpShare) +
         ShareOfHitPoints(target, effect->targetMaxHpShare, effect->targetHpShare);
}

float SkillHitContext::TargetCountFactor() const {
  // With a step of 0.1 and a cap of 0.3, two targets give 1.2 and five give 1.3.
  return std::min(static_cast<float>(targetCount) * effect->targetCountStep, effect->targetCountCap) + 1;
}

float SkillHitContext::CoveredCellFactor() const {
  constexpr int kMostCells = 4;
  // More than four covered cells read the fourth factor. A row with fewer factors gives 1 for the
  // counts it does not list.
  const int index = std::min(coveredCells, kMostCells) - 1;
  return HasIndex(cellFactors, index) ? cellFactors[index] : 1;
}

float SkillHitContext::PhysicalBonus() const {
  return LimitBonus(Giving(AttributeId::PhysicalBonus) + RelativeBonus() -
                    Receiving(AttributeId::PhysicalReduction));
}

float SkillHitContext::MagicBonus() const {
  return LimitBonus(Giving(AttributeId::MagicBonus) + RelativeBonus() -
                    Receiving(AttributeId::MagicReduction));
}

// The attribute is a share of the target's maximum: 0.5 of 1000 hit points caps a strike at 500.
float SkillHitContext::DamageCap() const {
  return Receiving(AttributeId::MaxHp) * Receiving(AttributeId::DamageCap);
}

float SkillHitContext::Strike(float base, float typeBonus) {
  const float bonusFactor = std::max(kLeastBonusFactor, typeBonus + (KindBonus() + 1));
  const float damage =
      bonusFactor * base * HpRatioFactor() * CriticalFactor() * TargetCountFactor() * CoveredCellFactor();
  // The cap holds only for the scaled damage; the shares of hit points come on top of it.
  return std::min(damage, DamageCap()) + FlatBonus();
}

// A shield's row uses the same columns as other weights.
float SkillHitContext::ShieldValue() const {
  const float sum =
      LevelOf(source) * effect->roundWeight + effect->flatAdd + HpOf(source) * effect->targetRatioWeight +
      Giving(AttributeId::Attack) * effect->attackScale + Giving(AttributeId::Defence) * effect->multiplier +
      Receiving(AttributeId::MagicDefence) * effect->sourceRatioWeight;
  // A negative sum gives no shield instead of a negative one.
  return std::max(sum * (Giving(AttributeId::EffectBonus) + 1), 0.0f);
}

void SkillHitContext::Resolve() {
  using namespace SkillEffectKind;
  switch (effect->typeCode) {
    case PhysicalDamage: value = -AtLeastOne(Strike(PhysicalBase(), PhysicalBonus())); break;
    case MagicDamage: value = -AtLeastOne(Strike(MagicBase(), MagicBonus())); break;
    // This kind and the next use plain attack, without defence, critical hits or the damage cap.
    case OtherDamageA:
      value = -AtLeastOne((KindBonus() + 1) * ScaledAttack() * HpRatioFactor() * TargetCountFactor() *
                              CoveredCellFactor() +
                          FlatBonus());
      break;
    // Leaves out the kind bonus too.
    case OtherDamageB:
      value = -AtLeastOne(HpRatioFactor() * ScaledAttack() * TargetCountFactor() * CoveredCellFactor() +
                          FlatBonus());
      break;
    case HealA: value = AtLeastOne((HealPower() + 1) * ScaledAttack() * HpRatioFactor() + FlatBonus()); break;
    case HealB: value = AtLeastOne(ScaledAttack() + FlatBonus()); break;
    case Shield: value = ShieldValue(); break;
    default: value = 0;
  }
}

void SkillHitContext::ResolveRounded() {
  Resolve();
  // A new value starts with nothing handed out, or the last hit would subtract portions of the
  // previous one.
  dealt = 0;
  roundedValue = TruncateToInt(value);
}

int SkillHitContext::NextHitValue(const SkillTimelineEvent* event) {
  // A use without an event, or with another kind of event, deals 0 and leaves the stored value
  // alone.
  if (!event || event->type != SkillTimelineEvent::Kind::DamageHit) return 0;
  if (const auto presentation = skill->GetVisualRow(); presentation && !presentation->hitTimeline.empty()) {
    GameRoot::Instance().GetUiRootHolder()->timelinePlayer->Play(presentation->hitTimeline);
  }
  // Later hits share this value, so there is one critical roll for the whole series.
  if (event->isFirstHit) ResolveRounded();
  // The last hit ignores its own share and takes the remainder, so truncation loses nothing. A
  // value of -101 with a first share of 0.5 deals -50 and then -51. A lone hit is both first and
  // last and deals it all.
  if (event->isLastHit) return roundedValue - dealt;
  const int portion = TruncateToInt(static_cast<float>(roundedValue) * event->share);
  dealt += portion;
  return portion;
}

}  // namespace game
