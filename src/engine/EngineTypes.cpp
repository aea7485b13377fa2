#include "engine/EngineTypes.h"

#include "engine/scene/SceneTypes.h"

namespace engine {

void RegisterEngineTypes() { RegisterSceneTypes(); }

}  // namespace engine
