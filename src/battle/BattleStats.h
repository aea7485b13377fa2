#pragma once

#include "battle/Battle.h"

namespace game {

struct StatusTally {
  void RaiseValue(int stacks) { value = std::max(value, stacks); }

  /// The most stacks that it has had, and how often it was given.
  int value = 0;
  int count = 0;
};

/// What one unit has done and met.
struct UnitBattleStats {
  void AddKill(int serial) { kills.push_back(serial); }
  int GetKillCount() const { return Count(kills); }
  void CountFieldObject(int rowId) { ++fieldObjectCounts.GetOrAdd(rowId); }
  int GetFieldObjectCount(int rowId) const { return fieldObjectCounts.GetOr(rowId); }
  void CountCellType(int rowId) { ++cellTypeCounts.GetOrAdd(rowId); }
  int GetCellTypeCount(int rowId) const { return cellTypeCounts.GetOr(rowId); }
  void RecordStatus(const StatusEffect& status);
  int GetStatusCount(int statusId) const { return statusTallies.GetOr(statusId).count; }
  int GetStatusValue(int statusId) const { return statusTallies.GetOr(statusId).value; }

  // These add to the counts of a battle's result.
  void AddKillsByType(OrderedMap<int, int>& counts) const;
  void AddFieldObjectCounts(OrderedMap<int, int>& counts) const;
  void AddTerrainKill(OrderedMap<int, int>& counts) const;

  int typeRowId = 0;
  int side = 0;
  SkillOwner killer;
  /// The killer's row.
  int killerKey = 0;
  std::vector<int> kills;
  OrderedMap<int, StatusTally> statusTallies;
  OrderedMap<int, int> cellTypeCounts;
  OrderedMap<int, int> fieldObjectCounts;
};

/// How a stage's condition stands.
struct ConditionStanding {
  enum State { Open = 0, Met = 1, Failed = 2 };

  bool IsMet() const { return state == Met; }

  State state = Open;
  /// A count, or for the conditions on hit points a ratio.
  float value = 0;
};

/// The tallies of all the waves of a battle, by which its conditions are judged. Units go by their serials.
class BattleStats {
 public:
  void AddUnit(const UnitModel& unit);
  /// `key` is the row of a killer that is a cell.
  void OnUnitKilled(int serial, const SkillOwner& killer, int key);
  void UpdateMinHpRatio(int serial, int hitPoints);
  void CountFieldObjectTouch(int serial, int rowId);
  void CountCellTurn(int serial, int cellTypeId);
  void RecordStatus(int serial, const StatusEffect& status);
  void CountSkillUse(int skillId) { ++skillUses.GetOrAdd(skillId); }
  void AddBrokenPart(int rowId) { AddUnique(brokenParts, rowId); }
  /// The turn in which a wave ended.
  void AddBattleTime(int turn) { battleTimes.push_back(turn); }

  bool IsPartBroken(int rowId) const { return Contains(brokenParts, rowId); }
  ConditionStanding EvaluateCondition(const StageConditionRow& condition) const;
  void BuildResultCounts(OrderedMap<int, int>& counts) const;

  int ownUnitsLost = 0;

 private:
  int SumOverOwnUnits(int (UnitBattleStats::*count)(int) const, int rowId) const;
  int StatusesOnHeroes(int statusId) const;
  int KillsBy(int characterId) const;
  int KillsOfClass(int classNumber) const;
  ConditionStanding FinalHpStanding(float least) const;

  OrderedMap<int, UnitBattleStats> unitStats;
  std::vector<int> battleTimes;
  std::vector<int> brokenParts;
  OrderedMap<int, int> fieldObjectKills;
  OrderedMap<int, int> enemyKillsByCategory;
  OrderedMap<int, int> enemyKillsByType;
  OrderedMap<int, int> skillUses;
  /// The lowest that any hero has been.
  float minHpRatio = 1;
};

}  // namespace game
