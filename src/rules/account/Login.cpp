/*
 * Answers the sign-in request and stores small facts that the client wants to find again. Login
 * first brings the day and the quests up to date, then prepares the full state, and at the end
 * adds the flags for the run and the remembered ids. MarkSeen writes the entries that Login later
 * turns into flags.
 */
#include "rules/account/PlayerAccount.h"
#include "rules/run/RunRules.h"

namespace rules {

ResultCode PlayerAccount::Login(GameMessage& message) {
  UpdateDaily();
  RefreshDailyQuests();
  PrepareFullState(message);
  QueueUnitEvents();
  RecountOwnedTargetQuests();
  ListProducts(message);

  const RunState* run = server.Runs().GetOrLoad(clientId);
  if (!run) return ResultCode::OperationFailed;
  SetFlag(AnswerFlag::Difficulty, run->difficulty);
  SetFlag(AnswerFlag::UnlockedDifficulty, run->unlockedDifficulty);
  // Only the keys of the entries matter; each becomes a flag with the value 1.
  for (const int key : {CounterKey::SeenIds, CounterKey::RunSkillIds}) {
    for (const auto& [id, unused] : counterTable.GetOrCreate(key).entries) SetFlag(id, 1);
  }
  return ResultCode::Ok;
}

ResultCode PlayerAccount::MarkSeen(GameMessage& message) {
  const int id = message.arg1;
  // Such a key would be taken for an answer flag at every login from now on.
  if (id <= 0) return ResultCode::InvalidRequest;
  // Kept under its own id, so marking it twice leaves one entry.
  counterTable.GetOrCreate(CounterKey::SeenIds).SetEntry(id, id);
  SetFlag(id, 1);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::MarkSeenIds(GameMessage& message) {
  for (const auto& [id, unused] : message.values) {
    // Ids of other classes are skipped without an error. A guide's counter is made once, so
    // repeating the request does not raise it.
    if (config.IsRowOfClass<GuideMarkRow>(id) && !counterTable.Contains(id)) AddCounter(id, 1);
  }
  return ResultCode::Ok;
}

ResultCode PlayerAccount::SetClientSetting(GameMessage& message) {
  // Other keys are ignored, though the answer is still Ok, so the client cannot write arbitrary
  // counters through this request.
  if (message.arg1 == CounterKey::ClientSetting || message.arg1 == CounterKey::SummarySetting)
    SetCounterValue(message.arg1, message.arg2);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::StampDay(GameMessage&) {
  SetCounterValue(CounterKey::DayStamp, dates.DayIndex());
  return ResultCode::Ok;
}

}  // namespace rules
