/*
 * Lists the battle assets to load ahead: the fixed prefabs and sprites, then the digit sprites,
 * whose names are put together here.
 */
#include "battle/BattleAssets.h"

#include <fmt/format.h>

namespace game {

std::vector<std::string> FieldAssetPaths() {
  using namespace AssetPath;
  std::vector<std::string> paths{UnitActorPrefab,    UnitBasePrefab,      BossBasePrefab,
                                 CellMarkersPrefab,  MoveEffectPrefab,    TurnBannerPrefab,
                                 OverheadBarPrefab,  OpenEdgeSprite,      SingleEdgeSprite,
                                 CornerEdgeSprite,   ParallelEdgeSprite,  ThreeEdgeSprite,
                                 ClosedEdgeSprite,   InnerCorner1Sprite,  InnerCorner2Sprite,
                                 InnerCorner3Sprite, InnerCorner4Sprite,  InnerCornerDiagonalSprite,
                                 PathStartSprite,    PathEndSprite,       PathStraightSprite,
                                 PathCornerSprite,   CountdownReadySprite};
  for (int digit = 0; digit <= 9; ++digit) {
    // Countdown names join directly while hit numbers take an underscore: 7 gives "Countdown7" and
    // "HitMagic_7". Styles come from HitStyle::All, so one added there is loaded as well. In all,
    // each digit adds seven paths.
    paths.push_back(fmt::format("{}{}", CountdownDigitPrefix, digit));
    for (const char* style : HitStyle::All) paths.push_back(fmt::format("{}_{}", style, digit));
  }
  return paths;
}

}  // namespace game
