#pragma once

/// Values of `SkillRow::typeCode`. Each has a subclass of `BattleSkill` in SkillKinds.cpp, which says how it
/// reads the row's two parameter texts; `GameplayModel::CreateSkill` is there too.
namespace game::SkillKind {

inline constexpr int MoveToCell = 1015;
inline constexpr int Push = 1016;
inline constexpr int ChargePush = 1018;
inline constexpr int Transform = 4000;
inline constexpr int GrantSkills = 4002;
inline constexpr int ChargeRow = 4003;
inline constexpr int Status = 4004;
inline constexpr int OffsetMove = 4005;
inline constexpr int FollowUpBatch = 4006;
inline constexpr int AddCharge = 4008;
inline constexpr int InstantKill = 4009;
inline constexpr int Relocate = 4010;
inline constexpr int Summon = 9000;
inline constexpr int CellType = 9001;
inline constexpr int PlaceObject = 9002;
inline constexpr int SceneEffect = 9004;

}  // namespace game::SkillKind
