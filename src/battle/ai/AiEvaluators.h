#pragma once

#include "battle/ai/AiOptions.h"

/// Each of these lists one kind of reason for `unit` to stand on, or keep off, the cells it can move to.
namespace game::AiEvaluators {

AiOptions OwnSkills(UnitModel& unit, const SkillList& skills, const CellList& cells);
/// One option for each way of facing that makes a difference.
AiOptions SkillAtCell(UnitModel& unit, const Shared<BattleSkill>& skill, Cell cell);
/// Null when the skill could not be used from there.
Shared<AiOption> MakeSkillOption(UnitModel& unit, const Shared<BattleSkill>& skill, Cell cell,
                                 FacingMode kind);

/// Wherever `other` could hit after a move.
AiOptions SpecialThreats(UnitModel& unit, UnitModel& other, const SkillList& skills);
/// The same, but it counts in full only where `other` hits without moving.
AiOptions BasicThreats(UnitModel& unit, UnitModel& other, const SkillList& skills);

AiOptions FieldEffects(UnitModel& unit, const std::vector<Ref<FieldCell>>& terrain,
                       const std::vector<Shared<FieldObject>>& objects);

}  // namespace game::AiEvaluators
