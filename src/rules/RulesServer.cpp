#include "rules/RulesServer.h"

#include <map>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/Stopwatch.h"
#include "protocol/ResponseEnvelope.h"
#include "rules/account/PlayerAccount.h"
#include "rules/run/RunRules.h"
#include "rules/storage/GroupValueStore.h"
#include "rules/storage/OwnerRecordStore.h"

namespace rules {

struct RulesServer::State {
  State(RulesServer& server, RulesSetup setup) : setup(std::move(setup)), runs(server, database) {}

  RulesSetup setup;
  DateTimeUtil dates{setup.clock};
  RandomUtil random{setup.seed};
  ConfigStore config{setup.folder / kConfigFile, setup.clock, random};
  PlayerDatabase database{setup.folder / kDatabaseFile};
  RunRules runs;
  OwnerRecordStore ownerRecords{database, dates, runs};
  GroupValueStore groupValues{database};
  std::map<std::string, std::unique_ptr<PlayerAccount>> accounts;
  OrderedMap<int, std::vector<std::pair<std::string, int>>> accountGroups;
};

RulesServer::RulesServer(RulesSetup setup) : state(std::make_unique<State>(*this, std::move(setup))) {}

RulesServer::~RulesServer() = default;

void RulesServer::HandleRequest(GameMessage request, const std::string& clientId) {
  if (!Answer(request, clientId) || !state->setup.onAnswer) return;
  ResponseEnvelope envelope(std::move(request), state->setup.clock.Now());
  state->setup.onAnswer(envelope);
}

bool RulesServer::Answer(GameMessage& message, const std::string& clientId) {
  try {
    return AnswerAndSave(message, clientId);
  } catch (const IoError&) {
    // Only a commit raises this on the road of a request. What it would have saved waits in the account
    // and goes with the next request that can be saved, so the answer carries none of it: the player is
    // shown only what is on disk.
    Log::CurrentException(
        fmt::format("The request {} of {} could not be saved", ToString(message.kind), clientId));
    const int sequence = message.sequence;
    message = GameMessage(message.kind);
    message.sequence = sequence;
    message.resultCode = ResultCode::SaveFailed;
    return true;
  }
}

bool RulesServer::AnswerAndSave(GameMessage& message, const std::string& clientId) {
  const Stopwatch timer = Stopwatch::StartNew();
  const PlayerDatabase::RequestScope oneTransaction(state->database, clientId);
  PlayerAccount* account = FindOrLoad(clientId);
  if (!account) return false;
  account->lastAccess = state->dates.UtcNow();

  const PlayerAccount::RequestHandler handler = PlayerAccount::FindHandler(message.kind);
  if (!handler) {
    Log::Warning("The request {} has no handler", ToString(message.kind));
    message = GameMessage(message.kind);
    message.resultCode = PlayerAccount::RefusalWithoutHandler(message.kind);
    return true;
  }

  message.resultCode = (account->*handler)(message);
  const int64_t elapsed = timer.ElapsedMilliseconds();
  const int saved = account->Flush(message);
  if (state->setup.debugLog) {
    state->setup.debugLog(fmt::format("{}: {} gave {} in {} ms and saved {} rows", clientId,
                                      ToString(message.kind), TextIdOf(message.resultCode), elapsed, saved));
  }
  return true;
}

PlayerAccount* RulesServer::Find(const std::string& clientId) const {
  const auto found = state->accounts.find(clientId);
  return found != state->accounts.end() ? found->second.get() : nullptr;
}

PlayerAccount* RulesServer::FindOrLoad(const std::string& clientId) {
  if (PlayerAccount* known = Find(clientId)) return known;

  auto account = std::make_unique<PlayerAccount>(*this, clientId);
  const LoadResult result = account->Load();
  if (result == LoadResult::Failed) {
    Log::Error("The account of {} cannot be read; it is left as it is", clientId);
    return nullptr;
  }
  if (result == LoadResult::NothingStored && !account->InitNewPlayer()) {
    Log::Error("No account can be set up for {}", clientId);
    return nullptr;
  }
  return (state->accounts[clientId] = std::move(account)).get();
}

ConfigStore& RulesServer::Config() const { return state->config; }
PlayerDatabase& RulesServer::Database() const { return state->database; }
const DateTimeUtil& RulesServer::Dates() const { return state->dates; }
RandomUtil& RulesServer::Random() const { return state->random; }
RunRules& RulesServer::Runs() const { return state->runs; }
OwnerRecordStore& RulesServer::OwnerRecords() const { return state->ownerRecords; }
GroupValueStore& RulesServer::GroupValues() const { return state->groupValues; }
const AchievementSink& RulesServer::Achievements() const { return state->setup.achievements; }

void RulesServer::AddToAccountGroup(const std::string& clientId, int value, int groupKey) {
  state->accountGroups.GetOrAdd(groupKey).emplace_back(clientId, value);
}

std::vector<std::pair<std::string, int>> RulesServer::AccountGroup(int groupKey) const {
  return state->accountGroups.GetOr(groupKey);
}

}  // namespace rules
