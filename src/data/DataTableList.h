/*
 * Lets code be generated for each table from a single list: a caller passes a macro, and it is
 * applied to one pair after another. Each part feeds one source file, while `DATA_TABLES` joins
 * the parts for the registry. A name must be an enumerator of `DataTableName`, and a row class may
 * appear just once, since the registry finds a table by its class. Nothing is put between two uses
 * of X, so X has to bring its own comma or semicolon.
 */
#pragma once

// Every data table and the class of its rows, in the order of `DataTableName`, as X(Name, RowClass). The code
// that each table's class needs is compiled in DataTableCodeN.cpp, for part N of the list: in one file it
// would take the compiler half a minute.

#define DATA_TABLES_PART_1(X)                  \
  X(StoreDataA, ActivityTaskRow)               \
  X(StoreDataB, TimedEventRow)                 \
  X(AuxDataA, AuxDataARow)                     \
  X(CharacterAnimation, CharacterAnimationRow) \
  X(Character, CharacterRow)                   \
  X(ModelDataA, AiRuleRow)                     \
  X(CharacterDataA, BodyPartRow)               \
  X(AuxDataB, AuxDataBRow)

// Values 8 to 15. The registry takes each value by its name, so nothing checks this order against
// the enum; a change to one has to be made in the other by hand.
#define DATA_TABLES_PART_2(X)          \
  X(CharacterDataB, StageConditionRow) \
  X(ItemDataA, LoginRewardRow)         \
  X(ItemDataB, ShopRefreshCostRow)     \
  X(StoreDataC, PassLevelRow)          \
  X(StoreDataD, ProfileRow)            \
  X(AuxDataC, AuxDataCRow)             \
  X(AuxDataD, AuxDataDRow)             \
  X(ItemDataC, DialogueLineRow)

// Values 16 to 23. `AuxDataT` comes first because its value is 16, whatever its letter suggests.
#define DATA_TABLES_PART_3(X)        \
  X(AuxDataT, AuxDataTRow)           \
  X(CharacterDataC, ShowcasePoolRow) \
  X(AuxDataE, AuxDataERow)           \
  X(Effect, EffectRow)               \
  X(HubDataA, SpriteCycleRow)        \
  X(ItemDataD, LeagueRewardRow)      \
  X(ItemDataE, LeagueTierRow)        \
  X(AuxDataF, AuxDataFRow)

// Values 24 to 31. `Skin` goes with `SkinRow` but `ItemDataF` with `FieldNodeRow`, so neither half
// of a pair can be worked out from the other.
#define DATA_TABLES_PART_4(X)    \
  X(ItemDataF, FieldNodeRow)     \
  X(ItemDataG, FieldRewardRow)   \
  X(CharacterDataD, LevelExpRow) \
  X(Skin, SkinRow)               \
  X(AuxDataG, AuxDataGRow)       \
  X(AuxDataH, AuxDataHRow)       \
  X(AuxDataI, AuxDataIRow)       \
  X(BattleDataA, GuideRow)

#define DATA_TABLES_PART_5(X)   \
  X(HubDataB, PanelHelpRow)     \
  X(ItemDataI, AvatarRow)       \
  X(HubDataC, RewardListRow)    \
  X(AuxDataJ, AuxDataJRow)      \
  X(Condition, ItemInfoRow)     \
  X(StoreDataE, PlayerLevelRow) \
  X(StoreDataF, SceneAssetRow)  \
  X(AuxDataK, AuxDataKRow)

#define DATA_TABLES_PART_6(X)     \
  X(Function, StageGroupRow)      \
  X(HubDataD, AreaRow)            \
  X(LinkTarget, StageConfigRow)   \
  X(ModelDataB, ModifierTableRow) \
  X(CharacterDataE, WaveRow)      \
  X(RootDataA, NotificationRow)   \
  X(AuxDataL, AuxDataLRow)        \
  X(AuxDataM, AuxDataMRow)

#define DATA_TABLES_PART_7(X)        \
  X(AuxDataN, AbilityRow)            \
  X(ModelPart, EquipmentRow)         \
  X(BattleDataB, FieldObjectRow)     \
  X(ValueSequence, ValueSequenceRow) \
  X(RootDataB, SpendingTierRow)      \
  X(UsageLimit, PackRow)             \
  X(AuxDataO, AuxDataORow)           \
  X(StoreDataG, ActivityChoiceRow)

#define DATA_TABLES_PART_8(X)    \
  X(AuxDataP, AuxDataPRow)       \
  X(StoreDataH, ShopEntryRow)    \
  X(ItemDataJ, ShopTabRow)       \
  X(AuxDataQ, AuxDataQRow)       \
  X(SkillEffect, SkillEffectRow) \
  X(BattleDataC, StatusRow)      \
  X(Skill, SkillRow)             \
  X(CharacterDataF, ActionPatternRow)

// Values 64 to 71. The last pair of a part ends without a backslash, or the line after it would
// become part of the macro.
#define DATA_TABLES_PART_9(X)                \
  X(SkillPresentation, SkillPresentationRow) \
  X(SkillLevel, SkillLevelRow)               \
  X(AssetPath, SoundRow)                     \
  X(ModelDataC, EquipmentSetRow)             \
  X(ModelDataD, EquipmentPieceRow)           \
  X(Constant, ConstantRow)                   \
  X(Offer, QuestDataRow)                     \
  X(BattleDataE, CellTypeRow)

// Values 72 to 77: six tables, where the other parts have eight.
#define DATA_TABLES_PART_10(X) \
  X(StoreDataI, OfferGroupRow) \
  X(VideoEntry, VideoCueRow)   \
  X(VideoGallery, VideoRow)    \
  X(AuxDataR, AuxDataRRow)     \
  X(AuxDataS, AuxDataSRow)     \
  X(Text, TextRow)

// clang-format off
#define DATA_TABLES(X) \
  DATA_TABLES_PART_1(X) \
  DATA_TABLES_PART_2(X) \
  DATA_TABLES_PART_3(X) \
  DATA_TABLES_PART_4(X) \
  DATA_TABLES_PART_5(X) \
  DATA_TABLES_PART_6(X) \
  DATA_TABLES_PART_7(X) \
  DATA_TABLES_PART_8(X) \
  DATA_TABLES_PART_9(X) \
  DATA_TABLES_PART_10(X)
// clang-format on
