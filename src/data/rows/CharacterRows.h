#pragma once

// Characters, their art, outfits and equipment.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/rows/ConfigRow.h"

namespace game {

/// Values of `CharacterRow::unitKind`.
namespace UnitKind {
inline constexpr int Playable = 0;
inline constexpr int Elite = 2;
inline constexpr int Boss = 3;
/// Need not fall for a victory of the kind that counts only leaders.
inline constexpr int Minion = 4;
/// Acts without an actor, and has no death to show.
inline constexpr int Unseen = 6;
inline constexpr int Prop = 7;
}  // namespace UnitKind

/// A playable character, an enemy or a summon. `titleTextId` is the hint shown while it is not owned.
struct CharacterRow : ConfigRow {
  static void Describe(TypeBuilder<CharacterRow>& type);

  /// A `UnitKind`: 0 playable, 2 and 3 boss, 4, 6 and 7 extras that victory does not count, other an enemy.
  int unitKind = 0;
  int classNumber = 0;      ///< 1 to 3: damage class and class icon.
  std::string displaySpec;  ///< `a*level`; the second value is the level shown.
  int familyId = 0;         ///< Equal for the versions of one character.
  /// Resistance tier: skills of a lower `tier` do nothing to it.
  int battleValue = 0;
  int aiValue = 0;            ///< What the unit is worth to the AI.
  std::string defaultLevels;  ///< `a|b|c`; the first two are the AI levels.
  std::string fixedAction;    ///< `SkillLevelRow`. The charged action: one id, or empty.
  std::string extraActions;   ///< `SkillLevelRow`s. `id|...`: passives.
  /// `ActionPatternRow`s. `id|...`; when set they replace `fixedAction`.
  std::string patternIds;
  std::string skillList;  ///< `SkillLevelRow`s. `id|...`: what the skill tab lists.
  /// Not 0: a large unit. 1: its parts take damage and have bars.
  int markerMode = 0;
  std::string markerList;  ///< `BodyPartRow`s. `id|...`: its body parts.
  int modelValue = 0;      ///< Actions per phase.
  /// `EquipmentRow`. `equipment*level*rank`: the default equipment.
  std::string partSpec;
  int animationRowId = 0;  ///< `CharacterAnimationRow`.
  int startEnergy = 0;
  std::string moveCells;   ///< `x*y|...`: the offsets it can move to.
  int hasState9 = 0;       ///< 1 holds that state for good.
  int hasState10 = 0;      ///< 1 holds that state for good.
  int hasState11 = 0;      ///< 1 holds that state for good.
  int obtainNoticeId = 0;  ///< Above 0: the progress step fired when the unit is won.
  std::string channelList;

  // Attribute texts: empty, a number, or `base|perLevel`.
  std::string attack;
  std::string maxHp;
  std::string defence;
  std::string magicDefence;
  std::string maxHpRate;
  std::string attackRate;
  std::string defenceRate;
  std::string magicDefenceRate;
  std::string critChance;
  std::string critDamage;
  std::string critResistance;
  std::string attribute3015;
  std::string startShield;
  std::string damageCap;  ///< Empty makes every hit deal 1; write 1 for no cap.
  std::string damageBonus;
  std::string damageReduction;
  std::string physicalBonus;
  std::string physicalReduction;
  std::string bonusVsClass1;
  std::string bonusVsClass3;
  std::string bonusVsClass2;
  std::string reductionVsClass1;
  std::string reductionVsClass3;
  std::string reductionVsClass2;
  std::string healGiven;
  std::string healReceived;
  std::string effectBonus;
  std::string baseActionBonus;
  std::string chargedActionBonus;
  std::string baseActionReduction;
  std::string chargedActionReduction;

  /// True for everything but a playable character, whose look comes from an outfit.
  bool UsesOwnVariant() const { return unitKind != UnitKind::Playable; }
  /// The first number of `partSpec`; 0 when there is none.
  int GetDefaultPartId() const;
  /// Every attribute id with its value at a level, in the order in which an attribute sheet loads them.
  std::vector<std::pair<int, float>> GetAttributesAt(int level) const;
  /// The value of an attribute text at a level. Throws `FormatError` when a part is no number.
  static float AttributeAt(std::string_view text, int level);
};

/// Values of `CharacterAnimationRow::modelSourceKind`.
namespace ModelSource {
inline constexpr int Own = 0;
inline constexpr int Cached = 1;  ///< The model that the unit already has.
inline constexpr int OtherUnit = 2;
}  // namespace ModelSource

/// A character's art. `iconName` is the portrait; an empty animation name means the kind's default.
struct CharacterAnimationRow : ConfigRow {
  static void Describe(TypeBuilder<CharacterAnimationRow>& type);

  std::string modelName;    ///< First value of a model's content name.
  int modelSourceKind = 0;  ///< A `ModelSource`.
  /// Second value of a model's content name, for units that wear no outfit.
  int variantNumber = 0;
  int variantRowId = 0;  ///< `SkinRow`. The default outfit; 0 none.
  float modelScale = 0;
  std::string idleAnimation;
  std::string standAnimation;  ///< The idle of the unit's own turn.
  std::string defeatLoopAnimation;
  std::string victoryLoopAnimation;
  std::string runAnimation;
  std::string victoryAnimation;
  std::string stunAnimation;
  std::string spareAnimation;
  std::string hurtAnimation;
  std::string deathAnimation;
  std::string defeatAnimation;
  std::string readyAnimation;  ///< At the start of a turn and the end of a move.
  std::string entranceAnimation;
  std::string hurtVariant1;   ///< The hurt animation, by the body parts hit.
  std::string hurtVariant2;   ///< The hurt animation, by the body parts hit.
  std::string hurtVariant3;   ///< The hurt animation, by the body parts hit.
  std::string hurtVariant12;  ///< The hurt animation, by the body parts hit.
  std::string hurtVariant13;  ///< The hurt animation, by the body parts hit.
  std::string hurtVariant23;  ///< The hurt animation, by the body parts hit.
  std::string transformAnimation;
  std::string equipAnimation;   ///< On putting an outfit on.
  std::string emblemText;       ///< Not empty: the actor's emblem is hidden.
  std::string markerCellsText;  ///< `x*y|...`; empty marks the unit's own cell.
  std::string voiceSounds;      ///< `SoundRow`s. `id|...`: one is played on selection.
  int voiceSoundId = 0;         ///< `SoundRow`. The voice of a newly won unit.
  int profileNumber = 0;
  int profileTextId1 = 0;
  int profileTextId2 = 0;
  int profileTextId3 = 0;
  int profileTextId4 = 0;
  int profileTextId5 = 0;
  int profileTextId6 = 0;
  int voiceTextId = 0;
};

/// A breakable part of a large unit.
struct CharacterDataARow : ConfigRow {
  static void Describe(TypeBuilder<CharacterDataARow>& type);

  /// 1 to 5: only skills of this `spreadEffectId` damage it. Also its icon.
  int number = 0;
  int priority = 0;
  float hpPerLevel = 0;    ///< Its hit points as a share of the owner's maximum.
  std::string cellsText;   ///< `x*y|...`; may be empty.
  std::string offsetText;  ///< `x*y`.
  std::string boneName;
  std::string brokenSkin;
  std::string breakMotion;
  std::string hurtKey;  ///< Picks the owner's hurt variant; may be empty.
};
using BodyPartRow = CharacterDataARow;

/// An outfit. `iconName` is its icon in the outfit lists.
struct SkinRow : ConfigRow {
  static void Describe(TypeBuilder<SkinRow>& type);

  int characterId = 0;           ///< `CharacterRow`.
  int variantNumber = 0;         ///< Second value of a model's content name.
  int effectId = 0;              ///< `EffectRow`. The animated portrait and cut-in; 0 none.
  std::string portraitSprite;    ///< The full picture, used when `effectId` is 0.
  std::string portraitOffset;    ///< `x|y`; may be empty.
  std::string headIcon;          ///< The small face.
  std::string cardSprite;        ///< The bust.
  std::string slotSprite;        ///< Shown in a party slot.
  std::string price;             ///< `item*count|...`; empty is not for sale.
  int labelTextId = 0;           ///< Shown in place of a price.
  std::string attributeBonuses;  ///< `attribute*value|...`.
  int sortOrder = 0;
  int granted = 0;       ///< Not 0: owned from the start.
  int soundId = 0;       ///< `SoundRow`. On choosing or wearing it.
  int hitSoundId = 0;    ///< `SoundRow`.
  int deathSoundId = 0;  ///< `SoundRow`.
  std::string channelList;
};

/// A character's weapon.
struct ModelPartRow : ConfigRow {
  static void Describe(TypeBuilder<ModelPartRow>& type);

  int modelNumber = 0;  ///< Third value of a model's content name.
  float baseValue = 0;
  float perLevelValue = 0;
  int ownerUnitId = 0;           ///< `CharacterRow`. 0 when shared.
  std::string unitList;          ///< `CharacterRow`s. `id|...`: whom its bonuses apply to.
  std::string attributeBonuses;  ///< `attribute*value|...`.
  int baseActionId = 0;          ///< Plus the rank, the `SkillLevelRow` of the base action.
  /// Plus the rank, the `SkillLevelRow` of the passive; 0 none.
  int passiveId = 0;
  int bonusActionId = 0;    ///< `SkillLevelRow`.
  std::string requirement;  ///< `item*count|...`: the price of obtaining it.
  /// `l|l|...`: entry r - 1 is the level needed to leave rank r.
  std::string rankLevels;
  std::string rankCostIds;  ///< `RewardListRow`s. `id|...`: what leaving each rank costs.
  std::string firstPicture;
  std::string secondPicture;
  int sortOrder = 0;
  std::string channelList;

  float GetValueAt(int level) const { return baseValue + perLevelValue * static_cast<float>(level - 1); }
};
using EquipmentRow = ModelPartRow;

/// A set formed by slot pieces.
struct ModelDataCRow : ConfigRow {
  static void Describe(TypeBuilder<ModelDataCRow>& type);

  /// One `|` part per slot, containing the piece ids allowed there.
  std::string pieces;
  std::string attributeBonuses;  ///< `attribute*value|...`.
  int priority = 0;              ///< Highest first.
  std::string channelList;
};
using EquipmentSetRow = ModelDataCRow;

/// A piece for one of the six slots.
struct ModelDataDRow : ConfigRow {
  static void Describe(TypeBuilder<ModelDataDRow>& type);

  int attributeId = 0;
  float bonus = 0;
  std::string exchangeValue;  ///< `currency*amount|...`; the first pair is used.
};
using EquipmentPieceRow = ModelDataDRow;

/// The experience that a level takes. Its id is `kIdBase` + `level`.
struct CharacterDataDRow : ConfigRow {
  static void Describe(TypeBuilder<CharacterDataDRow>& type);

  int level = 0;
  int expToNext = 0;          ///< Player experience; never 0, as it is a divisor.
  std::string gearExpToNext;  ///< `a|b|...`, indexed from 0 by the equipment's `quality`.
  std::string gearExpTotal;   ///< The same, summed over the levels up to this one.

  static constexpr int kIdBase = 15000000;
};
using LevelExpRow = CharacterDataDRow;

/// A profile card and vote candidate. `nameTextId` names the voice, `titleTextId` the character.
struct StoreDataDRow : ConfigRow {
  static void Describe(TypeBuilder<StoreDataDRow>& type);

  int characterId = 0;  ///< `CharacterRow`.
  int classNumber = 0;
  int profileNumber = 0;
  int profileTextId1 = 0;
  int profileTextId2 = 0;
  int profileTextId3 = 0;
  int profileTextId4 = 0;
  int profileTextId5 = 0;
  int profileTextId6 = 0;
  std::string portraitSprite;
  std::string portraitOffset;  ///< `x|y`.
  std::string voiceSounds;     ///< `SoundRow`s. `id|...`.
  std::string samplePicture;
  std::string firstPicture;
  std::string secondPicture;
  int voteSoundId = 0;  ///< `SoundRow`.
};
using ProfileRow = StoreDataDRow;

}  // namespace game
