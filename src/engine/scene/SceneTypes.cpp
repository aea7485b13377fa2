/*
 * Hands the basic scene classes, from `Object` to `RectTransform`, to `RegisterTypes` in one call.
 */
#include "engine/scene/SceneTypes.h"

#include "base/Describe.h"
#include "engine/scene/GameObject.h"

namespace engine {

void RegisterSceneTypes() {
  RegisterTypes<Object, ScriptableObject, GameObject, Component, Behaviour, Transform, RectTransform>();
}

}  // namespace engine
