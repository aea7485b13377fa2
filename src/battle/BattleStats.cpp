/*
 * Tallies what the units of a battle do and suffer, and judges the stage's conditions by those
 * tallies. Units are entered with AddUnit, after which events are recorded under their serials,
 * partly per unit and partly in totals for the whole battle. EvaluateCondition only reads the
 * tallies, so it can be asked during the battle as well as after it. BuildResultCounts merges the
 * per-unit tallies into one map from row id to count.
 */
#include "battle/BattleStats.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "battle/field/FieldObject.h"
#include "battle/skills/StatusEffect.h"
#include "battle/units/UnitModel.h"
#include "core/ListText.h"
#include "core/UiState.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "model/LevelScaledValue.h"

namespace game {
namespace {

/// Values of `StageConditionRow::typeCode`.
enum ConditionKind {
  // These numbers come from the stage rows, so they cannot be renumbered here alone. A code that
  // is not listed ends in the default case of EvaluateCondition.
  KeepHpAbove = 1,
  EndWithHpAbove = 2,
  WinWithinTurns = 3,
  BringCharacter = 6,
  LeaveCharacter = 8,
  BringEquipment = 9,
  KillWithObject = 10,
  AvoidObject = 11,
  AvoidTerrain = 12,
  StandOnTerrain = 13,
  AvoidStatus = 14,
  KillOfClass = 17,
  BreakPart = 18,
  LoseAtMost = 22,
  TouchObject = 25,
  KillWithCharacter = 26,
  UseSkill = 28,
  AvoidSkill = 29,
  KillNamed = 30,
};

/// Something to reach, which is open until then.
ConditionStanding Goal(int value, int wanted) {
  // Never fails. With 3 wanted, 2 is still open and 3 is met; with 0 wanted it is met from the
  // start.
  return {value >= wanted ? ConditionStanding::Met : ConditionStanding::Open, static_cast<float>(value)};
}

/// Something to keep to, which holds until it is broken.
ConditionStanding Rule(bool isBroken, float value) {
  // Never open, so an unbroken rule already counts as met in the middle of the battle.
  return {isBroken ? ConditionStanding::Failed : ConditionStanding::Met, value};
}

// The limit itself is still allowed: with at most 2, a count of 2 holds and 3 fails.
ConditionStanding Limit(int value, int most) { return Rule(value > most, static_cast<float>(value)); }

// Units of another kind that fight on the player's side are not heroes, so their loss or low hit
// points do not count against the player.
bool IsHero(const UnitModel& unit) {
  return unit.GetSide() == Side::Player && unit.character->unitKind == UnitKind::Playable;
}

// Looks at the slots that the player filled, not at the units on the field, and passes over empty
// slots.
template <class Test>
bool PartyHas(Test test) {
  return std::ranges::any_of(GameBehaviour::GetUiState().unitSlotsA,
                             [&](const auto& entry) { return entry && test(*entry); });
}

}  // namespace

// Stacks keep their maximum while the count grows each time: a status given with 2 stacks and then
// with 1 has value 2 and count 2.
void UnitBattleStats::RecordStatus(const StatusEffect& status) {
  StatusTally& tally = statusTallies.GetOrAdd(status.statusId);
  tally.RaiseValue(status.GetStacks());
  ++tally.count;
}

// Kills are kept as serials and turned into character ids only here, so the controller must still
// know the dead units at this point.
void UnitBattleStats::AddKillsByType(OrderedMap<int, int>& counts) const {
  for (const int serial : kills) ++counts.GetOrAdd(Battle().GetUnit(serial)->character->id);
}

void UnitBattleStats::AddFieldObjectCounts(OrderedMap<int, int>& counts) const {
  for (const auto& [rowId, count] : fieldObjectCounts) counts.GetOrAdd(rowId) += count;
}

// Concerns this unit's own death: it adds one under the row of the cell that killed it, and
// nothing if a unit or an object did.
void UnitBattleStats::AddTerrainKill(OrderedMap<int, int>& counts) const {
  if (std::holds_alternative<Ref<FieldCell>>(killer) && killerKey > 0) ++counts.GetOrAdd(killerKey);
}

// A serial that is already entered keeps the tallies it has.
void BattleStats::AddUnit(const UnitModel& unit) {
  unitStats.TryAdd(unit.GetSerial(), {.typeRowId = unit.character->id, .side = unit.GetSide()});
}

// Updates three things: the totals by the dead unit's side and kind, the killer's own list, and
// the dead unit's note of what killed it.
void BattleStats::OnUnitKilled(int serial, const SkillOwner& killer, int key) {
  const UnitModel& dead = *Battle().GetUnit(serial);
  // Counted whoever the killer was. KillOfClass and KillNamed are judged by these totals.
  if (dead.GetSide() == Side::Enemy) {
    ++enemyKillsByCategory.GetOrAdd(dead.character->classNumber);
    ++enemyKillsByType.GetOrAdd(dead.character->id);
  }
  if (IsHero(dead)) ++ownUnitsLost;

  // A unit or an object as killer replaces the key that was passed in with its own id. For a cell
  // the passed key stays, and AddTerrainKill later reads it.
  if (const Ref<UnitModel> unit = UnitOf(killer)) {
    if (UnitBattleStats* stats = unitStats.Find(unit->GetSerial())) stats->AddKill(serial);
    key = unit->character->id;
  } else if (const auto* object = std::get_if<Shared<FieldObject>>(&killer)) {
    key = (*object)->GetId();
    if (dead.GetSide() != Side::Player) ++fieldObjectKills.GetOrAdd(key);
  }
  if (UnitBattleStats* stats = unitStats.Find(serial)) {
    stats->killer = killer;
    stats->killerKey = key;
  }
}

// One minimum is shared by all heroes, and it never rises again: a hero at 30 of 120 sets it to
// 0.25, and healing does not undo that. The casts keep the division from being cut to a whole
// number.
void BattleStats::UpdateMinHpRatio(int serial, int hitPoints) {
  const Ref<UnitModel> unit = Battle().GetUnit(serial);
  if (!unit || !IsHero(*unit)) return;
  minHpRatio =
      std::min(minHpRatio, static_cast<float>(hitPoints) / static_cast<float>(unit->GetRoundedAttribute3()));
}

// A serial that AddUnit has not entered is ignored, here and in the two methods below.
void BattleStats::CountFieldObjectTouch(int serial, int rowId) {
  if (UnitBattleStats* stats = unitStats.Find(serial)) stats->CountFieldObject(rowId);
}

void BattleStats::CountCellTurn(int serial, int cellTypeId) {
  if (UnitBattleStats* stats = unitStats.Find(serial)) stats->CountCellType(cellTypeId);
}

void BattleStats::RecordStatus(int serial, const StatusEffect& status) {
  if (UnitBattleStats* stats = unitStats.Find(serial)) stats->RecordStatus(status);
}

void BattleStats::BuildResultCounts(OrderedMap<int, int>& counts) const {
  for (const auto& [serial, stats] : unitStats) {
    // A player's unit adds its kills and the objects it touched, any other unit only its death by
    // terrain. Kills made by the enemy therefore stay out of the result.
    if (stats.side != Side::Player) {
      stats.AddTerrainKill(counts);
    } else {
      stats.AddKillsByType(counts);
      stats.AddFieldObjectCounts(counts);
    }
  }
}

// Takes the getter as a parameter so that objects and terrain share one loop. The side is the one
// noted in AddUnit, not the unit's present one.
int BattleStats::SumOverOwnUnits(int (UnitBattleStats::*count)(int) const, int rowId) const {
  return Sum(unitStats, [&](const auto& entry) {
    return entry.second.side == Side::Player ? (entry.second.*count)(rowId) : 0;
  });
}

// Adds up how often the status was given, not its stacks.
int BattleStats::StatusesOnHeroes(int statusId) const {
  return Sum(unitStats, [&](const auto& entry) {
    return IsHero(*Battle().GetUnit(entry.first)) ? entry.second.GetStatusCount(statusId) : 0;
  });
}

int BattleStats::KillsBy(int characterId) const {
  for (const auto& [serial, stats] : unitStats) {
    if (stats.side == Side::Player && stats.typeRowId == characterId) return stats.GetKillCount();
  }
  return 0;
}

// Class 0 stands for classes 1 to 3 together: with 4, 2 and 1 kills it answers 7.
int BattleStats::KillsOfClass(int classNumber) const {
  return classNumber != 0 ? enemyKillsByCategory.GetOr(classNumber)
                          : KillsOfClass(1) + KillsOfClass(2) + KillsOfClass(3);
}

ConditionStanding BattleStats::FinalHpStanding(float least) const {
  Ref<UnitModel> lastHero;
  for (const auto& [serial, stats] : unitStats) {
    if (const Ref<UnitModel> unit = Battle().GetUnit(serial); IsHero(*unit)) lastHero = unit;
  }
  // Until MarkStarted has set startMark, or without a hero, the rule holds with value 0.
  if (!GameplayModel::Instance().startMark || !lastHero) return Rule(false, 0);
  return Rule(lastHero->GetHitPointRatio() < least, lastHero->GetHitPointRatio());
}

ConditionStanding BattleStats::EvaluateCondition(const StageConditionRow& condition) const {
  const std::vector<std::string> parts = Split(condition.parameter, ListText::ItemSeparator);
  // The parameter is parsed only in the cases that need it, because its form depends on the type:
  // a ratio, one id, or an id with an amount. For KillWithCharacter, the parts 12 and 3 ask for 3
  // kills by character 12.
  const auto subject = [&] { return ParseInt(parts[0]); };
  const auto amount = [&] { return ParseInt(At(parts, 1)); };
  const auto isTheCharacter = [&](const UnitTemplate& entry) { return entry.unitId == subject(); };
  const auto required = [](bool isThere) { return Rule(!isThere, isThere ? 1 : 0); };

  switch (condition.typeCode) {
    case KeepHpAbove: return Rule(minHpRatio < ParseFloat(condition.parameter), minHpRatio);
    case EndWithHpAbove: return FinalHpStanding(ParseFloat(condition.parameter));
    // Looks for the first wave that ended after the limit. With a limit of 5 and waves ended in
    // turns 3 and 7, it fails with value 7; if none was late, the value is 0 and the rule holds.
    case WinWithinTurns:
      return Limit(FirstOrDefault(battleTimes, [&](int turn) { return turn > subject(); }), subject());
    case BringCharacter: return required(PartyHas(isTheCharacter));
    case LeaveCharacter: return Rule(PartyHas(isTheCharacter), 0);
    case BringEquipment:
      return required(
          PartyHas([&](const UnitTemplate& entry) { return entry.part && entry.part->id == subject(); }));
    // At least one kill is asked for, since an amount of 0 would be met before anything happened.
    case KillWithObject: return Goal(fieldObjectKills.GetOr(subject()), std::max(amount(), 1));
    // Reads the same touches as TouchObject, here as a limit and there as a goal. The terrain and
    // skill pairs work alike.
    case AvoidObject:
      return Limit(SumOverOwnUnits(&UnitBattleStats::GetFieldObjectCount, subject()), amount());
    case TouchObject:
      return Goal(SumOverOwnUnits(&UnitBattleStats::GetFieldObjectCount, subject()), amount());
    case AvoidTerrain: return Limit(SumOverOwnUnits(&UnitBattleStats::GetCellTypeCount, subject()), amount());
    case StandOnTerrain:
      return Goal(SumOverOwnUnits(&UnitBattleStats::GetCellTypeCount, subject()), amount());
    case AvoidStatus: return Limit(StatusesOnHeroes(subject()), amount());
    case KillOfClass: return Goal(KillsOfClass(subject()), amount());
    case BreakPart: return Goal(IsPartBroken(subject()), 1);
    // The first part is the limit itself here, and only lost heroes are counted.
    case LoseAtMost: return Limit(ownUnitsLost, subject());
    case KillWithCharacter: return Goal(KillsBy(subject()), amount());
    case UseSkill: return Goal(skillUses.GetOr(subject()), amount());
    case AvoidSkill: return Limit(skillUses.GetOr(subject()), amount());
    // The first part lists several characters whose kills are added up. Duplicates are removed
    // because a repeated id would count its kills twice: 7 and 7 with 2 kills would give 4.
    case KillNamed: {
      const std::vector<int> named =
          Distinct(TextListParser::ParseIntList(parts[0], ListText::PairSeparator));
      return Goal(Sum(named, [this](int characterId) { return enemyKillsByType.GetOr(characterId); }),
                  amount());
    }
    // An unknown type stays open with value 0, so it never counts as met.
    default: Log::Error("There is no stage condition of type {}", condition.typeCode); return {};
  }
}

}  // namespace game
