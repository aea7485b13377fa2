#pragma once

/// Each closes every panel, then changes the scene with the next frame.
namespace game::GameScenes {

void LoadFirst();
void LoadMain();
void LoadOther();

}  // namespace game::GameScenes
