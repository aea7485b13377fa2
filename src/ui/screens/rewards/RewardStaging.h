#pragma once

#include <string_view>

#include "core/Game.h"
#include "core/SkeletonClips.h"
#include "data/rows/RowsForward.h"
#include "engine/motion/Tween.h"

// What the reward screens have in common.

/// Patterns for `Format`, and names, of the animations that present a reward.
namespace game::RewardAnimation {

inline constexpr char Closed[] = "closed";
inline constexpr char Start[] = "start";
// By a row's `quality`.
inline constexpr char RarityRevealFormat[] = "rarity{0}";
inline constexpr char RarityFollowUpFormat[] = "rarityLoop{0}";
// By its `param6`.
inline constexpr char ExtraRevealFormatA[] = "burst{0}";
inline constexpr char ExtraRevealFormatB[] = "halo{0}";
/// By its `param5`.
inline constexpr char GradeRevealFormat[] = "open{0}";
/// Follows the last two.
inline constexpr char FollowUpFormat[] = "loop{0}";

}  // namespace game::RewardAnimation

namespace game {

class ViewNode;

inline constexpr Color kTransparentWhite{1, 1, 1, 0};

/// Shows the node's skeleton graphic and plays an animation once, and then `nextName`, if any, in a loop.
void PlayOnce(const Ref<ViewNode>& node, std::string_view name, std::string_view nextName = {});
/// Shows the node's graphic, and takes it from transparent white to its own colour.
Tween FadeInFromWhite(const Ref<ViewNode>& node, float seconds);

bool IsEquipment(const ConfigRow& row);
/// Whether its reveal begins with an effect, for which the player has to wait.
bool HasRevealEffect(const ConfigRow& row);
/// Whether the equipment's list of characters names this one.
bool ListsUnit(const EquipmentRow& equipment, int characterId);

}  // namespace game
