#pragma once

#include <vector>

#include "data/rows/ItemRows.h"
#include "model/PlayerRecords.h"
#include "ui/framework/ItemList.h"

namespace game {

class ShopBundleCellPrefabView;
class ShopCompactCellPrefabView;
class ShopGoodsCellPrefabView;
class ShopPackCellPrefabView;

/// One entry of a shop's stock, and how often the player has bought it.
struct ShopItemDetail {
  bool IsLimitReached() const { return entry->purchaseLimit > 0 && bought >= entry->purchaseLimit; }
  bool IsHoldCapReached() const;
  /// 0 or less also for an entry without a limit.
  int GetRemaining() const { return entry->purchaseLimit - bought; }

  Shared<ShopEntryRow> entry;
  int bought = 0;
};

/// The store: a tab for each shop that the player has a record of, and beside them the chosen shop's wares.
class ShopPanel : public PanelOf<class ShopPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<ShopPanel>& type);
  static bool IsFeatureOpen();

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  /// The `key` of the shop to show.
  void ApplyArgument(std::string_view argument) override;
  void OnInitPanel() override;
  void Initialise() override;
  void OnAssetsReady() override { BuildTabs(); }
  void ExtraHookB() override { RefreshGoods(); }
  void OnHeaderAction() override;

  void SelectTabByKey(int key);
  /// The showcases, where the player's boxes are opened too. It takes this panel's place.
  void OpenShowcase();

 private:
  /// Values of `ShopTabRow::layout`.
  enum class Layout { Goods = 0, Packs = 1, CompactGoods = 2, Bundles = 3, Carousel = 4 };

  static constexpr char kGoodsCellPrefab[] = "ShopGoodsCell";
  static constexpr char kCompactCellPrefab[] = "ShopCompactCell";
  static constexpr char kPackCellPrefab[] = "ShopPackCell";
  static constexpr char kBundleCellPrefab[] = "ShopBundleCell";
  static constexpr int kSoldOutText = 80420009;

  Layout SelectedLayout() const { return static_cast<Layout>(selectedShop->layout); }
  /// The selected shop's; null when there is none. It is good until the next answer.
  const ShopRecord* GetShopRecord() const;

  void BuildTabs();
  void FillTabs();
  static bool HasBadge(const ShopTabRow& shop);
  void SelectShop(GameObject& tab);
  void ShowSalesPeriod();
  Routine CountdownRoutine();
  void OnRefreshClicked();
  void ConfirmRefresh();
  void OnGoodsBought(const ResponseEnvelope& answer);

  // Prices
  static bool CanAfford(const ShopEntryRow& entry);
  /// In red when the player cannot pay it.
  static std::string PriceText(const ShopEntryRow& entry);
  static void ShowShortage(const ConfigRow& currency);
  void AskQuantity(const Shared<ShopEntryRow>& entry, int limit) const;

  // Goods
  void RefreshGoods();
  std::vector<ShopItemDetail> GetGoods() const;
  void FillGoodsGrid();
  void FillCompactGoodsGrid();
  static void FillGoodsCell(ShopGoodsCellPrefabView& cell, const ShopItemDetail& detail);
  static void FillCompactCell(ShopCompactCellPrefabView& cell, const ShopItemDetail& detail);
  void OnGoodsClicked(const ShopItemDetail& detail);

  // Packs and bundles, which are sold for money
  void ShowPackShop();
  void FillPackList();
  std::vector<MissionRecord> GetPackRecords() const;
  void FillPackCell(ShopPackCellPrefabView& cell, const MissionRecord& record);
  void FillBundleCell(ShopBundleCellPrefabView& cell, const MissionRecord& record);
  void OnPackClicked(int packId);

  // The carousel
  void RefreshCarousel();
  void ShowCarouselEntry(const ShopEntryRow& entry);
  void ShowCarouselDots();
  /// The index wraps around.
  void TurnCarouselTo(int index);
  void CarouselPrevious() { TurnCarouselTo(carouselIndex - 1); }
  void CarouselNext() { TurnCarouselTo(carouselIndex + 1); }
  void OnCarouselBuy();

  Ref<ItemList> tabList;
  std::vector<Shared<ShopTabRow>> listedShops;
  Shared<ShopTabRow> selectedShop;
  int requestedKey = 0;
  Coroutine countdown;

  Shared<ShopTabRow> carouselShop;  ///< Whose entries those are.
  std::vector<Shared<ShopEntryRow>> carouselEntries;
  int carouselIndex = 0;
};

}  // namespace game
