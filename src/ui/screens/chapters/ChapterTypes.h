#pragma once

namespace game {

/// Makes the screens from the chapter list to the start of a battle known by name.
void RegisterChapterTypes();

}  // namespace game
