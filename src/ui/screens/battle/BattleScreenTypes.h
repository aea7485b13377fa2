#pragma once

namespace game {

/// Makes the battle's panels and their parts known by name.
void RegisterBattleScreenTypes();

}  // namespace game
