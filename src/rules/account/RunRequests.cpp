/*
 * Carries out the player's requests on a run, from choosing a difficulty to claiming the reward.
 * Each handler loads the run by client id and checks its phase before changing anything. The rules
 * behind server.Runs() then move it on, and the answer carries a snapshot of the new state. The
 * run is one shared object that the handlers change in place, so the checks have to come before
 * the first write.
 */
#include <algorithm>

#include "base/Log.h"
#include "rules/account/PlayerAccount.h"
#include "rules/run/RunRules.h"
#include "rules/storage/OwnerRecordStore.h"

namespace rules {
namespace {

// After a pass the run is not null, and the handlers rely on that when they dereference it.
ResultCode CheckPhase(const RunState* run, RunPhase phase) {
  if (!run) return ResultCode::OperationFailed;
  return run->state == phase ? ResultCode::Ok : ResultCode::InvalidRequest;
}

void Recruit(RunState& run, int characterId) {
  if (!run.HasFreeSlot()) return;
  int slot = 0;
  while (run.members.ContainsKey(slot)) ++slot;
  run.members.Add(slot, {.unitId = characterId, .slot = slot});
}

// The slot is stored in the member as well as being its key, and both are set here so that they
// agree. Taking the member by value lets a caller pass one that still lies in the same map.
void PlaceMember(RunState& run, RunMember member, int slot) {
  member.slot = slot;
  run.members.Set(slot, std::move(member));
}

}  // namespace

bool PlayerAccount::HasDifficulty(const RunState& run) const {
  return config.Index().table48Values.ContainsKey(run.difficulty);
}

// A refused step is neither saved nor put into the answer.
ResultCode PlayerAccount::AdvanceAndAnswer(RunState& run, GameMessage& answer) {
  const ResultCode code = server.Runs().Advance(run);
  if (!IsRefusal(code)) SaveAndAnswer(run, answer);
  return code;
}

void PlayerAccount::SaveAndAnswer(const RunState& run, GameMessage& answer) {
  answer.progress = run.ToSnapshot();
  // A failed save is only logged; the player still gets the snapshot.
  if (!server.Runs().Save(run)) Log::Error("The run of {} was not saved", clientId);
}

ResultCode PlayerAccount::SelectRunDifficulty(GameMessage& message) {
  RunState* run = server.Runs().GetOrLoad(clientId);
  if (const ResultCode code = CheckPhase(run, RunPhase::None); IsRefusal(code)) return code;
  // A difficulty of 0 means that none is chosen, so a choice already made cannot be replaced here.
  if (run->difficulty != 0) return ResultCode::InvalidRequest;
  const int difficulty = message.arg1;
  if (!config.Index().table48Values.ContainsKey(difficulty)) {
    Log::Error("{} chose the unknown difficulty {}", clientId, difficulty);
    return ResultCode::UnknownId;
  }
  // With difficulty 3 unlocked, 1 to 3 pass and 4 is refused, provided the config knows them.
  if (difficulty > run->unlockedDifficulty) return ResultCode::LimitReached;

  run->difficulty = difficulty;
  server.Runs().Save(*run);
  SetFlag(AnswerFlag::Difficulty, difficulty);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::HandleStartRun(GameMessage& message) {
  RunState* run = server.Runs().GetOrLoad(clientId);
  if (const ResultCode code = CheckPhase(run, RunPhase::None); IsRefusal(code)) return code;
  if (!HasDifficulty(*run)) return ResultCode::OperationFailed;
  // The floor and the season have to be set before the run advances, since the snapshot and the
  // save follow within that call.
  run->floor = 0;
  run->seasonKey = channel;
  QueueEvent(GameEventType::RunStarted);
  return AdvanceAndAnswer(*run, message);
}

ResultCode PlayerAccount::HandleChooseRunOption(GameMessage& message) {
  RunState* run = server.Runs().GetOrLoad(clientId);
  if (const ResultCode code = CheckPhase(run, RunPhase::OffersOpen); IsRefusal(code)) return code;
  if (!HasDifficulty(*run)) return ResultCode::OperationFailed;
  const RunChoice* choice =
      FindIf(run->choices, [&](const RunChoice& open) { return open.position == message.arg1; });
  if (!choice) return ResultCode::InvalidRequest;
  const auto* candidate = config.TryGet<RunCandidateRow>(choice->candidateId);
  if (!candidate) return ResultCode::UnknownId;

  ++run->pickCounts.GetOrAdd(candidate->id);
  // The choice points into the run's own list, so it is applied before Advance gets to change the
  // run.
  ApplyChoice(*run, *choice, *candidate);
  return AdvanceAndAnswer(*run, message);
}

void PlayerAccount::ApplyChoice(RunState& run, const RunChoice& choice, const RunCandidateRow& candidate) {
  // No member may match, so the kinds that need a target test it. Recruiting does not use it.
  RunMember* target = run.FindMember(choice.targetUnitId);
  switch (candidate.flag) {
    case CandidateKind::Recruit: Recruit(run, choice.value); break;
    case CandidateKind::Gear:
      if (target) target->gearId = choice.value;
      break;
    case CandidateKind::Passive:
    case CandidateKind::Trait:
      if (!target) break;
      // A new passive replaces the old one, while traits add up.
      if (candidate.flag == CandidateKind::Passive) {
        target->passiveId = choice.value;
      } else {
        target->traitIds.push_back(choice.value);
      }
      counterTable.GetOrCreate(CounterKey::RunSkillIds);
      break;
    default:
      Log::Warning("Run candidate {}, of kind {}, does nothing as an offer", candidate.id,
                   ToUnderlying(candidate.flag));
  }
}

ResultCode PlayerAccount::HandleSwapRunSlots(GameMessage& message) {
  const int from = message.arg1;
  const int to = message.arg2;
  // Only the target needs a range check, as the source must be a key of the members.
  if (to == from || to < 0 || to >= kPartySize) return ResultCode::InvalidRequest;
  RunState* run = server.Runs().GetOrLoad(clientId);
  if (!run || (run->state != RunPhase::OffersOpen && run->state != RunPhase::BattlePrepared) ||
      !run->members.ContainsKey(from)) {
    return ResultCode::InvalidRequest;
  }

  // This has to be a copy, because the displaced member is written over this slot before the moved
  // one is placed.
  const RunMember moved = run->members.Get(from);
  if (const RunMember* displaced = run->members.Find(to)) {
    PlaceMember(*run, *displaced, from);
  } else {
    // With nobody to swap with, the old slot is emptied. Otherwise the member would stand in both.
    run->members.Remove(from);
  }
  PlaceMember(*run, moved, to);
  SaveAndAnswer(*run, message);
  return ResultCode::Ok;
}

// Brings the run up to date when the player returns. A battle in progress is finished as lost, and
// a run from another period is reset and started again. Without an active period the run stays as
// it is.
ResultCode PlayerAccount::HandleRefreshRun(GameMessage& message) {
  RunRules& runs = server.Runs();
  RunState* run = runs.GetOrLoad(clientId);
  if (!run) return ResultCode::OperationFailed;
  run->unlockedDifficulty = std::max(1, run->unlockedDifficulty);

  ResultCode result = ResultCode::Ok;
  if (run->state == RunPhase::BattleRunning) {
    // The player left in the middle of the battle, which counts as losing it.
    const ActiveBattle* battle = server.OwnerRecords().TryGetAttempt(clientId);
    // An attempt of another kind of battle belongs to other rules and is left in place.
    if (battle && battle->kind == BattleKind::Run) server.OwnerRecords().RemoveAttempt(clientId);
    runs.Finish(*run, false);
  } else if (run->state != RunPhase::None && run->state != RunPhase::Finished) {
    if (const RunPeriod* period = runs.FindActivePeriod(); period && period->id != run->periodId) {
      Log::Warning("The run of {} ({}) is of period {}, but this is period {}", clientId, profile.displayName,
                   run->periodId, period->id);
      runs.Reset(*run);
      run->seasonKey = channel;
      result = AdvanceAndAnswer(*run, message);
    }
  }
  // Set on each path that has a run, so the player sees its state even if advancing was refused.
  message.progress = run->ToSnapshot();
  return result;
}

// Replaces the open offers with new ones for a price that depends on the rerolls so far. Offers
// that include a recruit cannot be rerolled.
ResultCode PlayerAccount::HandleAdvanceRun(GameMessage& message) {
  RunState* run = server.Runs().GetOrLoad(clientId);
  if (const ResultCode code = CheckPhase(run, RunPhase::OffersOpen); IsRefusal(code)) return code;
  for (const RunChoice& choice : run->choices) {
    const auto* candidate = config.TryGet<RunCandidateRow>(choice.candidateId);
    if (!candidate) return ResultCode::OperationFailed;
    if (candidate->flag == CandidateKind::Recruit) return ResultCode::InvalidRequest;
  }
  // The count of earlier rerolls is the key: the first reroll looks up row 0, the next row 1. A
  // count without a row means that the limit is reached.
  const CountCostRow* price = config.TryGetTable06ByKey(run->specialStep);
  if (!price || price->rerollBlocked) {
    Log::Error("{} cannot reroll after {} rerolls", clientId, run->specialStep);
    return ResultCode::LimitReached;
  }
  const IntMap cost = price->rerollFree ? IntMap() : price->rerollCost;
  if (const ResultCode code = CheckCostPairs(cost); IsRefusal(code)) return code;

  const ResultCode result = server.Runs().EnterSpecialStep(*run);
  if (!IsRefusal(result)) {
    // Paid only after the new offers are in place, so a refused step costs nothing. The price was
    // taken before the count goes up.
    PayCostPairs(cost);
    ++run->specialStep;
    SaveAndAnswer(*run, message);
  }
  SetQuestProgress(QuestCondition::Rerolls, counterTable.GetOrCreate(CounterKey::Rerolls).int1 += 1);
  return result;
}

ResultCode PlayerAccount::HandleClaimRunReward(GameMessage& message) {
  RunState* run = server.Runs().GetOrLoad(clientId);
  if (const ResultCode code = CheckPhase(run, RunPhase::Finished); IsRefusal(code)) return code;
  if (!HasDifficulty(*run)) return ResultCode::OperationFailed;

  if (const auto* node = config.TryGet<RunNodeRow>(run->rewardNodeId)) {
    // The reward depends on the difficulty and on the depth of the node. Having none is not a
    // refusal: the run is still reset below.
    if (const RunDepthRow* reward = config.TryGetRunDepth(run->difficulty, node->secondKey)) {
      GrantMap(reward->contentMap, RewardSource::Run);
    } else {
      Log::Warning("Difficulty {} pays {} nothing for depth {}", run->difficulty, clientId, node->secondKey);
    }
  }
  // Comes after the reward, whose lookup reads the run's own fields.
  server.Runs().Reset(*run);
  message.progress = run->ToSnapshot();
  return ResultCode::Ok;
}

}  // namespace rules
