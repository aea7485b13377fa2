#pragma once

#include <cstdint>
#include <vector>

namespace rules {

/// What happened during a request, with the meaning of the event's values.
enum class GameEventType : int32_t {
  StageCleared = 1,    ///< Stage.
  CharacterAdded = 2,  ///< Character.
  GearAdded = 3,       ///< Gear; 1 at the day's rollover.
  CollectibleChanged = 5,
  OutfitUnlocked = 6,
  BoxOpened = 7,      ///< 1, box.
  Granted = 11,       ///< Id, count.
  QuestClaimed = 12,  ///< Quest.
  DefeatsCounted = 13,
  BossesKilled = 14,
  Class1Killed = 15,
  Class2Killed = 16,
  Class3Killed = 17,
  TimedStageWon = 18,
  ObjectsCounted = 19,
  CellsCounted = 20,
  EnergyRefilled = 21,
  PlayerLevelReached = 22,
  GearExpAdded = 28,
  StarTotalChanged = 29,
  GearRankRaised = 33,
  SignedIn = 34,          ///< Days in all.
  CharacterChanged = 35,  ///< Character.
  StageEventPair = 37,    ///< Key, amount.
  RunBattleWon = 39,      ///< Depth.
  ItemSpent = 40,         ///< Item, amount.
  ChapterStars = 42,      ///< Chapter, stars.
  PartySaved = 43,
  CharacterGearCount = 45,  ///< Character, pieces.
  ObjectivesRecorded = 50,
  RunStarted = 51,
  BattleWon = 52,  ///< 1, stage; the payload lists the characters.

  // Handled, but raised by nothing.
  InstanceMade = 10,  ///< Count, template.
  InstanceGraded = 23,
  SetMemberFound = 36,  ///< Id set.
  CharacterFitted = 41,
  ValueReached = 46,          ///< The second value.
  CombinationPartFound = 48,  ///< The second value.
  PatternChanged = 49,        ///< Character, pattern group.
  Rerolled = 81,
};

/// Queued by handlers, and turned into quest progress at the end of the request.
struct GameEvent {
  GameEventType type{};
  int value = 0;
  int value2 = 0;
  std::vector<int> payload;
};

}  // namespace rules
