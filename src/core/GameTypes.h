#pragma once

namespace game {

/// Makes the classes of the game and of every layer below it known by name to prefabs, scenes and graphs.
void RegisterGameTypes();

}  // namespace game
