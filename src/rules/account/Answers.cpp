#include <utility>

#include "rules/account/PlayerAccount.h"
#include "rules/storage/GroupValueStore.h"

namespace rules {

int PlayerAccount::Flush(GameMessage& answer) {
  DrainEvents();

  if (!answer.values.empty()) answer.values.Clear();
  if (flags.ContainsKey(AnswerFlag::Refresh)) {
    AddActivityStates(answer);
    AddStageStates(answer.values);
  }
  if (flags.ContainsKey(AnswerFlag::Summary)) answer.summary = BuildSummary();
  CollectChangedRows(answer);
  answer.notices = TakeNotices();
  answer.mails = TakeMails();
  answer.serverTime = dates.UtcNow();
  CollectValues(answer);
  return Save();
}

void PlayerAccount::CollectChangedRows(GameMessage& answer) const {
  characterTable.CollectChanges(answer.table1Changes);
  unitTable.CollectChanges(answer.table2Changes);
  itemTable.CollectChanges(answer.table3Changes);
  itemInstanceTable.CollectChanges(answer.table4Changes);
  dormantTextKeyedTable.CollectChanges(answer.table5Changes);
  dormantTable.CollectChanges(answer.table6Changes);
  activityTable.CollectChanges(answer.table7Changes);
  stageTable.CollectChanges(answer.table8Changes);
  teamTable.CollectChanges(answer.table9Changes);
  unlockTable.CollectChanges(answer.table10Changes);
  missionTable.CollectChanges(answer.table11Changes);
}

void PlayerAccount::CollectValues(GameMessage& answer) {
  IntMap& values = answer.values;
  values.Set(AnswerFlag::Table5Count, dormantTextKeyedTable.Count());
  for (const auto& [key, value] : settings.answerValueMap) values.Set(key, value);
  for (const auto& [key, value] : flags) {
    values.Set(key, value);
    if (const auto* product = config.TryGet<CompletableStageRow>(key))
      answer.missionChanges.Set(key, BuildMissionRecord(*product));
  }
  if (!flags.empty()) flags.Clear();

  values.Set(AnswerFlag::MonthlyTotal, static_cast<int>(GetCounter(CounterKey::MonthlyTotal)));
  const KeyedValueRow* setting = counterTable.TryGetValue(CounterKey::ClientSetting);
  values.Set(AnswerFlag::ClientSetting, setting ? static_cast<int>(setting->value) : settingDefault);
}

PlayerSummary PlayerAccount::BuildSummary() const {
  const auto counter = [this](int key) { return static_cast<int>(GetCounter(key)); };
  return {.playerId = profile.ownerId,
          .level = profile.level,
          .exp = profile.experience,
          .summaryValueA = profile.summaryValueA,
          .summaryValueB = profile.summaryValueB,
          .selectedItemId = profile.selectedItemId,
          .displayName = profile.displayName,
          .counter9 = counter(CounterKey::SummaryA),
          .counter10 = counter(CounterKey::SummaryB),
          .counter13 = counter(CounterKey::SignInDays),
          .counter14 = counter(CounterKey::ClaimedSignInDay),
          .counter15 = settings.dailyLimit - counter(CounterKey::DailyUsed),
          .counter16 = counter(CounterKey::SummarySetting)};
}

void PlayerAccount::PrepareFullState(GameMessage& answer) {
  const auto resend = [](auto&... table) { (table.MarkAllForSend(), ...); };
  resend(characterTable, unitTable, itemTable, itemInstanceTable, stageTable, teamTable, unlockTable,
         missionTable);

  RequestRefresh();
  SetFlag(AnswerFlag::EventsStale, 0);
  for (const auto& [key, guide] : config.Table<GuideMarkRow>()) {
    if (counterTable.Contains(guide.id)) SetFlag(guide.id, 0);
  }
  SetFlag(AnswerFlag::FullState, 0);
  SetFlag(AnswerFlag::Summary, 0);
  answer.groupValues = server.GroupValues().GetAll(clientId);
}

void PlayerAccount::AddRewardRecord(NoticeRecord notice) { noticeQueue.push_back(std::move(notice)); }

void PlayerAccount::AddExtraRecord(MailRecord mail) { mailQueue.push_back(std::move(mail)); }

std::vector<NoticeRecord> PlayerAccount::TakeNotices() { return std::exchange(noticeQueue, {}); }

std::vector<MailRecord> PlayerAccount::TakeMails() { return std::exchange(mailQueue, {}); }

}  // namespace rules
