#pragma once

// Quests, timed events and the rewards of coming back.

#include <string>

#include "data/rows/ConfigRow.h"

namespace game {

/// A quest or an achievement. `typeCode` 1 is listed only while the player has a record of it: a stage quest,
/// or a daily one once it is drawn.
struct OfferRow : ConfigRow {
  static void Describe(TypeBuilder<OfferRow>& type);

  int sortOrder = 0;
  int category = 0;          ///< Its tab; 0 and 10 are not listed, 4 belongs to the pass.
  std::string prerequisite;  ///< `keyword*number`; may be empty.
  std::string triggerKey;    ///< `stage*...`.
  int targetCount = 0;
  std::string rewards;  ///< `item*count|...`.
  int keepWhenClaimed = 0;
  std::string link;
  /// `WaveRow`s. `id|...`: one is drawn as the stage's branch wave.
  std::string branchWaveIds;
  std::string channelList;
};
using QuestDataRow = OfferRow;

/// A group of quests.
struct StoreDataIRow : ConfigRow {
  static void Describe(TypeBuilder<StoreDataIRow>& type);

  int sortOrder = 0;
  int mainOfferId = 0;      ///< `QuestDataRow`.
  std::string subOfferIds;  ///< `QuestDataRow`s. `id|...`.
  std::string bannerSprite;
};
using OfferGroupRow = StoreDataIRow;

/// A timed event. `typeCode` 1 opens a chapter, 2 is a shop badge, 4 has steps, 5, 6 and 15 have tasks, 14 is
/// the reward pass.
struct StoreDataBRow : ConfigRow {
  static void Describe(TypeBuilder<StoreDataBRow>& type);

  /// 0 nothing, 1 step track, 2 content view, 3 choice, 5 extra object, 10 quest list.
  int layout = 0;
  int showDates = 0;
  int listed = 0;  ///< Above 0 gets a tab.
  int tabOrder = 0;
  std::string tabIcon;
  int subtitleTextId = 0;
  std::string bannerSprite;
  int button1TextId = 0;  ///< 0 hides the button.
  int button1Action = 0;  ///< 0 link, 1 claim.
  std::string button1Link;
  int button2TextId = 0;
  int button2Action = 0;
  std::string button2Link;
  std::string textIds;     ///< Four texts `a|b|c|d`.
  std::string spriteList;  ///< Banner and link button, `a|b`.
  std::string link;
};
using TimedEventRow = StoreDataBRow;

/// A step or an entry of a timed event.
struct StoreDataARow : ConfigRow {
  static void Describe(TypeBuilder<StoreDataARow>& type);

  int activityId = 0;     ///< `TimedEventRow`.
  std::string target;     ///< By the event: a chapter id, a quest id, or shop ids.
  std::string condition;  ///< The last `*` part is the points threshold.
  std::string rewards;    ///< `item*count|...`.
  std::string link;
  int sortOrder = 0;
};
using ActivityTaskRow = StoreDataARow;

/// An option of a choice event.
struct StoreDataGRow : ConfigRow {
  static void Describe(TypeBuilder<StoreDataGRow>& type);

  int optionValue = 0;
};
using ActivityChoiceRow = StoreDataGRow;

/// A level of the reward pass.
struct StoreDataCRow : ConfigRow {
  static void Describe(TypeBuilder<StoreDataCRow>& type);

  int level = 0;               ///< From 1.
  int pointsToNext = 0;        ///< 0 or less on the last level.
  std::string levelPrice;      ///< `item*count|...`.
  std::string freeRewards;     ///< `item*count|...`.
  std::string premiumRewards;  ///< `item*count|...`.
};
using PassLevelRow = StoreDataCRow;

/// The reward of a daily sign-in.
struct ItemDataARow : ConfigRow {
  static void Describe(TypeBuilder<ItemDataARow>& type);

  int day = 0;
  std::string dailyReward;      ///< `item*count|...`; the first pair is used.
  std::string milestoneReward;  ///< The same; empty when the day is no milestone.
};
using LoginRewardRow = ItemDataARow;

/// A player level. Rows stand in level order from 1: they are found by position.
struct StoreDataERow : ConfigRow {
  static void Describe(TypeBuilder<StoreDataERow>& type);

  int level = 0;
  int staminaCap = 0;
  int levelUpBonus = 0;
  int unlockTextId = 0;
  int nextUnlockTextId = 0;
};
using PlayerLevelRow = StoreDataERow;

}  // namespace game
