#pragma once

#include <string_view>

#include "core/Game.h"
#include "util/components/SpineSkinSwitcher.h"

namespace engine {
class TrackEntry;
}  // namespace engine

// An animation whose name has `AssetName::LanguageMarker` is played in the current language, or else in the
// fallback language. These throw `ArgumentError` when the skeleton has no such animation.
namespace game::UiUtil {

Shared<TrackEntry> SetSpineAnimationLocalized(AnimationState& state, int track, std::string_view name,
                                              bool loop);
Shared<TrackEntry> AddSpineAnimationLocalized(AnimationState& state, int track, std::string_view name,
                                              bool loop, float delay = 0);
/// Activates the object, which must have a `SkeletonAnimation`.
Shared<TrackEntry> PlaySpineAnimationOn(GameObject& object, int track, std::string_view name, bool loop);

using SpineSkinSwitcher::AddMissingAttachments;
using SpineSkinSwitcher::CloneSkin;

}  // namespace game::UiUtil
