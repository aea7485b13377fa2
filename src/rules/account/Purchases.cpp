#include <algorithm>

#include "base/Log.h"
#include "rules/account/PlayerAccount.h"
#include "rules/util/PackedIntArray.h"

namespace rules {

ResultCode PlayerAccount::BuyGoods(ShopEntry& shop, int slot, int quantity) {
  const int64_t goodsId = PackedIntArray::TryGet(shop.goods.Get(), slot).value_or(0);
  const auto* goods = goodsId <= kIntMax ? config.TryGet<ShopGoodsRow>(static_cast<int>(goodsId)) : nullptr;
  if (!goods) {
    Log::Error("Slot {} of shop {} holds {}, which {} cannot buy", slot, shop.key, goodsId, clientId);
    return ResultCode::GoodsUnavailable;
  }

  Bytes boughtBySlot = PackedIntArray::OrEmpty(shop.bought);
  if (goods->limited) {
    const std::optional<int64_t> bought = PackedIntArray::TryGet(boughtBySlot, slot);
    if (!bought) return ResultCode::PurchasesUnreadable;
    if (*bought + quantity > goods->purchaseLimit) return ResultCode::LimitReached;
    PackedIntArray::Set(boughtBySlot, slot, *bought + quantity);
  }
  const int itemId = goods->value;
  if (OwnsGearOrOutfit(itemId)) return ResultCode::Ok;

  const int64_t price = int64_t{goods->price} * quantity;
  const int64_t amount = int64_t{goods->amount} * quantity;
  if (quantity < 1 || price > kIntMax || amount + GetItemCount(itemId) > kIntMax)
    return ResultCode::InvalidRequest;
  if (const ResultCode code = CheckAfford(goods->currencyId, static_cast<int>(price)); IsRefusal(code))
    return code;
  if (goods->hasOwnLimit && CountTowardOwnLimit(*goods) >= goods->ownLimit) return ResultCode::LimitReached;
  if (const auto* item = config.TryGet<ItemRow>(itemId); item && item->itemType == ItemType::Package) {
    if (const ResultCode code = CheckBundleOwned(*item); IsRefusal(code)) return code;
  }

  if (!Pay(goods->currencyId, static_cast<int>(price))) {
    Log::Error("The goods {} cannot be paid", goods->id);
    return ResultCode::PaymentFailed;
  }
  if (goods->limited) shop.bought = std::move(boughtBySlot);
  Grant(itemId, static_cast<int>(amount), RewardSource::Purchase);
  GrantMap(goods->bonus, RewardSource::Purchase);
  return ResultCode::Ok;
}

int64_t PlayerAccount::CountTowardOwnLimit(const ShopGoodsRow& goods) const {
  const int itemId = goods.value;
  switch (config.GetRowType(itemId)) {
    case ConfigTableId::SlotItem:
      return GetItemCount(itemId) + Sum(characterTable, [&](const CharacterRecord& character) {
               return std::ranges::count(character.Slots(), itemId);
             });
    case ConfigTableId::Item: return GetItemCount(itemId);
    case ConfigTableId::ItemTemplate: return CountInstancesOf(itemId);
    case ConfigTableId::Gear:
    case ConfigTableId::Unlockable: return OwnsGearOrOutfit(itemId) ? 1 : 0;
    default:
      Log::Error("The goods {} limit {}, which cannot be counted for {}", goods.id, itemId, clientId);
      return 0;
  }
}

int PlayerAccount::CountInstancesOf(int templateId) const {
  return itemInstanceTable.Count(
      [&](const ItemInstanceRecord& instance) { return instance.templateId == templateId; });
}

ResultCode PlayerAccount::CheckBundleOwned(const ItemRow& package) const {
  if (package.itemType != ItemType::Package) return ResultCode::InvalidRequest;
  if (package.rewardSetIds.empty()) return ResultCode::UnknownId;
  for (const int contentId : package.rewardSetIds) {
    const auto* content = config.TryGet<PackageRow>(contentId);
    if (!content) return ResultCode::UnknownId;
    for (const auto& [id, count] : content->rewards) {
      if (unitTable.Contains(id)) return ResultCode::BundleGearOwned;
      if (unlockTable.Contains(id)) return ResultCode::BundleOutfitOwned;
    }
  }
  return ResultCode::Ok;
}

}  // namespace rules
