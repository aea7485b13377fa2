#pragma once

// The numbers and names that the gear and profile screens share.
namespace game::GearText {

inline constexpr int EquipmentTitle = 80005110;
inline constexpr int CurrentBonus = 80130034;
inline constexpr int BaseBonus = 80130035;

inline constexpr int LevelTitle = 80433102;
/// The name of the attribute that a weapon's level raises.
inline constexpr int LevelStatName = 80103003;
/// "+{0} experience".
inline constexpr int MaterialExp = 80130082;
inline constexpr int AtMaxLevel = 80190017;
inline constexpr int ChooseMaterial = 80011043;

inline constexpr int GradeTitle = 80140029;
inline constexpr int Advance = 80190010;
inline constexpr int Requirements = 80190043;
/// "Level {0} / {1}".
inline constexpr int LevelNeeded = 80190019;
inline constexpr int RankRaised = 80270006;

/// "Rank {0} reached".
inline constexpr int TierReached = 80410017;

/// "Lv. {0}".
inline constexpr int PlayerLevel = 80250044;
inline constexpr int RenameHint = 80250007;
inline constexpr int FreeRename = 80250008;
inline constexpr int NameUnchanged = 80250022;
inline constexpr int Renamed = 80250087;
inline constexpr int AvatarChanged = 80270004;
inline constexpr int AvatarNotOwned = 80270009;

}  // namespace game::GearText
