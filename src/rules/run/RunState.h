#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ProgressSnapshot.h"
#include "protocol/Records.h"

namespace rules {

// The client sees all there is to an offer and a member.
using RunChoice = SnapshotChoice;
using RunMember = SnapshotMember;

/// A player's run.
struct RunState {
  std::string owner;
  RunPhase state{};
  int floor = 0;  ///< Of the node last entered.
  std::vector<RunChoice> choices;
  int battleId = 0;                    ///< The stage of the prepared battle.
  OrderedMap<int, RunMember> members;  ///< By slot.
  IntMap pickCounts;                   ///< Candidate to the times it was taken.
  int unused8 = 0;
  int unused9 = 0;
  std::vector<int> visitedNodes;
  int rewardNodeId = 0;  ///< The run pays by this node's depth.
  int bestDepth = 0;
  int depth = 0;        ///< Of the last battle prepared.
  int specialStep = 0;  ///< Rerolls made.
  int64_t seasonKey = 0;
  int periodId = 0;
  int difficulty = 0;
  int unlockedDifficulty = 1;
  int resultDepth = 0;
  bool completed = false;  ///< Finished with its last battle won; a lost or given-up run is not.

  bool HasFreeSlot() const { return members.Count() < kPartySize; }
  /// Null when the character is not in the party.
  RunMember* FindMember(int characterId);
  ProgressSnapshot ToSnapshot() const;

  PROTO_MESSAGE(RunState, owner, state, floor, choices, battleId, members, pickCounts, unused8, unused9,
                visitedNodes, rewardNodeId, bestDepth, depth, specialStep, seasonKey, periodId, difficulty,
                unlockedDifficulty, resultDepth, completed);
};

}  // namespace rules
