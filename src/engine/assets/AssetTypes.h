#pragma once

namespace engine {

/// The asset classes of this folder, and the importers of prefabs, scenes, data assets and texts.
void RegisterAssetTypes();

}  // namespace engine
