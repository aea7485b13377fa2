/*
 * Turns a configured id and a count into changes of the player's rows, together with the events
 * and answer flags that go with them. Grant picks the way by the config table of the id: stackable
 * ids go through AddItemCount, which also works out what a currency or a spent refill changes
 * elsewhere, and gear goes through UnlockUnit. A first piece of gear can add its character, which
 * calls Grant again for the character's own item. GrantMap and GrantPools feed many ids into
 * Grant. Energy refills come in as a request and end in the same item rows.
 */
#include <algorithm>

#include "base/Log.h"
#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

/// The answer flag that sums up a currency's changes.
std::optional<int> DeltaFlagOf(CostKind kind) {
  // Kinds not listed here are still counted, but OnCurrencyChanged then reports no change for
  // them.
  switch (kind) {
    case CostKind::Reward: return AnswerFlag::RewardCurrencyDelta;
    case CostKind::Premium: return AnswerFlag::PremiumDelta;
    case CostKind::Energy: return AnswerFlag::EnergyDelta;
    case CostKind::Currency4: return AnswerFlag::Currency4Delta;
    case CostKind::Currency5: return AnswerFlag::Currency5Delta;
    case CostKind::Currency7: return AnswerFlag::Currency7Delta;
    case CostKind::RollTicket: return AnswerFlag::Currency8Delta;
    case CostKind::Currency18: return AnswerFlag::Currency18Delta;
    default: return std::nullopt;
  }
}

}  // namespace

int PlayerAccount::GetItemCount(int itemId) const {
  const ItemCountRow* stack = itemTable.TryGetValue(itemId);
  return stack ? stack->count.Get() : 0;
}

void PlayerAccount::SetItemCount(int itemId, int64_t count) {
  // A count below 1 leaves no row with zero behind: the row is marked for deletion, and
  // GetItemCount reads a missing row as 0.
  if (count < 1) return itemTable.MarkRow(itemId, RowState::SendAndDelete);
  // The sum arrives in 64 bits and is held at kIntMax, which matters for callers that skip the
  // range check of AddItemCount.
  itemTable.GetOrCreate(itemId).count = static_cast<int>(std::min<int64_t>(count, kIntMax));
}

bool PlayerAccount::AddItemCount(int itemId, int delta) {
  if (delta == 0) return true;
  // Added in 64 bits, so that the range can be tested before anything changes. With 3 owned, a
  // delta of -5 gives -2 and is refused.
  const int64_t count = int64_t{GetItemCount(itemId)} + delta;
  if (count < 0 || count > kIntMax) return false;
  if (delta < 0) QueueEvent(GameEventType::ItemSpent, itemId, -delta);
  // The new count must be stored before the currency step below, which reads it back for the
  // watermark and may replace it.
  SetItemCount(itemId, count);

  const auto* item = config.TryGet<ItemRow>(itemId);
  // Ids without an item row can be stacked too. Of these, just the collectibles queue an event of
  // their own.
  if (!item) {
    if (config.IsRowOfClass<CollectibleRow>(itemId)) QueueEvent(GameEventType::CollectibleChanged);
  } else if (item->itemType == ItemType::Currency) {
    OnCurrencyChanged(*item, delta);
  } else if (item->itemType == ItemType::EnergyRefill && delta < 0) {
    // Only spending a refill gives energy; receiving one just stacks it. With a conversionAmount
    // of 60, a delta of -2 adds 120.
    const int energyId = config.Index().energyItemId;
    const int64_t energy = std::abs(int64_t{delta} * item->conversionAmount);
    // This goes past AddItemCount, so energy above the limit is cut off instead of refused.
    // OnCurrencyChanged does not run either, which is why the flag is set here.
    SetItemCount(energyId, GetItemCount(energyId) + energy);
    AddResponseValue(AnswerFlag::EnergyDelta, static_cast<int>(energy));
  }
  return true;
}

// Expects the new count to be in the item row already, and delta to be the signed change that led
// to it.
void PlayerAccount::OnCurrencyChanged(const ItemRow& currency, int delta) {
  if (const auto flag = DeltaFlagOf(currency.costKind)) AddResponseValue(*flag, delta);
  if (currency.costKind == CostKind::Premium) {
    profile.LowerWatermark(GetItemCount(currency.id));
  } else if (currency.costKind == CostKind::PlayerExp) {
    // Spending this currency takes no experience away, since AddPlayerExp ignores amounts of 0 or
    // less.
    AddPlayerExp(delta);
  } else if (currency.costKind == CostKind::Counted) {
    // Here the counter is the real balance and the item row follows it. If the counter holds 100
    // and 5 are added, both end at 105, whatever the row held before. The flag carries the balance
    // too, not the change.
    const int64_t balance = AddCounter(CounterKey::CountedCurrency, delta);
    SetFlag(AnswerFlag::CountedCurrency, static_cast<int>(balance));
    SetItemCount(currency.id, balance);
  }
}

bool PlayerAccount::Grant(int id, int count, RewardSource source, int originId) {
  // Nothing to give counts as success, so callers may pass a configured count of 0 without a
  // check.
  if (count <= 0) return true;
  QueueEvent(GameEventType::Granted, id, count);

  // Such a box is never stored, and no reward record is made for it here. It is opened once per
  // copy, and the method ends before the table switch.
  if (const auto* box = config.TryGet<ItemRow>(id); box && box->opensOnGrant && box->IsBox()) {
    for (int i = 0; i < count; ++i) OpenBox(*box);
    NoteGrantedGroup(id);
    return true;
  }

  switch (const ConfigTableId table = config.GetRowType(id)) {
    case ConfigTableId::Item:
    case ConfigTableId::Collectible:
    case ConfigTableId::SlotItem:
      if (!AddItemCount(id, count)) return false;
      break;
    case ConfigTableId::Unlockable:
      // An outfit is either owned or not. Granting it again finds the same row, and the record
      // below says 1 whatever count was asked for.
      unlockTable.GetOrCreate(id);
      count = 1;
      break;
    case ConfigTableId::Gear:
      // Gear that is owned already also gives true, so it still gets a reward record. The count is
      // 1 here as well, since a piece of gear does not stack.
      if (!UnlockUnit(id, true)) return false;
      count = 1;
      break;
    default:
      Log::Error("{}, of table {}, cannot be granted to {}", id, ToUnderlying(table), clientId);
      return false;
  }
  // Callers pass None for side effects that should not show up as a reward, such as energy for a
  // new level or the item of a new character.
  if (source != RewardSource::None)
    AddRewardRecord({.id = id, .count = count, .noticeKind = source, .originId = originId});
  NoteGrantedGroup(id);
  return true;
}

void PlayerAccount::GrantMap(const IntMap& rewards, RewardSource source, int multiplier) {
  if (multiplier <= 0) return;
  for (const auto& [id, count] : rewards) {
    // One Grant carries the whole amount: a count of 2 with multiplier 3 grants 6 at once. An id
    // that cannot be granted does not stop the others.
    if (count > 0) Grant(id, count * multiplier, source);
  }
}

void PlayerAccount::GrantPools(std::span<const int> rewardSetIds, RewardSource source, std::string& log) {
  IdCounts rolled;
  for (const int setId : rewardSetIds) {
    if (const auto* set = config.TryGet<RewardSetRow>(setId)) {
      RollRewardSet(*set, rolled);
    } else {
      Log::Warning("The reward set {}, due to {}, does not exist", setId, clientId);
    }
  }
  // Sets may roll the same id. Two results of 5 become one grant of 10, and so one reward record
  // and one log line.
  IntMap sums;
  for (const auto& [id, count] : rolled) sums.GetOrAdd(id) += count;
  for (const auto& [id, count] : sums) {
    Grant(id, count, source);
    log += fmt::format("{} x {}\n", id, count);
  }
}

void PlayerAccount::NoteGrantedGroup(int id) {
  const std::vector<int>* windowIds = config.Index().activityIdsByLinkKey.Find(id);
  // The index may list activities of other classes under the same key, so each one is checked for
  // being an event window.
  if (windowIds && std::ranges::any_of(*windowIds, [this](int windowId) {
        return config.IsRowOfClass<EventWindowRow>(windowId);
      })) {
    SetFlag(AnswerFlag::EventsStale, 0);
  }
}

bool PlayerAccount::UnlockUnit(int gearId, bool notice) {
  const auto* gear = config.TryGet<GearRow>(gearId);
  const bool bound = gear && gear->IsBoundToCharacter();
  // Both rows are looked up before anything is changed, so a failure leaves no gear without its
  // character.
  const auto* characterRow = bound ? config.TryGet<CharacterConfigRow>(gear->unit) : nullptr;
  if (!gear || (bound && !characterRow)) {
    Log::Error("The gear {} for {}, or its character, does not exist", gearId, clientId);
    return false;
  }
  // Leaving here keeps the level and rank of an owned piece, and keeps the events and quest counts
  // below from running twice.
  if (unitTable.Contains(gearId)) {
    Log::Warning("{} has the gear {} already", clientId, gearId);
    return true;
  }

  Table2Row& piece = unitTable.GetOrCreate(gearId);
  piece.level = 1;
  piece.rank = 1;
  QueueEvent(GameEventType::GearAdded, gearId);
  CountListedValueQuests(gearId);
  if (!bound) return true;

  const int characterId = gear->unit;
  // The character has to exist before its grade is set. The piece was added above, so the count
  // below includes it.
  if (!characterTable.Contains(characterId)) AddCharacter(*characterRow, gearId);
  CharacterRecord& character = characterTable.GetOrCreate(characterId);
  // The grade is the number of owned pieces that belong to the character, counted anew from the
  // rows. With two owned, a third gives 3.
  const int grade = CountGearByCharacter().Get(characterId);
  // A higher grade can open chapters.
  if (grade > 1 && grade != character.unitCount) RequestRefresh();
  character.unitCount = grade;
  if (notice) AddRewardRecord({.id = characterId, .count = grade, .noticeKind = RewardSource::UnitNotice});
  QueueEvent(GameEventType::CharacterGearCount, characterId, grade);
  return true;
}

// Called by UnlockUnit for a character that has no row yet. The gear that brought the character
// becomes its current one, and UnlockUnit fills in unitCount afterwards.
void PlayerAccount::AddCharacter(const CharacterConfigRow& row, int gearId) {
  CharacterRecord& character = characterTable.GetOrCreate(row.id);
  character.currentUnitId = gearId;
  // A refused item is logged, and the character is kept all the same.
  if (!Grant(row.itemId, 1, RewardSource::None))
    Log::Error("The item {} of a new character of {} was not granted", row.itemId, clientId);
  unlockTable.GetOrCreate(row.defaultAppearanceId);
  character.acquiredAt = dates.UnixSeconds();
  character.level = row.startLevel;
  character.appearanceId = row.defaultAppearanceId;

  QueueEvent(GameEventType::CharacterAdded, row.id);
  QueueEvent(GameEventType::CharacterChanged, row.id);
  // The flag's key is the character's id itself. MarkSeen later sets the same key to 1.
  SetFlag(row.id, 0);
}

// Pieces for the units 5, 5 and 7 give 5 to 2 and 7 to 1. A piece whose config row is gone is left
// out.
IntMap PlayerAccount::CountGearByCharacter() const {
  IntMap counts;
  for (const Table2Row& piece : unitTable) {
    if (const auto* gear = config.TryGet<GearRow>(piece.key)) ++counts.GetOrAdd(gear->unit);
  }
  return counts;
}

// An arg1 that names an item means using that refill; any other value means buying energy with the
// profile currency.
ResultCode PlayerAccount::HandleRefillEnergy(GameMessage& message) {
  if (const auto* refill = config.TryGet<ItemRow>(message.arg1)) {
    if (refill->itemType != ItemType::EnergyRefill) return ResultCode::InvalidRequest;
    // Spending the item is what turns it into energy.
    if (!Pay(refill->id, 1)) return ResultCode::NotEnoughItems;
  } else {
    const int premiumId = config.Index().profileCurrencyId;
    // Checked ahead of the payment, so a refusal changes nothing.
    if (const ResultCode code = CheckAfford(premiumId, settings.energyPurchasePrice); IsRefusal(code))
      return code;
    Pay(premiumId, settings.energyPurchasePrice);
    Grant(config.Index().energyItemId, settings.energyPurchaseAmount, RewardSource::None);
  }
  QueueEvent(GameEventType::EnergyRefilled);
  AddCounter(CounterKey::EnergyRefills, 1);
  return ResultCode::Ok;
}

}  // namespace rules
