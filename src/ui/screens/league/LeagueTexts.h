#pragma once

// What the stronghold and league screens share.
namespace game::LeagueText {

inline constexpr int RankingTitle = 80420000;
/// Plus the tier, or the kind of a stronghold's part: its name.
inline constexpr int TierNameBase = 80420100;
/// "Level {0}"
inline constexpr int LevelText = 80420024;

inline constexpr char kBackdrop[] = "BackdropValley";
inline constexpr char kTierIconFormat[] = "LeagueTier{0}";
inline constexpr char kTierIconPrefix[] = "LeagueTier";

}  // namespace game::LeagueText
