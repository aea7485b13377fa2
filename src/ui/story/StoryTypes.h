#pragma once

namespace game {

/// Makes the story's clips, overlay and panel known by name.
void RegisterStoryTypes();

}  // namespace game
