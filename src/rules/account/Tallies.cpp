/*
 * Turns the outcome of a battle or a stage into rewards, counters and queued events on the
 * account. A tally maps row ids to counts: one method grants a drop pool per defeat, another sums
 * kills by group, by class and by single enemy before it reports them. Newly reached objectives
 * set bits in the stage record, and the chapter's star total is then worked out afresh from the
 * stage records.
 */
#include <bit>

#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

constexpr int kEliteGroup = 2;
constexpr int kBossGroup = 3;

struct EnemyClass {
  int tallyClass;
  GameEventType event;
  int counter;
};

constexpr EnemyClass kEnemyClasses[] = {
    {1, GameEventType::Class1Killed, CounterKey::Class1Kills},
    {2, GameEventType::Class2Killed, CounterKey::Class2Kills},
    {3, GameEventType::Class3Killed, CounterKey::Class3Kills},
};

}  // namespace

void PlayerAccount::GrantBattleDrops(const IntMap& tally, std::string& log) {
  // Holds one entry per defeat, so its length doubles as the number of defeats: a count of 3 adds
  // the row's drop pool three times and raises the counter by 3.
  std::vector<int> rewardSetIds;
  for (const auto& [id, count] : tally) {
    const auto* defeat = config.TryGet<DefeatRow>(id);
    if (defeat && count > 0) rewardSetIds.insert(rewardSetIds.end(), count, defeat->dropPool);
  }
  GrantPools(rewardSetIds, RewardSource::Drops, log);
  AddCounter(CounterKey::Defeats, Count(rewardSetIds));
  QueueEvent(GameEventType::DefeatsCounted, Count(rewardSetIds));
}

void PlayerAccount::RecordBattleTallies(const IntMap& tally) {
  IntMap byGroup, byClass, byEnemy;
  int objects = 0;
  int cells = 0;
  for (const auto& [id, count] : tally) {
    // An id is tried as an enemy first, then as an object, then as a cell; one that is none of
    // these is left out.
    if (const auto* enemy = config.TryGet<TallyRow>(id)) {
      byGroup.GetOrAdd(enemy->tallyGroup) += count;
      byClass.GetOrAdd(enemy->tallyClass) += count;
      byEnemy.Set(id, count);
    } else if (config.IsRowOfClass<CountedObjectRow>(id)) {
      objects += count;
    } else if (config.IsRowOfClass<CountedCellRow>(id)) {
      cells += count;
    }
  }

  if (const int bosses = byGroup.GetOr(kEliteGroup) + byGroup.GetOr(kBossGroup); bosses != 0) {
    AddCounter(CounterKey::BossKills, bosses);
    QueueEvent(GameEventType::BossesKilled, bosses);
  }
  for (const auto& [tallyClass, event, counter] : kEnemyClasses) {
    if (const int kills = byClass.GetOr(tallyClass); kills > 0) {
      QueueEvent(event, kills);
      AddCounter(counter, kills);
    }
  }
  AddCounters(byEnemy);
  if (objects != 0) QueueEvent(GameEventType::ObjectsCounted, objects);
  if (cells != 0) QueueEvent(GameEventType::CellsCounted, cells);
}

void PlayerAccount::RecordStageObjectives(const StageRow& stage, StageRecord& record,
                                          const std::optional<std::vector<int>>& achieved) {
  if (achieved) {
    for (const auto& [bit, objectiveId] : stage.objectives) {
      // A bit that is already set is skipped, so reaching the same objective again does not raise
      // its counter twice.
      if ((record.goalBits & bit) || !Contains(*achieved, objectiveId) ||
          !config.IsRowOfClass<ObjectiveRow>(objectiveId))
        continue;
      record.goalBits |= bit;
      AddCounter(objectiveId, 1);
    }
    QueueEvent(GameEventType::ObjectivesRecorded);
  }

  ActivityRecord* chapter = activityTable.TryGetValue(stage.chapter);
  const RowSpan<StageRow> stages = config.TryGetTable33Group(stage.chapter);
  if (!chapter || stages.empty()) return;
  int stars = 0;
  int cleared = 0;
  for (const StageRow* sibling : stages) {
    StageRecord* progress = stageTable.TryGetValue(sibling->id);
    if (!progress) continue;
    // Each set bit is one star: goal bits of 5, binary 101, give 2.
    progress->goalCount = std::popcount(static_cast<unsigned>(progress->goalBits.Get()));
    stars += progress->goalCount;
    ++cleared;
  }
  if (stars != chapter->points) {
    chapter->points = stars;
    QueueEvent(GameEventType::StarTotalChanged);
    QueueEvent(GameEventType::ChapterStars, stage.chapter, stars);
  }
  // A stage counts as cleared once it has a record, even one without stars. This event does not
  // depend on a change of the total.
  if (cleared == Count(stages)) QueueEvent(GameEventType::ChapterStars, stage.chapter, stars);
}

}  // namespace rules
