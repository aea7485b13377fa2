#pragma once

// Skills, what they do, how they look, and how the AI uses them.

#include <string>

#include "data/rows/ConfigRow.h"

namespace game {

/// A skill. `typeCode` picks the skill class.
struct SkillRow : ConfigRow {
  static void Describe(TypeBuilder<SkillRow>& type);

  /// `SkillType|DamageKind`; type 0 is a charged action, 2 a base action.
  std::string typeText;
  std::string rangeText;           ///< `RangeKind|AbsoluteCells|SelectionMode`.
  std::string targetText;          ///< `TargetingMode|SideFilter|CategoryFilter`.
  std::string timingText;          ///< `Phase|Cadence|CadenceValue`.
  std::string firstArea;           ///< `x*y|...`, or `ListText::Wildcard` for all cells.
  std::string secondArea;          ///< The same; a second area makes the batch run twice.
  std::string hpConditions;        ///< `who*comparison*threshold|...`.
  std::string intactPartIds;       ///< `BodyPartRow`s. `id|...`.
  std::string brokenPartIds;       ///< `BodyPartRow`s. `id|...`.
  std::string requiredUsedSkills;  ///< `SkillRow`s. `id|...`.
  std::string excludedUsedSkills;  ///< `SkillRow`s. `id|...`.
  std::string ownerStatusRules;    ///< `mode*status*threshold|...`.
  std::string targetStatusRules;   ///< `mode*status*threshold|...`.
  std::string ownerRowIds;         ///< `id|...` or a keyword.
  std::string allowedIds;          ///< `id|...`: characters or cell types.
  std::string ownerGroups;         ///< `familyId|...`.
  std::string targetGroups;        ///< `familyId|...`.
  std::string firstParamText;      ///< By kind; a `SkillEffectRow` id for an ordinary skill.
  std::string secondParamText;     ///< By kind; `status*stacks|...` for an ordinary skill.
  float activationChance = 0;      ///< Tested for every skill: ordinary skills need 1.
  int tier = 0;                    ///< Compared with `CharacterRow::battleValue`.
  /// 1 to 5: the `number` of the body parts it damages; 0 none.
  int spreadEffectId = 0;
  /// 0 for an active skill, else the battle trigger that starts it.
  int triggerType = 0;
  int order = 0;    ///< Smaller runs first among triggered skills.
  int maxUses = 0;  ///< 0 is unlimited.
  int eventFilter = 0;
  int requiredCriticals = 0;
  int requiredGuardHits = 0;
  int guardRule = 0;
  int showImmune = 0;
  int lineMode = 0;
  int previewStyle = 0;
  int allowsState8 = 0;  ///< 1 may target units in state 8.
  int needsTargets = 0;
  int presentationId = 0;  ///< `SkillPresentationRow`.
  int areaTextIndex = 0;   ///< Picks the label of its area.
  int aiWeight = 0;
  /// 1 helps, 2 harms; for the skills of cells and field objects.
  int aiEffectType = 0;

  /// The `typeCode` of every ordinary damage, heal or status skill.
  static constexpr int kOrdinaryKind = 4004;
};

/// Values of `SkillLevelRow::typeCode`.
namespace SkillLevelKind {
inline constexpr int Charged = 0;  ///< The energy action.
inline constexpr int Passive = 1;
inline constexpr int Base = 2;  ///< The free attack at the end of the phase.
}  // namespace SkillLevelKind

/// An action or a passive at one level; its id is the line's base id plus the level. `typeCode` 0 is charged,
/// 1 passive, 2 a base action.
struct SkillLevelRow : ConfigRow {
  static void Describe(TypeBuilder<SkillLevelRow>& type);

  int level = 0;
  int energyCost = 0;
  /// `SkillRow`. The skill whose area and targets stand for the action; 0 none.
  int skillId = 0;
  /// `SkillRow`s. `id|...`: the skills that run, or that a passive grants. Must contain `skillId`.
  std::string skillIds;
  int aiRuleId = 0;  ///< `AiRuleRow`. 0 means the default rule.
  int aiFlag = 0;
  int alwaysAvailable = 0;  ///< 1 is never shown as locked.
};

/// Values of `SkillEffectRow::typeCode`.
namespace SkillEffectKind {
inline constexpr int PhysicalDamage = 1001;
inline constexpr int MagicDamage = 1002;
inline constexpr int OtherDamageA = 1005;
inline constexpr int OtherDamageB = 1007;
inline constexpr int HealA = 1008;
inline constexpr int HealB = 1009;
inline constexpr int Shield = 1011;
}  // namespace SkillEffectKind

/// A damage, heal or shield formula. `typeCode` is a `SkillEffectKind`.
struct SkillEffectRow : ConfigRow {
  static void Describe(TypeBuilder<SkillEffectRow>& type);

  float attackScale = 0;
  float flatAdd = 0;
  float multiplier = 0;
  float sourceRatioWeight = 0;
  float targetRatioWeight = 0;
  float roundWeight = 0;
  float targetCountStep = 0;
  float targetCountCap = 0;  ///< For a shield, its cap as a share.
  float lifeStealShare = 0;
  float shieldStealShare = 0;
  float sourceMaxHpShare = 0;
  float targetMaxHpShare = 0;
  float sourceHpShare = 0;
  float targetHpShare = 0;
  std::string cellFactorText;  ///< Floats `a|b|...`; may be empty.
};

/// The hit timeline and the looks of a skill.
struct SkillPresentationRow : ConfigRow {
  static void Describe(TypeBuilder<SkillPresentationRow>& type);

  std::string mainEvents;   ///< `frame*type*parameter|...`: the hits and the end.
  std::string extraEvents;  ///< The same form: effects.
  std::string moreEvents;   ///< The same form: sounds.
  std::string motionName;   ///< The owner's animation.
  std::string appearMotion;
  std::string castSkin;
  std::string baseSkin;
  int castEffectId = 0;   ///< `EffectRow`.
  int stageEffectId = 0;  ///< `EffectRow`.
  int extraAssetId = 0;   ///< `SoundRow`. A sound played at the start.
  /// `SoundRow`s. Sounds `a|b`: a at the start, b with the cut-in.
  std::string assetIds;
  std::string castTimeline;  ///< Played at the start.
  std::string hitTimeline;   ///< Played on resolving.
  int noDim = 0;
  int cameraCode = 0;  ///< 1 to 6; 0 none.
  int cutInMode = 0;   ///< 1 or more shows the outfit's cut-in.
  int marksOwner = 0;
  int disposeAfterBegin = 0;
  int holdFrames = 0;  ///< 30 a second.
};

/// A timed status on a unit. `typeCode` is a unit state, damage or healing over time, or an attribute id.
struct BattleDataCRow : ConfigRow {
  static void Describe(TypeBuilder<BattleDataCRow>& type);

  int notStackable = 0;
  std::string valueText;  ///< A float per stack, or move offsets `x*y|...`.
  float flatAdd = 0;
  float shownValue = 0;  ///< Only an argument of the description.
  float duration = 0;    ///< Turns; 0 no limit.
  int actStackChange = 0;
  int hitStackChange = 0;
  int maxStacks = 0;
  int priority = 0;            ///< Smaller first.
  int tickEffectId = 0;        ///< `EffectRow`.
  int tickSoundId = 0;         ///< `SoundRow`.
  int persistentEffectId = 0;  ///< `EffectRow`.
  int keepOnTransform = 0;     ///< 0 is removed by a transformation.
  int displayValue = 0;        ///< 0 no popup, 2 the other layout.
};
using StatusRow = BattleDataCRow;

/// A scripted run of enemy actions.
struct CharacterDataFRow : ConfigRow {
  static void Describe(TypeBuilder<CharacterDataFRow>& type);

  int weight = 0;
  std::string steps;  ///< `SkillLevelRow`s. `action*telegraphed|...`.
};
using ActionPatternRow = CharacterDataFRow;

/// How the AI picks the target of an action.
struct ModelDataARow : ConfigRow {
  static void Describe(TypeBuilder<ModelDataARow>& type);

  /// 0 from where the unit stands, 1 both, 2 from the approach cells.
  int reach = 0;
  /// 0 target cells, 1 field objects, 2 cells with a cell type.
  int source = 0;
  /// 0 area size, 1 by id, 2 distance, 20 and 21 by attribute, 22 by status.
  int selection = 0;
  std::string parameter;  ///< `Greatest`, `Least` or an id.

  static constexpr int kDefaultId = 14000000;
};
using AiRuleRow = ModelDataARow;

}  // namespace game
