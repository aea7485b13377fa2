#pragma once

#include <string>

#include "data/config/rows/ConfigRow.h"

namespace rules {

/// The experience that it takes to leave a level.
struct Table11Row : ConfigRowOf<ConfigTableId::Experience> {
  int lookupKey = 0;  ///< The level.
  int unitExpNeeded = 0;
  int playerExpNeeded = 0;
  IntMap gearExpNeeded;  ///< By gear quality.

  /// What gear of a quality needs, or null.
  const int* TryGetValue(int quality) const { return gearExpNeeded.Find(quality); }

  PROTO_MESSAGE(Table11Row, id, lookupKey, unitExpNeeded, playerExpNeeded, gearExpNeeded);
};
using ExperienceRow = Table11Row;

/// An outfit.
struct Table15Row : ConfigRowOf<ConfigTableId::Unlockable> {
  IntMap price;
  bool unused3 = false;
  int characterId = 0;
  ChannelMap channels;

  PROTO_MESSAGE(Table15Row, id, price, unused3, characterId, channels);
};
using UnlockableRow = Table15Row;

/// A playable character.
struct Table21Row : ConfigRowOf<ConfigTableId::Character> {
  int itemId = 0;  ///< Granted with the character.
  int startLevel = 0;
  int unused4 = 0;
  int defaultAppearanceId = 0;
  ChannelMap channels;

  PROTO_MESSAGE(Table21Row, id, itemId, startLevel, unused4, defaultAppearanceId, channels);
};
using CharacterConfigRow = Table21Row;

struct Table22Row : ConfigRowOf<ConfigTableId::LevelCap> {
  int outerKey = 0;  ///< The character.
  int innerKey = 0;  ///< Its grade.
  int maxLevel = 0;
  int unused5 = 0;

  PROTO_MESSAGE(Table22Row, id, outerKey, innerKey, maxLevel, unused5);
};
using LevelCapRow = Table22Row;

struct Table26Row : ConfigRowOf<ConfigTableId::StaminaLevel> {
  int lookupKey = 0;      ///< The player level.
  int staminaReward = 0;  ///< Energy for leaving the level.
  int staminaCap = 0;     ///< Energy regenerates up to this.

  PROTO_MESSAGE(Table26Row, id, lookupKey, staminaReward, staminaCap);
};
using StaminaLevelRow = Table26Row;

struct Table43Row : ConfigRowOf<ConfigTableId::Gear> {
  IntMap rankMap;  ///< Rank to the package that is paid to leave it.
  IntMap price;
  IntMap thresholdMap;  ///< Rank to the level that leaving it takes.
  int quality = 0;
  int unit = 0;  ///< The character.
  std::string unused7;
  ChannelMap channels;
  int unitFree = 0;

  /// Such gear brings its character when granted, and can be bought only by one who has the character.
  bool IsBoundToCharacter() const { return price.size() == 1 && unitFree == 0; }

  PROTO_MESSAGE(Table43Row, id, rankMap, price, thresholdMap, quality, unit, unused7, channels, unitFree);
};
using GearRow = Table43Row;

}  // namespace rules
