/*
 * Looks up a skeleton's animations and skins by exact name with a linear scan; if two share a
 * name, the earlier one is returned.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {

base::Shared<const Animation> SkeletonData::FindAnimation(std::string_view animationName) const {
  for (const auto& animation : animations) {
    if (animation->name == animationName) return animation;
  }
  return nullptr;
}

base::Shared<const Skin> SkeletonData::FindSkin(std::string_view skinName) const {
  for (const auto& skin : skins) {
    if (skin->Name() == skinName) return skin;
  }
  return nullptr;
}

}  // namespace engine
