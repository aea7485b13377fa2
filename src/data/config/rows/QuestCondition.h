#pragma once

#include <cstdint>

namespace rules {

/// What a quest counts. Unless a comment says otherwise it is reached at its row's `targetCount`. Kinds
/// without a name are counted only by events that nothing raises.
enum class QuestCondition : int32_t {
  MainStagesWon = 1,
  SideStagesWon = 2,
  WeekdayStagesWon = 3,
  StageWon = 5,  ///< The stage `conditionKey`.
  CharactersOwned = 6,
  GearOwned = 7,
  AvatarsOwned = 9,
  OutfitsOwned = 10,
  BoxesOpened = 12,
  Defeats = 13,
  Class3Kills = 14,
  Class2Kills = 15,
  Class1Kills = 16,
  BossKills = 17,
  Obtained = 19,  ///< Of `targetId`.
  ObjectsDestroyed = 20,
  StagesWon = 21,
  DailyQuestsClaimed = 22,
  TimedStagesWon = 23,
  CellsCounted = 24,
  EnergyRefills = 26,
  PlayerLevel = 27,
  SharedProgress = 32,
  GearAtTopLevel = 34,
  TotalStars = 35,
  SetCollected = 37,  ///< All of the id set `paramB`.
  StageEvent = 38,    ///< The amounts under the key `paramB` of the won stages' event maps.
  GearAtTopRank = 41,
  CharacterLevel = 42,  ///< Of the character `paramA`.
  SignInDays = 43,
  RunDepth = 49,
  Spent = 50,              ///< Of `targetId`.
  CharactersAtLevel = 51,  ///< `paramA` characters at level `targetCount`.
  FittedCharacters = 52,
  ChapterStars = 53,  ///< In the chapter `targetId`.
  PartySize = 54,
  CounterRaised = 55,     ///< The counter `targetId`, such as an objective's.
  InstancesAtGrade = 56,  ///< `paramD` item instances of grade `paramC`.
  ListedChapterWon = 57,  ///< Any stage of a chapter in `idList`.
  GearAtRank = 58,        ///< `paramC` pieces at rank `paramD`.
  RunsStarted = 59,
  CharacterGear = 61,  ///< `paramD` pieces for the character `paramC`.
  CombinationPartsMade = 62,
  Combination = 63,         ///< One of `idList`.
  BoxOpened = 64,           ///< The box `paramC`, `paramD` times.
  Pattern = 65,             ///< One of `idList`.
  Threshold = 66,           ///< A value of at least `paramC`.
  CharactersWithGear = 68,  ///< `paramC` characters with `paramD` pieces each.
  QuestsClaimed = 69,       ///< All of `idList`.
  GearAtLevel = 70,         ///< `paramC` pieces at level `paramD`.
  WinsWithCharacter = 71,   ///< `paramD` wins with the character `paramC`.
  HighestValue = 72,
  EnergyBattlesWon = 73,
  EventQuestsClaimed = 74,
  SignIns = 75,
  RunsCompleted = 80,  ///< `paramD` runs on the difficulty `paramC`.
  Rerolls = 81,
  ListedGearObtained = 84,  ///< `paramD` pieces of `idList`.
};

}  // namespace rules
