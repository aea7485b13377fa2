/*
 * Plays skeleton animations whose names may depend on the language. The set and add functions both
 * pass the name through LocalizeAnimationName and give the result to the animation state, while
 * PlaySpineAnimationOn activates its object and then takes the set path.
 */
#include "core/ui/UiUtilSkeletons.h"

#include "core/AssetPath.h"
#include "core/root/GameRoot.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game::UiUtil {
namespace {

std::string LocalizeAnimationName(const SkeletonData& data, std::string_view name) {
  // Text after the marker is dropped, so a name that already carries one language is still
  // redirected to the current one.
  const size_t marker = name.find(AssetName::LanguageMarker);
  if (marker == name.npos) return std::string(name);

  const GameRoot& root = GameRoot::Instance();
  const std::string stem = std::string(name.substr(0, marker)) + AssetName::LanguageMarker;
  const std::string own = stem + LanguageName(root.GetLanguage());
  // Only the current language is looked up. The fallback name goes out unchecked, so a skeleton
  // that lacks both fails in the state's own call.
  return data.FindAnimation(own) ? own : stem + root.fallbackLanguageName;
}

}  // namespace

Shared<TrackEntry> SetSpineAnimationLocalized(AnimationState& state, int track, std::string_view name,
                                              bool loop) {
  return state.SetAnimation(track, LocalizeAnimationName(state.Data(), name), loop);
}

Shared<TrackEntry> AddSpineAnimationLocalized(AnimationState& state, int track, std::string_view name,
                                              bool loop, float delay) {
  return state.AddAnimation(track, LocalizeAnimationName(state.Data(), name), loop, delay);
}

Shared<TrackEntry> PlaySpineAnimationOn(GameObject& object, int track, std::string_view name, bool loop) {
  object.SetActive(true);
  return SetSpineAnimationLocalized(*object.GetComponent<SkeletonAnimation>()->State(), track, name, loop);
}

}  // namespace game::UiUtil
