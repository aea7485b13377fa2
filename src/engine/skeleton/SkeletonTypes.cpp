/*
 * Registers the skeleton components and the asset type, and an importer that turns a skeleton file
 * into a SkeletonDataAsset, resolving the image names in it to sprites.
 */
#include "engine/skeleton/SkeletonTypes.h"

#include "engine/assets/Importers.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {
namespace {

Object& ImportSkeleton(const AssetSource& source) {
  const auto findImage = [&](const Json& name) {
    Sprite& sprite = source.Require<Sprite>(name);
    // The size is that of the sprite's rectangle, so regions are measured within the sprite.
    return SkeletonImage{sprite, sprite.GetRect().Size()};
  };
  return SkeletonDataAsset::Create(ReadSkeleton(source.name, source.ParseJson(), findImage));
}

}  // namespace

void RegisterSkeletonTypes() {
  RegisterTypes<SkeletonDataAsset, SkeletonRenderer, SkeletonAnimation, SkeletonAnimator, SkeletonGraphic,
                BoneFollower>();
  RegisterImporter("skeleton.json", ImportSkeleton);
}

}  // namespace engine
