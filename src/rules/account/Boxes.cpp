#include <algorithm>

#include "base/Log.h"
#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

constexpr int kBulkUseCount = 5;

int TierWeight(const PoolEntry* tier) { return TruncateToInt(tier->chance * 100); }

}  // namespace

ResultCode PlayerAccount::UseItem(GameMessage& message) {
  const auto* item = config.TryGet<ItemRow>(message.arg1);
  if (!item) {
    Log::Error("The item {} does not exist", message.arg1);
    return ResultCode::InvalidRequest;
  }
  const int times = message.arg2 < 2 ? 1 : kBulkUseCount;
  if (const ResultCode code = CheckAfford(item->id, times); IsRefusal(code)) return code;
  for (int i = 0; i < times; ++i) {
    if (const ResultCode code = OpenBox(*item); IsRefusal(code)) return code;
    if (!Pay(item->id, 1)) Log::Error("The item {} was used but not taken", item->id);
  }
  return ResultCode::Ok;
}

ResultCode PlayerAccount::OpenBox(const ItemRow& box) {
  switch (box.itemType) {
    case ItemType::FixedBox: return OpenFixedBox(box);
    case ItemType::PoolBox:
    case ItemType::SecondPoolBox: return OpenPoolBox(box);
    case ItemType::Package: return OpenPackageBox(box);
    case ItemType::TieredBox: return OpenTieredBox(box);
    default: return ResultCode::InvalidRequest;
  }
}

ResultCode PlayerAccount::OpenFixedBox(const ItemRow& box) {
  if (box.itemType != ItemType::FixedBox) return ResultCode::InvalidRequest;
  const IdCounts contents = RollFixedBox(box);
  if (contents.empty()) return ResultCode::OperationFailed;
  GrantBoxContents(box, contents);
  CountOpenedBox(box);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::OpenPoolBox(const ItemRow& box) {
  const RowSpan<PoolEntry> pool = PoolOf(box);
  if (pool.empty()) return ResultCode::NotEnoughItems;
  const std::optional<IdCounts> contents = RollPoolBox(box, pool);
  if (!contents) return ResultCode::OperationFailed;
  GrantBoxContents(box, *contents);
  CountOpenedBox(box);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::OpenPackageBox(const ItemRow& box) {
  if (box.itemType != ItemType::Package) return ResultCode::InvalidRequest;
  GrantBoxContents(box, UnpackPackage(box));
  return ResultCode::Ok;
}

ResultCode PlayerAccount::OpenTieredBox(const ItemRow& box) {
  if (box.itemType != ItemType::TieredBox) return ResultCode::InvalidRequest;
  const RowSpan<PoolEntry> pool = PoolOf(box);
  if (pool.empty()) return ResultCode::NotEnoughItems;

  RowList<PoolEntry> tiers;
  OrderedSet<int> capped;
  for (int draw = 0; draw < box.amount; ++draw) {
    SplitByItemLimit(pool, tiers, capped);
    if (tiers.empty()) {
      Log::Warning("Everything in the box {} is at its cap for {}", box.id, clientId);
      return ResultCode::Ok;
    }
    DrawFromTiers(box, tiers, capped);
  }
  CountOpenedBox(box);
  return ResultCode::Ok;
}

void PlayerAccount::DrawFromTiers(const ItemRow& box, RowSpan<PoolEntry> tiers,
                                  const OrderedSet<int>& capped) {
  const PoolEntry& tier = **random.WeightedPick(tiers, TierWeight);
  const int setId = random.WeightedPick(tier.candidates, &ChoiceEntry::weight)->value;
  const auto* set = config.TryGet<RewardSetRow>(setId);
  IdCounts rolled;
  if (!set || !RollRewardSet(*set, rolled, &capped)) {
    return Log::Error("The box {} of {} draws nothing from reward set {}", box.id, clientId, setId);
  }

  auto [id, count] = rolled.front();
  if (!MayComeOutOf(box, id)) return;
  if (const auto* item = config.TryGet<ItemRow>(id); item && item->accountCap > 0) {
    count = std::min(count, item->accountCap - GetRecordEntry(CounterKey::CappedObtains, id));
    AddCounterEntry(CounterKey::CappedObtains, id, count);
  }
  Grant(id, count, RewardSource::Box, box.id);
}

/// Boxes that open by themselves could otherwise open each other for ever.
bool PlayerAccount::MayComeOutOf(const ItemRow& box, int itemId) const {
  const auto* item = config.TryGet<ItemRow>(itemId);
  if (!box.opensOnGrant || !item || !item->opensOnGrant) return true;
  Log::Error("The box {} holds {}, and both open when granted; {} ({}) goes without", box.id, itemId,
             clientId, profile.displayName);
  return false;
}

void PlayerAccount::GrantBoxContents(const ItemRow& box, const IdCounts& contents) {
  for (const auto& [id, count] : contents) {
    if (!MayComeOutOf(box, id)) continue;
    Log::Info("The box {} gives {} x {}", box.id, id, count);
    Grant(id, count, RewardSource::Box, box.id);
  }
}

void PlayerAccount::CountOpenedBox(const ItemRow& box) {
  AddCounter(CounterKey::BoxesOpened, 1);
  QueueEvent(GameEventType::BoxOpened, 1, box.id);
}

int PlayerAccount::SumOpenableItemCounts() const {
  int sum = 0;
  for (const auto& [key, item] : config.Table<ItemRow>()) {
    if (item.IsBox() && item.itemType != ItemType::SecondPoolBox) sum += GetItemCount(item.id);
  }
  return sum;
}

}  // namespace rules
