#pragma once

#include "data/rows/ItemRows.h"
#include "engine/ui/Slider.h"
#include "ui/framework/Panel.h"

namespace game {

/// Asks how many to buy or to exchange, sends the request and closes without waiting for the answer.
class PurchaseQuantityPanel : public PanelOf<class PurchaseQuantityPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<PurchaseQuantityPanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override;

  /// A `limit` of 0 or less is none.
  void SetupShopEntry(int shopId, Shared<ShopEntryRow> entry, int limit);
  /// Hands in an `EquipmentPieceRow` for its value.
  void SetupItemExchange(int itemId);

 private:
  /// All in which the two uses differ.
  struct Deal {
    int titleTextId = 0;
    int captionTextId = 0;
    int confirmTextId = 0;
    int itemId = 0;
    int shownCount = 0;
    int currencyId = 0;
    int unitValue = 0;
    int maximum = 0;
    Callback<int> send;  ///< Takes the count.
  };

  void Offer(Deal newDeal);
  void ShowDeal();
  void SetCount(int wanted);
  void Confirm();

  Deal deal;
  int count = 1;
  Ref<Slider> slider;
};

}  // namespace game
