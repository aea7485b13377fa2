/*
 * Lets the player choose a quantity, either to buy a shop entry or to hand in an item. Both setup
 * methods describe their case as a Deal, with texts, price, maximum and the request to send, and
 * pass it to Offer. Setup and Initialise may come in either order: Offer shows the deal only if
 * the slider exists, and Initialise only if a deal has been given. After that the slider drives
 * the count, the texts follow it, and Confirm sends it.
 */
#include "ui/screens/shop/PurchaseQuantityPanel.h"

#include "core/ConstantId.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "views/PurchaseQuantityPanelPrefabView.h"

namespace game {
namespace {

constexpr int kBuyTitle = 80320041;
constexpr int kQuantityText = 80320042;
constexpr int kBuyText = 80110031;
constexpr int kExchangeTitle = 80001146;
constexpr int kExchangeText = 80004090;

int Held(int itemId) { return PlayerDataCache::Instance()->GetOwnedCount(itemId); }

}  // namespace

void PurchaseQuantityPanel::Describe(TypeBuilder<PurchaseQuantityPanel>& type) { type.Base<UIPanelBase>(); }

void PurchaseQuantityPanel::SetupShopEntry(int shopId, Shared<ShopEntryRow> entry, int limit) {
  // The smallest of three bounds wins. With a constant of 99, 250 held and a price of 30, the
  // maximum is 8, and a limit of 5 makes it 5. A price of 0 skips the division and leaves the
  // constant.
  int maximum = ConfigTables::GetIntConstant(ConstantId::MaxPurchaseQuantity);
  if (entry->unitPrice > 0) maximum = std::min(maximum, Held(entry->currencyId) / entry->unitPrice);
  if (limit > 0) maximum = std::min(maximum, limit);

  Offer({.titleTextId = kBuyTitle,
         .captionTextId = kQuantityText,
         .confirmTextId = kBuyText,
         .itemId = entry->itemId,
         .shownCount = 1,
         .currencyId = entry->currencyId,
         .unitValue = entry->unitPrice,
         .maximum = maximum,
         .send = {this, [shopId, entry](int amount) {
                    PlayerRequests::Request52(shopId, entry->goodsKey, amount);
                  }}});
}

void PurchaseQuantityPanel::SetupItemExchange(int itemId) {
  const auto values =
      TextListParser::ParseIntPairs(ConfigTables::GetRow<EquipmentPieceRow>(itemId)->exchangeValue);
  if (values.empty()) {
    Log::Error("Item {} has no exchange value", itemId);
    return CloseSelf();
  }
  // Only the first pair is used, as the currency received and the amount for each item handed in.
  const auto [currencyId, unitValue] = *values.begin();
  Offer({.titleTextId = kExchangeTitle,
         .captionTextId = kExchangeText,
         .confirmTextId = kExchangeText,
         .itemId = itemId,
         .currencyId = currencyId,
         .unitValue = unitValue,
         .maximum = Held(itemId),
         .send = {this, [itemId](int amount) { PlayerRequests::Request42(itemId, amount); }}});
}

void PurchaseQuantityPanel::Offer(Deal newDeal) {
  deal = std::move(newDeal);
  // With nothing to pay or to hand in it still offers one, and the rules say why not.
  deal.maximum = std::max(deal.maximum, 1);
  if (slider) ShowDeal();
}

void PurchaseQuantityPanel::Initialise() {
  BindClick(View().CloseButton(), &PurchaseQuantityPanel::OnCloseClicked);
  BindClick(View().Shade(), &PurchaseQuantityPanel::OnCloseClicked, /*scaleOnPress=*/false);
  // The buttons move the slider and not the count, so the handle, the count and the texts all
  // change through the one callback below.
  BindClick(View().MinusButton(), [this] { slider->SetValue(static_cast<float>(count - 1)); });
  BindClick(View().PlusButton(), [this] { slider->SetValue(static_cast<float>(count + 1)); });
  BindClick(View().ConfirmButton(), &PurchaseQuantityPanel::Confirm);
  slider = View().CountSlider()->GetComponent<Slider>();
  slider->onValueChanged.Add({this, [this](float value) { SetCount(RoundToInt(value)); }});
  if (deal.send) ShowDeal();
}

void PurchaseQuantityPanel::ShowDeal() {
  UiUtil::SetTextById(View().Title()->GetText(), deal.titleTextId);
  UiUtil::SetTextById(View().Caption()->GetText(), deal.captionTextId);
  UiUtil::SetTextById(View().ConfirmLabel()->GetText(), deal.confirmTextId);
  GetItemCell(View().Item()->GetGameObject(), deal.itemId, deal.shownCount);
  UiUtil::SetText(View().ItemName()->GetText(), GameRoot::GetRowById(deal.itemId)->GetNameText());
  UiUtil::LoadSpriteInto(View().CurrencyIcon()->GetImage(), GameRoot::GetRowById(deal.currencyId)->iconName);
  UiUtil::SetText(View().Maximum()->GetText(), std::to_string(deal.maximum));

  slider->SetMaxValue(static_cast<float>(deal.maximum));
  slider->SetMinValue(1);
  slider->SetValue(1);
  // Called directly as well, because a slider that already stands at 1 may report no change, and
  // the texts would keep the values of an earlier deal.
  SetCount(1);
}

void PurchaseQuantityPanel::SetCount(int wanted) {
  count = wanted;
  UiUtil::SetText(View().Quantity()->GetText(), std::to_string(count));
  // Widened before multiplying: 50,000,000 times 99 is 4,950,000,000, which does not fit in 32
  // bits.
  UiUtil::SetText(View().Total()->GetText(), std::to_string(int64_t{deal.unitValue} * count));
}

void PurchaseQuantityPanel::Confirm() {
  // Taken, so that a second click before the panel is gone buys nothing.
  std::exchange(deal.send, {})(count);
  CloseSelf();
}

}  // namespace game
