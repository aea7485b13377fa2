/*
 * Gives the type builder a description of the stage tables, from chapters and stages down to
 * waves, terrain, field objects, runs and leagues. Each `Describe` names the `ConfigRow` base and
 * then its own fields, and marks those that refer to texts or to other rows. Through the marks a
 * stage leads to its group, its waves and its goals, and a wave to its units, cells and objects. A
 * mark with a table ties the id to that table, while an empty one allows any. Nothing is stored
 * here beyond what goes into the builder.
 */
#include "data/rows/StageRows.h"

#include "base/Describe.h"
#include "data/rows/RowMarks.h"

namespace game {

// `StageGroupRow` is an alias of `FunctionRow`, which is why other rows refer to a group through
// `DataTableName::Function`. The other row classes here are aliases too, and their tables go by
// the struct's name, as `LinkTarget` does for stages.
void StageGroupRow::Describe(TypeBuilder<StageGroupRow>& type) {
  type.Base<ConfigRow>();
  type.Field("groupKind", &StageGroupRow::groupKind);
  type.Field("announce", &StageGroupRow::announce);
  // Text ids have a mark of their own and name no table, since `TextIdMark` already means a
  // `TextRow`.
  type.Field("introTextId", &StageGroupRow::introTextId).With(TextIdMark{});
  type.Field("category", &StageGroupRow::category);
  type.Field("sortOrder", &StageGroupRow::sortOrder);
  type.Field("tabTitleTextId", &StageGroupRow::tabTitleTextId).With(TextIdMark{});
  type.Field("tabIcon", &StageGroupRow::tabIcon);
  type.Field("formationKey", &StageGroupRow::formationKey);
  // Entries are `type*value*extra`. In `1*20*0` the first number is type 1, a player level, so a
  // row mark would misread the type as an id.
  type.Field("unlockConditions", &StageGroupRow::unlockConditions);
  type.Field("requiredGroupId", &StageGroupRow::requiredGroupId).With(RowIdMark{DataTableName::Function});
  type.Field("requiredStageId", &StageGroupRow::requiredStageId).With(RowIdMark{DataTableName::LinkTarget});
  // The threshold comes first and the reward list's id second. In `10*700` a mark would speak of
  // 10, so the id 700 is not covered.
  type.Field("milestones", &StageGroupRow::milestones);
  type.Field("headerImageA", &StageGroupRow::headerImageA);
  type.Field("headerImageB", &StageGroupRow::headerImageB);
  type.Field("channelList", &StageGroupRow::channelList);
}

void StageConfigRow::Describe(TypeBuilder<StageConfigRow>& type) {
  type.Base<ConfigRow>();
  type.Field("resultMode", &StageConfigRow::resultMode);
  type.Field("groupId", &StageConfigRow::groupId).With(RowIdMark{DataTableName::Function});
  // Points back into the stages' own table. 0 counts as no row, so a stage without a predecessor
  // needs no special case.
  type.Field("previousStageId", &StageConfigRow::previousStageId).With(RowIdMark{DataTableName::LinkTarget});
  type.Field("stageLabel", &StageConfigRow::stageLabel);
  type.Field("energyCost", &StageConfigRow::energyCost);
  type.Field("level", &StageConfigRow::level);
  type.Field("mapListText", &StageConfigRow::mapListText).With(RowIdMark{DataTableName::CharacterDataE});
  type.Field("branchPosition", &StageConfigRow::branchPosition);
  // The order of the ids carries meaning, as the i-th goal is bit i. Swapping two entries leaves
  // the marks satisfied but changes which goal a bit stands for.
  type.Field("entryList", &StageConfigRow::entryList).With(RowIdMark{DataTableName::CharacterDataB});
  // These are body part numbers, not row ids, so the list has no mark although it looks like the
  // id lists around it.
  type.Field("kindList", &StageConfigRow::kindList);
  type.Field("unlockConditions", &StageConfigRow::unlockConditions);
  type.Field("requirementId", &StageConfigRow::requirementId).With(RowIdMark{DataTableName::ModelPart});
  // Here and in `dropList` the mark names no table, so an entry may be a row of any kind.
  type.Field("firstRewards", &StageConfigRow::firstRewards).With(RowIdMark{});
  type.Field("dropList", &StageConfigRow::dropList).With(RowIdMark{});
  type.Field("hiddenFromSources", &StageConfigRow::hiddenFromSources);
  type.Field("picture", &StageConfigRow::picture);
  type.Field("portraitIndex", &StageConfigRow::portraitIndex);
  type.Field("prefabPath", &StageConfigRow::prefabPath);
  // Above 0 the dialogue line wins over the cutscene in `preStoryAsset`. 0 or below stands for no
  // row, and the cutscene text then counts.
  type.Field("preStoryLineId", &StageConfigRow::preStoryLineId).With(RowIdMark{DataTableName::ItemDataC});
  type.Field("postStoryLineId", &StageConfigRow::postStoryLineId).With(RowIdMark{DataTableName::ItemDataC});
  type.Field("preStoryAsset", &StageConfigRow::preStoryAsset);
  type.Field("postStoryAsset", &StageConfigRow::postStoryAsset);
  type.Field("ownMultipliers", &StageConfigRow::ownMultipliers);
  type.Field("enemyMultipliers", &StageConfigRow::enemyMultipliers);
  type.Field("modifierTableIds", &StageConfigRow::modifierTableIds)
      .With(RowIdMark{DataTableName::ModelDataB});
  type.Field("effectIds", &StageConfigRow::effectIds).With(RowIdMark{DataTableName::Effect});
  type.Field("firstClearGuideId", &StageConfigRow::firstClearGuideId);
}

void StageConditionRow::Describe(TypeBuilder<StageConditionRow>& type) {
  type.Base<ConfigRow>();
  type.Field("displayKind", &StageConditionRow::displayKind);
  // Holds a number or `id|count`, depending on `typeCode`. A mark would also take the count for an
  // id, because `|` starts a new entry.
  type.Field("parameter", &StageConditionRow::parameter);
}

void WaveRow::Describe(TypeBuilder<WaveRow>& type) {
  type.Base<ConfigRow>();
  type.Field("introMode", &WaveRow::introMode);
  type.Field("startCells", &WaveRow::startCells);
  // In `12*3*1|15*4*0` the mark covers the characters 12 and 15, while the cells 3,1 and 4,0 are
  // left out. `neutralUnits` and `leader` use the same form.
  type.Field("unitsText", &WaveRow::unitsText).With(RowIdMark{DataTableName::Character});
  type.Field("neutralUnits", &WaveRow::neutralUnits).With(RowIdMark{DataTableName::Character});
  type.Field("leader", &WaveRow::leader).With(RowIdMark{DataTableName::Character});
  // A 0 is an ordinary value here, a cell without a type, and fits the mark because 0 stands for
  // no row. It must still be written, as the place in the list decides the cell.
  type.Field("cellsText", &WaveRow::cellsText).With(RowIdMark{DataTableName::BattleDataE});
  // In `7*2*-1*-1` only the object id 7 falls under the mark. The clock 2 and the cell -1, -1,
  // which means any free cell, do not.
  type.Field("objectsText", &WaveRow::objectsText).With(RowIdMark{DataTableName::BattleDataB});
  type.Field("winCondition", &WaveRow::winCondition);
  type.Field("loseCondition", &WaveRow::loseCondition);
  type.Field("turnLimit", &WaveRow::turnLimit);
  type.Field("turnLimitOutcome", &WaveRow::turnLimitOutcome);
  type.Field("musicId", &WaveRow::musicId).With(RowIdMark{DataTableName::AssetPath});
  // The title's text id is the second of three parts, between an icon suffix and a sprite. A text
  // mark would speak of all three, so the id is not covered.
  type.Field("introText", &WaveRow::introText);
}

void ModifierTableRow::Describe(TypeBuilder<ModifierTableRow>& type) {
  type.Base<ConfigRow>();
  type.Field("targetKind", &ModifierTableRow::targetKind);
  // In `31*5|32*1` the ids are 31 and 32. The weights 5 and 1 come second and stay outside the
  // mark.
  type.Field("entries", &ModifierTableRow::entries).With(RowIdMark{});
}

void CellTypeRow::Describe(TypeBuilder<CellTypeRow>& type) {
  type.Base<ConfigRow>();
  type.Field("activationMode", &CellTypeRow::activationMode);
  type.Field("skillIds", &CellTypeRow::skillIds).With(RowIdMark{DataTableName::Skill});
  type.Field("restricted", &CellTypeRow::restricted);
  type.Field("blocksPath", &CellTypeRow::blocksPath);
  type.Field("blocksLine", &CellTypeRow::blocksLine);
  type.Field("actCondition", &CellTypeRow::actCondition);
  type.Field("replaceable", &CellTypeRow::replaceable);
  type.Field("effectId", &CellTypeRow::effectId).With(RowIdMark{DataTableName::Effect});
}

void FieldObjectRow::Describe(TypeBuilder<FieldObjectRow>& type) {
  type.Base<ConfigRow>();
  type.Field("defaultDuration", &FieldObjectRow::defaultDuration);
  type.Field("actsOnExpiry", &FieldObjectRow::actsOnExpiry);
  type.Field("skillIdsText", &FieldObjectRow::skillIdsText).With(RowIdMark{DataTableName::Skill});
  type.Field("visualId", &FieldObjectRow::visualId).With(RowIdMark{DataTableName::Effect});
  type.Field("spawnEffectId", &FieldObjectRow::spawnEffectId).With(RowIdMark{DataTableName::Effect});
  type.Field("maxPerWave", &FieldObjectRow::maxPerWave);
  type.Field("sortingOffset", &FieldObjectRow::sortingOffset);
  type.Field("infoMode", &FieldObjectRow::infoMode);
  type.Field("infoKindA", &FieldObjectRow::infoKindA);
  type.Field("infoKindB", &FieldObjectRow::infoKindB);
}

// No field refers to another row. `areaId` counts 1, 2 and so on and differs from the row id, so
// it must not be marked or used as one.
void AreaRow::Describe(TypeBuilder<AreaRow>& type) {
  type.Base<ConfigRow>();
  type.Field("areaId", &AreaRow::areaId);
  type.Field("enemyFactor", &AreaRow::enemyFactor);
  type.Field("scalingText", &AreaRow::scalingText);
  type.Field("titlePicture", &AreaRow::titlePicture);
  type.Field("artPrefab", &AreaRow::artPrefab);
  type.Field("extraPicture", &AreaRow::extraPicture);
  type.Field("channelList", &AreaRow::channelList);
}

void FieldNodeRow::Describe(TypeBuilder<FieldNodeRow>& type) {
  type.Base<ConfigRow>();
  // `typeCode` decides whether this is a character, equipment or a skill level. The mark can't
  // follow that choice, so it allows any table.
  type.Field("targetId", &FieldNodeRow::targetId).With(RowIdMark{});
}

void FieldRewardRow::Describe(TypeBuilder<FieldRewardRow>& type) {
  type.Base<ConfigRow>();
  type.Field("difficulty", &FieldRewardRow::difficulty);
  type.Field("depth", &FieldRewardRow::depth);
  // In `501*3|502*1` the mark covers the items 501 and 502, not the counts 3 and 1.
  type.Field("rewards", &FieldRewardRow::rewards).With(RowIdMark{});
}

void LeagueTierRow::Describe(TypeBuilder<LeagueTierRow>& type) {
  type.Base<ConfigRow>();
  type.Field("tier", &LeagueTierRow::tier);
  type.Field("promotionFraction", &LeagueTierRow::promotionFraction);
  type.Field("demotionFraction", &LeagueTierRow::demotionFraction);
  type.Field("stageIds", &LeagueTierRow::stageIds).With(RowIdMark{DataTableName::LinkTarget});
}

void LeagueRewardRow::Describe(TypeBuilder<LeagueRewardRow>& type) {
  type.Base<ConfigRow>();
  // A tier number, not the id of a `LeagueTierRow`, so it has no row mark.
  type.Field("tier", &LeagueRewardRow::tier);
  type.Field("rankThreshold", &LeagueRewardRow::rankThreshold);
  type.Field("rewards", &LeagueRewardRow::rewards).With(RowIdMark{});
}

}  // namespace game
