// How a unit is made from its rows, picks its next action, and changes its shape.

#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/BattleSkill.h"
#include "battle/skills/StatusEffect.h"
#include "battle/units/FieldObstacle.h"
#include "battle/units/UnitLooks.h"
#include "battle/units/UnitModel.h"
#include "core/ListText.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/StageRows.h"
#include "engine/math/Random.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "protocol/ProgressSnapshot.h"

namespace game {
namespace {

using BattleHelpers::ParseIntList;
using ConfigTables::GetRow;

constexpr int kPartyLevelStageKind = 2;
constexpr int kShieldMultiplier = 4;
constexpr int kAiOptionGroup = 0;

/// The third number of `equipment*level*rank`, or else 1.
int DefaultGrade(const CharacterRow& character) {
  const std::vector<std::string> numbers = Split(character.partSpec, ListText::PairSeparator);
  // A spec of `12*5*3` gives 3; `12*5` has no third number and gives 1, and a third number of 0 or
  // less is raised to 1.
  return numbers.size() > 2 ? std::max(ParseInt(numbers[2]), 1) : 1;
}

}  // namespace

// Builds the unit in a fixed order: the template, side and level go in before Initialize, which
// reads them while working out attributes and shield. If there is an entry, its unit id is used
// and characterId is ignored.
UnitModel& UnitModel::Create(int characterId, int side, Shared<UnitTemplate> entry, int level) {
  BattleController& battle = Battle();
  const auto unit = MakeShared<UnitModel>();
  battle.Adopt(unit);

  UnitBattleRecord& record = *unit->record;
  unit->unitTemplate = entry;
  record.side = side;
  record.facingDefault = side == Side::Player;
  record.serial = battle.NextActionNumber();
  // A level of 0 or less asks for the default, which looks at the template, so unitTemplate has to
  // be set by now.
  record.level = level > 0 ? level : unit->DefaultLevel();
  unit->Initialize(entry ? entry->unitId : characterId);
  record.characterId = unit->character->id;
  // Stored only after Initialize, which takes an equipment id of 0 as the sign of a first set-up.
  // Set any earlier, the unit would get no attributes, hit points, shield or starting energy.
  record.equipmentId = unit->equipment->id;
  record.rollCursor = battle.RollInt(0, GameRoot::Instance().sequenceCount);
  unit->ReloadAppearanceIndices();
  return *unit;
}

// A template brings its own level. Without one, a stage of kind 2 uses the average level of the
// team, and other stages use the level in their row.
int UnitModel::DefaultLevel() const {
  if (unitTemplate) return unitTemplate->GetLevel();
  const Shared<StageConfigRow> stage = Battle().GetStageConfig();
  return stage->typeCode == kPartyLevelStageKind ? Battle().averageTeamLevel : stage->level;
}

// Loads the rows for a shape and rebuilds what depends on them. It runs at creation, on each
// change of shape and on reuse, so steps that must happen once are guarded by isFirstSetUp or
// stageModifiersApplied.
void UnitModel::Initialize(int characterId) {
  waveId = Battle().waveId;
  character = GetRow<CharacterRow>(characterId);
  look = GetRow<CharacterAnimationRow>(character->animationRowId);
  ResolveProfileRow();

  const Shared<LevelScaledValue> ownGear = unitTemplate ? unitTemplate->part : nullptr;
  // The template's gear counts only while the unit has the template's own character. Another shape
  // takes the default part of its own row.
  const bool carriesOwnGear = ownGear && unitTemplate->unitId == characterId;
  equipment = GetRow<EquipmentRow>(carriesOwnGear ? unitTemplate->partId : character->GetDefaultPartId());
  // The grade is settled once and then kept, so a new shape looks up its actions with the grade
  // the unit already had.
  if (grade == 0) grade = ownGear && ownGear->rank > 0 ? ownGear->rank : DefaultGrade(*character);

  // On a later run the numbers are left alone, so a change of shape does not refill hit points.
  // They come before RebuildActions, which gives new parts their value from attribute 3.
  const bool isFirstSetUp = record->equipmentId == 0;
  if (isFirstSetUp) SetUpNumbers();
  RebuildActions();
  // The exchange sets the flag and returns its old value, so the modifiers go on once until
  // ResetForReuse clears it.
  if (!std::exchange(stageModifiersApplied, true)) Battle().ApplyStageModifiers(*this);
  if (isFirstSetUp) ResetEnergy();
}

// Attributes are loaded for the level first, then changed by the template, and only then read for
// shield and hit points. The shield is rounded down: 33 at a multiplier of 1.5 is 49.5 and becomes
// 49.
void UnitModel::SetUpNumbers() {
  attributes.LoadFromConfig(character->id, GetLevel());
  if (unitTemplate) attributes.ApplyModifiers(*unitTemplate, PlayerDataCache::Instance()->gear);
  const float shield =
      GetAttributeValue(AttributeId::StartShield) * Battle().GetStageMultiplier(kShieldMultiplier, GetSide());
  ChangeShield(FloorToInt(shield), nullptr, 0);
  ChangeHitPoints(GetRoundedAttribute3(), nullptr, false);
}

// Needs character and look to be loaded. The template's skin wins, then a character with its own
// variant has no skin row, and otherwise the art row names it.
void UnitModel::ResolveProfileRow() {
  if (unitTemplate && unitTemplate->skinId > 0) {
    skin = GetRow<SkinRow>(unitTemplate->skinId);
  } else if (character->UsesOwnVariant()) {
    skin = nullptr;
  } else {
    if (look->variantRowId == 0)
      Log::Error("Character {} has no outfit in its art row {}", character->id, look->id);
    skin = GetRow<SkinRow>(look->variantRowId);
  }
}

Shared<SkillLevelRow> UnitModel::ActionOfGrade(int lineId) const {
  if (const auto action = ConfigTables::FindRow<SkillLevelRow>(lineId + grade)) return action;
  const std::string complaint =
      fmt::format("Equipment {} has no action {} for rank {}", equipment->id, lineId, grade);
  Log::Error("{}", complaint);
  if (const auto first = ConfigTables::FindRow<SkillLevelRow>(lineId + 1)) return first;
  throw StateError(complaint + ", nor for rank 1");
}

// Steps still queued belong to the former shape's patterns, so they are dropped before new ones
// are drawn.
void UnitModel::RebuildActions() {
  pendingSteps.clear();
  movePattern = character->moveCells.empty() ? CellSet() : UiUtil::ParseCellSet(character->moveCells);
  if (equipment->baseActionId > 0) {
    baseAction = ActionOfGrade(equipment->baseActionId);
    EnsureSkills(baseAction->skillIds);
  }
  if (equipment->passiveId > 0) AddSkillsFromText(ActionOfGrade(equipment->passiveId)->skillIds);
  patterns = Select(ParseIntList(character->patternIds), GetRow<ActionPatternRow>);

  partIds = ParseIntList(character->markerList);
  for (const int partId : partIds) {
    // A part that is already there is kept with its present state; only ids not yet known get a
    // new obstacle.
    if (!parts.ContainsKey(partId))
      parts.Add(partId, MakeShared<FieldObstacle>(*this, partId, GetRoundedAttribute3()));
  }
  if (unitTemplate && unitTemplate->record) {
    for (const int traitId : unitTemplate->record->traitIds)
      AddSkillsFromText(GetRow<SkillLevelRow>(traitId)->skillIds);
  }
  // Must follow the loading of patterns above, since a scripted unit draws its next step from
  // them.
  PickNextAction();
  RefreshCard();

  if (character->extraActions.empty()) firstExtraAction = nullptr;
  for (const int actionId : ParseIntList(character->extraActions)) {
    const Shared<SkillLevelRow> extra = GetRow<SkillLevelRow>(actionId);
    if (!firstExtraAction) firstExtraAction = extra;
    AddSkillsFromText(extra->skillIds);
  }
}

// Patterns come first. Without them, an untransformed unit uses fixedActionId, or else the passive
// id from its template record. A transformed unit skips both and uses the action of its character
// row, if that holds a number.
void UnitModel::PickNextAction() {
  if (!character->patternIds.empty()) return PickScriptedAction();

  const int learnedId = unitTemplate && unitTemplate->record ? unitTemplate->record->passiveId : 0;
  if (const int ownId = fixedActionId > 0 ? fixedActionId : learnedId;
      ownId > 0 && transformCharacterId == 0) {
    currentAction = GetRow<SkillLevelRow>(ownId);
  } else if (const std::optional<int> usualId = TryParseInt(character->fixedAction)) {
    currentAction = GetRow<SkillLevelRow>(*usualId);
    telegraphed = true;
  } else {
    currentAction = nullptr;
  }
}

// Takes one step from the queue and draws a new pattern only when the queue is empty. If nothing
// can be drawn, the current action stays as it was.
void UnitModel::PickScriptedAction() {
  if (pendingSteps.empty()) DrawPattern();
  if (pendingSteps.empty()) return;
  currentAction = GetRow<SkillLevelRow>(pendingSteps.front().actionId);
  telegraphed = pendingSteps.front().telegraphed;
  RemoveAt(pendingSteps, 0);
}

// Picks a pattern by weight and queues its steps. With weights 30, 50 and 20 and a draw of 45, the
// first leaves 15 and the second leaves -35, so the second is taken.
void UnitModel::DrawPattern() {
  const int total = Sum(patterns, [](const auto& pattern) { return pattern->weight; });
  // Without a positive total, no pattern could bring the draw below zero, and the search would
  // find nothing to dereference.
  if (total <= 0) return;
  int draw = Random::Range(0, total);
  const auto& drawn =
      *std::ranges::find_if(patterns, [&](const auto& pattern) { return (draw -= pattern->weight) < 0; });
  for (const std::string& step : Split(drawn->steps, ListText::ItemSeparator)) {
    const std::vector<std::string> numbers = Split(step, ListText::PairSeparator);
    // A step of `4001*1` queues action 4001 as telegraphed; a second number other than 1 queues it
    // as not telegraphed.
    pendingSteps.push_back({ParseInt(numbers[0]), ParseInt(At(numbers, 1)) == 1});
  }
}

// A positive characterId takes on that shape; 0 or less goes back to the unit's own. Both ways
// leave the cell and drop the statuses whose row has keepOnTransform at 0.
void UnitModel::Transform(int characterId, float duration, std::string appearAnimation) {
  LeaveCell();
  pendingAnimation = std::move(appearAnimation);
  for (const Shared<StatusEffect>& status : statuses.Values()) {
    if (status->row->keepOnTransform == 0) RemoveState(*status->row);
  }

  if (characterId > 0) {
    // Only the step out of the unit's own shape saves the action. A second change on top of the
    // first would otherwise overwrite it with an action of the borrowed shape.
    if (transformCharacterId == 0) fixedActionId = currentAction ? currentAction->id : 0;
    // Set before Initialize, because PickNextAction reads it to decide whether the unit's own
    // action may be used.
    transformCharacterId = characterId;
    transformStart = GameplayModel::Instance().clock;
    transformDuration = duration;
    Initialize(characterId);
  } else {
    transformCharacterId = 0;
    Initialize(GetCharacterId());
    SetPosition(originCell, false);
    // Comes after Initialize, since ResetEnergy reads the starting energy from the character row,
    // which must be the unit's own again.
    ResetForPhase();
    SetAppearance(GetCharacterId(), nullptr);
  }
  RefreshSkillReadiness();
  AnnounceNewShape();
}

void UnitModel::RevertTransform() {
  Transform(0, 0, {});
  if (view) view->SetSkin(kDefaultSkin);
}

void UnitModel::ResetForPhase() {
  ForgetChoice();
  lastCaptionId = 0;
  ResetActions();
  ResetEnergy();
}

void UnitModel::ResetEnergy() { SetEnergy(character->startEnergy); }

// Empties parts, skills and statuses, then builds the unit again. Skills are disposed and statuses
// told of their removal before the tables that hold them are cleared.
void UnitModel::ResetForReuse() {
  if (view) view->ClearEffects();
  partIds.clear();
  parts.Clear();
  for (const Shared<BattleSkill>& skill : AllTriggerSkills()) skill->Dispose();
  triggerSkills.Clear();
  for (const Shared<StatusEffect>& status : statuses.Values()) status->OnRemoved();
  states.clear();
  statuses.Clear();
  actionSkills.Clear();

  stageModifiersApplied = false;
  SetFacing(GetSide() == Side::Player);
  pendingAnimation.clear();
  // Both branches end in Initialize, which refills the cleared tables. The stage modifiers flag
  // must be cleared before this, or they would not be applied again.
  transformCharacterId > 0 ? RevertTransform() : Initialize(GetCharacterId());
  RefreshStatusView();
}

void UnitModel::SetAppearance(int lookId, Ref<UnitModel> source) {
  modelPath = UiUtil::GetModelNameFor(lookId, source, this);
  // Only the first path is kept here, so later changes of look do not touch it.
  if (baseModelPath.empty()) baseModelPath = modelPath;
  if (view) view->ReloadSkeleton();
}

// The two values come from the defaults for a unit without a template, from the player's stored
// options on the player's side, and from the template otherwise.
void UnitModel::ReloadAppearanceIndices() {
  if (!unitTemplate) {
    const std::array<int, 3> defaults = PlayerDataCache::GetUnitDefaultBytes(GetCharacterId());
    aiLevel1 = defaults[0];
    aiLevel2 = defaults[1];
  } else if (GetSide() == Side::Player) {
    aiLevel1 = PlayerDataCache::Instance()->GetUnitByte(GetCharacterId(), kAiOptionGroup, 0);
    aiLevel2 = PlayerDataCache::Instance()->GetUnitByte(GetCharacterId(), kAiOptionGroup, 1);
  } else {
    aiLevel1 = unitTemplate->level1;
    aiLevel2 = unitTemplate->level2;
  }
}

// aiLevel1 is an index into the constant list, not the value itself.
int UnitModel::GetFirstAppearanceValue() const {
  return PlayerDataCache::Instance()->GetCachedConstantList().Get(aiLevel1);
}

int UnitModel::GetSecondAppearanceValue() const {
  return PlayerDataCache::Instance()->GetCachedConstantList().Get(aiLevel2);
}

}  // namespace game
