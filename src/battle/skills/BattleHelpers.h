#pragma once

#include "battle/Battle.h"

namespace game {

/// What a floating number is: one of these, or the id of a text to show.
namespace PopupKind {
inline constexpr int Hit = 1;
inline constexpr int Heal = 2;
inline constexpr int Critical = 3;
inline constexpr int Drain = 4;
inline constexpr int Status = 5;
inline constexpr int ReducedHeal = 80006009;
inline constexpr int Guarded = 80200000;
inline constexpr int Blocked = 80200002;
inline constexpr int Slain = 80200004;
inline constexpr int Absorbed = 80200005;
inline constexpr int Immune = 80200006;
}  // namespace PopupKind

namespace BattleHelpers {

/// A side for which no unit stands in the way.
inline constexpr int kNoSide = -1;

/// Tests the cells strictly between the two columns, all in the row of `to`.
bool IsLineClear(int side, Cell from, Cell to, int lineMode);
bool IsCellBlocked(int side, Cell cell, int lineMode);
/// The offsets of the unit's parts that those cells hit.
CellSet GetSkillCells(const UnitModel& unit, const CellSet& cells, const BattleSkill& skill);
/// What is left of a heal on a unit whose healing is reduced.
int ScaleByConstant(int value);
/// `a|b|...`; empty for an empty text. Throws `FormatError`.
std::vector<int> ParseIntList(std::string_view text);
Shared<ActionBatch> CreateBatch(const SkillOwner& owner, const std::vector<int>& skillIds);

/// Lets the unit's shield take what it can of a negative `change`, and answers that part.
int AbsorbWithShield(UnitModel& unit, int change, Ref<UnitModel> source);
/// Records who felled the unit, if it has just fallen.
void CreditKill(UnitModel& unit, const SkillOwner& killer, int skillType, int killerKey);

/// Null for a unit without an actor.
Shared<EffectInstance> SpawnEffectOn(UnitModel& unit, int effectId, const SkillOwner& source);
/// A popup that is over at once.
void ShowPopup(int kind, UnitModel& unit, int effectType, int value = 0);

}  // namespace BattleHelpers
}  // namespace game
