// One use of a skill: its timeline, and what each hit does.

#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/BattleSkill.h"
#include "battle/skills/SkillHitContext.h"
#include "battle/units/UnitModel.h"
#include "core/EventName.h"
#include "core/ListText.h"
#include "core/root/GameRoot.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"

namespace game {
namespace {

using Kind = SkillTimelineEvent::Kind;

constexpr int kDrainHealEffect = 33030073;
constexpr int kDrainShieldEffect = 33030074;

void Sort(std::vector<SkillTimelineEvent>& events) {
  // A stable sort keeps events with equal keys in the order in which they were written.
  StableSort(events, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
}

}  // namespace

void SkillTimelineEvent::SetTime(float seconds) {
  time = seconds;
  // The time stays exact, while the frame, which decides the order, is rounded up: 0.05 seconds is
  // 1.5 frames and becomes 2.
  frame = CeilToInt(seconds * kFramesPerSecond);
}

int SkillTimelineEvent::CompareTo(const SkillTimelineEvent& other) const {
  const auto key = [](const SkillTimelineEvent& event) {
    // `End` has the lowest number and would come first within its frame, so the middle key moves
    // it behind the other events there.
    return std::tuple(event.frame, event.type == Kind::End, event.type);
  };
  // The difference of the two comparisons is 1, 0 or -1.
  return (key(*this) > key(other)) - (key(*this) < key(other));
}

// `12*1*0.5` is a damage hit at frame 12, or 0.4 seconds, with a share of 0.5. The third part is
// read only for the kinds that use it. A failure is thrown again with the text and the row in its
// message.
std::vector<SkillTimelineEvent> ParseList(std::string_view text, int rowId) {
  try {
    return Select(TextListParser::SplitNonEmpty(text), [](const std::string& entry) {
      const std::vector<std::string> parts = Split(entry, ListText::PairSeparator);
      SkillTimelineEvent event(ParseInt(parts[0]), static_cast<Kind>(ParseInt(At(parts, 1))));
      if (event.type == Kind::DamageHit) event.share = ParseFloat(At(parts, 2));
      if (event.type == Kind::AfterImage) event.name = At(parts, 2);
      if (event.type == Kind::TargetEffect || event.type == Kind::OwnerEffect || event.type == Kind::Sound) {
        event.id = ParseInt(At(parts, 2));
      }
      return event;
    });
  } catch (const Error& failure) {
    throw FormatError(fmt::format("The events \"{}\" of row {}: {}", text, rowId, failure.what()));
  }
}

// Only the main events get the first, last and last-action flags and add to `hitCount`; extra
// events are merged in afterwards. `hitCount` is never set back here, so this must run once for a
// skill, which `ResetTimeline` ensures by calling it only while the timeline is empty.
void BattleSkill::BuildTimeline() {
  const Shared<SkillPresentationRow> presentation = GetVisualRow();
  bool hasEnd = false;
  if (presentation) {
    timeline = ParseList(presentation->mainEvents, presentation->id);
    Sort(timeline);
    // These point into `timeline`, so the flags must be set after the first sort and before
    // anything is appended, which could move the elements.
    SkillTimelineEvent* lastHit = nullptr;
    SkillTimelineEvent* lastAction = nullptr;
    for (SkillTimelineEvent& event : timeline) {
      hasEnd |= event.type == Kind::End;
      if (event.type != Kind::End) lastAction = &event;
      if (event.type != Kind::DamageHit) continue;
      event.isFirstHit = hitCount++ == 0;
      lastHit = &event;
    }
    if (lastHit) lastHit->isLastHit = true;
    if (lastAction) lastAction->isLastAction = true;
    AddRange(timeline, ParseList(presentation->extraEvents, presentation->id));
    AddRange(timeline, ParseList(presentation->moreEvents, presentation->id));
    Sort(timeline);
  }
  // Only an end among the main events counts. Without one, the end is added below, so that
  // `AdvanceTimeline` can report that the use is over.
  if (hasEnd) return;

  // The list is sorted, so its last event has the latest frame. The end waits for that or for the
  // owner's motion, whichever is later, and can be appended without another sort.
  int endFrame = timeline.empty() ? 0 : timeline.back().frame;
  if (ownerUnit && presentation && !presentation->motionName.empty()) {
    endFrame = std::max(endFrame, CeilToInt(ownerUnit->GetNamedValue(presentation->motionName) *
                                            SkillTimelineEvent::kFramesPerSecond));
  }
  timeline.emplace_back(endFrame, Kind::End);
}

// Prepares a use and may be called repeatedly before it. `hitSet` is cleared only once until
// `FinishUse` lowers the flag, but the hit contexts go each time, so add them after this call.
void BattleSkill::ResetTimeline() {
  // Both passes of a batch add to one hit set.
  if (!std::exchange(hitSetCleared, true)) hitSet.clear();
  hitContexts.Clear();
  if (timeline.empty()) BuildTimeline();
  hitPhaseCount = 0;
  criticalHappened = false;
}

bool BattleSkill::AdvanceTimeline(int& index, float time) {
  bool ended = false;
  // A late call runs all events that are due, in order, instead of skipping any.
  while (index < Count(timeline) && time >= timeline[index].time) {
    // The event is copied and `index` moved on before it runs, so neither depends on what
    // `RunEvent` does to the timeline.
    const SkillTimelineEvent event = timeline[index++];
    RunEvent(event);
    ended |= event.type == Kind::End;
  }
  return ended;
}

// Marks the use as pending without counting it; `FinishUse` does that. The records kept on the
// owner are what `MeetsOwnerRequirements` reads later.
void BattleSkill::OnCastEnd() {
  pendingUse = true;
  if (!ownerUnit) return;
  ownerUnit->usedSkillIds.Add(skillId);
  if (criticalHappened) ++ownerUnit->criticalCount;
  if (GameRoot::IsLinkedEffectOfKind(*row)) ownerUnit->TickStates(true);
}

void BattleSkill::FinishUse() {
  // Does nothing without a cast that ended since the last call, so two casts before one call count
  // as a single use.
  if (!std::exchange(pendingUse, false)) return;
  ++uses;
  GameRoot::Instance().battleStats->CountSkillUse(skillId);
  // `uses` was raised above, so this is true for the use that reaches the limit. A triggered skill
  // then also leaves its unit.
  if (!HasUsesLeft()) {
    if (row->triggerType > Trigger::None && ownerUnit) ownerUnit->RemoveSkill(skillId);
    Dispose();
  }
  hitSetCleared = false;
}

void BattleSkill::HitTargets(Kind hitPhase, const SkillTimelineEvent* event) {
  if (hitPhase == Kind::DamageHit) {
    // Counted even when there are no targets, so that `AllHitsDone` can still become true.
    ++hitPhaseCount;
    // Reset for each damage hit, so the drain below works on this hit's total over all targets and
    // not on the whole use.
    phaseDamage = 0;
  }
  // Goes through a copy, since what a hit does may change `targets`.
  for (const SkillTarget& target : ToVector(targets)) {
    AddUnique(hitSet, target);
    if (event && event->isFirstHit) OnFirstHitTarget(target);
    if (hitPhase == Kind::DamageHit) {
      ApplyToTarget(target, event);
    } else if (hitPhase == Kind::EffectHit && PassesImmunity(target)) {
      OnEffectHitTarget(target);
      AfterEffectHitTarget(target);
    }
    if (event && event->type == Kind::TargetEffect) SpawnHitEffect(target, *event);
    if (event && event->isLastAction && UnitOf(target)) AfterLastAction(*UnitOf(target));
  }
  ReportTarget();
  if (hitPhase == Kind::DamageHit) ApplyDrain(phaseDamage);
}

void BattleSkill::AfterLastAction(UnitModel& unit) {
  if (IsGuardedBy(unit)) ++unit.guardHitCount;
  if (GameRoot::IsLinkedEffectOfKind(*row)) unit.TickStates(false);
  if (skillType == ActionKind::Base && ownerUnit) unit.SetLastAttacker(ownerUnit->GetSerial());
}

// The HUD shows the first enemy that a hero hits, or a boss, unless the first is the one to beat.
void BattleSkill::ReportTarget() const {
  if (!ownerUnit || ownerUnit->GetSide() != Side::Player) return;
  Ref<UnitModel> reported;
  for (const SkillTarget& target : targets) {
    const Ref<UnitModel> unit = UnitOf(target);
    if (!unit || unit->GetSide() != Side::Enemy) continue;
    // A later unit of these kinds replaces the one found so far, unless that one's id is in the
    // controller's text.
    if (!reported ||
        (unit->IsRowKind2Or3() && !GameplayModel::ControllerTextContains(reported->GetCharacterId())))
      reported = unit;
  }
  if (reported) GameRoot::DispatchEvent(EventName::UnitFocusedEvent, {reported});
}

// Needs `targets` to be filled already, because their number goes into the damage formula.
void BattleSkill::AddHitContext(UnitModel& unit, int effectId) {
  hitContexts.Set(unit, MakeShared<SkillHitContext>(effectId, unit, ownerUnit, Count(targets), *this,
                                                    GetSpreadCells(unit).Count(), damageKind));
}

Shared<SkillHitContext> BattleSkill::GetHitContext(UnitModel& unit) const { return hitContexts.GetOr(unit); }

bool BattleSkill::IsBelowTierOf(const UnitModel& unit) const {
  // Strictly below: a skill of the same tier as the unit's value still works.
  return row->tier < unit.character->battleValue;
}

bool BattleSkill::IsGuardedBy(const UnitModel& unit) const {
  return row->guardRule == 1 && unit.HasState(UnitState::Guarding);
}

bool BattleSkill::PassesImmunity(const SkillTarget& target) const {
  const Ref<UnitModel> unit = UnitOf(target);
  // Cells have no immunity and always pass. When both reasons hold for a unit, the popup shows the
  // immunity.
  if (!unit || (!IsBelowTierOf(*unit) && !IsGuardedBy(*unit))) return true;
  if (row->showImmune != 0)
    BattleHelpers::ShowPopup(IsBelowTierOf(*unit) ? PopupKind::Immune : PopupKind::Guarded, *unit,
                             row->typeCode);
  return false;
}

void BattleSkill::ApplyToTarget(const SkillTarget& target, const SkillTimelineEvent* event) {
  const Ref<UnitModel> unit = UnitOf(target);
  const Shared<SkillHitContext> context = hitContexts.GetOr(unit);
  // Contexts are added for units only, so cells stop here, as do units for which this skill set up
  // no value.
  if (!context) return;

  const Hit hit = ResolveHit(*unit, *context, event);
  std::string hurtKeys;
  if (hit.value != 0) {
    unit->ChangeHitPoints(hit.value, ownerUnit, true);
    hurtKeys = HurtParts(*unit, hit.value);
  }
  // Also runs when the value is 0, so a hit that changes nothing still reaches the check.
  CheckKill(*unit);
  ShowHitFeedback(*unit, hurtKeys, hit.isDamage, event);
  // Hits on the same unit within a use share one popup entry.
  if (hit.isShown) ShowNumber(hitBars.GetOrAdd(unit), *unit, hit, context->effect->typeCode);
}

BattleSkill::Hit BattleSkill::ResolveHit(UnitModel& unit, SkillHitContext& context,
                                         const SkillTimelineEvent* event) {
  // Asked for before any early return. The first hit resolves the value and each hit adds to what
  // was dealt, so later portions stay right even if this one is blocked.
  const int value = context.NextHitValue(event);
  const int type = context.effect->typeCode;
  if (IsBelowTierOf(unit)) return {.popupKind = PopupKind::Immune, .isShown = row->showImmune != 0};
  if (IsGuardedBy(unit)) return {.popupKind = PopupKind::Guarded};

  if (type == SkillEffectKind::HealA || type == SkillEffectKind::HealB) {
    if (!unit.HasState(UnitState::ReducedHealing)) return {.value = value, .popupKind = PopupKind::Heal};
    return {.value = BattleHelpers::ScaleByConstant(value), .popupKind = PopupKind::ReducedHeal};
  }
  if (type == SkillEffectKind::Shield) {
    unit.ChangeShield(value, ownerUnit, context.effect->targetCountCap);
    // `value` stays 0 here, so `ApplyToTarget` leaves the hit points alone and shows no number.
    return {.isShown = false};
  }

  // Comes before `phaseDamage` is raised, so blocked damage drains nothing.
  if (unit.HasState(UnitState::Invulnerable)) return {.popupKind = PopupKind::Blocked, .isDamage = true};
  // Counted before the shield takes its part, so the owner also drains from absorbed damage.
  phaseDamage += value;
  // `OtherDamageB` goes past the shield and straight to the hit points.
  if (unit.GetShield() > 0 && type != SkillEffectKind::OtherDamageB) {
    const int absorbed = BattleHelpers::AbsorbWithShield(unit, value, ownerUnit);
    return {
        .value = value - absorbed, .absorbed = absorbed, .popupKind = PopupKind::Absorbed, .isDamage = true};
  }
  return {.value = value,
          .popupKind = context.isCritical ? PopupKind::Critical : PopupKind::Hit,
          .isDamage = true};
}

// Parts get the change that is left after the shield. The joined keys tell `ShowHitFeedback` which
// parts were hurt; without a spread effect they stay empty.
std::string BattleSkill::HurtParts(UnitModel& unit, int change) const {
  std::string hurtKeys;
  if (row->spreadEffectId <= 0) return hurtKeys;
  for (const Cell offset : GetSpreadCells(unit))
    hurtKeys += unit.HitPartAt(row->spreadEffectId, change, offset);
  return hurtKeys;
}

void BattleSkill::CheckKill(UnitModel& unit) { BattleHelpers::CreditKill(unit, owner, skillType, ownerCode); }

void BattleSkill::ApplyDrain(int total) {
  if (!ownerUnit || !effect || total == 0) return;
  // Damage is negative in `total`, and the shares need its size.
  const auto damage = static_cast<float>(std::abs(total));
  if (effect->lifeStealShare > 0) {
    // Rounded down: a share of 0.1 of 95 damage heals 9. Reduced healing is applied to this
    // rounded number.
    Hit heal{.value = FloorToInt(damage * effect->lifeStealShare), .popupKind = PopupKind::Drain};
    if (ownerUnit->HasState(UnitState::ReducedHealing)) {
      heal = {.value = BattleHelpers::ScaleByConstant(heal.value), .popupKind = PopupKind::ReducedHeal};
    }
    // A heal that comes to 0 changes no hit points and spawns no effect, though its number is
    // still passed on.
    if (heal.value > 0) {
      ownerUnit->ChangeHitPoints(heal.value, ownerUnit, true);
      BattleHelpers::SpawnEffectOn(*ownerUnit, kDrainHealEffect, owner);
    }
    ShowNumber(drainBar, *ownerUnit, heal, SkillEffectKind::HealA);
  }
  // Independent of the heal: a row with both shares gives both, each from the full damage.
  if (effect->shieldStealShare > 0) {
    ownerUnit->ChangeShield(FloorToInt(damage * effect->shieldStealShare), ownerUnit, 1);
    BattleHelpers::SpawnEffectOn(*ownerUnit, kDrainShieldEffect, owner);
  }
}

}  // namespace game
