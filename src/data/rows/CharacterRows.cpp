/*
 * Registers the columns of nine row types by handing each member's name and pointer to a
 * TypeBuilder. Each Describe takes in the ConfigRow base first and then lists its own columns in
 * the order in which the header declares them. Many columns that hold references carry a mark:
 * RowIdMark names the table an id belongs to, and TextIdMark sets text ids apart from row ids.
 * Some references form a loop, from a character to its animation row, on to a default outfit, and
 * back through SkinRow::characterId.
 */
#include "data/rows/CharacterRows.h"

#include "base/Describe.h"
#include "data/rows/RowMarks.h"

namespace game {

// Each quoted name is spelled like its member, but the compiler does not tie the two together.
// Renaming a member breaks the pointer visibly while the old string goes on compiling, so change
// both. A member left out of the list compiles too and is simply not described.
void CharacterRow::Describe(TypeBuilder<CharacterRow>& type) {
  type.Base<ConfigRow>();
  type.Field("unitKind", &CharacterRow::unitKind);
  type.Field("classNumber", &CharacterRow::classNumber);
  type.Field("displaySpec", &CharacterRow::displaySpec);
  type.Field("familyId", &CharacterRow::familyId);
  type.Field("battleValue", &CharacterRow::battleValue);
  type.Field("aiValue", &CharacterRow::aiValue);
  type.Field("defaultLevels", &CharacterRow::defaultLevels);
  // The same mark serves single ids and lists. In extraActions, 11|12 stands for two SkillLevel
  // rows, while an empty fixedAction refers to none.
  type.Field("fixedAction", &CharacterRow::fixedAction).With(RowIdMark{DataTableName::SkillLevel});
  type.Field("extraActions", &CharacterRow::extraActions).With(RowIdMark{DataTableName::SkillLevel});
  // These ids belong to a different table from those of fixedAction, although a filled list takes
  // its place, so an id cannot be moved from one column to the other.
  type.Field("patternIds", &CharacterRow::patternIds).With(RowIdMark{DataTableName::CharacterDataF});
  type.Field("skillList", &CharacterRow::skillList).With(RowIdMark{DataTableName::SkillLevel});
  type.Field("markerMode", &CharacterRow::markerMode);
  type.Field("markerList", &CharacterRow::markerList).With(RowIdMark{DataTableName::CharacterDataA});
  type.Field("modelValue", &CharacterRow::modelValue);
  // Just the leading number is a ModelPart id. In 501*10*2 it is 501, which GetDefaultPartId
  // returns; 10 and 2 are a level and a rank.
  type.Field("partSpec", &CharacterRow::partSpec).With(RowIdMark{DataTableName::ModelPart});
  type.Field("animationRowId", &CharacterRow::animationRowId)
      .With(RowIdMark{DataTableName::CharacterAnimation});
  type.Field("startEnergy", &CharacterRow::startEnergy);
  type.Field("moveCells", &CharacterRow::moveCells);
  type.Field("hasState9", &CharacterRow::hasState9);
  type.Field("hasState10", &CharacterRow::hasState10);
  type.Field("hasState11", &CharacterRow::hasState11);
  type.Field("obtainNoticeId", &CharacterRow::obtainNoticeId);
  type.Field("channelList", &CharacterRow::channelList);
  // From here to the end the columns are texts, because one cell can hold both a base and a growth
  // per level. They are registered unparsed, so a malformed number shows up as a FormatError when
  // AttributeAt reads it. A new attribute column also needs an entry in kAttributeSources, or
  // GetAttributesAt leaves it out.
  type.Field("attack", &CharacterRow::attack);
  type.Field("maxHp", &CharacterRow::maxHp);
  type.Field("defence", &CharacterRow::defence);
  type.Field("magicDefence", &CharacterRow::magicDefence);
  type.Field("maxHpRate", &CharacterRow::maxHpRate);
  type.Field("attackRate", &CharacterRow::attackRate);
  type.Field("defenceRate", &CharacterRow::defenceRate);
  type.Field("magicDefenceRate", &CharacterRow::magicDefenceRate);
  type.Field("critChance", &CharacterRow::critChance);
  type.Field("critDamage", &CharacterRow::critDamage);
  type.Field("critResistance", &CharacterRow::critResistance);
  type.Field("attribute3015", &CharacterRow::attribute3015);
  type.Field("startShield", &CharacterRow::startShield);
  // An empty text reads as 0 like the others, but here 0 acts as a limit and not as the lack of
  // one.
  type.Field("damageCap", &CharacterRow::damageCap);
  type.Field("damageBonus", &CharacterRow::damageBonus);
  type.Field("damageReduction", &CharacterRow::damageReduction);
  type.Field("physicalBonus", &CharacterRow::physicalBonus);
  type.Field("physicalReduction", &CharacterRow::physicalReduction);
  type.Field("bonusVsClass1", &CharacterRow::bonusVsClass1);
  type.Field("bonusVsClass3", &CharacterRow::bonusVsClass3);
  type.Field("bonusVsClass2", &CharacterRow::bonusVsClass2);
  type.Field("reductionVsClass1", &CharacterRow::reductionVsClass1);
  type.Field("reductionVsClass3", &CharacterRow::reductionVsClass3);
  type.Field("reductionVsClass2", &CharacterRow::reductionVsClass2);
  type.Field("healGiven", &CharacterRow::healGiven);
  type.Field("healReceived", &CharacterRow::healReceived);
  type.Field("effectBonus", &CharacterRow::effectBonus);
  type.Field("baseActionBonus", &CharacterRow::baseActionBonus);
  type.Field("chargedActionBonus", &CharacterRow::chargedActionBonus);
  type.Field("baseActionReduction", &CharacterRow::baseActionReduction);
  type.Field("chargedActionReduction", &CharacterRow::chargedActionReduction);
}

void CharacterAnimationRow::Describe(TypeBuilder<CharacterAnimationRow>& type) {
  type.Base<ConfigRow>();
  // A model's content name draws on several rows: modelName here, a variantNumber from this row or
  // from the outfit, and modelNumber from the equipment. Changing one of them alone makes the name
  // refer to a different model.
  type.Field("modelName", &CharacterAnimationRow::modelName);
  type.Field("modelSourceKind", &CharacterAnimationRow::modelSourceKind);
  type.Field("variantNumber", &CharacterAnimationRow::variantNumber);
  // Matters for playable characters, whose look comes from an outfit; for other kinds
  // UsesOwnVariant is true and variantNumber above applies. 0 means no outfit, so a marked column
  // can hold a number that names no row.
  type.Field("variantRowId", &CharacterAnimationRow::variantRowId).With(RowIdMark{DataTableName::Skin});
  type.Field("modelScale", &CharacterAnimationRow::modelScale);
  type.Field("idleAnimation", &CharacterAnimationRow::idleAnimation);
  type.Field("standAnimation", &CharacterAnimationRow::standAnimation);
  type.Field("defeatLoopAnimation", &CharacterAnimationRow::defeatLoopAnimation);
  type.Field("victoryLoopAnimation", &CharacterAnimationRow::victoryLoopAnimation);
  type.Field("runAnimation", &CharacterAnimationRow::runAnimation);
  type.Field("victoryAnimation", &CharacterAnimationRow::victoryAnimation);
  type.Field("stunAnimation", &CharacterAnimationRow::stunAnimation);
  type.Field("spareAnimation", &CharacterAnimationRow::spareAnimation);
  type.Field("hurtAnimation", &CharacterAnimationRow::hurtAnimation);
  type.Field("deathAnimation", &CharacterAnimationRow::deathAnimation);
  type.Field("defeatAnimation", &CharacterAnimationRow::defeatAnimation);
  type.Field("readyAnimation", &CharacterAnimationRow::readyAnimation);
  type.Field("entranceAnimation", &CharacterAnimationRow::entranceAnimation);
  type.Field("hurtVariant1", &CharacterAnimationRow::hurtVariant1);
  type.Field("hurtVariant2", &CharacterAnimationRow::hurtVariant2);
  type.Field("hurtVariant3", &CharacterAnimationRow::hurtVariant3);
  type.Field("hurtVariant12", &CharacterAnimationRow::hurtVariant12);
  type.Field("hurtVariant13", &CharacterAnimationRow::hurtVariant13);
  type.Field("hurtVariant23", &CharacterAnimationRow::hurtVariant23);
  type.Field("transformAnimation", &CharacterAnimationRow::transformAnimation);
  type.Field("equipAnimation", &CharacterAnimationRow::equipAnimation);
  type.Field("emblemText", &CharacterAnimationRow::emblemText);
  type.Field("markerCellsText", &CharacterAnimationRow::markerCellsText);
  // Sound ids refer to the AssetPath table. This column holds a list to pick from, the next one a
  // single id.
  type.Field("voiceSounds", &CharacterAnimationRow::voiceSounds).With(RowIdMark{DataTableName::AssetPath});
  type.Field("voiceSoundId", &CharacterAnimationRow::voiceSoundId).With(RowIdMark{DataTableName::AssetPath});
  type.Field("profileNumber", &CharacterAnimationRow::profileNumber);
  // ProfileRow has six columns with these same names, but they are separate members with their own
  // values, and a change here does not reach them.
  type.Field("profileTextId1", &CharacterAnimationRow::profileTextId1).With(TextIdMark{});
  type.Field("profileTextId2", &CharacterAnimationRow::profileTextId2).With(TextIdMark{});
  type.Field("profileTextId3", &CharacterAnimationRow::profileTextId3).With(TextIdMark{});
  type.Field("profileTextId4", &CharacterAnimationRow::profileTextId4).With(TextIdMark{});
  type.Field("profileTextId5", &CharacterAnimationRow::profileTextId5).With(TextIdMark{});
  type.Field("profileTextId6", &CharacterAnimationRow::profileTextId6).With(TextIdMark{});
  type.Field("voiceTextId", &CharacterAnimationRow::voiceTextId).With(TextIdMark{});
}

// BodyPartRow is an alias, so this defines CharacterDataARow::Describe, and marks that refer to
// these rows use CharacterDataA. None of the columns below is marked, as the link runs the other
// way, from the character's markerList to its parts.
void BodyPartRow::Describe(TypeBuilder<BodyPartRow>& type) {
  type.Base<ConfigRow>();
  type.Field("number", &BodyPartRow::number);
  type.Field("priority", &BodyPartRow::priority);
  type.Field("hpPerLevel", &BodyPartRow::hpPerLevel);
  type.Field("cellsText", &BodyPartRow::cellsText);
  type.Field("offsetText", &BodyPartRow::offsetText);
  type.Field("boneName", &BodyPartRow::boneName);
  type.Field("brokenSkin", &BodyPartRow::brokenSkin);
  type.Field("breakMotion", &BodyPartRow::breakMotion);
  type.Field("hurtKey", &BodyPartRow::hurtKey);
}

void SkinRow::Describe(TypeBuilder<SkinRow>& type) {
  type.Base<ConfigRow>();
  // When an outfit moves to another character, check the animation row whose variantRowId names it
  // as the default, since that link is stored separately.
  type.Field("characterId", &SkinRow::characterId).With(RowIdMark{DataTableName::Character});
  type.Field("variantNumber", &SkinRow::variantNumber);
  type.Field("effectId", &SkinRow::effectId).With(RowIdMark{DataTableName::Effect});
  type.Field("portraitSprite", &SkinRow::portraitSprite);
  type.Field("portraitOffset", &SkinRow::portraitOffset);
  type.Field("headIcon", &SkinRow::headIcon);
  type.Field("cardSprite", &SkinRow::cardSprite);
  type.Field("slotSprite", &SkinRow::slotSprite);
  // Each entry pairs an id with a count, so in 30*5|31*2 the Condition ids are 30 and 31, and 5
  // and 2 are amounts.
  type.Field("price", &SkinRow::price).With(RowIdMark{DataTableName::Condition});
  type.Field("labelTextId", &SkinRow::labelTextId).With(TextIdMark{});
  type.Field("attributeBonuses", &SkinRow::attributeBonuses);
  type.Field("sortOrder", &SkinRow::sortOrder);
  type.Field("granted", &SkinRow::granted);
  type.Field("soundId", &SkinRow::soundId).With(RowIdMark{DataTableName::AssetPath});
  type.Field("hitSoundId", &SkinRow::hitSoundId).With(RowIdMark{DataTableName::AssetPath});
  type.Field("deathSoundId", &SkinRow::deathSoundId).With(RowIdMark{DataTableName::AssetPath});
  type.Field("channelList", &SkinRow::channelList);
}

void EquipmentRow::Describe(TypeBuilder<EquipmentRow>& type) {
  type.Base<ConfigRow>();
  type.Field("modelNumber", &EquipmentRow::modelNumber);
  type.Field("baseValue", &EquipmentRow::baseValue);
  type.Field("perLevelValue", &EquipmentRow::perLevelValue);
  // Two independent links to characters: this one holds a single id, with 0 for shared equipment,
  // while unitList says who gets the bonuses. Filling one does not fill the other.
  type.Field("ownerUnitId", &EquipmentRow::ownerUnitId).With(RowIdMark{DataTableName::Character});
  type.Field("unitList", &EquipmentRow::unitList).With(RowIdMark{DataTableName::Character});
  type.Field("attributeBonuses", &EquipmentRow::attributeBonuses);
  // Neither this number nor passiveId is a finished row id, as the rank is added first: 7000 at
  // rank 3 leads to SkillLevel row 7003. They carry no RowIdMark, unlike bonusActionId, which is
  // used as it stands.
  type.Field("baseActionId", &EquipmentRow::baseActionId);
  type.Field("passiveId", &EquipmentRow::passiveId);
  type.Field("bonusActionId", &EquipmentRow::bonusActionId).With(RowIdMark{DataTableName::SkillLevel});
  type.Field("requirement", &EquipmentRow::requirement).With(RowIdMark{DataTableName::Condition});
  // Goes together with rankCostIds, rank by rank. With 20|40, leaving rank 1 takes level 20 and
  // leaving rank 2 takes level 40, so a further rank needs a new entry in both lists.
  type.Field("rankLevels", &EquipmentRow::rankLevels);
  type.Field("rankCostIds", &EquipmentRow::rankCostIds).With(RowIdMark{DataTableName::HubDataC});
  type.Field("firstPicture", &EquipmentRow::firstPicture);
  type.Field("secondPicture", &EquipmentRow::secondPicture);
  type.Field("sortOrder", &EquipmentRow::sortOrder);
  type.Field("channelList", &EquipmentRow::channelList);
}

void EquipmentSetRow::Describe(TypeBuilder<EquipmentSetRow>& type) {
  type.Base<ConfigRow>();
  // A part's position is its slot, so dropping one from the middle would shift the later parts to
  // other slots.
  type.Field("pieces", &EquipmentSetRow::pieces);
  type.Field("attributeBonuses", &EquipmentSetRow::attributeBonuses);
  type.Field("priority", &EquipmentSetRow::priority);
  type.Field("channelList", &EquipmentSetRow::channelList);
}

void EquipmentPieceRow::Describe(TypeBuilder<EquipmentPieceRow>& type) {
  type.Base<ConfigRow>();
  type.Field("attributeId", &EquipmentPieceRow::attributeId);
  type.Field("bonus", &EquipmentPieceRow::bonus);
  // More than one pair may be written, but the first one counts: 3*50|4*10 means 50 of currency 3.
  type.Field("exchangeValue", &EquipmentPieceRow::exchangeValue).With(RowIdMark{DataTableName::Condition});
}

void LevelExpRow::Describe(TypeBuilder<LevelExpRow>& type) {
  type.Base<ConfigRow>();
  // Must agree with the row's own id, which is kIdBase plus this number: level 12 is row 15000012.
  type.Field("level", &LevelExpRow::level);
  type.Field("expToNext", &LevelExpRow::expToNext);
  type.Field("gearExpToNext", &LevelExpRow::gearExpToNext);
  // Holds running sums of gearExpToNext, one for each quality. If levels 1 to 3 take 10, 20 and 30
  // at some quality, the entry at level 3 is 60, so changing one level's cost means updating the
  // totals from that level on.
  type.Field("gearExpTotal", &LevelExpRow::gearExpTotal);
}

void ProfileRow::Describe(TypeBuilder<ProfileRow>& type) {
  type.Base<ConfigRow>();
  type.Field("characterId", &ProfileRow::characterId).With(RowIdMark{DataTableName::Character});
  // CharacterRow has a classNumber and CharacterAnimationRow a profileNumber as well; this row
  // stores its own values for both.
  type.Field("classNumber", &ProfileRow::classNumber);
  type.Field("profileNumber", &ProfileRow::profileNumber);
  type.Field("profileTextId1", &ProfileRow::profileTextId1).With(TextIdMark{});
  type.Field("profileTextId2", &ProfileRow::profileTextId2).With(TextIdMark{});
  type.Field("profileTextId3", &ProfileRow::profileTextId3).With(TextIdMark{});
  type.Field("profileTextId4", &ProfileRow::profileTextId4).With(TextIdMark{});
  type.Field("profileTextId5", &ProfileRow::profileTextId5).With(TextIdMark{});
  type.Field("profileTextId6", &ProfileRow::profileTextId6).With(TextIdMark{});
  type.Field("portraitSprite", &ProfileRow::portraitSprite);
  type.Field("portraitOffset", &ProfileRow::portraitOffset);
  type.Field("voiceSounds", &ProfileRow::voiceSounds).With(RowIdMark{DataTableName::AssetPath});
  type.Field("samplePicture", &ProfileRow::samplePicture);
  type.Field("firstPicture", &ProfileRow::firstPicture);
  type.Field("secondPicture", &ProfileRow::secondPicture);
  type.Field("voteSoundId", &ProfileRow::voteSoundId).With(RowIdMark{DataTableName::AssetPath});
}

}  // namespace game
