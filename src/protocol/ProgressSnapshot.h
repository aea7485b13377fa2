#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/Proto.h"

namespace rules {

enum class RunPhase : int32_t {
  None = 0,
  OffersOpen = 1,
  BattlePrepared = 2,
  BattleRunning = 3,
  Finished = 9,  ///< The reward waits to be claimed.
};

/// One offer of a run.
struct SnapshotChoice {
  int candidateId = 0;
  int position = 0;      ///< From 1; the client sends it back to choose the offer.
  int targetUnitId = 0;  ///< The member that it acts on, or 0.
  int value = 0;         ///< The character, gear, passive or trait on offer.

  PROTO_MESSAGE(SnapshotChoice, candidateId, position, targetUnitId, value);
};

/// One member of a run's party.
struct SnapshotMember {
  int unitId = 0;  ///< The character.
  int slot = 0;
  int gearId = 0;
  int passiveId = 0;
  std::vector<int> traitIds;

  PROTO_MESSAGE(SnapshotMember, unitId, slot, gearId, passiveId, traitIds);
};

/// What the client is told of a run.
struct ProgressSnapshot {
  std::string owner;
  RunPhase state{};
  int resultDepth = 0;
  std::vector<SnapshotChoice> choices;
  int battleId = 0;                         ///< The stage of the prepared battle.
  OrderedMap<int, SnapshotMember> members;  ///< By slot, 0 to 3.
  int bestDepth = 0;
  int unused8 = 0;
  int rewardNodeId = 0;
  int specialStep = 0;  ///< Rerolls made.
  int difficulty = 0;
  bool completed = false;  ///< Once finished: whether its last battle was won.

  PROTO_MESSAGE(ProgressSnapshot, owner, state, resultDepth, choices, battleId, members, bestDepth, unused8,
                rewardNodeId, specialStep, difficulty, completed);
};

}  // namespace rules
