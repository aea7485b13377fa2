#pragma once

namespace game {

/// The components of battle/effects, battle/field and battle/actors.
void RegisterFieldTypes();

}  // namespace game
