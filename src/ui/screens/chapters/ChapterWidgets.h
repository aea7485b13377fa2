#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "ui/framework/ViewRegistry.h"

// What several screens of the chapters show alike.
namespace game::ChapterWidgets {

/// Stars won, out of all.
inline constexpr int kProgressText = 80110080;
/// The days until a chapter opens.
inline constexpr int kCooldownText = 80003201;

/// Marks where a quest waits. Preload it.
std::string QuestMarkerPrefab();

/// The view's node whose name is the pattern with that number: `Numbered(view, "Goal{0}", 2)`.
ViewNode& Numbered(ViewRegistry& view, std::string_view pattern, int number);

/// Makes or destroys instances of a preloaded prefab until `content` has `count` children, and returns those.
std::vector<Ref<GameObject>> FitCells(const ViewNode& content, std::string_view prefab, int count);

/// Shows or hides the holder. The first time that it shows, it gets an instance of the preloaded prefab.
void ShowEffect(const ViewNode& holder, std::string_view prefab, bool shown);

/// Shows a lit star on the image when the player has met the stage's goal of that index, else an empty one;
/// returns whether it is met.
bool ShowGoalStar(ViewNode& image, int stageId, int goalIndex);

/// Lights the view's `Goal0` to `Goal5` as the player has met the stage's goals, and hides those from `count`
/// on. False when one is still to be met.
bool ShowGoals(ViewRegistry& view, int stageId, int count);

/// The icon of a weapon kind, which is the number of the body parts that it breaks. 0 hides the image.
void ShowKindIcon(ViewNode& image, int kind);

/// The skill of the unit's base action; null when its equipment has none.
Shared<SkillRow> GetBaseSkill(int characterId);

}  // namespace game::ChapterWidgets
