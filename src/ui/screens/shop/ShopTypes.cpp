/*
 * Registers the panels, lines and cells of the shop screens with the type system, so a new type of
 * this kind needs an entry here.
 */
#include "ui/screens/shop/ShopTypes.h"

#include "base/Describe.h"
#include "ui/screens/shop/PurchaseQuantityPanel.h"
#include "ui/screens/shop/ShopPanel.h"
#include "ui/screens/shop/ShowcasePoolPanel.h"
#include "ui/screens/shop/ShowcaseShopPanel.h"

namespace game {

void RegisterShopTypes() {
  RegisterTypes<PurchaseQuantityPanel, ShopPanel>();
  RegisterTypes<ShowcasePoolPanel, ShowcasePoolLine, ShowcaseShopPanel, ShowcaseRecordCell,
                ShowcaseGoodsCell>();
}

}  // namespace game
