#pragma once

#include "base/Ref.h"

namespace game {

/// The client's tables, in the order in which they are loaded. A name is also that of the table's asset, and
/// a value is what its rows carry in `tableIndex`.
enum class DataTableName {
  StoreDataA = 0,  ///< `ActivityTaskRow`
  StoreDataB = 1,  ///< `TimedEventRow`
  AuxDataA = 2,
  CharacterAnimation = 3,
  Character = 4,
  ModelDataA = 5,      ///< `AiRuleRow`
  CharacterDataA = 6,  ///< `BodyPartRow`
  AuxDataB = 7,
  CharacterDataB = 8,  ///< `StageConditionRow`
  ItemDataA = 9,       ///< `LoginRewardRow`
  ItemDataB = 10,      ///< `ShopRefreshCostRow`
  StoreDataC = 11,     ///< `PassLevelRow`
  StoreDataD = 12,     ///< `ProfileRow`
  AuxDataC = 13,
  AuxDataD = 14,
  ItemDataC = 15,  ///< `DialogueLineRow`
  AuxDataT = 16,
  CharacterDataC = 17,  ///< `ShowcasePoolRow`
  AuxDataE = 18,
  Effect = 19,
  HubDataA = 20,   ///< `SpriteCycleRow`
  ItemDataD = 21,  ///< `LeagueRewardRow`
  ItemDataE = 22,  ///< `LeagueTierRow`
  AuxDataF = 23,
  ItemDataF = 24,       ///< `FieldNodeRow`
  ItemDataG = 25,       ///< `FieldRewardRow`
  CharacterDataD = 26,  ///< `LevelExpRow`
  Skin = 27,
  AuxDataG = 28,
  AuxDataH = 29,
  AuxDataI = 30,
  BattleDataA = 31,  ///< `GuideRow`
  HubDataB = 32,     ///< `PanelHelpRow`
  ItemDataI = 33,    ///< `AvatarRow`
  HubDataC = 34,     ///< `RewardListRow`
  AuxDataJ = 35,
  Condition = 36,   ///< `ItemInfoRow`
  StoreDataE = 37,  ///< `PlayerLevelRow`
  StoreDataF = 38,  ///< `SceneAssetRow`
  AuxDataK = 39,
  Function = 40,        ///< `StageGroupRow`
  HubDataD = 41,        ///< `AreaRow`
  LinkTarget = 42,      ///< `StageConfigRow`
  ModelDataB = 43,      ///< `ModifierTableRow`
  CharacterDataE = 44,  ///< `WaveRow`
  RootDataA = 45,       ///< `NotificationRow`
  AuxDataL = 46,
  AuxDataM = 47,
  AuxDataN = 48,     ///< `AbilityRow`
  ModelPart = 49,    ///< `EquipmentRow`
  BattleDataB = 50,  ///< `FieldObjectRow`
  ValueSequence = 51,
  RootDataB = 52,   ///< `SpendingTierRow`
  UsageLimit = 53,  ///< `PackRow`
  AuxDataO = 54,
  StoreDataG = 55,  ///< `ActivityChoiceRow`
  AuxDataP = 56,
  StoreDataH = 57,  ///< `ShopEntryRow`
  ItemDataJ = 58,   ///< `ShopTabRow`
  AuxDataQ = 59,
  SkillEffect = 60,
  BattleDataC = 61,  ///< `StatusRow`
  Skill = 62,
  CharacterDataF = 63,  ///< `ActionPatternRow`
  SkillPresentation = 64,
  SkillLevel = 65,
  AssetPath = 66,   ///< `SoundRow`
  ModelDataC = 67,  ///< `EquipmentSetRow`
  ModelDataD = 68,  ///< `EquipmentPieceRow`
  Constant = 69,
  Offer = 70,         ///< `QuestDataRow`
  BattleDataE = 71,   ///< `CellTypeRow`
  StoreDataI = 72,    ///< `OfferGroupRow`
  VideoEntry = 73,    ///< `VideoCueRow`
  VideoGallery = 74,  ///< `VideoRow`
  AuxDataR = 75,
  AuxDataS = 76,
  Text = 77,
};

void Describe(base::TypeBuilder<DataTableName>& type);

}  // namespace game
