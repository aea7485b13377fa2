#pragma once

#include <string>

#include "protocol/BattleResult.h"
#include "rules/storage/ActiveBattle.h"
#include "rules/storage/SingleRowCache.h"

namespace rules {

class DateTimeUtil;
class RunRules;

/// Each player's unfinished battle (the attempt) and battle log (the history).
class OwnerRecordStore {
 public:
  static constexpr int kHistoryLength = 100;

  OwnerRecordStore(PlayerDatabase& database, const DateTimeUtil& dates, RunRules& runs);

  /// Null when there is none.
  ActiveBattle* TryGetAttempt(const std::string& owner);
  /// Closes the owner's earlier attempt first.
  void SaveAttempt(const ActiveBattle& battle);
  void RemoveAttempt(const std::string& owner);
  /// Abandons the attempt. Abandoning a run's battle ends the run.
  void CloseAttempt(const std::string& owner);

  /// With the counters of this week; null when there is none.
  MessageLog* GetHistory(const std::string& owner);
  /// An entry without parties is ignored.
  void AddHistoryEntry(LoggedMessage entry, const std::string& owner);
  /// Books the reply to a message of the replier's log there, and adds the message to the other party's log.
  void RecordReply(const UniqueId& messageId, LoggedMessage message, const std::string& replier, int value,
                   bool accept);

 private:
  /// The cached or stored log, else `fresh` made a new one for the owner, which the cache learns of when it
  /// is next read. Null when a stored log cannot be read: it is left alone rather than replaced.
  MessageLog* FindOrMakeHistory(const std::string& owner, MessageLog& fresh);
  void ResetOutdatedWeek(MessageLog& log) const;

  const DateTimeUtil& dates;
  RunRules& runs;
  SingleRowCache<ActiveBattle> attempts;
  SingleRowCache<MessageLog> histories;
};

}  // namespace rules
