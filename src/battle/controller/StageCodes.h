#pragma once

// The numbers that the controller's source files share.

namespace game {

/// The `typeCode` of a stage that always tells its story and reports no result.
inline constexpr int kStoryStageKind = 3;

/// The steps of `EventName::ProgressStepEvent` that battles pass.
namespace BattleMilestone {
inline constexpr int StoryStageEnded = 75000004;
inline constexpr int FirstBranchWave = 75000009;
inline constexpr int ListedStageCleared = 75000030;
inline constexpr int OpenGroupEntered = 75000033;
inline constexpr int LeagueEntered = 75000035;
}  // namespace BattleMilestone

namespace BattleSound {
inline constexpr int PathStep = 86001008;
inline constexpr int VictoryScene = 86001041;
inline constexpr int Entrance = 86001042;
}  // namespace BattleSound

}  // namespace game
