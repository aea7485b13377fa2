#pragma once

// Chapters, stages, their maps, and the run.

#include <string>

#include "data/rows/ConfigRow.h"

namespace game {

/// Values of `StageGroupRow::groupKind`.
namespace StageGroupKind {
inline constexpr int TimedEvent = 3;
inline constexpr int NoRetry = 4;
inline constexpr int KeepsOpponent = 98;  ///< Keeps the answer's stage and the saved enemies.
inline constexpr int AlwaysOpen = 99;
inline constexpr int League = 100;  ///< Automatic play is forced.
}  // namespace StageGroupKind

/// A chapter or a game mode: a group of stages.
struct FunctionRow : ConfigRow {
  static void Describe(TypeBuilder<FunctionRow>& type);

  /// A `StageGroupKind`, or any other value for a plain chapter.
  int groupKind = 0;
  int announce = 0;  ///< 0 is never announced as new.
  int introTextId = 0;
  int category = 0;  ///< Its tab, 1 to 4.
  int sortOrder = 0;
  int tabTitleTextId = 0;  ///< Read from the first group of a tab, like `tabIcon`.
  std::string tabIcon;
  int formationKey = 0;  ///< Index of the party it uses.
  /// `type*value*extra|...`: type 1 a player level, 2 an owned unit.
  std::string unlockConditions;
  int requiredGroupId = 0;  ///< `StageGroupRow`. All its stages must be cleared; 0 none.
  int requiredStageId = 0;  ///< `StageConfigRow`.
  /// `threshold*RewardListRow id|...`; empty, or at least three.
  std::string milestones;
  std::string headerImageA;  ///< Empty selects the layout of `headerImageB`.
  std::string headerImageB;
  std::string channelList;
};
using StageGroupRow = FunctionRow;

/// A battle stage. `typeCode` 2: enemies take the party's average level; 3: a story stage without a result.
struct LinkTargetRow : ConfigRow {
  static void Describe(TypeBuilder<LinkTargetRow>& type);

  int resultMode = 0;       ///< 0 and 1 standard, 2 league, 3 run.
  int groupId = 0;          ///< `StageGroupRow`. 0 fights with the default squad.
  int previousStageId = 0;  ///< `StageConfigRow`.
  std::string stageLabel;   ///< A short code such as 1-1.
  int energyCost = 0;
  int level = 0;             ///< Of the enemies.
  std::string mapListText;   ///< `WaveRow`s. `id|...`: its waves.
  float branchPosition = 0;  ///< Half position of a branch wave, such as 1.5; 0 none.
  /// `StageConditionRow`s. `id|...`: up to six goals; the i-th is goal bit i.
  std::string entryList;
  /// `n|...`: the body part numbers that the party should be able to break.
  std::string kindList;
  std::string unlockConditions;  ///< As in `StageGroupRow`.
  /// `EquipmentRow`. Equipment whose progress is shown; 0 none.
  int requirementId = 0;
  std::string firstRewards;   ///< `id|...`.
  std::string dropList;       ///< `id|...`.
  int hiddenFromSources = 0;  ///< Not 0 keeps it out of the lists of where to find an item.
  std::string picture;
  int portraitIndex = 0;
  std::string prefabPath;  ///< The scenery.
  /// `DialogueLineRow`. First dialogue line; above 0 it wins over the cutscene.
  int preStoryLineId = 0;
  int postStoryLineId = 0;
  std::string preStoryAsset;   ///< Cutscene prefabs.
  std::string postStoryAsset;  ///< Cutscene prefabs.
  /// Five floats `hp|attack|defence|magicDefence|shield`.
  std::string ownMultipliers;
  std::string enemyMultipliers;
  std::string modifierTableIds;  ///< `ModifierTableRow`s. `id|...`.
  std::string effectIds;         ///< `EffectRow`s. `id|...`: effects of the scene.
  int firstClearGuideId = 0;     ///< The progress step fired on the first clear; 0 none.
};
using StageConfigRow = LinkTargetRow;

/// An optional goal of a stage. `typeCode` is the condition type, `descTextId` its wording.
struct CharacterDataBRow : ConfigRow {
  static void Describe(TypeBuilder<CharacterDataBRow>& type);

  int displayKind = 0;    ///< 0 none, 1 progress, 2 remaining.
  std::string parameter;  ///< A number or `id|count`, by type.
};
using StageConditionRow = CharacterDataBRow;

/// One wave of a stage.
struct CharacterDataERow : ConfigRow {
  static void Describe(TypeBuilder<CharacterDataERow>& type);

  int introMode = 0;         ///< 1 and 2 show a banner first.
  std::string startCells;    ///< `x*y|...`: one per party slot.
  std::string unitsText;     ///< `CharacterRow`s. `character*x*y|...`: the enemies.
  std::string neutralUnits;  ///< `CharacterRow`. The same form.
  std::string leader;        ///< `CharacterRow`. One such entry, or empty.
  /// `CellTypeRow`. 32 cell types, 0 for none, row y = 0 first.
  std::string cellsText;
  /// `FieldObjectRow`s. `object*clock*x*y|...`; cell -1, -1 is any free cell.
  std::string objectsText;
  std::string winCondition;   ///< `type|parameter`.
  std::string loseCondition;  ///< `type|parameter`.
  int turnLimit = 0;
  int turnLimitOutcome = 0;  ///< 0: the enemy wins.
  int musicId = 0;           ///< `SoundRow`.
  std::string introText;     ///< `icon suffix|title text id|sprite`.
};
using WaveRow = CharacterDataERow;

/// Weighted stage modifiers.
struct ModelDataBRow : ConfigRow {
  static void Describe(TypeBuilder<ModelDataBRow>& type);

  int targetKind = 0;   ///< 2 enemies, 3 own units, 4 enemy bosses, other all.
  std::string entries;  ///< `skill*weight|...`.
};
using ModifierTableRow = ModelDataBRow;

/// The terrain of a cell.
struct BattleDataERow : ConfigRow {
  static void Describe(TypeBuilder<BattleDataERow>& type);

  int activationMode = 0;  ///< 0 acts on entering, other in the turn.
  std::string skillIds;    ///< `SkillRow`s. `id|...`.
  int restricted = 0;      ///< 1: only for units in state 7 or 11.
  int blocksPath = 0;
  int blocksLine = 0;
  /// 0 on an occupant of the acting side, 1 while empty, other always.
  int actCondition = 0;
  int replaceable = 0;
  int effectId = 0;  ///< `EffectRow`.
};
using CellTypeRow = BattleDataERow;

/// A trap or a pick-up on a cell.
struct BattleDataBRow : ConfigRow {
  static void Describe(TypeBuilder<BattleDataBRow>& type);

  int defaultDuration = 0;   ///< Turns; 0 or less never expires.
  int actsOnExpiry = 0;      ///< Not 0 acts when its time is up, not on an occupant.
  std::string skillIdsText;  ///< `SkillRow`s. `id|...`.
  int visualId = 0;          ///< `EffectRow`.
  int spawnEffectId = 0;     ///< `EffectRow`.
  int maxPerWave = 0;        ///< How many may stand at once.
  int sortingOffset = 0;
  int infoMode = 0;   ///< Pick the line of its tooltip.
  int infoKindA = 0;  ///< Pick the line of its tooltip.
  int infoKindB = 0;  ///< Pick the line of its tooltip.
};
using FieldObjectRow = BattleDataBRow;

/// A difficulty of the run.
struct HubDataDRow : ConfigRow {
  static void Describe(TypeBuilder<HubDataDRow>& type);

  int areaId = 0;  ///< 1, 2, ...; not the row id.
  float enemyFactor = 0;
  std::string scalingText;  ///< Not empty turns the scaling by `enemyFactor` on.
  std::string titlePicture;
  std::string artPrefab;
  std::string extraPicture;
  std::string channelList;
};
using AreaRow = HubDataDRow;

/// An offer on the route of a run. `typeCode` 2 is a recruit, 3 equipment, 4 and 5 a skill level.
struct ItemDataFRow : ConfigRow {
  static void Describe(TypeBuilder<ItemDataFRow>& type);

  int targetId = 0;  ///< A character, equipment or a skill level, by kind.
};
using FieldNodeRow = ItemDataFRow;

/// The reward of a run, by how deep it went.
struct ItemDataGRow : ConfigRow {
  static void Describe(TypeBuilder<ItemDataGRow>& type);

  int difficulty = 0;
  int depth = 0;
  std::string rewards;  ///< `item*count|...`.
};
using FieldRewardRow = ItemDataGRow;

/// A league tier.
struct ItemDataERow : ConfigRow {
  static void Describe(TypeBuilder<ItemDataERow>& type);

  int tier = 0;
  float promotionFraction = 0;
  float demotionFraction = 0;
  std::string stageIds;  ///< `StageConfigRow`s. `id|...`: one is drawn for a battle.
};
using LeagueTierRow = ItemDataERow;

/// A league reward by rank.
struct ItemDataDRow : ConfigRow {
  static void Describe(TypeBuilder<ItemDataDRow>& type);

  int tier = 0;
  int rankThreshold = 0;
  std::string rewards;  ///< `item*count|...`.
};
using LeagueRewardRow = ItemDataDRow;

}  // namespace game
