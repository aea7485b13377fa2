#pragma once

// The words that all of the battle shares.
//
// The controller owns every unit until the battle scene goes, dead or alive, so everybody else holds a
// `Ref<UnitModel>`. A unit owns its skills, statuses and parts, which point back the same way.

#include <string>
#include <variant>
#include <vector>

#include "base/Collections.h"
#include "core/Game.h"
#include "core/ui/UiUtilCells.h"

namespace game {

class ActionBatch;
class ActionPlanner;
class BattleHud;
class BattleSkill;
class EffectInstance;
class FieldCell;
class FieldCellView;
class FieldObject;
class FieldObstacle;
class HitNumberPopup;
class MovePlanner;
class StatusEffect;
class UnitActor;

enum class CharacterAnimationKind;
using UnitAnimKind = CharacterAnimationKind;

/// Column and row of the grid, or an offset between two cells. Always whole numbers.
using Cell = Vector2;
using CellList = std::vector<Cell>;
using CellSet = OrderedSet<Cell>;
/// The cells to walk through, without the one it starts from.
using CellPath = std::vector<Cell>;

/// Asks for any free cell, and is the answer when there is none.
inline constexpr Cell kAnyCell{-1, -1};

using UnitList = std::vector<Ref<UnitModel>>;
using SkillList = std::vector<Shared<BattleSkill>>;

/// What a skill is used on.
using SkillTarget = std::variant<Ref<UnitModel>, Cell>;
/// What uses a skill, and so what can be credited with a kill. A field object's skills keep it alive, since
/// they may act after it has left the field.
using SkillOwner = std::variant<std::monostate, Ref<UnitModel>, Ref<FieldCell>, Shared<FieldObject>>;

/// Null when the target or owner is something else.
template <class... Kinds>
Ref<UnitModel> UnitOf(const std::variant<Kinds...>& which) {
  const auto* unit = std::get_if<Ref<UnitModel>>(&which);
  return unit ? *unit : nullptr;
}

// Rows and events carry the following codes as plain numbers, so they are integers with names.

namespace Side {
inline constexpr int Player = 0;
inline constexpr int Enemy = 1;
/// No wave has any; planners aim at them only for want of anyone else.
inline constexpr int Bystander = 2;
inline constexpr int Neutral = 3;
}  // namespace Side

/// The kind of an action, and the type of its skills.
namespace ActionKind {
/// Aimed by the player and paid for with energy.
inline constexpr int Energy = 0;
/// The free attack that closes a phase.
inline constexpr int Base = 2;
}  // namespace ActionKind

/// What may stand in for an action row's id.
namespace ActionId {
inline constexpr int Current = -1;
inline constexpr int Base = 0;
}  // namespace ActionId

/// When a passive skill acts.
namespace Trigger {
inline constexpr int None = 0;
inline constexpr int BattleStart = 1;
inline constexpr int PhaseStart = 2;
inline constexpr int BeforeClosingAttacks = 3;
inline constexpr int BeforeOwnAction = 4;
inline constexpr int AfterOwnAction = 5;
inline constexpr int Hit = 6;
inline constexpr int AfterClosingAttacks = 7;
inline constexpr int Death = 8;
inline constexpr int Kill = 9;
inline constexpr int Appearance = 10;
}  // namespace Trigger

/// What a status, or the character itself, makes a unit.
namespace UnitState {
/// Passes blocking and restricted cells, and cell skills leave it alone.
inline constexpr int Floating = 7;
inline constexpr int Hidden = 8;
inline constexpr int Immovable = 9;
inline constexpr int Displacing = 10;
/// As floating, and field objects leave it alone too.
inline constexpr int Flying = 11;
inline constexpr int Rooted = 2000;
inline constexpr int NoBaseAction = 2001;
inline constexpr int NoEnergyAction = 2002;
inline constexpr int Stunned = 2004;
inline constexpr int Guarding = 2005;
inline constexpr int NoNewStatuses = 2007;
inline constexpr int Invulnerable = 2009;
inline constexpr int ReducedHealing = 2012;
inline constexpr int OtherMovePattern = 2013;
}  // namespace UnitState

/// The running battle. Throws outside one.
BattleController& Battle();

/// How a plan wants a unit to stand.
enum class FacingMode { Reapply = 0, Left = 1, Right = 2, Keep = 3 };

}  // namespace game
