/*
 * Runs the type registration of the engine's modules one after the other, so that a single call
 * covers them all.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoTypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterMathTypes();
  RegisterSceneTypes();
  RegisterAssetTypes();
  RegisterRenderTypes();
  RegisterPhysicsTypes();
  RegisterUiTypes();
  RegisterSkeletonTypes();
  // Besides its classes, this one registers the importers of clip, mask and controller files.
  RegisterAnimationTypes();
  RegisterNavigationTypes();
  RegisterAudioTypes();
  RegisterVideoTypes();
}

}  // namespace engine
