#pragma once

#include <string>

#include "core/Game.h"

namespace game {

enum class CharacterAnimationKind {
  Idle = 1,
  Stand,  ///< The idle of the unit's own turn.
  DefeatLoop,
  VictoryLoop,
  Run,
  Victory,
  Stun,
  Spare,
  Hurt,
  Death,
  Defeat,
  Ready,  ///< At the start of a turn and the end of a move.
  Entrance,
};

}  // namespace game

// What takes several rows to answer. A missing row is logged, and gives null or an empty text.
namespace game::UiUtil {

/// The name of a rival: a text id when it has one.
std::string GetRecordText(const rules::LeagueEntry& entry);
std::string GetRecordTextB(const rules::MessageParty& party);

/// The kind's default where the art names none.
std::string GetAnimationName(const CharacterAnimationRow& art, CharacterAnimationKind kind);
std::string GetCharacterAnimationName(int characterId, CharacterAnimationKind kind);

/// The outfit that the player has put on the character, else its default; null when it has none.
Shared<SkinRow> TryGetSkinRow(const Shared<CharacterRow>& character);
/// Places a model of an `EffectRow` as the screens show one: at its offset or the origin, at its scale or 1,
/// on the screens' layer and at that sorting order. A model is drawn in the world, so on any other layer the
/// screen in front of it hides it.
void PlaceEffectModel(GameObject& model, const EffectRow& row, int sortingOrder);

/// The content name of a character's model, with the outfit and the equipment of `unit` where it has them.
std::string GetModelName(int characterId, const Shared<UnitTemplate>& unit = {});

/// The skill of the equipment's base action, at the rank of the unit's equipment, or else at rank 1.
Shared<SkillRow> GetLevelSkillRow(const EquipmentRow& equipment, const Shared<UnitTemplate>& unit = {});
Shared<SkillRow> GetSkillRowOf(const SkillLevelRow& action);

/// Whether the store product may be bought again.
bool IsBelowLimit(const rules::MissionRecord& purchases);
/// Whether the item can be used from the bag.
bool IsListedKind(const ConfigRow& item);

}  // namespace game::UiUtil
