#include "rules/run/RunRules.h"

#include <algorithm>

#include "base/Log.h"
#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

std::optional<int> NextFloor(const RunPeriod& period, int after) {
  std::optional<int> next;
  for (const int floor : period.floors) {
    if (floor > after && (!next || floor < *next)) next = floor;
  }
  return next;
}

}  // namespace

RunRules::RunRules(RulesServer& server, PlayerDatabase& database)
    : server(server), cache(database, SingleRow::Run) {}

const ConfigStore& RunRules::Config() const { return server.Config(); }

RandomUtil& RunRules::Random() const { return server.Random(); }

RunState* RunRules::GetOrLoad(const std::string& clientId) {
  const auto [run, failed] = cache.Find(clientId);
  if (failed) Log::Error("The run of {} cannot be read", clientId);
  return run || failed ? run : &cache.Put(clientId, {.owner = clientId});
}

bool RunRules::Save(const RunState& run) { return !run.owner.empty() && cache.Save(run.owner, run); }

void RunRules::Reset(RunState& run) {
  if (run.owner.empty()) return Log::Error("A run without an owner cannot be reset");
  run = {.owner = run.owner,
         .unused8 = run.unused8,
         .unused9 = run.unused9,
         .rewardNodeId = run.rewardNodeId,
         .bestDepth = run.bestDepth,
         .seasonKey = run.seasonKey,
         .unlockedDifficulty = run.unlockedDifficulty};
  Save(run);
  if (PlayerAccount* account = server.Find(run.owner))
    account->SetFlag(AnswerFlag::Difficulty, run.difficulty);
}

const RunPeriod* RunRules::FindActivePeriod() const {
  const std::vector<RunPeriod>& periods = Config().Index().periods;
  for (const RunPeriod& period : periods) {
    const auto* dates = Config().TryGet<PeriodRow>(period.id);
    if (dates && dates->IsInWindow(server.Dates().UtcNow())) return &period;
  }
  return periods.empty() ? nullptr : &periods.back();
}

ResultCode RunRules::Advance(RunState& run) {
  const RunPeriod* period = FindActivePeriod();
  if (!period) return ResultCode::InvalidRequest;
  if (run.periodId != period->id && run.state != RunPhase::None) Reset(run);
  run.periodId = period->id;

  const int* maxDepth = Config().Index().table48Values.Find(run.difficulty);
  if (!maxDepth) {
    Log::Error("The run of {} has the unknown difficulty {}", run.owner, run.difficulty);
    return ResultCode::OperationFailed;
  }

  if (*maxDepth == 0 || run.depth < *maxDepth) {
    for (auto floor = NextFloor(*period, run.floor); floor; floor = NextFloor(*period, *floor)) {
      if (const RunNodeRow* node = PickNode(run, period->nodesByFloor.Get(*floor))) {
        run.floor = *floor;
        return EnterNode(run, *node);
      }
      Log::Error("The run of {}, at floor {}, finds no node on floor {}", run.owner, run.floor, *floor);
    }
  }
  Settle(run, true);
  return ResultCode::Ok;
}

ResultCode RunRules::EnterNode(RunState& run, const RunNodeRow& node) {
  const bool isBattle = node.groupKind == RunNodeType::Battle;
  if (!isBattle && node.groupKind != RunNodeType::Offers) {
    Log::Error("Run node {} has the unknown type {}", node.id, ToUnderlying(node.groupKind));
    return ResultCode::OperationFailed;
  }
  run.choices.clear();
  if (!(isBattle ? PrepareBattle(node, run) : FillOffers(node, run))) {
    Log::Error("Run node {} has nothing for {}", node.id, run.owner);
    return ResultCode::OperationFailed;
  }
  run.state = isBattle ? RunPhase::BattlePrepared : RunPhase::OffersOpen;
  run.visitedNodes.push_back(node.id);
  if (DepthHasRewards(run)) run.rewardNodeId = node.id;
  return ResultCode::Ok;
}

ResultCode RunRules::EnterSpecialStep(RunState& run) {
  const RunPeriod* period = FindActivePeriod();
  if (!period) return ResultCode::InvalidRequest;
  const auto* nodes = period->specialNodes.Find(run.specialStep + 1);
  if (!nodes) return ResultCode::LimitReached;

  const RunNodeRow* node = PickNode(run, *nodes);
  if (!node) {
    for (const RunNodeRow* unfit : *nodes) {
      Log::Error("The run of {}, at floor {}, cannot use node {} of type {}", run.owner, run.floor, unfit->id,
                 ToUnderlying(unfit->groupKind));
    }
    return ResultCode::OperationFailed;
  }
  const std::vector<RunChoice> earlierChoices = run.choices;
  if (!FillOffers(*node, run)) {
    // Without any offer the run could never go on.
    run.choices = earlierChoices;
    Log::Error("Run node {} has nothing for {}", node->id, run.owner);
    return ResultCode::OperationFailed;
  }
  run.state = RunPhase::OffersOpen;
  run.visitedNodes.push_back(node->id);
  return ResultCode::Ok;
}

bool RunRules::Begin(RunState& run) {
  if (run.state != RunPhase::BattlePrepared) return false;
  run.state = RunPhase::BattleRunning;
  return Save(run);
}

void RunRules::Finish(RunState& run, bool won) {
  if (run.state != RunPhase::BattleRunning) return;
  if (won) {
    if (IsRefusal(Advance(run))) return;
    // When one battle follows another, this is already the stage of the next.
    if (run.state != RunPhase::BattlePrepared) run.battleId = 0;
    run.bestDepth = std::max(run.bestDepth, run.depth);
  } else {
    Settle(run, false);
  }
  Save(run);
}

void RunRules::Settle(RunState& run, bool completed) {
  const int skipped = completed ? 0 : 1;
  if (!run.visitedNodes.empty() && DepthHasRewards(run)) {
    int index = std::max(0, Count(run.visitedNodes) - skipped - 1);
    while (index >= 0 && !Config().IsRowOfClass<RunNodeRow>(run.visitedNodes[index])) --index;
    if (index >= 0) run.rewardNodeId = run.visitedNodes[index];
  }
  run.depth = std::max(0, run.depth - skipped);
  run.resultDepth = std::min(run.depth, Config().Index().table48Values.GetOr(run.difficulty, kIntMax) - 1);
  run.state = RunPhase::Finished;
  run.completed = completed;
  if (completed) RewardCompletion(run);
}

void RunRules::RewardCompletion(RunState& run) {
  PlayerAccount* account = server.Find(run.owner);
  if (run.unlockedDifficulty == run.difficulty) {
    run.unlockedDifficulty = std::min(run.unlockedDifficulty + 1, Config().Index().table48Values.Count());
    if (account) account->SetFlag(AnswerFlag::UnlockedDifficulty, run.unlockedDifficulty);
  }
  if (account) account->AddParamQuestProgress(run.difficulty, 1);
}

bool RunRules::DepthHasRewards(const RunState& run) const {
  const RunDepthRow* row = Config().TryGetRunDepth(run.difficulty, run.depth);
  return row && !row->contentMap.empty();
}

}  // namespace rules
