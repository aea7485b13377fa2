#pragma once

/// How the player left a story, for `GameRoot::StartWebRequestWithDevice`.
namespace game::StoryReport {

inline constexpr int kWatched = 0;
inline constexpr int kSkipped = 1;

}  // namespace game::StoryReport
