#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "protocol/BattleResult.h"
#include "protocol/Records.h"

namespace rules {

enum class BattleKind : int32_t { Stage = 0, Run = 3 };

/// A character as it went into battle; all 0 for an empty slot.
struct BattleSlot {
  int characterId = 0;
  int level = 0;
  int gearId = 0;
  int gearLevel = 0;
  int gearRank = 0;
  int appearanceId = 0;
  int option1 = 0;
  int option2 = 0;
  int option3 = 0;

  PROTO_MESSAGE(BattleSlot, characterId, level, gearId, gearLevel, gearRank, appearanceId, option1, option2,
                option3);
};

/// A battle that has begun and not yet ended, with what it costs and pays.
struct ActiveBattle {
  std::string clientId;
  BattleKind kind{};
  int extraA = 0;
  int64_t extraB = 0;
  int targetId = 0;  ///< The chapter of a stage battle.
  int stageId = 0;
  int energyCost = 0;
  int playerExperience = 0;
  int characterExperience = 0;
  int unitRankPoints = 0;  ///< Experience for the equipped gear.
  int rewardCurrencyAmount = 0;
  int extraC = 0;
  DateTime createdAt;
  int extraD = 0;
  std::array<BattleSlot, kPartySize> slots{};
  UniqueId id{};
  std::string logText;

  std::array<int, kPartySize> GetCharacterIds() const {
    return {slots[0].characterId, slots[1].characterId, slots[2].characterId, slots[3].characterId};
  }

  PROTO_MESSAGE(ActiveBattle, clientId, kind, extraA, extraB, targetId, stageId, energyCost, playerExperience,
                characterExperience, unitRankPoints, rewardCurrencyAmount, extraC, createdAt, extraD, slots,
                id, logText);
};

}  // namespace rules
