#pragma once

#include <vector>

#include "data/config/rows/ConfigRow.h"

namespace rules {

enum class ChapterKind : int32_t { Main = 0, Side = 1, Weekday = 2, Event = 3, SpecialEvent = 200 };

/// A reward for collecting stars in a chapter.
struct TierDefinition {
  int threshold = 0;
  int rewardId = 0;  ///< A package.

  PROTO_MESSAGE(TierDefinition, threshold, rewardId);
};

/// An objective of a stage. One that is missing here earns no star.
struct Table00Row : ConfigRowOf<ConfigTableId::Objective> {
  PROTO_MESSAGE(Table00Row, id);
};
using ObjectiveRow = Table00Row;

/// Something that drops loot when it is defeated.
struct Table04Row : ConfigRowOf<ConfigTableId::Defeat> {
  int dropPool = 0;  ///< A reward set, rolled once for each defeat.
  int unused3 = 0;
  int unused4 = 0;

  PROTO_MESSAGE(Table04Row, id, dropPool, unused3, unused4);
};
using DefeatRow = Table04Row;

struct Table05Row : ConfigRowOf<ConfigTableId::Chapter> {
  OrderedMap<int, TierDefinition> tiers;  ///< Tier i is kept under 1 << i.
  WeekdayMap openDays;                    ///< Of a weekday chapter; a missing day is shut.
  ChannelMap channels;
  ChapterKind chapterKind{};
  int teamId = 0;  ///< The party that fights here.
  int prerequisiteStage = 0;
  int minPlayerLevel = 0;
  IntMap unitLevels;  ///< Character to least level.
  IntMap unitGrades;  ///< Character to least grade.

  /// Null when the bit has no tier.
  const TierDefinition* GetTier(int bit) const { return tiers.Find(bit); }
  bool IsKind3Or200() const {
    return chapterKind == ChapterKind::Event || chapterKind == ChapterKind::SpecialEvent;
  }
  bool IsOpenOn(int dayOfWeek) const { return openDays.GetOr(dayOfWeek); }

  PROTO_MESSAGE(Table05Row, id, tiers, openDays, channels, chapterKind, teamId, prerequisiteStage,
                minPlayerLevel, unitLevels, unitGrades);
};
using ChapterRow = Table05Row;

/// An enemy whose defeats are counted.
struct Table27Row : ConfigRowOf<ConfigTableId::Tally> {
  int tallyGroup = 0;  ///< 2 and 3 are bosses.
  int tallyClass = 0;  ///< 1 to 3.
  std::vector<int> unused4;

  PROTO_MESSAGE(Table27Row, id, tallyGroup, tallyClass, unused4);
};
using TallyRow = Table27Row;

/// A field object whose destruction is counted.
struct Table32Row : ConfigRowOf<ConfigTableId::CountedObject> {
  PROTO_MESSAGE(Table32Row, id);
};
using CountedObjectRow = Table32Row;

struct Table33Row : ConfigRowOf<ConfigTableId::Stage> {
  IntMap objectives;             ///< Bit to objective; each is worth a star.
  std::vector<int> rewardPools;  ///< Reward sets, each rolled once for a win.
  std::vector<int> unused4;
  std::vector<int> unused5;
  IntMap unused6;
  int previousStage = 0;
  bool unused8 = false;
  int energyCost = 0;  ///< Paid on a win.
  int chapter = 0;
  int playerExperience = 0;
  int characterExperience = 0;
  int gearExperience = 0;
  int rewardCurrencyAmount = 0;
  IntMap eventMap;  ///< Key to amount, for quests that count by key.
  int minPlayerLevel = 0;
  IntMap unitLevels;
  IntMap unitGrades;

  PROTO_MESSAGE(Table33Row, id, objectives, rewardPools, unused4, unused5, unused6, previousStage, unused8,
                energyCost, chapter, playerExperience, characterExperience, gearExperience,
                rewardCurrencyAmount, eventMap, minPlayerLevel, unitLevels, unitGrades);
};
using StageRow = Table33Row;

/// A kind of field cell that is counted.
struct Table41Row : ConfigRowOf<ConfigTableId::CountedCell> {
  PROTO_MESSAGE(Table41Row, id);
};
using CountedCellRow = Table41Row;

}  // namespace rules
