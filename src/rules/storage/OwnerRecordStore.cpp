/*
 * Tracks each player's open battle and battle log in two single-row caches. Saving an attempt
 * first closes the earlier one, and closing one that belongs to a run also finishes that run as
 * lost. A reply is booked in the replier's log first and then in the other party's, each with its
 * own save.
 */
#include "rules/storage/OwnerRecordStore.h"

#include <utility>

#include "base/Collections.h"
#include "rules/run/RunRules.h"
#include "rules/util/DateTimeUtil.h"

namespace rules {

OwnerRecordStore::OwnerRecordStore(PlayerDatabase& database, const DateTimeUtil& dates, RunRules& runs)
    : dates(dates),
      runs(runs),
      attempts(database, SingleRow::ActiveBattle),
      histories(database, SingleRow::MessageLog) {}

ActiveBattle* OwnerRecordStore::TryGetAttempt(const std::string& owner) {
  return attempts.Find(owner).record;
}

void OwnerRecordStore::SaveAttempt(const ActiveBattle& battle) {
  CloseAttempt(battle.clientId);
  attempts.Save(battle.clientId, attempts.Put(battle.clientId, battle));
}

void OwnerRecordStore::RemoveAttempt(const std::string& owner) {
  // Nothing is deleted unless an attempt can be read.
  if (TryGetAttempt(owner)) attempts.Remove(owner);
}

void OwnerRecordStore::CloseAttempt(const std::string& owner) {
  const ActiveBattle* battle = TryGetAttempt(owner);
  if (!battle) return;
  // `battle` points to the record that is about to be removed, so its kind is read first.
  const bool inRun = battle->kind == BattleKind::Run;
  attempts.Remove(owner);
  if (RunState* run = inRun ? runs.GetOrLoad(owner) : nullptr) runs.Finish(*run, false);
}

MessageLog* OwnerRecordStore::GetHistory(const std::string& owner) {
  MessageLog* log = histories.Find(owner).record;
  // The reset is not saved here; it reaches the database with the log's next save.
  if (log) ResetOutdatedWeek(*log);
  return log;
}

void OwnerRecordStore::AddHistoryEntry(LoggedMessage entry, const std::string& owner) {
  MessageLog fresh;
  MessageLog* log = entry.parties.empty() ? nullptr : FindOrMakeHistory(owner, fresh);
  if (!log) return;
  entry.time = dates.UtcNow();
  log->messages.push_back(std::move(entry));
  // The oldest entries are at the front: with 101 messages, the first one goes.
  if (Count(log->messages) > kHistoryLength)
    log->messages.erase(log->messages.begin(), log->messages.end() - kHistoryLength);
  ResetOutdatedWeek(*log);
  histories.Save(owner, *log);
}

void OwnerRecordStore::RecordReply(const UniqueId& messageId, LoggedMessage message,
                                   const std::string& replier, int value, bool accept) {
  MessageParty* own =
      FindIf(message.parties, [&](const MessageParty& party) { return party.partyKey == replier; });
  MessageLog* ownLog = own ? histories.Find(replier).record : nullptr;
  if (!ownLog) return;
  LoggedMessage* entry =
      FindIf(ownLog->messages, [&](const LoggedMessage& logged) { return logged.messageId == messageId; });
  // When the replier's log does not hold the message, neither log changes.
  if (!entry) return;

  // `own` points into `message`, so its value and status must be set before the parties are copied
  // to the logged entry.
  own->value = value;
  own->status = accept ? ReplyStatus::Accepted : ReplyStatus::Declined;
  message.time = dates.UtcNow();
  entry->time = message.time;
  entry->parties = message.parties;
  ++ownLog->repliesSent;
  if (accept) ++ownLog->repliesAccepted;
  histories.Save(replier, *ownLog);

  MessageParty* other =
      FindIf(message.parties, [&](const MessageParty& party) { return party.partyKey != replier; });
  if (!other) return;
  MessageLog fresh;
  MessageLog* otherLog = FindOrMakeHistory(other->partyKey, fresh);
  if (!otherLog) return;
  // Set after the replier's entry took its copy, so only the message that goes to the other log
  // carries this status.
  other->status = accept ? ReplyStatus::AcceptedByOther : ReplyStatus::DeclinedByOther;
  ++otherLog->repliesReceived;
  if (!accept) ++otherLog->repliesDeclined;
  otherLog->messages.push_back(std::move(message));
  histories.Save(other->partyKey, *otherLog);
}

MessageLog* OwnerRecordStore::FindOrMakeHistory(const std::string& owner, MessageLog& fresh) {
  // A failed read returns here with null, so the fresh log is only for a player who has none.
  const auto [cached, failed] = histories.Find(owner);
  if (cached || failed) return cached;
  fresh = {.ownerKey = owner, .weekIndex = dates.WeekIndex()};
  return &fresh;
}

void OwnerRecordStore::ResetOutdatedWeek(MessageLog& log) const {
  // Only the week and the four counters start again; the messages stay.
  if (log.weekIndex == dates.WeekIndex()) return;
  log.weekIndex = dates.WeekIndex();
  log.repliesSent = log.repliesAccepted = log.repliesReceived = log.repliesDeclined = 0;
}

}  // namespace rules
