/*
 * Fills the two grids of wares that are paid for with items, and handles a click on a ware.
 * RefreshGoods picks the grid by the shop's layout, and both grids take their list from GetGoods,
 * which joins the player's purchase counts with the table rows. Each cell keeps its own copy of
 * the ShopItemDetail for its click, so a new purchase count reaches the cells only when the grid
 * is filled again. OnGoodsClicked then tests the limits and the currency before it asks for a
 * quantity.
 */
#include "core/ObjectValueTags.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/shop/ShopPanel.h"
#include "util/ui/UiEffectMaterial.h"
#include "views/ShopCompactCellPrefabView.h"
#include "views/ShopGoodsCellPrefabView.h"
#include "views/ShopPanelPrefabView.h"

namespace game {
namespace {

constexpr char kNameFormat[] = "{0} ×{1}";
constexpr char kLimitFormat[] = "{0}/{1}";
constexpr char kFrameFormat[] = "ItemFrame{0}";
constexpr Color kSoldOutColor(0.5f, 0.5f, 0.5f);

constexpr int kLimitReachedTip = 80320027;
constexpr int kHoldCapTip = 80003093;
constexpr int kHoldCapText = 80003092;
constexpr int kPremiumShortageText = 80320028;
constexpr int kPremiumShopKey = 10;

Shared<ConfigRow> FindAnyRow(int id) { return ConfigTables::Store().TryGetRow(id); }

/// Cells are reused, so a label remembers the colour that its prefab gave it.
void SetDimmed(const Ref<ViewNode>& node, bool dimmed) {
  const Ref<TextLabel> label = node->GetText();
  Value& ownColor = GameBehaviour::GetValueTags(*node->GetGameObject()).value;
  // The colour is saved on the first call alone. Saving it again on a label that is already grey
  // would make grey its own colour, and the label would never recover. Nothing else may recolour
  // the label before that first call.
  if (!ownColor.Is<Color>()) ownColor = label->GetColor();
  label->SetColor(dimmed ? kSoldOutColor : ownColor.As<Color>());
}

}  // namespace

bool ShopItemDetail::IsHoldCapReached() const {
  // A cap of 1 is reached as soon as the player owns one, however it was obtained, whereas
  // IsLimitReached counts purchases from this shop. A cap of 0 or less is never reached.
  return entry->holdCap > 0 && PlayerDataCache::Instance()->GetOwnedCount(entry->itemId) >= entry->holdCap;
}

void ShopPanel::RefreshGoods() {
  // GetGoods dereferences the record without a test, so this check has to come first.
  if (!GetShopRecord()) return;
  if (SelectedLayout() == Layout::CompactGoods) {
    View().CompactGoods()->SetActive(true);
    FillCompactGoodsGrid();
  } else {
    View().Goods()->SetActive(true);
    FillGoodsGrid();
  }
  // Each refresh moves the grid back to its start, also when the shop has not changed.
  View().GoodsCells()->GetRectTransform()->SetAnchoredPosition({});
}

std::vector<ShopItemDetail> ShopPanel::GetGoods() const {
  std::vector<ShopItemDetail> goods;
  for (const auto& [entryId, bought] : GetShopRecord()->boughtById) {
    // The record decides which entries are listed, including those bought 0 times. An id without a
    // table row is left out.
    if (const auto entry = ConfigTables::FindRow<ShopEntryRow>(entryId)) goods.push_back({entry, bought});
  }
  SortBy(goods, [](const ShopItemDetail& detail) { return detail.entry->sortOrder; });
  return goods;
}

void ShopPanel::FillGoodsGrid() {
  FillCells<ShopGoodsCellPrefabView>(*View().GoodsCells()->GetTransform(), kGoodsCellPrefab, GetGoods(),
                                     [this](auto& cell, const ShopItemDetail& detail) {
                                       // The detail is captured by value because the list from
                                       // GetGoods is a temporary. The copy also shares ownership
                                       // of the row.
                                       BindClick(cell.GetGameObject(),
                                                 [this, detail] { OnGoodsClicked(detail); });
                                       FillGoodsCell(cell, detail);
                                     });
}

void ShopPanel::FillCompactGoodsGrid() {
  FillCells<ShopCompactCellPrefabView>(*View().CompactCells()->GetTransform(), kCompactCellPrefab, GetGoods(),
                                       [this](auto& cell, const ShopItemDetail& detail) {
                                         BindClick(cell.GetGameObject(),
                                                   [this, detail] { OnGoodsClicked(detail); });
                                         FillCompactCell(cell, detail);
                                       });
}

void ShopPanel::FillGoodsCell(ShopGoodsCellPrefabView& cell, const ShopItemDetail& detail) {
  const ShopEntryRow& entry = *detail.entry;
  if (const auto item = FindAnyRow(entry.itemId)) {
    UiUtil::SetText(cell.Title()->GetText(), Format(kNameFormat, item->GetNameText(), entry.itemAmount));
    UiUtil::LoadSpriteInto(cell.Icon()->GetImage(), item->iconName);
    UiUtil::LoadSpriteInto(cell.Frame()->GetImage(), Format(kFrameFormat, item->quality));
  }

  // The two price nodes exclude each other, and both are set each time because a reused cell may
  // come from an entry of the other kind.
  const bool specialPrice = entry.currencyId == ItemId::SpecialPrice;
  cell.SpecialPrice()->SetActive(specialPrice);
  cell.Price()->SetActive(!specialPrice);
  if (specialPrice) {
    Log::Error("Shop entry {} has a special price, which this shop cannot charge", entry.id);
  } else if (const auto currency = FindAnyRow(entry.currencyId)) {
    UiUtil::LoadSpriteInto(cell.CurrencyIcon()->GetImage(), currency->iconName);
    UiUtil::SetText(cell.PriceLabel()->GetText(), PriceText(entry));
  }
  // With a limit of 5 and 2 bought, the label reads "3/5". An entry without a limit hides the
  // Limit node.
  cell.Limit()->SetActive(entry.purchaseLimit > 0);
  UiUtil::SetText(cell.LimitLabel()->GetText(),
                  Format(kLimitFormat, detail.GetRemaining(), entry.purchaseLimit));

  const bool soldOut = detail.IsLimitReached() || detail.IsHoldCapReached();
  // The effect is applied for both states, so that a cell which was sold out before gets its
  // normal look back.
  util::UiEffectMaterial::ApplyToComponent(cell, soldOut, /*includeChildren=*/true);
  for (const auto& label : {cell.Title(), cell.PriceLabel(), cell.LimitLabel()}) SetDimmed(label, soldOut);
  cell.SoldOut()->SetActive(soldOut);
  if (!soldOut) return;
  // The call above also reached the sold-out mark, being a child of the cell. It is taken out of
  // the effect here, so this must come second.
  util::UiEffectMaterial::ApplyToComponent(*cell.SoldOut()->GetTransform(), false);
  // When both limits are reached, the purchase limit decides the text, in the same order as in
  // OnGoodsClicked.
  UiUtil::SetTextById(cell.SoldOutLabel()->GetText(), detail.IsLimitReached() ? kSoldOutText : kHoldCapText);
}

void ShopPanel::FillCompactCell(ShopCompactCellPrefabView& cell, const ShopItemDetail& detail) {
  const ShopEntryRow& entry = *detail.entry;
  UiUtil::LoadSpriteInto(cell.Icon()->GetImage(), entry.goodsIcon);
  if (const auto item = FindAnyRow(entry.itemId))
    UiUtil::SetText(cell.Title()->GetText(), item->GetNameText());

  // Only the purchase limit changes the look of this cell. A reached hold cap shows no sign here,
  // but OnGoodsClicked still answers the click with kHoldCapTip.
  SetEnabledLook(cell.GetGameObject(), !detail.IsLimitReached(), /*includeChildren=*/true);
  if (detail.IsLimitReached()) {
    // The sold-out text takes the place of the number in PriceLabel, and the Price node goes off.
    // The branch below turns it on again for a reused cell.
    cell.Price()->SetActive(false);
    UiUtil::SetTextById(cell.PriceLabel()->GetText(), kSoldOutText);
  } else if (const auto currency = FindAnyRow(entry.currencyId)) {
    cell.Price()->SetActive(true);
    UiUtil::LoadSpriteInto(cell.CurrencyIcon()->GetImage(), currency->iconName);
    UiUtil::SetText(cell.PriceLabel()->GetText(), std::to_string(entry.unitPrice));
  }
}

void ShopPanel::OnGoodsClicked(const ShopItemDetail& detail) {
  // Both limits are tested before the currency, so a player is not sent to get more currency for a
  // ware that cannot be bought.
  if (detail.IsLimitReached()) return ShowHint(kLimitReachedTip);
  if (detail.IsHoldCapReached()) return ShowHint(kHoldCapTip);
  const auto currency = FindAnyRow(detail.entry->currencyId);
  if (!currency) return;

  if (CanAfford(*detail.entry)) {
    // The quantity is limited to what is left: with a limit of 5 and 2 bought, 3 is passed on.
    // Without a limit the value is 0 or less.
    AskQuantity(detail.entry, detail.GetRemaining());
  } else if (currency->id == ItemId::Premium) {
    // A shortage of the premium currency offers a way to the shop tab that has kPremiumShopKey,
    // instead of the usual shortage notice.
    ShowMessage(kPremiumShortageText, kDefaultLabel, {this, [this] { SelectTabByKey(kPremiumShopKey); }},
                kDefaultLabel);
  } else {
    ShowShortage(*currency);
  }
}

}  // namespace game
