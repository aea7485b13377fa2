#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/AssetPath.h"

// The content of assets/battle that the code asks for by name.

namespace game::AssetPath {

inline constexpr char UnitActorPrefab[] = "UnitActor";
inline constexpr char UnitBasePrefab[] = "UnitBase";
inline constexpr char BossBasePrefab[] = "BossBase";
inline constexpr char PartBarPrefab[] = "PartBar";
inline constexpr char CellMarkersPrefab[] = "CellMarkers";
inline constexpr char MoveEffectPrefab[] = "MoveEffect";
inline constexpr char TurnBannerPrefab[] = "TurnBanner";

/// These two are followed by a body part's `number`.
inline constexpr char PartIconPrefix[] = "PartIcon";
inline constexpr char PartFillPrefix[] = "PartFill";
/// Followed by a character's `classNumber`.
inline constexpr char ClassIconPrefix[] = "UnitClass";
/// Followed by a digit.
inline constexpr char CountdownDigitPrefix[] = "Countdown";
inline constexpr char CountdownReadySprite[] = "CountdownReady";

// The outline of a unit's reach. Unturned, the edges are closed on the left, then the top, then the right.
inline constexpr char OpenEdgeSprite[] = "ReachOpen";
inline constexpr char SingleEdgeSprite[] = "ReachSingle";
inline constexpr char CornerEdgeSprite[] = "ReachCorner";
inline constexpr char ParallelEdgeSprite[] = "ReachParallel";
inline constexpr char ThreeEdgeSprite[] = "ReachThree";
inline constexpr char ClosedEdgeSprite[] = "ReachClosed";
inline constexpr char InnerCorner1Sprite[] = "ReachNotch1";
inline constexpr char InnerCorner2Sprite[] = "ReachNotch2";
inline constexpr char InnerCornerDiagonalSprite[] = "ReachNotchDiagonal";
inline constexpr char InnerCorner3Sprite[] = "ReachNotch3";
inline constexpr char InnerCorner4Sprite[] = "ReachNotch4";

// The arrow along a path. Unturned, it runs downwards, and its bend joins the top to the right.
inline constexpr char PathStartSprite[] = "PathStart";
inline constexpr char PathEndSprite[] = "PathEnd";
inline constexpr char PathStraightSprite[] = "PathStraight";
inline constexpr char PathCornerSprite[] = "PathCorner";

}  // namespace game::AssetPath

namespace game::AnimationName {

inline constexpr char TurnBanner[] = "sweep";

}  // namespace game::AnimationName

/// The colours of floating numbers. A sprite is named by style and glyph: `HitHeal_7`, `HitHeal_mark`.
namespace game::HitStyle {

inline constexpr char Default[] = "HitPhysical";
inline constexpr char Magic[] = "HitMagic";
inline constexpr char Pure[] = "HitPure";
inline constexpr char OverTime[] = "HitOverTime";
inline constexpr char Heal[] = "HitHeal";
/// Of the second number: what a shield took.
inline constexpr char Shield[] = "HitShield";
inline constexpr std::array All{Default, Magic, Pure, OverTime, Heal, Shield};

}  // namespace game::HitStyle

namespace game {

/// What the grid, the actors and the floating numbers fetch without waiting. A battle loads these first.
std::vector<std::string> FieldAssetPaths();

}  // namespace game
