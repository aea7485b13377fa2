/*
 * Gives the type builder a description of the skill tables: a static `Describe` per row class
 * names the `ConfigRow` base, then pairs each field's name with its member pointer. Fields that
 * hold ids of other rows can also carry a `RowIdMark`, which tells the content check which table
 * they point into. The functions share no state and touch no row, so they need no order among
 * themselves. The marks follow the data from a skill level to its skills, and from a skill to its
 * presentation. A new field needs a line here besides its declaration, or the description lacks
 * it.
 */
#include "data/rows/SkillRows.h"

#include "base/Describe.h"
#include "data/rows/RowMarks.h"

namespace game {

void SkillRow::Describe(TypeBuilder<SkillRow>& type) {
  type.Base<ConfigRow>();
  type.Field("typeText", &SkillRow::typeText);
  type.Field("rangeText", &SkillRow::rangeText);
  type.Field("targetText", &SkillRow::targetText);
  type.Field("timingText", &SkillRow::timingText);
  type.Field("firstArea", &SkillRow::firstArea);
  type.Field("secondArea", &SkillRow::secondArea);
  type.Field("hpConditions", &SkillRow::hpConditions);
  // In a list such as `12|15` the mark speaks of 12 and 15 alike, as each is the first number of
  // its own entry.
  type.Field("intactPartIds", &SkillRow::intactPartIds).With(RowIdMark{DataTableName::CharacterDataA});
  type.Field("brokenPartIds", &SkillRow::brokenPartIds).With(RowIdMark{DataTableName::CharacterDataA});
  type.Field("requiredUsedSkills", &SkillRow::requiredUsedSkills).With(RowIdMark{DataTableName::Skill});
  type.Field("excludedUsedSkills", &SkillRow::excludedUsedSkills).With(RowIdMark{DataTableName::Skill});
  // An entry is `mode*status*threshold`. In `1*205*3` the first number is the mode 1, so a row
  // mark would take the mode for an id. The status in the middle stays unmarked, here and in
  // `targetStatusRules`.
  type.Field("ownerStatusRules", &SkillRow::ownerStatusRules);
  type.Field("targetStatusRules", &SkillRow::targetStatusRules);
  // Can hold a keyword in place of ids, so unlike `allowedIds` it has no row mark.
  type.Field("ownerRowIds", &SkillRow::ownerRowIds);
  // The ids are characters or cell types, which are rows of different tables, so the mark names
  // none and stands for any table.
  type.Field("allowedIds", &SkillRow::allowedIds).With(RowIdMark{});
  type.Field("ownerGroups", &SkillRow::ownerGroups);
  type.Field("targetGroups", &SkillRow::targetGroups);
  // The meaning of both parameter texts hangs on `typeCode`: the first is a `SkillEffectRow` id
  // for kind 4004, but not for every other kind. No single table fits, so neither text is marked.
  type.Field("firstParamText", &SkillRow::firstParamText);
  type.Field("secondParamText", &SkillRow::secondParamText);
  type.Field("activationChance", &SkillRow::activationChance);
  type.Field("tier", &SkillRow::tier);
  // Not a row id in spite of its name: 1 to 5 is the `number` of a body part. A row mark would
  // have these small numbers looked up as ids.
  type.Field("spreadEffectId", &SkillRow::spreadEffectId);
  type.Field("triggerType", &SkillRow::triggerType);
  type.Field("order", &SkillRow::order);
  type.Field("maxUses", &SkillRow::maxUses);
  type.Field("eventFilter", &SkillRow::eventFilter);
  type.Field("requiredCriticals", &SkillRow::requiredCriticals);
  type.Field("requiredGuardHits", &SkillRow::requiredGuardHits);
  type.Field("guardRule", &SkillRow::guardRule);
  type.Field("showImmune", &SkillRow::showImmune);
  type.Field("lineMode", &SkillRow::lineMode);
  type.Field("previewStyle", &SkillRow::previewStyle);
  type.Field("allowsState8", &SkillRow::allowsState8);
  type.Field("needsTargets", &SkillRow::needsTargets);
  type.Field("presentationId", &SkillRow::presentationId).With(RowIdMark{DataTableName::SkillPresentation});
  type.Field("areaTextIndex", &SkillRow::areaTextIndex);
  type.Field("aiWeight", &SkillRow::aiWeight);
  type.Field("aiEffectType", &SkillRow::aiEffectType);
}

void SkillLevelRow::Describe(TypeBuilder<SkillLevelRow>& type) {
  type.Base<ConfigRow>();
  type.Field("level", &SkillLevelRow::level);
  type.Field("energyCost", &SkillLevelRow::energyCost);
  type.Field("skillId", &SkillLevelRow::skillId).With(RowIdMark{DataTableName::Skill});
  // The marks speak of ids one by one. That `skillIds` must contain `skillId` is a rule between
  // two fields, which they don't express: with `skillId` 12, `12|15` keeps it and `15|16` breaks
  // it.
  type.Field("skillIds", &SkillLevelRow::skillIds).With(RowIdMark{DataTableName::Skill});
  // 0 selects the default rule and counts as no row, so it needs no row of its own in the table.
  type.Field("aiRuleId", &SkillLevelRow::aiRuleId).With(RowIdMark{DataTableName::ModelDataA});
  type.Field("aiFlag", &SkillLevelRow::aiFlag);
  type.Field("alwaysAvailable", &SkillLevelRow::alwaysAvailable);
}

// Holds factors and shares, with no reference to another row, so nothing is marked. The link runs
// the other way, from `SkillRow::firstParamText`.
void SkillEffectRow::Describe(TypeBuilder<SkillEffectRow>& type) {
  type.Base<ConfigRow>();
  type.Field("attackScale", &SkillEffectRow::attackScale);
  type.Field("flatAdd", &SkillEffectRow::flatAdd);
  type.Field("multiplier", &SkillEffectRow::multiplier);
  type.Field("sourceRatioWeight", &SkillEffectRow::sourceRatioWeight);
  type.Field("targetRatioWeight", &SkillEffectRow::targetRatioWeight);
  type.Field("roundWeight", &SkillEffectRow::roundWeight);
  type.Field("targetCountStep", &SkillEffectRow::targetCountStep);
  type.Field("targetCountCap", &SkillEffectRow::targetCountCap);
  type.Field("lifeStealShare", &SkillEffectRow::lifeStealShare);
  type.Field("shieldStealShare", &SkillEffectRow::shieldStealShare);
  type.Field("sourceMaxHpShare", &SkillEffectRow::sourceMaxHpShare);
  type.Field("targetMaxHpShare", &SkillEffectRow::targetMaxHpShare);
  type.Field("sourceHpShare", &SkillEffectRow::sourceHpShare);
  type.Field("targetHpShare", &SkillEffectRow::targetHpShare);
  type.Field("cellFactorText", &SkillEffectRow::cellFactorText);
}

void SkillPresentationRow::Describe(TypeBuilder<SkillPresentationRow>& type) {
  type.Base<ConfigRow>();
  // The three event lists share one form, `frame*type*parameter|...`. In `12*1*30` a mark would
  // speak of frame 12, not of the parameter, so ids given as parameters are not covered.
  type.Field("mainEvents", &SkillPresentationRow::mainEvents);
  type.Field("extraEvents", &SkillPresentationRow::extraEvents);
  type.Field("moreEvents", &SkillPresentationRow::moreEvents);
  type.Field("motionName", &SkillPresentationRow::motionName);
  type.Field("appearMotion", &SkillPresentationRow::appearMotion);
  type.Field("castSkin", &SkillPresentationRow::castSkin);
  type.Field("baseSkin", &SkillPresentationRow::baseSkin);
  type.Field("castEffectId", &SkillPresentationRow::castEffectId).With(RowIdMark{DataTableName::Effect});
  type.Field("stageEffectId", &SkillPresentationRow::stageEffectId).With(RowIdMark{DataTableName::Effect});
  type.Field("extraAssetId", &SkillPresentationRow::extraAssetId).With(RowIdMark{DataTableName::AssetPath});
  // Position matters: the first sound belongs to the start, the second to the cut-in. In `0|45`
  // the 0 stands for no row and keeps 45 in second place.
  type.Field("assetIds", &SkillPresentationRow::assetIds).With(RowIdMark{DataTableName::AssetPath});
  type.Field("castTimeline", &SkillPresentationRow::castTimeline);
  type.Field("hitTimeline", &SkillPresentationRow::hitTimeline);
  type.Field("noDim", &SkillPresentationRow::noDim);
  type.Field("cameraCode", &SkillPresentationRow::cameraCode);
  type.Field("cutInMode", &SkillPresentationRow::cutInMode);
  type.Field("marksOwner", &SkillPresentationRow::marksOwner);
  type.Field("disposeAfterBegin", &SkillPresentationRow::disposeAfterBegin);
  type.Field("holdFrames", &SkillPresentationRow::holdFrames);
}

// `StatusRow` is an alias, so this defines `BattleDataCRow::Describe`. The pattern and AI rule
// rows below are aliases in the same way.
void StatusRow::Describe(TypeBuilder<StatusRow>& type) {
  type.Base<ConfigRow>();
  type.Field("notStackable", &StatusRow::notStackable);
  type.Field("valueText", &StatusRow::valueText);
  type.Field("flatAdd", &StatusRow::flatAdd);
  type.Field("shownValue", &StatusRow::shownValue);
  type.Field("duration", &StatusRow::duration);
  type.Field("actStackChange", &StatusRow::actStackChange);
  type.Field("hitStackChange", &StatusRow::hitStackChange);
  type.Field("maxStacks", &StatusRow::maxStacks);
  type.Field("priority", &StatusRow::priority);
  type.Field("tickEffectId", &StatusRow::tickEffectId).With(RowIdMark{DataTableName::Effect});
  type.Field("tickSoundId", &StatusRow::tickSoundId).With(RowIdMark{DataTableName::AssetPath});
  type.Field("persistentEffectId", &StatusRow::persistentEffectId).With(RowIdMark{DataTableName::Effect});
  type.Field("keepOnTransform", &StatusRow::keepOnTransform);
  type.Field("displayValue", &StatusRow::displayValue);
}

void ActionPatternRow::Describe(TypeBuilder<ActionPatternRow>& type) {
  type.Base<ConfigRow>();
  type.Field("weight", &ActionPatternRow::weight);
  // In `301*1|302*0` the mark covers 301 and 302 and leaves the telegraph flags alone, so the
  // action must stay first in its entry. The ids are of skill levels, not of `SkillRow`s.
  type.Field("steps", &ActionPatternRow::steps).With(RowIdMark{DataTableName::SkillLevel});
}

void AiRuleRow::Describe(TypeBuilder<AiRuleRow>& type) {
  type.Base<ConfigRow>();
  type.Field("reach", &AiRuleRow::reach);
  type.Field("source", &AiRuleRow::source);
  type.Field("selection", &AiRuleRow::selection);
  // Can be the word `Greatest` or `Least` as well as an id, so it is left unmarked.
  type.Field("parameter", &AiRuleRow::parameter);
}

}  // namespace game
