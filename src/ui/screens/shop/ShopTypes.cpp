#include "ui/screens/shop/ShopTypes.h"

#include "base/Describe.h"
#include "ui/screens/shop/PurchaseQuantityPanel.h"
#include "ui/screens/shop/ShopPanel.h"

namespace game {

void RegisterShopTypes() { RegisterTypes<PurchaseQuantityPanel, ShopPanel>(); }

}  // namespace game
