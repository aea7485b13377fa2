/*
 * Registers the animation classes and ties three file name endings to the functions that build a
 * clip, a mask or a controller from parsed JSON. A controller refers to clips by name, so its
 * importer also passes on a way to find them.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/animation/Playables.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Importers.h"

namespace engine {

void RegisterAnimationTypes() {
  RegisterTypes<AnimationClip, AnimatorController, Animator, LegacyAnimation, AvatarMask>();
  RegisterImporter("anim.json", [](const AssetSource& source) -> Object& {
    return ReadAnimationClip(source.name, source.ParseJson());
  });
  RegisterImporter("mask.json", [](const AssetSource& source) -> Object& {
    return ReadAvatarMask(source.name, source.ParseJson());
  });
  RegisterImporter("controller.json", [](const AssetSource& source) -> Object& {
    const auto findClip = [](std::string_view name) {
      // The library is asked at each lookup during an import, not when the importer is registered.
      return AssetLibrary::Current().Find(name, TypeOf<AnimationClip>()).As<AnimationClip>();
    };
    return ReadAnimatorController(source.name, source.ParseJson(), findClip);
  });
}

}  // namespace engine
