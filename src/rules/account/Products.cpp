// Store products. A product's counter row holds its purchases in all; its entries hold those of each week or
// window, and its packed array the two dates of a cooldown.

#include "base/Log.h"
#include "rules/account/PlayerAccount.h"
#include "rules/util/PackedIntArray.h"

namespace rules {
namespace {

constexpr int kNextAllowed = 0;
constexpr int kLastCounted = 1;

/// On this channel the store delivers the goods itself.
constexpr int64_t kSelfDeliveringChannel = 2001;

std::optional<DateTime> CooldownDate(const KeyedValueRow& record, int element) {
  const std::optional<int64_t> ticks = PackedIntArray::TryGet(record.packed.Get(), element);
  return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

}  // namespace

void PlayerAccount::CompleteStage(int productId) {
  const auto* product = config.TryGet<CompletableStageRow>(productId);
  if (!product) return Log::Error("{} bought the unknown product {}", clientId, productId);

  KeyedValueRow& record = counterTable.GetOrCreate(productId);
  if (product->stageKind == ProductKind::Cooldown && !ExtendCooldown(*product, record)) {
    return Log::Error("The cooldown of product {} cannot be written for {}", productId, clientId);
  }
  if (product->stageKind == ProductKind::Weekly) AddCounterEntry(productId, dates.WeekIndex(), 1);
  record.value += 1;
  int used = 0;
  if (const EventWindowRow* window = product->windowed ? FindProductWindow(*product, used) : nullptr) {
    AddCounterEntry(productId, window->id, 1);
  }
  AddCounter(CounterKey::MonthlyTotal, product->counterStep);

  if (channel != kSelfDeliveringChannel) {
    const int bonus =
        record.value == 1 && product->firstBonus > 0 ? product->firstBonus : product->repeatBonus;
    Grant(config.Index().profileCurrencyId, product->baseAmount + bonus, RewardSource::Product);
    GrantMap(product->rewards, RewardSource::Product);
    profile.AddWatermark(product->baseAmount);
  }
  SetFlag(productId, AddRewardLog(productId));
}

bool PlayerAccount::ExtendCooldown(const CompletableStageRow& product, KeyedValueRow& record) {
  const DateTime now = dates.UtcNow();
  const DateTime runningUntil = CooldownDate(record, kNextAllowed).value_or(DateTime());
  const DateTime nextAllowed =
      (runningUntil > now ? runningUntil : dates.Today()).AddDays(product.cooldownDays);
  Bytes packed = PackedIntArray::OrEmpty(record.packed);
  if (!PackedIntArray::Set(packed, kNextAllowed, nextAllowed.Ticks())) return false;
  PackedIntArray::Set(packed, kLastCounted, now.Ticks());
  record.packed = std::move(packed);
  return true;
}

void PlayerAccount::RollCooldownDays() {
  if (!config.TryGetTable<CompletableStageRow>()) return Log::Error("The configuration has no products");
  for (const auto& [key, product] : config.Table<CompletableStageRow>()) {
    KeyedValueRow* record = counterTable.TryGetValue(product.id);
    if (product.stageKind != ProductKind::Cooldown || !record) continue;
    // Listing a windowed product makes its row before any purchase.
    if (record->value == 0 && record->packed.Get().empty()) continue;

    const std::optional<DateTime> lastCounted = CooldownDate(*record, kLastCounted);
    if (!lastCounted || *lastCounted == DateTime::MinValue()) {
      Log::Error("The cooldown of product {} cannot be read for {}", product.id, clientId);
    } else if (lastCounted->Date() != CooldownDate(*record, kNextAllowed)->Date()) {
      Bytes packed = record->packed;
      PackedIntArray::Set(packed, kLastCounted, dates.Today().Ticks());
      record->packed = std::move(packed);
    }
  }
}

const EventWindowRow* PlayerAccount::FindProductWindow(const CompletableStageRow& product, int& used) {
  for (const int windowId : config.Index().activitiesByKind10Target.GetOr(product.id)) {
    const auto* window = config.TryGet<EventWindowRow>(windowId);
    if (!window || !IsInDateWindow(*window)) continue;
    used = GetRecordEntry(product.id, windowId);
    if (!product.HasReached(used)) return window;
  }
  return nullptr;
}

MissionRecord PlayerAccount::BuildMissionRecord(const CompletableStageRow& product) {
  MissionRecord record{.id = product.id, .changeState = ChangeState::Removed};
  if (product.stageKind == ProductKind::Closed || !product.IsOpenOn(dates.DayOfWeek())) return record;

  int64_t purchases = GetCounter(product.id);
  // The store advertises the first bonus while `used` is 0.
  const bool hasNoFirstBonus = product.stageKind == ProductKind::Plain && product.firstBonus == 0;
  record.used = static_cast<int>(purchases) + (hasNoFirstBonus ? 1 : 0);
  if (product.windowed) {
    const EventWindowRow* window = FindProductWindow(product, record.used);
    if (!window) return record;
    record.changeState = ChangeState::Stored;
    record.since = window->endTime;
  }
  if (product.stageKind == ProductKind::Weekly)
    purchases = record.used = GetRecordEntry(product.id, dates.WeekIndex());
  if (product.HasReached(purchases)) return record;

  if (const KeyedValueRow* row = counterTable.TryGetValue(product.id);
      row && product.stageKind == ProductKind::Cooldown) {
    record.since = CooldownDate(*row, kNextAllowed).value_or(record.since);
  }
  record.changeState = ChangeState::Stored;
  return record;
}

void PlayerAccount::ListProducts(GameMessage& answer) {
  for (const auto& [key, product] : config.Table<CompletableStageRow>())
    answer.missionChanges.Set(key, BuildMissionRecord(product));
}

int PlayerAccount::AddRewardLog(int productId) {
  int key = TruncateToInt((dates.UtcNow() - dates.WeekStart()).TotalSeconds());
  while (rewardLogTable.Contains(key)) ++key;
  RewardLogRecord& entry = rewardLogTable.GetOrCreate(key);
  entry.sourceKind = productId;
  entry.rewards = noticeQueue;
  return key;
}

ResultCode PlayerAccount::DeleteCompletionRecord(GameMessage& message) {
  rewardLogTable.MarkRow(message.arg1, RowState::Deleted);
  return ResultCode::Ok;
}

}  // namespace rules
