// A roll ticket shows what its goods would give. The player accepts that, or spends another ticket on another
// roll; the last ticket grants whatever it rolls.

#include "base/BinaryStream.h"
#include "base/Log.h"
#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

// One id and one count, 4 bytes each, as EncodePairs writes them.
constexpr size_t kPairSize = 2 * sizeof(int32_t);

ResultCode CheckTicket(const ConfigStore& config, int itemId) {
  const auto* item = config.TryGet<ItemRow>(itemId);
  if (!item) return ResultCode::UnknownId;
  return item->costKind == CostKind::RollTicket ? ResultCode::Ok : ResultCode::InvalidRequest;
}

// Takes the first match in table order, so a ticket should pay for one goods row only. Both
// handlers look the goods up this way and so agree on them.
const ShopGoodsRow* FindGoodsPaidWith(const ConfigStore& config, int ticketId) {
  for (const auto& [key, goods] : config.Table<ShopGoodsRow>()) {
    if (goods.currencyId == ticketId) return &goods;
  }
  return nullptr;
}

// Changes only the answer: the client drops the shops, while the account's own shop entries stay
// as they are.
void CloseShopsSelling(const ConfigStore& config, const ShopGoodsRow& goods, GameMessage& answer) {
  for (const auto& [key, shop] : config.Table<ShopRow>()) {
    if (shop.goodsPool == goods.outerKey)
      answer.entryChanges.Set(shop.id, {.changeState = ChangeState::Removed});
  }
}

Bytes EncodePairs(const IdCounts& pairs) {
  BinaryWriter writer;
  for (const auto& [id, count] : pairs) {
    writer.Write<int32_t>(id);
    writer.Write<int32_t>(count);
  }
  return writer.Buffer();
}

/// Empty unless the bytes are whole pairs.
IdCounts DecodePairs(BytesView bytes) {
  IdCounts pairs;
  if (bytes.size() % kPairSize != 0) return pairs;
  // Braces evaluate their parts from left to right, so the id is read before the count, in the
  // order EncodePairs wrote them. Plain function arguments would not promise that order.
  for (BinaryReader reader(bytes); !reader.AtEnd();)
    pairs.push_back({reader.Read<int32_t>(), reader.Read<int32_t>()});
  return pairs;
}

}  // namespace

// Pays the price first and then looks at what is left. With 3 tickets and a price of 1, the first
// two rolls are only stored and the third is granted directly.
ResultCode PlayerAccount::HandleRollItemContents(GameMessage& message) {
  const int ticketId = message.arg1;
  if (const ResultCode code = CheckTicket(config, ticketId); IsRefusal(code)) return code;
  const ShopGoodsRow* goods = FindGoodsPaidWith(config, ticketId);
  if (!goods) return ResultCode::InvalidRequest;
  if (!itemTable.Contains(ticketId)) return ResultCode::NotEnoughItems;
  if (!Pay(ticketId, goods->price)) {
    Log::Error("The goods {} cannot be paid", goods->id);
    return ResultCode::NotEnoughItems;
  }

  if (GetItemCount(ticketId) < 1) {
    Grant(goods->value, goods->amount, RewardSource::Purchase);
    CloseShopsSelling(config, *goods, message);
  } else {
    const IdCounts rolled = ExpandReward(goods->value, goods->amount);
    // A new roll replaces the stored one, so only the latest can be redeemed. The row is keyed by
    // the ticket and holds pairs here, unlike the rows of reward sets, whose packed field holds an
    // array by slot.
    counterTable.GetOrCreate(ticketId).packed = EncodePairs(rolled);
  }
  return ResultCode::Ok;
}

ResultCode PlayerAccount::HandleRedeemItemContents(GameMessage& message) {
  const int ticketId = message.arg1;
  if (const ResultCode code = CheckTicket(config, ticketId); IsRefusal(code)) return code;
  const int tickets = GetItemCount(ticketId);
  // With no ticket left, the last roll was already granted, so there is nothing to redeem and no
  // error.
  if (tickets <= 0) return ResultCode::Ok;
  const KeyedValueRow* stored = counterTable.TryGetValue(ticketId);
  const IdCounts rolled = stored ? DecodePairs(stored->packed.Get()) : IdCounts();
  if (rolled.empty()) return ResultCode::InvalidRequest;
  // Accepting a roll uses up all remaining tickets, and nothing is granted unless that payment
  // succeeds.
  if (!Pay(ticketId, tickets)) return ResultCode::PaymentFailed;

  // The player has seen them already, so there are no notices.
  for (const auto& [id, count] : rolled) Grant(id, count, RewardSource::None);
  // The roll was decoded into a list of its own above, so the row can go. Without it, the same
  // roll cannot be redeemed again.
  counterTable.MarkRow(ticketId, RowState::Deleted);
  if (const ShopGoodsRow* goods = FindGoodsPaidWith(config, ticketId))
    CloseShopsSelling(config, *goods, message);
  return ResultCode::Ok;
}

// Lists what a reward would give and records it for display. No goods are granted, but opening a
// box moves its roll counters for good. Boxes found inside a box are listed as they are and not
// opened.
IdCounts PlayerAccount::ExpandReward(int id, int count) {
  IdCounts contents;
  if (count <= 0) return contents;
  const auto show = [&](int shown) {
    contents.push_back({id, shown});
    AddRewardRecord({.id = id, .count = shown, .originId = id});
  };

  switch (const ConfigTableId table = config.GetRowType(id)) {
    case ConfigTableId::Table09:
    case ConfigTableId::Unlockable:
    case ConfigTableId::Collectible:
    // These kinds are shown once, whatever the count; slot items and plain items keep theirs.
    case ConfigTableId::Gear: show(1); break;
    case ConfigTableId::SlotItem: show(count); break;
    case ConfigTableId::Item:
      if (const ItemRow& box = *config.TryGet<ItemRow>(id);
          box.opensOnGrant && box.IsBox() && box.itemType != ItemType::TieredBox) {
        // Each of the three minds its own type of box.
        for (int i = 0; i < count; ++i) {
          ExpandFixedBox(box, contents);
          DrawFromPool(box, contents);
          ExpandPackageBox(box, contents);
        }
      } else {
        show(count);
      }
      break;
    default: Log::Error("{}, of table {}, is no reward for {}", id, ToUnderlying(table), clientId);
  }
  for (const IdCount& reward : contents) NoteUnitGearCount(reward.id);
  return contents;
}

void PlayerAccount::ExpandFixedBox(const ItemRow& box, IdCounts& contents) {
  if (box.itemType == ItemType::FixedBox) ShowBoxContents(box, RollFixedBox(box), contents);
}

void PlayerAccount::DrawFromPool(const ItemRow& box, IdCounts& contents) {
  if (box.itemType != ItemType::PoolBox && box.itemType != ItemType::SecondPoolBox) return;
  const RowSpan<PoolEntry> pool = PoolOf(box);
  // A failed roll becomes an empty list, so nothing is shown for that opening.
  if (!pool.empty()) ShowBoxContents(box, RollPoolBox(box, pool).value_or(IdCounts()), contents);
}

void PlayerAccount::ExpandPackageBox(const ItemRow& box, IdCounts& contents) {
  if (box.itemType == ItemType::Package) ShowBoxContents(box, UnpackPackage(box), contents);
}

void PlayerAccount::ShowBoxContents(const ItemRow& box, const IdCounts& rolled, IdCounts& contents) {
  for (const auto& [id, count] : rolled) {
    contents.push_back({id, count});
    AddRewardRecord({.id = id, .count = count, .noticeKind = RewardSource::Box, .originId = box.id});
  }
}

// The gear has not been granted yet, so one is added to the number owned: with 2 pieces for the
// unit, the notice says 3. Rewards that are not gear are passed over.
void PlayerAccount::NoteUnitGearCount(int id) {
  const auto* gear = config.TryGet<GearRow>(id);
  if (!gear) return;
  AddRewardRecord({.id = gear->unit,
                   .count = CountGearByCharacter().GetOr(gear->unit) + 1,
                   .noticeKind = RewardSource::UnitNotice});
}

}  // namespace rules
