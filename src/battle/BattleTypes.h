#pragma once

namespace game {

/// Everything of the battle but its screens.
void RegisterBattleTypes();

}  // namespace game
