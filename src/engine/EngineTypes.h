#pragma once

namespace engine {

/// Makes the engine's classes known by name to prefabs, scenes and graphs.
void RegisterEngineTypes();

}  // namespace engine
