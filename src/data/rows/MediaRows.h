#pragma once

// Visual effects, sounds and backdrops.

#include <string>

#include "data/rows/ConfigRow.h"

namespace game {

/// A visual effect, a marker or an animated picture.
struct EffectRow : ConfigRow {
  static void Describe(TypeBuilder<EffectRow>& type);

  std::string prefabPath;
  std::string animation;
  std::string nextAnimation;  ///< Screens queue it after `animation`.
  std::string altAnimation;   ///< Used when the owner faces the other way.
  int loop = 0;               ///< 1 loops, 0 ends by itself, other plays once and stays.
  int randomRotation = 0;
  float randomXFrom = 0;
  float randomXTo = 0;
  float randomYFrom = 0;
  float randomYTo = 0;
  std::string offsetText;     ///< `x*y` or `x|y`.
  std::string altOffsetText;  ///< `x*y` or `x|y`.
  int sortingOffset = 0;
  int sortingMode = 0;     ///< 1, 2 and 3 add a base order from the targets.
  float oneShotDelay = 0;  ///< Seconds.
  /// 0 the field layer, 1 the alternate layer, other untouched.
  int layerMode = 0;
  int mirrorTarget = 0;  ///< 1 by target A, 2 by target B.
  int followParentRotation = 0;
  std::string followBone;
  float scale = 0;
};

/// A sound or a piece of music. `typeCode` is the channel: 0 to 2 one-shot, 3 music, 5 voice, 6 looping.
struct AssetPathRow : ConfigRow {
  static void Describe(TypeBuilder<AssetPathRow>& type);

  std::string clipName;
  float volume = 0;  ///< 0 to 1.
};
using SoundRow = AssetPathRow;

/// A backdrop. `typeCode` 0 is for the title, 1 for the hub.
struct StoreDataFRow : ConfigRow {
  static void Describe(TypeBuilder<StoreDataFRow>& type);

  std::string assetPath;  ///< The backdrop prefab.
  std::string backgroundSprite;
  std::string backgroundPosition;  ///< `x|y`.
  float backgroundScale = 0;
  std::string effectIds;  ///< `EffectRow`s. `id|...`.
  std::string channelList;
};
using SceneAssetRow = StoreDataFRow;

/// The pace of a sprite cycler.
struct HubDataARow : ConfigRow {
  static void Describe(TypeBuilder<HubDataARow>& type);

  float interval = 0;  ///< Seconds.
};
using SpriteCycleRow = HubDataARow;

}  // namespace game
