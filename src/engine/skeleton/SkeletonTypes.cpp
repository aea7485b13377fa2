#include "engine/skeleton/SkeletonTypes.h"

#include "base/Describe.h"
#include "engine/skeleton/BoneFollower.h"

namespace engine {

void RegisterSkeletonTypes() {
  RegisterTypes<SkeletonDataAsset, SkeletonRenderer, SkeletonAnimation, BoneFollower>();
}

}  // namespace engine
