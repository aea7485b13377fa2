/*
 * Looks up party members by character and copies out the part of a run that the client is sent.
 */
#include "rules/run/RunState.h"

namespace rules {

// Members are keyed by slot, so a character is found by a scan.
RunMember* RunState::FindMember(int characterId) {
  for (auto& [slot, member] : members) {
    if (member.unitId == characterId) return &member;
  }
  return nullptr;
}

ProgressSnapshot RunState::ToSnapshot() const {
  return {.owner = owner,
          .state = state,
          .resultDepth = resultDepth,
          .choices = choices,
          .battleId = battleId,
          .members = members,
          .bestDepth = bestDepth,
          .rewardNodeId = rewardNodeId,
          .specialStep = specialStep,
          .difficulty = difficulty,
          .completed = completed};
}

}  // namespace rules
