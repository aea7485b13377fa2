/*
 * Turns gained items into a queue of pairs and shows them ten to a page, the cells sliding in one
 * after another. `SetRewards` fills the queue, `ShowPage` takes a page off its front, and
 * `SlideIn` starts a tween for each cell. The tweens count `runningTweens` down to zero, which
 * finishes the page. `pageState` decides what a click does, so each path through `SlideIn` has to
 * move it on from `Building`.
 */
#include "ui/screens/system/RewardPopupPanel.h"

#include "base/Collections.h"
#include "data/rows/ConfigRow.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/LayoutGroups.h"
#include "ui/framework/ItemCell.h"
#include "views/RewardPopupPanelPrefabView.h"

namespace game {
namespace {

constexpr int kCellsPerPage = 10;
constexpr float kSlideDistance = 1400;
constexpr float kSlideSeconds = 0.2f;

bool IsListedSingly(int itemId) {
  const Shared<ConfigRow> row = GameRoot::GetRowById(itemId);
  // An id without a row gives false, so its entries are added up like those of an ordinary item.
  return row && (row->tableIndex == DataTableName::AuxDataL || row->tableIndex == DataTableName::ModelPart);
}

bool IsHighlighted(int itemId) {
  const Shared<ConfigRow> row = itemId > 0 ? GameRoot::GetRowById(itemId) : nullptr;
  return row && row->param7 == 1;
}

}  // namespace

void RewardPopupPanel::Describe(TypeBuilder<RewardPopupPanel>& type) { type.Base<UIPanelBase>(); }

void RewardPopupPanel::SetRewards(const std::vector<NoticeRecord>& entries) {
  pendingRewards.clear();
  OrderedMap<int, int> sums;
  for (const NoticeRecord& entry : entries) {
    // Two entries of 2 and 3 for one item become a single cell of 5, but two cells of 2 and 3 if
    // the item is listed singly.
    if (IsListedSingly(entry.id)) {
      pendingRewards.emplace_back(entry.id, entry.count);
    } else {
      sums.GetOrAdd(entry.id) += entry.count;
    }
  }
  for (const auto& [itemId, count] : sums) pendingRewards.emplace_back(itemId, count);
}

void RewardPopupPanel::Open() {
  BindClick(GetGameObject(), &RewardPopupPanel::OnClick, /*scaleOnPress=*/false);
  ShowPage();
}

void RewardPopupPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  // The introduction of a new hero stays in front. Any earlier, the activation would undo this.
  if (const Ref<UIPanel> newUnit = UIPanelManager::FindOpenPanel(PanelKey::NewUnit))
    GetTransform().SetSiblingIndex(newUnit->GetTransform().SiblingIndex());
}

void RewardPopupPanel::ShowPage() {
  // Clicks are ignored in this state, so the page cannot be turned while its cells are still being
  // made and placed.
  pageState = PageState::Building;
  const Ref<GameObject> container = View().Items()->GetGameObject();
  DestroyChildren(container);
  // `SlideIn` switched the layout off on the page before, and the new cells need it to get their
  // places.
  container->GetComponent<LayoutGroup>()->SetEnabled(true);

  for (int index = 0; index < kCellsPerPage && !pendingRewards.empty(); ++index) {
    // Copies the pair, as `pop_front` destroys the element it came from.
    const auto [itemId, count] = pendingRewards.front();
    pendingRewards.pop_front();
    ItemCell& cell = GetItemCell(container, itemId, count, /*clickable=*/true, /*selectMode=*/false, {},
                                 /*checked=*/false, index);
    if (IsHighlighted(itemId)) cell.ShowHighlight();
  }
  StartTrackedCoroutine(SlideIn());
}

Routine RewardPopupPanel::SlideIn() {
  // The layout gives the cells their places in this frame.
  co_await WaitForEndOfFrame();
  // A layout still running could set the cells back while the tweens move them.
  View().Items()->GetComponent<LayoutGroup>()->SetEnabled(false);
  const std::vector<Ref<Transform>> cells = View().Items()->GetTransform()->Children();
  runningTweens = Count(cells);
  for (const Ref<Transform>& cell : cells) {
    // `From` makes the shifted position the start and the place from the layout the end. The delay
    // grows by one slide per cell: the cell at index 3 starts after 0.6 seconds and arrives at
    // 0.8.
    Tweens::LocalMoveX(*cell, cell->LocalPosition().x + kSlideDistance, kSlideSeconds)
        .From()
        .SetDelay(static_cast<float>(cell->SiblingIndex()) * kSlideSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &RewardPopupPanel::OnTweenFinished});
  }
  // Without cells no tween would ever call `OnTweenFinished`, and a page left in `Sliding` could
  // not be closed by a click.
  pageState = cells.empty() ? PageState::Finished : PageState::Sliding;
}

void RewardPopupPanel::OnTweenFinished() {
  if (--runningTweens == 0) pageState = PageState::Finished;
}

void RewardPopupPanel::OnClick() {
  if (pageState == PageState::Building) return;
  if (pageState == PageState::Sliding) return Tweens::CompleteAll();
  if (!pendingRewards.empty()) return ShowPage();
  CloseSelf();
  DispatchEvent(EventName::RewardPopupClosed);
}

}  // namespace game
