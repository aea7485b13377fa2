#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "data/rows/RowsForward.h"
#include "protocol/Records.h"
#include "ui/framework/Panel.h"

namespace engine {
class RenderTexture;
}
namespace util {
class PooledSpawner;
}

namespace game {

/// A goods entry of a showcase, kept on its cell until the player confirms the purchase.
struct ShowcaseEntrySlot {
  rules::ShopRecord record;
  int index = 0;
  Shared<StoreDataHRow> goods;
};

/// The showcases that the player holds records of: a list on the left; on the right the chosen one's
/// cutscene preview, texts, period and goods, bought with items after a question. Its pool opens beside it.
class ShowcaseShopPanel : public PanelOf<class ShowcaseShopPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<ShowcaseShopPanel>& type);

  static constexpr int kTitleTextId = 80260001;
  static constexpr char kPlaceholderSprite[] = "ShowcasePreviewPlaceholder";
  /// The `ShopTabRow::listKind` of the showcases.
  static constexpr int kShowcaseListKind = 1;

  int HeaderMode() const override { return kTitleTextId; }
  std::vector<std::string> PreloadAssetPaths() override { return {kPlaceholderSprite}; }
  void OnInitPanel() override;
  void OnShowBegin() override;
  void OnRefresh() override;
  void OnCloseBegin() override;
  void OnClosed() override;
  void OnHeaderAction() override;
  void ApplyArgument(std::string_view argument) override;

  /// Other screens call it before they play a cutscene of their own.
  void StopPreview();
  Ref<RenderTexture> GetPreviewTexture() const;
  /// The screen where boxes are opened, which comes back here. It takes this panel's place.
  void OpenItemUse();

  int SelectedRecordId() const { return selectedRecordId; }
  int ShownRecordId() const { return shownRecordId; }
  Ref<GameObject> PreviewInstance() const { return previewInstance; }

  int specialCostId = 43000009;

 private:
  const std::vector<rules::ShopRecord>& GetRecordList(bool refresh);
  void RebuildRecordCells();
  void ApplySelection();
  Ref<GameObject> GetSelectedCell() const;
  void ShowDetails(GameObject& cell);
  void ShowGoods(const rules::ShopRecord& record, const ShopTabRow& row);
  void LoadPreview(std::string_view path);
  void PlayPreview(GameObject& instance);
  Routine HideStillImage();

  void OnRecordCellClicked(GameObject& cell);
  void OnGoodsClicked(GameObject& target);
  void OnSpecialGoodsClicked();
  void OnPoolClicked();
  void OnInfoAClicked();
  void OnInfoBClicked();
  void ConfirmPurchase();
  void OnPurchaseAnswered(const ResponseEnvelope& answer);
  void OnListChangedAnswer(const ResponseEnvelope& answer);
  void OnScrollCellBound(const EventArgs& args);

  int selectedRecordId = -1;
  int shownRecordId = -1;
  Ref<GameObject> previewInstance;
  std::optional<ShowcaseEntrySlot> pendingPurchase;
  Ref<util::PooledSpawner> recordSpawner;
  std::optional<std::vector<rules::ShopRecord>> recordList;
  OrderedMap<int, Ref<GameObject>> recordCells;
  bool previewLoading = false;
};

class ShowcaseRecordCell : public WidgetOf<class ShowcaseRecordCellPrefabView> {
 public:
  static void Describe(TypeBuilder<ShowcaseRecordCell>& type) { type.Base<GameBehaviour>(); }
  using WithView::View;
};

class ShowcaseGoodsCell : public WidgetOf<class ShowcaseGoodsCellPrefabView> {
 public:
  static void Describe(TypeBuilder<ShowcaseGoodsCell>& type) { type.Base<GameBehaviour>(); }
  using WithView::View;
};

}  // namespace game
