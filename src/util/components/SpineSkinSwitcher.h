#pragma once

#include <string_view>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "util/Util.h"

namespace util::SpineSkinSwitcher {

inline constexpr int FrameRateConstant = 30;

/// What the new skin lacks is kept from the one worn so far. The slots return to their setup pose. A null
/// skin changes nothing.
void SetSkin(Skeleton& skeleton, const Shared<const Skin>& skin);
/// False for an unknown name.
bool SetSkin(Skeleton& skeleton, std::string_view name);

Shared<Skin> CloneSkin(const Skin& source);
void AddMissingAttachments(Skin& target, const Skin& source);

/// They last as long as the component's skeleton data.
inline const auto& GetAnimationArray(const SkeletonHolder& component) {
  return component.GetSkeletonDataAsset()->GetSkeletonData()->animations;
}

}  // namespace util::SpineSkinSwitcher
