#pragma once

namespace game {

/// The components of the battle map editor scene.
void RegisterMapEditorTypes();

}  // namespace game
