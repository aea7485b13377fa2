#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigIndexes.h"
#include "protocol/ResultCode.h"
#include "rules/run/RunState.h"
#include "rules/storage/SingleRowCache.h"

namespace rules {

class ConfigStore;
class RandomUtil;
class RulesServer;

/// Keeps each player's run, and moves it on: floor by floor it draws a node, which opens offers or prepares a
/// battle, until the difficulty's depth is reached or a battle is lost. Unless it says so, an operation does
/// not save.
class RunRules {
 public:
  RunRules(RulesServer& server, PlayerDatabase& database);

  /// A player without a run gets an idle one. Null only when the stored run cannot be read.
  RunState* GetOrLoad(const std::string& clientId);
  bool Save(const RunState& run);
  /// Back to idle, keeping the records and the unlocked difficulty. Saves.
  void Reset(RunState& run);

  /// The first period that is running, else the newest; null when there is none at all.
  const RunPeriod* FindActivePeriod() const;

  /// Enters the next floor, or settles the run when it is complete.
  ResultCode Advance(RunState& run);
  /// Replaces the offers with those of the next reroll.
  ResultCode EnterSpecialStep(RunState& run);
  /// Starts the prepared battle. Saves.
  bool Begin(RunState& run);
  /// Ends the running battle. Saves.
  void Finish(RunState& run, bool won);
  /// Ends the run. Unless it was completed, its last node does not count.
  void Settle(RunState& run, bool completed);

  bool CandidateFits(const RunState& run, const RunCandidateRow& candidate) const;
  bool AnyCandidateFits(const RunState& run, const RunNodeRow& node) const;

  // Null, or nothing, when there is nothing to draw.
  const RunNodeRow* PickNode(const RunState& run, RowSpan<RunNodeRow> nodes);
  const RunCandidateRow* PickCandidate(RowSpan<RunCandidateRow> candidates);
  /// The member that an offer acts on; 0 when it needs none.
  std::optional<int> PickTarget(const RunState& run, const RunCandidateRow& candidate);

  /// One offer for each pool of the node; a recruit gives one for each character. True when there is any.
  bool FillOffers(const RunNodeRow& node, RunState& run);
  bool AddRecruitOffers(const std::vector<int>& characterIds, RunState& run, OrderedSet<int>& offered);
  bool PrepareBattle(const RunNodeRow& node, RunState& run);

 private:
  const ConfigStore& Config() const;
  RandomUtil& Random() const;

  ResultCode EnterNode(RunState& run, const RunNodeRow& node);
  bool DepthHasRewards(const RunState& run) const;
  void RewardCompletion(RunState& run);
  std::vector<int> ListRecruits(const RunState& run, const std::vector<int>& owned);
  void AddOffer(RunState& run, const RunCandidateRow& candidate, OrderedSet<int>& offered);

  RulesServer& server;
  SingleRowCache<RunState> cache;
};

}  // namespace rules
