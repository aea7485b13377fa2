#include "engine/EngineTypes.h"

#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterMathTypes();
  RegisterSceneTypes();
  RegisterRenderTypes();
  RegisterPhysicsTypes();
}

}  // namespace engine
