#pragma once

#include <string>

#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

/// Keeps its object on a bone, after every `LateUpdate`. Without that skeleton or bone it stays where it is.
class BoneFollower : public Behaviour {
 public:
  static void Describe(TypeBuilder<BoneFollower>& type);

  Ref<SkeletonRenderer> skeletonRenderer;
  std::string boneName;
  bool followBoneRotation = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Follow();
};

}  // namespace engine
