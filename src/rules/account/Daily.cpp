// What the passing of time does to an account. Nothing runs between requests: it is caught up at login.

#include <algorithm>

#include "rules/account/PlayerAccount.h"

namespace rules {

// Returns true when energy was gained or a new day began. MarkReturningPlayer has to come first:
// it measures the absence from EnergyStamp, which RegenerateEnergy then moves forward.
bool PlayerAccount::UpdateDaily() {
  MarkReturningPlayer();
  const bool regenerated = RegenerateEnergy();
  if (dates.DayIndex() == GetCounter(CounterKey::LastRollover)) return regenerated;
  RollOverDay();
  return true;
}

void PlayerAccount::MarkReturningPlayer() {
  const int64_t daysAway =
      (dates.UtcNowTicks() - GetCounter(CounterKey::EnergyStamp)) / TimeSpan::kTicksPerDay;
  // Both thresholds must be met, the level and the whole days away.
  if (profile.level < settings.scheduleFirstValue || daysAway < settings.scheduleSecondValue) return;
  // A creation date that cannot be parsed becomes the earliest date, so such an account counts as
  // created before the schedule began. The mark is the mere existence of the counter row.
  if (DateTime::TryParse(profile.createdAt).value_or(DateTime::MinValue()) <= settings.scheduleStart) {
    counterTable.GetOrCreate(settings.scheduleEntryKey);
  }
}

// Turns the time since the stamp into points, one per period. With a period of 300 seconds and 750
// seconds gone, 2 points are due, the stamp moves by 600 and 150 seconds remain to the next point.
bool PlayerAccount::RegenerateEnergy() {
  const int64_t period = settings.intervalTicks;
  if (period <= 0) return false;
  const int64_t now = dates.UtcNowTicks();
  int64_t stamp = std::max(GetCounter(CounterKey::EnergyStamp), DateTimeUtil::BaseDate().Ticks());

  int gain = 0;
  if (const int64_t points = (now - stamp) / period; points > 0) {
    // The stamp moves by whole periods, so that the rest counts toward the next point.
    stamp += points * period;
    // Stored whatever the gain turns out to be, so time that passes with full energy is not saved
    // up for later.
    SetCounterValue(CounterKey::EnergyStamp, stamp);
    const int energyId = config.Index().energyItemId;
    if (const StaminaLevelRow* row = config.TryGetTable26ByKey(profile.level)) {
      gain = static_cast<int>(std::min<int64_t>(points, row->staminaCap - GetItemCount(energyId)));
      Grant(energyId, gain, RewardSource::None);
    }
  }
  SetFlag(AnswerFlag::SecondsToEnergy, static_cast<int>((stamp + period - now) / TimeSpan::kTicksPerSecond));
  return gain > 0;
}

void PlayerAccount::RollOverDay() {
  ResetOutdatedMissions();
  RefreshDailyQuests();
  // Has the gear quests counted again from the gear owned when the queue is drained; the handler
  // of this event does not read its value.
  QueueEvent(GameEventType::GearAdded);
  SetFlag(AnswerFlag::EventsStale, 0);
  RequestRefresh();
  RollCooldownDays();
  SetCounterValue(CounterKey::LastRollover, dates.DayIndex());
  if (dates.DayOfMonth() == 1) {
    SetCounterValue(CounterKey::MonthlyTotal, 0);
    SetFlag(AnswerFlag::MonthlyTotal, 0);
  }
}

void PlayerAccount::ResetOutdatedMissions() {
  for (const auto& [key, quest] : config.Table<QuestRow>()) DropIfOutdated(quest);
}

// An entry is outdated when its stamp differs from the quest's current period. Quests that never
// reset are left alone, as are those without an entry.
void PlayerAccount::DropIfOutdated(const QuestRow& quest) {
  const QuestEntry* entry = missionTable.TryGetValue(quest.id);
  if (entry && quest.resetPeriod != ResetPeriod::Never && entry->stamp != CurrentPeriodOf(quest)) {
    missionTable.MarkRow(quest.id, RowState::SendAndDelete);
  }
}

// Tops the daily quests up to the batch size, provided a daily quest window is open. Outdated
// entries are dropped before counting, so that they do not take up places: with a batch of 5 and 3
// current quests, 2 are drawn.
void PlayerAccount::RefreshDailyQuests() {
  const auto windows = config.TryGetActivitiesByKind(WindowKind::DailyQuests);
  if (std::ranges::none_of(windows, [this](const EventWindowRow* window) { return IsInDateWindow(*window); }))
    return;

  int wanted = settings.missionBatchSize;
  for (const QuestRow* quest : config.TryGetTable28BySecondKey(QuestCategory::Daily)) {
    DropIfOutdated(*quest);
    if (quest->resetPeriod != ResetPeriod::Never && missionTable.Contains(quest->id)) --wanted;
  }
  DrawDailyQuests(wanted);
}

void PlayerAccount::DrawDailyQuests(int wanted) {
  const auto candidates =
      Where(config.TryGetTable28BySecondKey(QuestCategory::Daily), [this](const QuestRow* quest) {
        // Quests already held are left out here, but the list stays fixed while drawing, which is
        // why the loop tests again.
        return IsUnlockedAndOpen(*quest) && !missionTable.Contains(quest->id);
      });
  // A quest drawn twice wastes the draw, so there may be too few until the next login.
  for (int draw = 0; draw < Count(candidates) && wanted > 0; ++draw) {
    // The loop does not run for an empty list, so there is a candidate to pick from. Heavier
    // quests are more likely.
    const QuestRow& quest = **random.WeightedPick(candidates, &QuestRow::weight);
    if (missionTable.Contains(quest.id)) continue;
    missionTable.GetOrCreate(quest.id).stamp = dates.DayOfYear();
    --wanted;
  }
}

bool PlayerAccount::IsInDateWindow(const EventWindowRow& window) const {
  return window.IsInFirstWindow(dates.UtcNow());
}

// Counts one sign-in per day. Dividing the stored ticks by the ticks of a day gives a day index to
// compare with today's; a repeat on the same day changes no counter but still reports the totals
// and succeeds.
ResultCode PlayerAccount::SignIn(GameMessage&) {
  if (GetCounter(CounterKey::LastSignIn) / TimeSpan::kTicksPerDay != dates.DayIndex()) {
    SetCounterValue(CounterKey::LastSignIn, dates.UtcNowTicks());
    QueueEvent(GameEventType::SignedIn, static_cast<int>(AddCounter(CounterKey::SignInDays, 1)));
  }
  ReportSignInDays();
  return ResultCode::Ok;
}

void PlayerAccount::ReportSignInDays() {
  SetFlag(AnswerFlag::SignInDays, static_cast<int>(GetCounter(CounterKey::SignInDays)));
  SetFlag(AnswerFlag::ClaimedSignInDay, static_cast<int>(GetCounter(CounterKey::ClaimedSignInDay)));
}

// ClaimedSignInDay is a high-water mark: only the first milestone above it can be claimed, and
// claiming moves the mark up to that milestone. With the mark at 3 and the next milestone at 7,
// the request must name that milestone and the account needs at least 7 sign-in days. A second
// claim of it then fails, because it is no longer above the mark.
ResultCode PlayerAccount::HandleClaimThresholdReward(GameMessage& message) {
  const auto unclaimed = config.GetTable37Above(static_cast<int>(GetCounter(CounterKey::ClaimedSignInDay)));
  if (unclaimed.empty()) return ResultCode::InvalidRequest;
  const SignInRewardRow& milestone = *unclaimed.front();
  if (milestone.id != message.arg1 || GetCounter(CounterKey::SignInDays) < milestone.order)
    return ResultCode::InvalidRequest;

  SetCounterValue(CounterKey::ClaimedSignInDay, milestone.order);
  GrantMap(milestone.requirements, RewardSource::SignInMilestone);
  SetFlag(AnswerFlag::ClaimedSignInDay, milestone.order);
  return ResultCode::Ok;
}

}  // namespace rules
