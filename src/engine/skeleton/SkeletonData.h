#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Shared.h"
#include "engine/math/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skin.h"

namespace engine {

/// Where a bone is in its parent's space: pixels of the art with y up, and degrees counter-clockwise.
struct BonePose {
  Vector2 position;
  float rotation = 0;
  Vector2 scale = Vector2::One();
};

struct BoneData {
  std::string name;
  /// Always lower than the bone's own index.
  std::optional<int> parentIndex;
  BonePose setup;
};

/// A place on a bone where one attachment at a time is shown.
struct SlotData {
  std::string name;
  int boneIndex = 0;
  Color color = Color::White();
  /// What the setup pose shows; empty for nothing.
  std::string attachmentName;
  /// Adds light to what is behind it, rather than covering it.
  bool additive = false;
};

/// What all skeletons of one kind share. It never changes once it is read.
struct SkeletonData {
  /// The skin that supplies whatever the worn one lacks.
  static constexpr std::string_view kDefaultSkin = "default";

  std::string name;
  /// How many pixels of the art make one unit of the world.
  float pixelsPerUnit = 100;
  std::vector<BoneData> bones;
  /// From back to front.
  std::vector<SlotData> slots;
  std::vector<base::Shared<const Skin>> skins;
  std::vector<base::Shared<const Animation>> animations;

  /// These two answer null for an unknown name.
  base::Shared<const Animation> FindAnimation(std::string_view animationName) const;
  base::Shared<const Skin> FindSkin(std::string_view skinName) const;
};

}  // namespace engine
