/*
 * Builds the scored reasons for a unit to prefer or avoid cells: its own skills, another unit's
 * threats, terrain and field objects. The functions return fresh lists and keep nothing between
 * calls; the numbers come from the option constructors. Threats and field effects are limited to
 * the unit's `actionableCells`, whereas `OwnSkills` takes its caller's cells as they are.
 */
#include "battle/ai/AiEvaluators.h"

#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/UnitModel.h"
#include "core/root/GameRoot.h"
#include "services/GameSpeedControl.h"

namespace game::AiEvaluators {
namespace {

bool CanMoveTo(const UnitModel& unit, Cell cell) { return Contains(unit.actionableCells, cell); }

AiOptions ThreatsOn(UnitModel& unit, UnitModel& other, const Shared<BattleSkill>& skill,
                    const CellSet& cells) {
  AiOptions threats;
  for (const Cell cell : cells) {
    if (CanMoveTo(unit, cell)) threats.push_back(MakeShared<ThreatOption>(unit, cell, skill, other));
  }
  return threats;
}

// `Option` decides the class, and with it the text in a dump; both classes in use score alike.
// Empty entries in `skills` are skipped.
template <class Option>
void AddFieldEffects(UnitModel& unit, Cell cell, const SkillList& skills, AiOptions& options) {
  for (const Shared<BattleSkill>& skill : skills) {
    if (skill) options.push_back(MakeShared<Option>(unit, cell, skill));
  }
}

}  // namespace

AiOptions OwnSkills(UnitModel& unit, const SkillList& skills, const CellList& cells) {
  AiOptions options;
  for (const Cell cell : cells) {
    for (const Shared<BattleSkill>& skill : skills) AddRange(options, SkillAtCell(unit, skill, cell));
  }
  return options;
}

AiOptions SkillAtCell(UnitModel& unit, const Shared<BattleSkill>& skill, Cell cell) {
  AiOptions options;
  const auto tryFacing = [&](FacingMode kind) {
    // A null result must stay out of the list, because `ScaleOptions` and `AiOptionSet::Add`
    // dereference what they are given.
    if (const Shared<AiOption> option = MakeSkillOption(unit, skill, cell, kind)) options.push_back(option);
  };
  if (skill->IsAsymmetric()) {
    tryFacing(FacingMode::Left);
    tryFacing(FacingMode::Right);
  } else {
    // One `Keep` option is enough here, since `CellScore` lets it join a sum for either side.
    tryFacing(FacingMode::Keep);
  }
  return options;
}

Shared<AiOption> MakeSkillOption(UnitModel& unit, const Shared<BattleSkill>& skill, Cell cell,
                                 FacingMode kind) {
  if (!skill->CanUseNow() || !skill->HasTargetsAt(cell, unit.FacingForMode(kind))) return nullptr;
  UnitList hit;
  // The loop reads the list held by the skill itself, so it relies on `HasTargetsAt` having just
  // run for this cell and facing. Targets without a unit are dropped, and a unit that appears
  // twice counts once towards the score.
  for (const SkillTarget& target : skill->targets) {
    if (const Ref<UnitModel> other = UnitOf(target)) AddUnique(hit, other);
  }
  return MakeShared<SkillOption>(unit, cell, kind, skill, std::move(hit));
}

AiOptions SpecialThreats(UnitModel& unit, UnitModel& other, const SkillList& skills) {
  AiOptions options;
  for (const Shared<BattleSkill>& skill : skills) {
    if (skill->CanTarget(unit, true))
      AddRange(options, ThreatsOn(unit, other, skill, skill->ReachableCells()));
  }
  return options;
}

AiOptions BasicThreats(UnitModel& unit, UnitModel& other, const SkillList& skills) {
  AiOptions options;
  for (const Shared<BattleSkill>& skill : skills) {
    if (!skill->CanTarget(unit, true)) continue;
    const CellSet now = skill->CellsFrom(other.originCell);
    AddRange(options, ThreatsOn(unit, other, skill, now));

    CellSet afterMoving = skill->ReachableCells();
    // Cells already hit from the present position are taken out, or the same skill would count
    // twice there. If `valueC` were 0.5, a threat of -6 would weigh -6 on a cell in `now` and -3
    // on one that needs a move first.
    afterMoving.RemoveIf([&](Cell cell) { return now.Contains(cell); });
    const AiOptions later = ThreatsOn(unit, other, skill, afterMoving);
    // The list holds shared options, so scaling changes the very objects that are appended next;
    // those from `now` are not in it and keep their full score.
    ScaleOptions(later, GameRoot::Instance().GetGameSpeedControl().valueC);
    AddRange(options, later);
  }
  return options;
}

AiOptions FieldEffects(UnitModel& unit, const std::vector<Ref<FieldCell>>& terrain,
                       const std::vector<Shared<FieldObject>>& objects) {
  AiOptions options;
  for (const Ref<FieldCell>& ground : terrain) {
    if (!CanMoveTo(unit, ground->GetCell())) continue;
    AddFieldEffects<FieldEffectOption>(unit, ground->GetCell(), ground->skills.Values(), options);
  }
  for (const Shared<FieldObject>& object : objects) {
    if (!CanMoveTo(unit, object->GetCell())) continue;
    AddFieldEffects<LinkedFieldEffectOption>(unit, object->GetCell(), object->CreateSkills(), options);
  }
  return options;
}

}  // namespace game::AiEvaluators
