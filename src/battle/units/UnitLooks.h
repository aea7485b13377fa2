#pragma once

#include "battle/Battle.h"

namespace game {

inline constexpr char kDefaultSkin[] = "default";

namespace UiUtil {

/// The model in which `unit` shows that character. Some characters keep the model that the unit has, or take
/// that of `other`, and then its outfit too.
std::string GetModelNameFor(int characterId, Ref<UnitModel> other, Ref<UnitModel> unit);
/// Whether there is a unit, and it has an actor.
bool HasLinkedAsset(Ref<UnitModel> unit);
/// The outfit of a hero who is on screen, if it has a picture for a cut-in; else null.
Shared<SkinRow> TryGetSkinEffect(Ref<UnitModel> unit);
/// A skill's whole area, as written or mirrored.
CellSet GetSkillAreaField(const ConfigRow& skill, bool asWritten);

}  // namespace UiUtil
}  // namespace game
