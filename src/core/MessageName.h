#pragma once

/// Messages sent by name to every component of one object.
namespace game::MessageName {

/// To the sender's own object, for its `BattleLaunchCoordinator`.
inline constexpr char StartBattleMessage[] = "StartBattleMessage";
/// (bool) From a result banner to its host panel.
inline constexpr char CloseMessage[] = "CloseMessage";
/// To the sender's own object, for its `BattleLaunchCoordinator`.
inline constexpr char ChallengeMessage[] = "ChallengeMessage";
/// To a clicked object, for the guide's pointer on it.
inline constexpr char GuideClickMessage[] = "GuideClickMessage";
/// To the guide's mask, which builds its mesh again.
inline constexpr char GuideMaskRefreshMessage[] = "GuideMaskRefreshMessage";
/// (CellTypeChange) To a field cell's object.
inline constexpr char ApplyTypeChange[] = "ApplyTypeChange";
/// To a list cell that goes back to its pool.
inline constexpr char CellReturned[] = "CellReturned";

}  // namespace game::MessageName
