/*
 * Answers whether an account can pay a price and, separately, takes the payment. The row and map
 * forms reduce to the list forms, which handle one item at a time through CheckAfford and Pay.
 * Checking changes nothing, so a caller checks the whole price first and then pays it with the
 * same multiplier.
 */
#include <algorithm>

#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

// Picks the refusal that names what is missing; an unknown item or one that is not a currency
// gives the general NotEnoughItems.
ResultCode ShortageOf(const ItemRow* item) {
  if (!item || item->itemType != ItemType::Currency) return ResultCode::NotEnoughItems;
  switch (item->costKind) {
    case CostKind::Reward: return ResultCode::NotEnoughGold;
    case CostKind::Premium: return ResultCode::NotEnoughPremium;
    case CostKind::Energy: return ResultCode::NotEnoughEnergy;
    case CostKind::Currency4: return ResultCode::NotEnoughCurrency4;
    case CostKind::Currency5: return ResultCode::NotEnoughCurrency5;
    default: return ResultCode::NotEnoughItems;
  }
}

/// Negative, and so refused, when it does not fit.
int Scaled(int amount, double multiplier) { return TruncateToInt(amount * std::max(1.0, multiplier)); }

IdCounts ToList(const IntMap& cost) {
  return Select(cost, [](const auto& entry) { return IdCount{entry.first, entry.second}; });
}

}  // namespace

ResultCode PlayerAccount::CheckAfford(int itemId, int amount) const {
  // Any stock at or above zero would cover a negative amount, so it is refused before the
  // comparison. Scaled relies on this for prices that do not fit.
  if (amount < 0) return ResultCode::InvalidRequest;
  return GetItemCount(itemId) >= amount ? ResultCode::Ok : ShortageOf(config.TryGet<ItemRow>(itemId));
}

ResultCode PlayerAccount::CheckCostList(const IdCounts& cost, double multiplier) const {
  for (const auto& [itemId, amount] : cost) {
    // A multiplier below 1 counts as 1: 50 at 0.5 stays 50, while 50 at 1.5 becomes 75.
    if (const ResultCode code = CheckAfford(itemId, Scaled(amount, multiplier)); IsRefusal(code)) return code;
  }
  return ResultCode::Ok;
}

ResultCode PlayerAccount::CheckCostPairs(const IntMap& cost, double multiplier) const {
  return CheckCostList(ToList(cost), multiplier);
}

ResultCode PlayerAccount::CheckRowCost(const PackageRow* row) const {
  return row ? CheckCostPairs(row->rewards) : ResultCode::InvalidRequest;
}

// The sign test keeps a negative amount from turning into a gain when it is negated.
bool PlayerAccount::Pay(int itemId, int amount) { return amount >= 0 && AddItemCount(itemId, -amount); }

// Stops at the first part that cannot be paid and does not give back the parts before it, so
// CheckCostList has to pass first.
bool PlayerAccount::PayCostList(const IdCounts& cost, double multiplier) {
  return std::ranges::all_of(
      cost, [&](const IdCount& part) { return Pay(part.id, Scaled(part.count, multiplier)); });
}

bool PlayerAccount::PayCostPairs(const IntMap& cost, double multiplier) {
  return PayCostList(ToList(cost), multiplier);
}

bool PlayerAccount::PayRowCost(const PackageRow* row) { return row && PayCostPairs(row->rewards); }

ResultCode PlayerAccount::SumExpItems(const IntMap& items, ItemType type, int expSoFar, int& sum) const {
  sum = 0;
  for (const auto& [itemId, count] : items) {
    if (count < 1) return ResultCode::InvalidRequest;
    const auto* item = config.TryGet<ItemRow>(itemId);
    if (!item) return ResultCode::UnknownId;
    if (item->itemType != type) return ResultCode::WrongItemType;
    if (const ResultCode code = CheckAfford(itemId, count); IsRefusal(code)) return code;
    // Widened to 64 bits before multiplying. With expSoFar 100 and 3 items worth 50 each, 250 is
    // tested though sum becomes 150, so the caller can add sum to its own exp within an int.
    if (int64_t{count} * item->expValue + sum + expSoFar > kIntMax) return ResultCode::InvalidRequest;
    sum += count * item->expValue;
  }
  return ResultCode::Ok;
}

}  // namespace rules
