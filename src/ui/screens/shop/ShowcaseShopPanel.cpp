/*
 * Shows the showcase shops as a row of cells, and for the selected one its pictures, period,
 * texts, goods and an animated preview. RebuildRecordCells makes the cells and ApplySelection
 * fills the details through ShowDetails. A click on a cell only changes selectedRecordId, and
 * OnRefresh notices that it differs from shownRecordId. Cells carry their data in ObjectValueTags,
 * which the click handlers read back. Purchases go from OnGoodsClicked over a confirmation to a
 * request, whose answer arrives at a listener. While a preview loads, previewLoading holds back a
 * change of selection.
 */
#include "ui/screens/shop/ShowcaseShopPanel.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/ObjectValueTags.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/ConfigRow.h"
#include "data/rows/ItemRows.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/parts/TextBlockView.h"
#include "ui/screens/shop/ShowcasePoolPanel.h"
#include "ui/screens/system/SmallPopups.h"
#include "ui/widgets/CutscenePreview.h"
#include "util/pools/PooledSpawner.h"
#include "views/ShowcaseGoodsCellPrefabView.h"
#include "views/ShowcaseRecordCellPrefabView.h"
#include "views/ShowcaseShopPanelPrefabView.h"

namespace game {
namespace {

constexpr int kPeriodTextId = 80003030;
constexpr int kSpecialAmountTextId = 80260041;
constexpr int kSoldOutTextId = 80260018;
constexpr int kConfirmTextId = 80320045;
/// The platform whose builds explain the draws in two popups.
constexpr int kInfoPlatform = 2002;

const ShopTabRow* RowOf(const rules::ShopRecord& record) {
  const Shared<ShopTabRow> row = ConfigTables::FindRow<ShopTabRow>(record.id);
  // Null means that the record has no table row. GetRecordList leaves such records out, which is
  // why code that works on a cell's record dereferences the result without a test.
  return row ? &*row : nullptr;
}

}  // namespace

void ShowcaseShopPanel::Describe(TypeBuilder<ShowcaseShopPanel>& type) { type.Base<UIPanelBase>(); }

void ShowcaseShopPanel::OnInitPanel() {
  // Buying and rolling only show the popups of their answer. Redeeming has a listener of its own,
  // because it also rebuilds the cells.
  AddResponseListener(RequestKind::BuyFromShop, {this, &ShowcaseShopPanel::OnPurchaseAnswered});
  AddResponseListener(RequestKind::RollItemContents, {this, &ShowcaseShopPanel::OnPurchaseAnswered});
  AddResponseListener(RequestKind::RedeemItemContents, {this, &ShowcaseShopPanel::OnListChangedAnswer});
  AddEventListener(EventName::ScrollCellBoundEvent, {this, &ShowcaseShopPanel::OnScrollCellBound});
  recordSpawner = View().Records()->GetComponent<util::PooledSpawner>();
  // The target has to exist before PlayPreview, which plays into this same image.
  CutscenePreview::EnsureTarget(View().Preview()->GetComponent<RawImage>());
  BindClick(View().PoolButton(), &ShowcaseShopPanel::OnPoolClicked);
  BindClick(View().OpenItemUseButton(), &ShowcaseShopPanel::OpenItemUse);
  const bool explained = GameRoot::IsSettingsValueB(kInfoPlatform);
  // The buttons are set in both cases, so their state in the prefab does not matter. Handlers are
  // bound only when the buttons are shown.
  UiUtil::SetActiveIfChanged(View().InfoButtonA()->GetGameObject(), explained);
  UiUtil::SetActiveIfChanged(View().InfoButtonB()->GetGameObject(), explained);
  if (explained) {
    BindClick(View().InfoButtonA(), &ShowcaseShopPanel::OnInfoAClicked);
    BindClick(View().InfoButtonB(), &ShowcaseShopPanel::OnInfoBClicked);
  }
}

void ShowcaseShopPanel::ApplyArgument(std::string_view argument) {
  // Text that is not a number leaves the selection as it was. An id without a cell is accepted
  // here and replaced later by ApplySelection.
  if (const std::optional<int> id = TryParseInt(argument)) selectedRecordId = *id;
}

void ShowcaseShopPanel::OnShowBegin() {
  // The cells come first, because ApplySelection looks up the selected one in recordCells and
  // falls back to the first of them.
  RebuildRecordCells();
  ApplySelection();
  UIPanelBase::OnShowBegin();
}

void ShowcaseShopPanel::OnRefresh() {
  // This is where a click on a record cell takes effect. If a preview is still loading,
  // ApplySelection leaves shownRecordId alone, so the two ids still differ and the next refresh
  // tries again.
  if (selectedRecordId != shownRecordId) ApplySelection();
}

void ShowcaseShopPanel::OnCloseBegin() {
  StopPreview();
  UIPanelBase::OnCloseBegin();
}

void ShowcaseShopPanel::OnClosed() {
  // A preview that was still loading when the closing began may have started since, so it is
  // stopped once more. Ending the coroutines also keeps HideStillImage from running on a closed
  // panel.
  StopPreview();
  StopTrackedCoroutines();
}

void ShowcaseShopPanel::OnHeaderAction() {
  UIPanelManager::OpenPanel(PanelKey::Hub, {}, this);
  ClearPanelArgument();
}

void ShowcaseShopPanel::OpenItemUse() {
  SetPanelArgument(PanelKey::ItemUse);
  UIPanelManager::OpenPanel(PanelKey::ItemUse, {}, this);
}

const std::vector<rules::ShopRecord>& ShowcaseShopPanel::GetRecordList(bool refresh) {
  // The list is kept between calls and collected anew on request. A refresh replaces the contents
  // behind the returned reference, so callers should not hold elements of it across one.
  if (refresh || !recordList) {
    std::vector<rules::ShopRecord> list;
    for (const auto& [id, record] : PlayerDataCache::Instance()->shopRecords) {
      if (const ShopTabRow* row = RowOf(record); row && row->listKind == kShowcaseListKind)
        list.push_back(record);
    }
    // The key function dereferences the row, which is sound because the loop above admitted only
    // records that have one.
    SortBy(list, [](const rules::ShopRecord& record) { return RowOf(record)->sortOrder; });
    recordList = std::move(list);
  }
  return *recordList;
}

void ShowcaseShopPanel::RebuildRecordCells() {
  const std::vector<rules::ShopRecord>& list = GetRecordList(true);
  recordSpawner->SetCount(static_cast<int>(list.size()));
  // The spawner hands out cells by position, so after a rebuild a cell can belong to another
  // record. The old entries must go before new ones are set.
  recordCells.Clear();
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    ShowcaseRecordCell& cell = recordSpawner->GetComponentAt<ShowcaseRecordCell>(i);
    BindClick(cell.GetGameObject(), &ShowcaseShopPanel::OnRecordCellClicked);
    // The tag holds a copy of the record as it was at this rebuild. The cell's click, ShowDetails
    // and OnPoolClicked all read it from here.
    cell.GetGameObject().GetOrAddComponent<ObjectValueTags>().value = list[i];
    const ShopTabRow* row = RowOf(list[i]);
    ShowcaseRecordCellPrefabView& view = cell.View();
    // Two nodes stand for the two states of a cell. Both get the icon and name below, so that
    // ShowDetails can later switch the selection by visibility alone.
    view.Selected()->SetActive(selectedRecordId == row->id);
    view.Unselected()->SetActive(selectedRecordId != row->id);
    UiUtil::LoadSpriteInto(view.Selected()->GetImage(), row->iconName);
    UiUtil::LoadSpriteInto(view.Unselected()->GetImage(), row->iconName);
    UiUtil::SetTextById(view.SelectedName()->GetText(), row->cellNameTextId);
    UiUtil::SetTextById(view.UnselectedName()->GetText(), row->cellNameTextId);
    view.MarkerA()->SetActive(false);
    view.MarkerB()->SetActive(false);
    // If two records led to the same row id, the first cell would stay the one that the selection
    // finds.
    if (!recordCells.ContainsKey(row->id)) recordCells.Set(row->id, &cell.GetGameObject());
  }
}

Ref<GameObject> ShowcaseShopPanel::GetSelectedCell() const { return recordCells.GetOr(selectedRecordId); }

void ShowcaseShopPanel::ApplySelection() {
  // Returning before shownRecordId is updated keeps the request pending for OnRefresh. It also
  // prevents a second load from starting while the first is under way.
  if (previewLoading) return;
  if (recordList && !recordList->empty()) {
    // A selection without a cell falls back to the first one. With cells for ids 3 and 5 in that
    // order, a selectedRecordId of 7 becomes 3.
    if (!GetSelectedCell()) {
      const Ref<GameObject> first = recordSpawner->GetAt(0);
      const Ref<ObjectValueTags> tags = first ? first->GetComponent<ObjectValueTags>() : nullptr;
      if (tags && tags->value.Is<rules::ShopRecord>())
        selectedRecordId = tags->value.As<rules::ShopRecord>().id;
    }
    if (const Ref<GameObject> cell = GetSelectedCell()) ShowDetails(*cell);
  }
  // The id is stored even when the list is empty, so OnRefresh does not repeat the work each time.
  shownRecordId = selectedRecordId;
}

void ShowcaseShopPanel::ShowDetails(GameObject& cell) {
  const auto record = cell.GetComponent<ObjectValueTags>()->value.As<rules::ShopRecord>();
  const ShopTabRow& row = *RowOf(record);
  for (int i = 0; i < recordSpawner->Count(); ++i) {
    const Ref<GameObject> other = recordSpawner->GetAt(i);
    ShowcaseRecordCellPrefabView& view = other->GetOrAddComponent<ShowcaseRecordCell>().View();
    // The cell is compared by object, not by record id, so exactly one cell is marked even if ids
    // were repeated.
    view.Selected()->SetActive(other == Ref<GameObject>(&cell));
    view.Unselected()->SetActive(other != Ref<GameObject>(&cell));
  }

  const Ref<Image> frame = View().PreviewFrame()->GetImage();
  // The frame is switched off when the row names no picture, as it would otherwise keep the one of
  // the previous showcase.
  frame->SetEnabled(!row.previewImage.empty());
  if (!row.previewImage.empty()) UiUtil::LoadSpriteInto(frame, row.previewImage, {}, UiUtil::kNativeSize);
  const Ref<Image> still = View().StillImage()->GetImage();
  UiUtil::LoadSpriteInto(still, row.stillImage.empty() ? std::string(kPlaceholderSprite) : row.stillImage);
  // The still image covers the time in which the preview loads. HideStillImage switches it off
  // once the preview plays, so it has to be switched on again for each showcase.
  still->SetEnabled(true);
  // A showcase without a preview must stop the one that is playing, or the previous animation
  // would go on under the new texts. LoadPreview does the same stop itself.
  if (row.previewPrefab.empty())
    StopPreview();
  else
    LoadPreview(row.previewPrefab);

  UiUtil::SetText(View().ShowcaseName()->GetText(), row.GetNameText());
  // Records that are not timed hide the whole line, and their start and end are not read.
  View().PeriodLine()->SetActive(record.timed);
  if (record.timed) {
    UiUtil::SetTextById(View().PeriodText()->GetText(), kPeriodTextId,
                        {record.start.Year(), record.start.Month(), record.start.Day(), record.end.Year(),
                         record.end.Month(), record.end.Day()});
  }
  UiUtil::SetText(View().Description()->GetText(), row.GetDescText());
  View().Detail()->GetGameObject()->GetOrAddComponent<TextBlockView>().SetText(
      GameRoot::GetText(row.detailTextId));
  ShowGoods(record, row);
}

void ShowcaseShopPanel::ShowGoods(const rules::ShopRecord& record, const ShopTabRow& row) {
  std::vector<Shared<StoreDataHRow>> goods;
  // The goods are the table entries with the shop's entryGroup, in table order. The player's
  // record does not narrow them; its counts matter only when a ware is clicked.
  for (const Shared<StoreDataHRow>& entry : ConfigTables::GetTable<StoreDataHRow>())
    if (entry->entryGroup == row.entryGroup) goods.push_back(entry);
  util::PooledSpawner& spawner = *View().Goods()->GetComponent<util::PooledSpawner>();
  spawner.SetCount(static_cast<int>(goods.size()));
  for (int i = 0; i < static_cast<int>(goods.size()); ++i) {
    ShowcaseGoodsCellPrefabView& view = spawner.GetComponentAt<ShowcaseGoodsCell>(i).View();
    const StoreDataHRow& entry = *goods[i];
    const Shared<ConfigRow> cost = ConfigTables::Store().TryGetRow(entry.currencyId);
    if (!cost) continue;
    // An entry priced in specialCostId is opened with items that the player already has. It shows
    // the owned amount instead of a price and gets a different click handler.
    const bool special = entry.currencyId == specialCostId;
    view.PriceGroup()->SetActive(!special);
    view.SpecialGroup()->SetActive(special);
    UiUtil::SetTextById(view.GoodsName()->GetText(), entry.nameTextId);
    GameObject& target = *view.ClickTarget()->GetGameObject();
    // The click handler receives nothing but the object, so the record, the position and the row
    // travel in its tag. The row is shared, which keeps it alive for the click.
    target.GetOrAddComponent<ObjectValueTags>().value = ShowcaseEntrySlot{record, i, goods[i]};
    if (special) {
      UiUtil::SetTextById(view.SpecialAmount()->GetText(), kSpecialAmountTextId,
                          {PlayerDataCache::Instance()->GetOwnedCount(specialCostId)});
      BindClick(target, &ShowcaseShopPanel::OnSpecialGoodsClicked);
    } else {
      UiUtil::LoadSpriteInto(view.CostIcon()->GetImage(), cost->iconName);
      UiUtil::SetText(view.CostAmount()->GetText(), std::to_string(entry.unitPrice));
      BindClick(target, &ShowcaseShopPanel::OnGoodsClicked);
    }
    view.GetGameObject().SetActive(true);
  }
}

void ShowcaseShopPanel::OnRecordCellClicked(GameObject& cell) {
  // Only the id changes here. The marks and details follow at the next OnRefresh.
  selectedRecordId = cell.GetComponent<ObjectValueTags>()->value.As<rules::ShopRecord>().id;
}

void ShowcaseShopPanel::OnGoodsClicked(GameObject& target) {
  const auto slot = target.GetComponent<ObjectValueTags>()->value.As<ShowcaseEntrySlot>();
  const StoreDataHRow& entry = *slot.goods;
  const Shared<ConfigRow> cost = ConfigTables::Store().TryGetRow(entry.currencyId);
  if (!cost) return;
  // The reward text has the form id*count: "3001*10" gives id 3001 and count 10. A missing part
  // counts as 0, and an id without a row puts an empty name into the message.
  const std::vector<std::string> reward = Split(entry.reward, '*');
  const int rewardId = reward.empty() ? 0 : ParseInt(reward[0]);
  const int rewardCount = reward.size() < 2 ? 0 : ParseInt(reward[1]);
  const Shared<ConfigRow> rewardRow = ConfigTables::Store().TryGetRow(rewardId);
  const Shared<ConfigRow> secondRow = ConfigTables::Store().TryGetRow(entry.itemId);
  // The mirror's record, which the answers keep up to date, rather than the copy taken for the cell.
  const auto& records = PlayerDataCache::Instance()->shopRecords;
  const rules::ShopRecord& record =
      records.ContainsKey(slot.record.id) ? records.Get(slot.record.id) : slot.record;
  const int bought = record.boughtById.GetOr(entry.id);
  const int limit = entry.purchaseLimit;
  // A limit of 0 means no limit, and a negative one means not for sale. With a limit of 5, the
  // ware can be bought at 4 purchases and is refused at 5.
  if (limit != 0 && (limit < 0 || limit - bought < 1)) return ShowMessage(kSoldOutTextId);
  // ConfirmPurchase takes no arguments and reads this member, so it must be set before the message
  // opens. A later click on another ware replaces it.
  pendingPurchase = slot;
  ShowMessage(kConfirmTextId, kDefaultLabel, {this, &ShowcaseShopPanel::ConfirmPurchase}, kDefaultLabel,
              kDefaultLabel,
              {entry.unitPrice, cost->GetNameText(), rewardCount,
               rewardRow ? rewardRow->GetNameText() : std::string(),
               secondRow ? secondRow->GetNameText() : std::string(), entry.itemAmount});
}

void ShowcaseShopPanel::ConfirmPurchase() {
  // The request uses the slot that was stored when the question was asked, so a change of
  // selection in between does not alter what is bought.
  if (!pendingPurchase) return;
  PlayerRequests::Request52(pendingPurchase->record.id, pendingPurchase->goods->goodsKey, 1);
}

void ShowcaseShopPanel::OnSpecialGoodsClicked() {
  // The player must own at least one of the special item. Otherwise the click does nothing, and no
  // message appears.
  if (PlayerDataCache::Instance()->GetOwnedCount(specialCostId) > 0)
    PlayerRequests::Request111(specialCostId);
}

void ShowcaseShopPanel::OnPurchaseAnswered(const ResponseEnvelope& answer) {
  GameRoot::QueueAnswerPopups(answer);
}

void ShowcaseShopPanel::OnListChangedAnswer(const ResponseEnvelope& answer) {
  // The answer may have changed which records exist, so the cells are rebuilt before the selection
  // is applied. ApplySelection is called directly because OnRefresh would skip an unchanged id,
  // and the details would stay old.
  RebuildRecordCells();
  ApplySelection();
  GameRoot::QueueAnswerPopups(answer);
}

void ShowcaseShopPanel::OnPoolClicked() {
  const Ref<GameObject> cell = GetSelectedCell();
  if (!cell) return;
  // The preview is stopped before the popup opens, which also brings the still image back behind
  // it.
  StopPreview();
  const ShopTabRow& row = *RowOf(cell->GetComponent<ObjectValueTags>()->value.As<rules::ShopRecord>());
  // The row's list of keys is handed to SetPoolIds, so the popup needs no knowledge of this panel.
  UIPanelManager::Open(Calling(&ShowcasePoolPanel::SetPoolIds, row.poolKeys));
}

void ShowcaseShopPanel::OnInfoAClicked() {
  UIPanelManager::Open(Calling(&ValuePairPopup::Show, 80320065, 80320067));
}

void ShowcaseShopPanel::OnInfoBClicked() {
  UIPanelManager::Open(Calling(&ValuePairPopup::Show, 80320066, 80320068));
}

void ShowcaseShopPanel::OnScrollCellBound(const EventArgs& args) {
  // The event carries the cell first and its text second. Cells without a text label are ignored.
  const auto cell = args.GetOr<Ref<GameObject>>(0, nullptr);
  if (!cell) return;
  const Ref<TextLabel> text = cell->GetComponent<TextLabel>();
  if (!text) return;
  // A second argument that is absent or not a string clears the label, so a reused cell does not
  // keep the text of its earlier row.
  UiUtil::SetText(text,
                  args.Count() > 1 && args[1].Is<std::string>() ? args.Get<std::string>(1) : std::string());
}

// The preview

Ref<RenderTexture> ShowcaseShopPanel::GetPreviewTexture() const {
  return CutscenePreview::TargetOf(View().Preview()->GetComponent<RawImage>());
}

void ShowcaseShopPanel::StopPreview() {
  if (View().StillImage()->GetImage()) View().StillImage()->GetImage()->SetEnabled(true);
  // The shared player is released only if it still plays this panel's instance, so a preview that
  // something else has started since is left running.
  if (previewInstance && CutscenePreview::Current() == previewInstance) CutscenePreview::Release();
  previewInstance = nullptr;
}

void ShowcaseShopPanel::LoadPreview(std::string_view path) {
  // The flag is cleared in PlayPreview. Until then ApplySelection returns early, so the arriving
  // instance belongs to the showcase on display.
  previewLoading = true;
  StopPreview();
  LoadAsset(path, nullptr, {this, &ShowcaseShopPanel::PlayPreview});
}

void ShowcaseShopPanel::PlayPreview(GameObject& instance) {
  // The load is over, so a selection made in the meantime can be applied at the next refresh.
  previewLoading = false;
  StopPreview();
  // The member is set after StopPreview, which resets it to null. In the reverse order the new
  // instance would be forgotten and could not be stopped later.
  previewInstance = &instance;
  CutscenePreview::Play(instance, View().Preview()->GetComponent<RawImage>());
  StartTrackedCoroutine(HideStillImage());
}

Routine ShowcaseShopPanel::HideStillImage() {
  // The still image stays for one more frame after Play, so the preview has a chance to draw
  // before the cover goes away.
  co_await NextFrame();
  View().StillImage()->GetImage()->SetEnabled(false);
}

}  // namespace game
