#pragma once

// Rows that the code names. The content must have them.

/// `ItemInfoRow`s.
namespace game::ItemId {

inline constexpr int Coin = 43000001;
inline constexpr int Premium = 43000002;
inline constexpr int Stamina = 43000003;
inline constexpr int SpecialDrawTicket = 43000009;
inline constexpr int RenameCard = 43000010;
inline constexpr int VoteTicket = 43000021;
/// The top bar's second counter.
inline constexpr int SecondCounter = 43000030;
inline constexpr int SpecialPrice = 43000031;
/// The four materials of equipment experience follow each other.
inline constexpr int FirstEquipmentExp = 43200100;
inline constexpr int LastEquipmentExp = 43200103;
inline constexpr int RankReset = 43220101;
inline constexpr int OutfitCurrency = 43600000;

}  // namespace game::ItemId

/// `CharacterRow`s.
namespace game::CharacterId {

/// Stands for no character, and is no row.
inline constexpr int None = 10000000;
inline constexpr int HubDefault = 10000001;

}  // namespace game::CharacterId

/// `StageGroupRow`s.
namespace game::ChapterId {

/// Its stages start as battles of a run.
inline constexpr int TargetedRun = 20400000;
/// Also gives the default `formationKey`.
inline constexpr int League = 20600000;

}  // namespace game::ChapterId

/// `StageConfigRow`s.
namespace game::StageId {

/// The stage chosen before any choice.
inline constexpr int Default = 21990100;

}  // namespace game::StageId

/// `EffectRow`s that every battle uses.
namespace game::EffectId {

inline constexpr int Shield = 33010021;
inline constexpr int AimingMark = 33010028;
inline constexpr int CutInFlash = 33010030;
inline constexpr int Relocation = 33010065;
inline constexpr int DrainedHealth = 33030073;
inline constexpr int DrainedShield = 33030074;
inline constexpr int TargetMarker = 33060001;
inline constexpr int Kind1Marker = 33060002;
inline constexpr int ReadyBurst = 33060031;
inline constexpr int ReadyAura = 33060033;
inline constexpr int PartMarker = 33060052;
inline constexpr int AfterImage = 33800004;

}  // namespace game::EffectId

/// `VideoRow`s.
namespace game::VideoId {

inline constexpr int Opening = 56000001;
inline constexpr int RunInterlude = 56000002;

}  // namespace game::VideoId

/// `PanelHelpRow`s.
namespace game::HelpId {

inline constexpr int Battle = 98001000;
inline constexpr int FirstAdvance = 98001610;
inline constexpr int RunScreen = 98001620;

}  // namespace game::HelpId

/// `TextRow`s that several screens share. A screen's own texts are named beside it.
namespace game::TextId {

/// Plus a row's `quality`.
inline constexpr int QualityBase = 80010100;
/// Plus an attribute id.
inline constexpr int AttributeBase = 80100000;
/// Plus `SkillRow::spreadEffectId`.
inline constexpr int BodyPartBase = 80103070;
/// Plus `SkillRow::areaTextIndex`.
inline constexpr int AreaBase = 80103080;
/// Plus `CharacterRow::classNumber`.
inline constexpr int ClassBase = 80390020;
/// "Owned: {0}".
inline constexpr int OwnedCount = 80130070;
/// "Your rank: {0}".
inline constexpr int OwnedRank = 80130053;
/// "Level {0}".
inline constexpr int Level = 80006000;
/// "Lv. {0}".
inline constexpr int ShortLevel = 80110069;
/// "{0} turns".
inline constexpr int Turns = 80005090;
/// "You do not have enough: {0}".
inline constexpr int NotEnough = 80230030;
/// "Voice: {0}".
inline constexpr int Voice = 80130084;
inline constexpr int FirstTip = 80400000;

}  // namespace game::TextId
