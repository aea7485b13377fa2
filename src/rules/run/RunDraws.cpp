// What a run's nodes offer: which candidates fit the party, and the draws among them.

#include <algorithm>

#include "base/Log.h"
#include "rules/account/PlayerAccount.h"
#include "rules/run/RunRules.h"

namespace rules {
namespace {

/// On the hardest difficulty, only so many characters volunteer.
constexpr int kDrawnRecruits = 3;

std::vector<int> PartyOf(const RunState& run) {
  return Select(run.members, [](const auto& entry) { return entry.second.unitId; });
}

std::vector<int> TargetsOf(const RunState& run, const RunCandidateRow& candidate) {
  return Where(PartyOf(run), [&](int characterId) { return Contains(candidate.anyOf, characterId); });
}

bool MeetsRequirement(const RunState& run, const RunCandidateRow& candidate) {
  if (candidate.mode == PartyRule::Anyone) return true;
  if (candidate.mode == PartyRule::FreeSlot) return run.HasFreeSlot();
  if (candidate.required.empty()) return true;

  const std::vector<int> party = PartyOf(run);
  return !party.empty() && std::ranges::any_of(candidate.required, [&](const auto& group) {
    return Sum(group.second, [&](int id) { return std::ranges::count(party, id); }) == Count(group.second);
  });
}

}  // namespace

bool RunRules::CandidateFits(const RunState& run, const RunCandidateRow& candidate) const {
  if (!Contains(candidate.areas, run.difficulty)) {
    Log::Warning("Run candidate {} is not for difficulty {}", candidate.id, run.difficulty);
    return false;
  }
  const int* picks = run.pickCounts.Find(candidate.id);
  if ((picks && *picks >= candidate.limit) || !MeetsRequirement(run, candidate)) return false;
  return candidate.shortcut == PartyRule::Anyone || candidate.mode == PartyRule::FreeSlot ||
         !TargetsOf(run, candidate).empty();
}

bool RunRules::AnyCandidateFits(const RunState& run, const RunNodeRow& node) const {
  return std::ranges::any_of(node.Pools(), [&](const RunCandidates* pool) {
    return std::ranges::any_of(
        *pool, [&](const RunCandidateRow* candidate) { return CandidateFits(run, *candidate); });
  });
}

const RunNodeRow* RunRules::PickNode(const RunState& run, RowSpan<RunNodeRow> nodes) {
  const auto* pick = Random().WeightedPick(
      nodes, &RunNodeRow::weight, [&](const RunNodeRow* node) { return !AnyCandidateFits(run, *node); });
  return pick ? *pick : nullptr;
}

const RunCandidateRow* RunRules::PickCandidate(RowSpan<RunCandidateRow> candidates) {
  const auto* pick = Random().WeightedPick(candidates, &RunCandidateRow::weight);
  return pick ? *pick : nullptr;
}

std::optional<int> RunRules::PickTarget(const RunState& run, const RunCandidateRow& candidate) {
  if (candidate.shortcut == PartyRule::Anyone) return 0;
  if (candidate.shortcut == PartyRule::FreeSlot && run.HasFreeSlot()) return 0;
  const std::vector<int> targets = TargetsOf(run, candidate);
  return targets.empty() ? std::nullopt : std::optional(Random().PickOne(targets));
}

bool RunRules::FillOffers(const RunNodeRow& node, RunState& run) {
  const PlayerAccount* account = server.Find(run.owner);
  if (!account) return !run.choices.empty();

  run.choices.clear();
  const std::vector<int> recruits = ListRecruits(run, account->characterTable.Keys());
  OrderedSet<int> offered;
  for (const RunCandidates* pool : node.Pools()) {
    const RunCandidateRow* pick = PickCandidate(Where(*pool, [&](const RunCandidateRow* candidate) {
      return !offered.Contains(candidate->id) && CandidateFits(run, *candidate);
    }));
    if (!pick) continue;
    if (pick->flag == CandidateKind::Recruit) {
      AddRecruitOffers(recruits, run, offered);
    } else {
      AddOffer(run, *pick, offered);
    }
  }
  return !run.choices.empty();
}

std::vector<int> RunRules::ListRecruits(const RunState& run, const std::vector<int>& owned) {
  if (run.difficulty < Config().Index().table48Values.Count()) return owned;
  OrderedSet<int> taken;
  taken.AddRange(PartyOf(run));
  return Random().SampleDistinct(owned, kDrawnRecruits, taken).value_or(std::vector<int>());
}

bool RunRules::AddRecruitOffers(const std::vector<int>& characterIds, RunState& run,
                                OrderedSet<int>& offered) {
  if (!server.Find(run.owner)) return !run.choices.empty();
  for (const int characterId : characterIds) {
    const RunCandidateRow* candidate = Config().Index().table13ByKey.GetOr(characterId);
    if (!candidate) {
      Log::Error("Character {} has no run candidate", characterId);
    } else if (!offered.Contains(candidate->id) && CandidateFits(run, *candidate)) {
      AddOffer(run, *candidate, offered);
    }
  }
  return !run.choices.empty();
}

void RunRules::AddOffer(RunState& run, const RunCandidateRow& candidate, OrderedSet<int>& offered) {
  const std::optional<int> target = PickTarget(run, candidate);
  if (!target)
    return Log::Error("Run candidate {} has no target in the party of {}", candidate.id, run.owner);
  run.choices.push_back({.candidateId = candidate.id,
                         .position = Count(run.choices) + 1,
                         .targetUnitId = *target,
                         .value = candidate.lookupKey});
  offered.Add(candidate.id);
}

bool RunRules::PrepareBattle(const RunNodeRow& node, RunState& run) {
  RunCandidates battles;
  for (const RunCandidates* pool : node.Pools()) {
    AddRange(battles,
             Where(*pool, [&](const RunCandidateRow* candidate) { return CandidateFits(run, *candidate); }));
  }
  const RunCandidateRow* battle = PickCandidate(battles);
  if (!battle) return false;
  run.battleId = battle->lookupKey;
  run.depth = node.secondKey;
  run.resultDepth = std::min(run.depth, Config().Index().table48Values.GetOr(run.difficulty));
  return true;
}

}  // namespace rules
