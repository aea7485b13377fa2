// A skill's making, and when it may be used.

#include "battle/skills/BattleSkill.h"

#include <array>

#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/StatusEffect.h"
#include "battle/units/FieldObstacle.h"
#include "battle/units/UnitModel.h"
#include "core/ListText.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"

namespace game {
namespace {

using BattleHelpers::ParseIntList;

/// As `ownerRowIds`: only while its owner is the character that it was made for.
constexpr std::string_view kOwnCharacter = "self";

/// Values of `SkillRow::eventFilter`.
enum EventFilter { EnergyActions = 1, BaseActions = 2, Passives = 3 };

/// The first `Size` numbers of `a|b|...`; all 0 for an empty text.
template <size_t Size>
std::array<int, Size> ReadNumbers(const std::string& text) {
  std::array<int, Size> numbers{};
  if (text.empty()) return numbers;
  const std::vector<std::string> parts = Split(text, ListText::ItemSeparator);
  // A part that is not a number reads as 0, so a text such as `2|x|3` still gives 2, 0, 3; parts
  // past `Size` are ignored.
  for (size_t i = 0; i < Size; ++i) numbers[i] = TryParseInt(At(parts, i)).value_or(0);
  return numbers;
}

/// `a*b*c|...` as records of two integers and a third number.
template <class Record, class Third>
std::vector<Record> ReadTriples(const std::string& text) {
  // `0*2*0.5` becomes a record of 0, 2 and 0.5. Unlike `ReadNumbers`, this gives no 0 in place of
  // a number that fails to parse.
  return Select(TextListParser::SplitNonEmpty(text), [](const std::string& entry) {
    const std::vector<std::string> parts = Split(entry, ListText::PairSeparator);
    return Record{ParseInt(parts[0]), ParseInt(At(parts, 1)), Parse<Third>(At(parts, 2))};
  });
}

int Round() { return GameplayModel::Instance().GetTurn(); }

}  // namespace

// `createdRound` is at least 1, so a skill made before the first round counts round 1 as the first
// of its life. When the row cannot be read, the skill still exists: fields read before the error
// keep their values and the rest keep their defaults, where an empty list mostly means no
// restriction.
BattleSkill::BattleSkill(int skillId, SkillOwner owner)
    : skillId(skillId),
      owner(std::move(owner)),
      row(ConfigTables::GetRow<SkillRow>(skillId)),
      createdRound(std::max(Round(), 1)) {
  AdoptOwner();
  try {
    ReadRow();
  } catch (const Error& failure) {
    Log::Error("Skill {} cannot be read: {}", skillId, failure.what());
  }
}

void BattleSkill::AdoptOwner() {
  // The assignment is intended: `ownerUnit` stays null for a cell or a field object, and many
  // checks below then pass at once.
  if ((ownerUnit = UnitOf(owner))) {
    ownerRowId = ownerUnit->character->id;
    origin = ownerUnit->originCell;
    side = ownerUnit->GetSide();
    // A unit's first skills are made before its record is complete.
    ownerCode = ownerUnit->GetCharacterId() != 0 ? ownerUnit->GetCharacterId() : ownerRowId;
  } else if (const auto* ground = std::get_if<Ref<FieldCell>>(&owner); ground && *ground) {
    // `origin` and `side` are copies taken now. `GetCastCell` follows a unit that moves, but falls
    // back to this copy for the other owners.
    origin = (*ground)->GetCell();
    side = (*ground)->GetSide();
    ownerCode = (*ground)->GetCellTypeId();
  } else if (const auto* object = std::get_if<Shared<FieldObject>>(&owner)) {
    origin = (*object)->GetCell();
    side = (*object)->GetSide();
    ownerCode = (*object)->GetId();
  }
}

void BattleSkill::ReadRow() {
  // `tuple_cat` turns the array into a tuple that `tie` can assign from. The text `2|1|3` gives
  // `rangeKind` 2, `absoluteCells` true and `selectionMode` 3.
  std::tie(rangeKind, absoluteCells, selectionMode) = std::tuple_cat(ReadNumbers<3>(row->rangeText));
  std::tie(targetingMode, sideFilter, categoryFilter) = std::tuple_cat(ReadNumbers<3>(row->targetText));
  std::tie(skillType, damageKind) = std::tuple_cat(ReadNumbers<2>(row->typeText));
  std::tie(phase, cadence, cadenceValue) = std::tuple_cat(ReadNumbers<3>(row->timingText));
  hpConditions = ReadTriples<HpCondition, float>(row->hpConditions);
  ownerStatusRules = ReadTriples<StatusRule, int>(row->ownerStatusRules);
  targetStatusRules = ReadTriples<StatusRule, int>(row->targetStatusRules);
  intactPartIds = ParseIntList(row->intactPartIds);
  brokenPartIds = ParseIntList(row->brokenPartIds);
  requiredUsedSkills = ParseIntList(row->requiredUsedSkills);
  excludedUsedSkills = ParseIntList(row->excludedUsedSkills);
  // The word for the own character is no list of ids, so `ownerRowIds` stays empty and
  // `IsOwnerEligible` compares the row's text itself.
  if (row->ownerRowIds != kOwnCharacter) ownerRowIds = ParseIntList(row->ownerRowIds);
  allowedIds = ParseIntList(row->allowedIds);
  ownerGroups = ParseIntList(row->ownerGroups);
  targetGroups = ParseIntList(row->targetGroups);
  area = SkillAreaShape(skillId);
}

Shared<SkillPresentationRow> BattleSkill::GetVisualRow() const {
  if (row->presentationId > 0) return ConfigTables::GetRow<SkillPresentationRow>(row->presentationId);
  Log::Error("Skill {} has no presentation", skillId);
  return nullptr;
}

std::string BattleSkill::AppearMotion() const {
  const Shared<SkillPresentationRow> presentation = GetVisualRow();
  return presentation ? presentation->appearMotion : "";
}

Cell BattleSkill::GetCastCell() const { return ownerUnit ? ownerUnit->originCell : origin; }

bool BattleSkill::IsFacingRight() const { return !ownerUnit || ownerUnit->IsFacingDefault(); }

// With neither an owner unit nor a gameplay controller the roll is 0, which passes any activation
// chance that is not negative.
float BattleSkill::RollValue() {
  if (ownerUnit) return ownerUnit->NextRollFactor();
  return GameRoot::Instance().HasGameplayController() ? Battle().NextRollFactor() : 0;
}

// A `maxUses` of 0 or less means no limit.
bool BattleSkill::HasUsesLeft() const { return row->maxUses <= 0 || uses < row->maxUses; }

// Asks about neither the activation chance, the status and used-skill requirements nor the
// targets, which only `CanUseAuto` checks. It is not a pure question: `ResetTimeline` drops the
// hit contexts of the last use.
bool BattleSkill::CanUseNow() {
  ResetTimeline();
  return IsOwnerEligible() && HasUsesLeft() && IsAvailableThisTurn() &&
         CheckHpConditions(ownerUnit, nullptr) && PartsAllowUse();
}

bool BattleSkill::CanUseAuto() {
  ResetTimeline();
  if (!IsOwnerEligible() || !MeetsOwnerRequirements() || !HasUsesLeft()) return false;
  // The roll is drawn only after the checks above have passed, so moving this line changes which
  // later decisions get which roll. A roll equal to the chance passes.
  if (RollValue() > row->activationChance) return false;
  // When the row needs targets, `targets` must have been filled before this call, since nothing
  // here computes them.
  return PartsAllowUse() && IsAvailableThisTurn() && CheckHpConditions(ownerUnit, nullptr) &&
         (row->needsTargets != 1 || !targets.empty());
}

// A filter other than the three named ones lets every event code through. With `Passives`, codes
// 1, 3, 5 and 6 pass and 2 does not. Owner eligibility is not checked here.
bool BattleSkill::CanTriggerOn(int trigger, int eventCode) {
  constexpr std::array kPassiveTypes{1, 3, 5, 6};
  if (row->triggerType != trigger || row->typeCode == 0) return false;
  if (row->eventFilter == EnergyActions && eventCode != ActionKind::Energy) return false;
  if (row->eventFilter == BaseActions && eventCode != ActionKind::Base) return false;
  if (row->eventFilter == Passives && !Contains(kPassiveTypes, eventCode)) return false;
  return PartsAllowUse() && IsAvailableThisTurn() && HasUsesLeft();
}

bool BattleSkill::IsAvailableThisTurn() const {
  // Skills for the battle's start skip the phase and the cadence altogether.
  if (row->triggerType == Trigger::BattleStart) return true;
  // Picks the phase value to refuse. While the current phase equals `side`, a skill marked
  // `OpposingPhase` is refused; otherwise one marked `OwnPhase` is. Any other value passes in
  // both.
  if (phase == (GameplayModel::Instance().GetPhase() == side ? OpposingPhase : OwnPhase)) return false;

  // Counts from 1: a skill made in round 3 is in its third round of life in round 5.
  const int roundOfLife = Round() - createdRound + 1;
  switch (cadence) {
    case FromRound: return Round() >= cadenceValue;
    case InRoundOfLife: return roundOfLife >= 1 && roundOfLife == cadenceValue;
    case UpToRound: return Round() <= cadenceValue;
    // The first round of life never counts. With a value of 2, a skill made in round 3 is
    // available in rounds 4, 6, 8 and so on.
    case EveryNthRound: return roundOfLife > 1 && Remainder(roundOfLife, cadenceValue) == 0;
    default: return true;
  }
}

// Mirrors `IsAvailableThisTurn` for the two cadences that can run out. A skill made in round 3
// with `InRoundOfLife` 2 is available in round 4 and expired from round 5 on. Rows without a
// trigger never expire.
bool BattleSkill::IsExpired() const {
  if (row->triggerType <= Trigger::None) return false;
  if (cadence == InRoundOfLife) return Round() - createdRound >= std::max(cadenceValue, 0);
  return cadence == UpToRound && Round() > cadenceValue;
}

bool BattleSkill::IsOwnerEligible() const {
  if (!ownerUnit) return true;
  const CharacterRow& character = *ownerUnit->character;
  if (!ownerGroups.empty() && !Contains(ownerGroups, character.familyId)) return false;
  // `ownerRowId` was taken when the skill was made, so the skill stops being eligible once its
  // unit has another character row.
  if (row->ownerRowIds == kOwnCharacter) return character.id == ownerRowId;
  return ownerRowIds.empty() || Contains(ownerRowIds, character.id);
}

bool BattleSkill::Meets(const UnitModel& unit, const std::vector<StatusRule>& rules) {
  // All rules must hold, and an empty list passes.
  return std::ranges::all_of(rules, [&](const StatusRule& rule) {
    const Shared<StatusEffect> status = unit.GetTimedState(rule.statusId);
    if (rule.mode == StatusRule::Absent) return !status;
    // Every mode but `Absent` needs the status to be there, so `AtMost` fails for a unit without
    // it instead of counting 0 stacks.
    if (!status) return false;
    if (rule.mode == StatusRule::AtMost) return status->GetStacks() <= rule.stacks;
    return rule.mode != StatusRule::AtLeast || status->GetStacks() >= rule.stacks;
  });
}

// One of the required skills is enough, while a single excluded one refuses. Both look at
// `usedSkillIds`, which `OnCastEnd` fills.
bool BattleSkill::MeetsOwnerRequirements() const {
  if (!ownerUnit) return true;
  const auto wasUsed = [this](int id) { return ownerUnit->usedSkillIds.Contains(id); };
  return ownerUnit->criticalCount >= row->requiredCriticals &&
         ownerUnit->guardHitCount >= row->requiredGuardHits && Meets(*ownerUnit, ownerStatusRules) &&
         (requiredUsedSkills.empty() || std::ranges::any_of(requiredUsedSkills, wasUsed)) &&
         std::ranges::none_of(excludedUsedSkills, wasUsed);
}

bool BattleSkill::PartsAllowUse() const {
  if (!ownerUnit) return true;
  const auto isIntact = [this](int partId) {
    const Shared<FieldObstacle> part = ownerUnit->TryGetPart(partId);
    // A part that the unit does not have counts as not intact, just like a broken one.
    return part && !part->IsBroken();
  };
  // Every part in `brokenPartIds` must be broken or missing, but one intact part out of
  // `intactPartIds` is enough. Empty lists ask for nothing.
  return std::ranges::none_of(brokenPartIds, isIntact) &&
         (intactPartIds.empty() || std::ranges::any_of(intactPartIds, isIntact));
}

}  // namespace game
