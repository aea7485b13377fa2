/*
 * Describes the settings asset to the type system and raises its version texts. Code elsewhere
 * reads the asset through its shared instance, for instance to compare the platform or find the
 * default language. The two bump methods change that instance in place, so later readers see the
 * new version.
 */
#include "core/settings/GameSettingsAsset.h"

#include "base/Describe.h"
#include "engine/audio/AudioSource.h"
#include "util/text/TextUtil.h"

namespace game {

void Describe(TypeBuilder<ChannelMixerGroup>& type) {
  type.Field("channel", &ChannelMixerGroup::channel).Field("group", &ChannelMixerGroup::group);
}

void GameSettingsAsset::Describe(TypeBuilder<GameSettingsAsset>& type) {
  // Fields are registered by name, so a new member is unknown to the type description until it is
  // added here.
  type.Base<ScriptableObject>()
      .Field("platformCode", &GameSettingsAsset::platformCode)
      .Field("variantCode", &GameSettingsAsset::variantCode)
      .Field("optionFlag", &GameSettingsAsset::optionFlag)
      .Field("tweenDuration", &GameSettingsAsset::tweenDuration)
      .Field("shadeFactor", &GameSettingsAsset::shadeFactor)
      .Field("easeCurveA", &GameSettingsAsset::easeCurveA)
      .Field("easeCurveB", &GameSettingsAsset::easeCurveB)
      .Field("defaultLanguage", &GameSettingsAsset::defaultLanguage)
      .Field("mixerGroups", &GameSettingsAsset::mixerGroups)
      .Field("versionA", &GameSettingsAsset::versionA)
      .Field("versionB", &GameSettingsAsset::versionB)
      .Field("reportAddress", &GameSettingsAsset::reportAddress)
      .Field("reportDigestTemplate", &GameSettingsAsset::reportDigestTemplate)
      .Field("supportAddress", &GameSettingsAsset::supportAddress);
}

std::string GameSettingsAsset::BumpVersionA() {
  // The new text is stored and returned in one go, so a second call counts on from the first.
  return versionA = TextUtil::IncrementTrailingNumber(versionA, 1);
}

std::string GameSettingsAsset::BumpVersionB(int step) {
  return versionB = TextUtil::IncrementTrailingNumber(versionB, step);
}

}  // namespace game
