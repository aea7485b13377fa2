#pragma once

#include <functional>
#include <string>

#include "base/Json.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct SkeletonImage {
  base::Ref<Sprite> sprite;
  /// In the pixels that the skeleton's regions are given in.
  Vector2 size;
};

/// Finds the image that a skeleton file names, or fails at that name.
using SkeletonImageFinder = std::function<SkeletonImage(const base::Json& name)>;

/// Reads the format that docs/content.md describes. Throws `JsonError` at the first mistake.
base::Shared<const SkeletonData> ReadSkeleton(std::string name, const base::Json& json,
                                              const SkeletonImageFinder& findImage);

}  // namespace engine
