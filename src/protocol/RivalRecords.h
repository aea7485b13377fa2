#pragma once

#include <array>
#include <string>

#include "protocol/Records.h"

namespace rules {

// Records about other players. Only a server across the network can fill them.

struct StrongholdInfo {
  std::string ownerId;
  int firstKind = 0;
  int firstAmount = 0;
  int firstLevel = 0;
  int secondAmount = 0;
  int secondLevel = 0;
  int secondKind = 0;
  int ownerValue = 0;

  PROTO_MESSAGE(StrongholdInfo, ownerId, firstKind, firstAmount, firstLevel, secondAmount, secondLevel,
                secondKind, ownerValue);
};

struct EnemyPartyRecord {
  std::array<int, kPartySize> unitIds{};  ///< The defenders; 0 is an empty slot.
  OrderedMap<int, UnitRecord> units;
  OrderedMap<int, Table2Record> gear;
  std::string ownerId;
  std::string ownerName;
  std::array<int, kPartySize> teamUnitIds{};

  PROTO_MESSAGE(EnemyPartyRecord, unitIds, units, gear, ownerId, ownerName, teamUnitIds);
};

struct LeagueEntry {
  std::string playerId;
  std::string name;
  int nameTextId = 0;  ///< Shown instead of the name when above 0.
  int tier = 0;
  int rank = 0;
  int avatarId = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;

  PROTO_MESSAGE(LeagueEntry, playerId, name, nameTextId, tier, rank, avatarId, value1, value2, value3);
};

struct RankingEntry {
  int rank = 0;
  int score = 0;
  int collectionRowId = 0;
  std::string playerName;

  PROTO_MESSAGE(RankingEntry, rank, score, collectionRowId, playerName);
};

}  // namespace rules
