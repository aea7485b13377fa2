#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Language.h"
#include "engine/math/AnimationCurve.h"
#include "util/ResourceSingleton.h"

namespace engine {
class AudioMixerGroup;
}

namespace game {

/// Values of `GameSettingsAsset::platformCode`.
namespace BuildPlatform {
inline constexpr int Desktop = 7;
inline constexpr int Mainland = 3002;
}  // namespace BuildPlatform

/// Values of `GameSettingsAsset::variantCode`.
namespace BuildVariant {
inline constexpr int Regional = 4;  ///< Has a currency of its own, and remembers followed links by player.
inline constexpr int Gated = 5;     ///< Asks for the spending tier before the first purchase.
}  // namespace BuildVariant

struct ChannelMixerGroup {
  int channel = 0;
  Ref<AudioMixerGroup> group;
};
void Describe(TypeBuilder<ChannelMixerGroup>& type);

/// The settings of the build: `GameSettingsAsset::Instance().platformCode`.
class GameSettingsAsset : public ResourceSingleton<GameSettingsAsset> {
 public:
  static void Describe(TypeBuilder<GameSettingsAsset>& type);

  /// Rows whose `channelList` lacks it count as absent.
  int platformCode = BuildPlatform::Desktop;
  int variantCode = 0;
  bool optionFlag = true;
  float tweenDuration = 0.4f;          ///< Of a number popping up in battle, in seconds.
  float shadeFactor = 0.45f;           ///< On the colours of a dimmed field object.
  AnimationCurve easeCurveA = Hump();  ///< The hop of a critical hit's number.
  AnimationCurve easeCurveB = Hump();  ///< That of any other number.
  /// For a system language that the game lacks.
  Language defaultLanguage = Language::ChineseSimplified;
  std::vector<ChannelMixerGroup> mixerGroups;
  std::string versionA = "1.0.0";
  std::string versionB = "1.0.0";
  /// Where reports of play go; empty sends none.
  std::string reportAddress;
  /// What a report's digest is taken of: a pattern for its six values, agreed with the receiver.
  std::string reportDigestTemplate;
  std::string supportAddress = "support@example.com";

  /// These raise the version's last number and give the new version. They throw `FormatError` without one.
  std::string BumpVersionA();
  std::string BumpVersionB(int step);

 private:
  /// 2t(1 - t).
  static AnimationCurve Hump() { return {.keys = {{0, 0, 0, 2}, {1, 0, -2, 0}}}; }
};

}  // namespace game
