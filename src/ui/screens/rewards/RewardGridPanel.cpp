/*
 * Lays out the rewards of a chest in a small or large grid and slides the cells in one after
 * another. Setup stores its arguments and calls Refresh, which picks the grid and buttons, fills
 * the cells and starts AppearRoutine. That routine puts the number of cells in `pendingCells`, and
 * CellArrived counts it down until `ready` is set. The click handlers ask HurryCells first, so a
 * click during the slide never reaches their own action. For a repeatable box, a confirmed
 * question sends a request with the ticket's id and closes the panel.
 */
#include "ui/screens/rewards/RewardGridPanel.h"

#include <algorithm>

#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/ItemRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/LayoutGroups.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "ui/framework/ItemCell.h"
#include "util/text/RichTextFormat.h"
#include "views/RewardGridPanelPrefabView.h"

namespace game {
namespace {

constexpr int kTicketsLeftText = 80260037;
constexpr int kUseAgainQuestionText = 80260039;
constexpr int kRepeatOfferText = 80260040;
constexpr int kBuyAndUseQuestionText = 80260043;
constexpr int kBoughtAgainStep = 75000086;

constexpr int kRepeatableKind = 11;
constexpr int kTicketResourceKind = 8;
constexpr int kSmallGridCapacity = 15;

constexpr float kSlideDistance = 1400;
constexpr float kSlideSeconds = 0.2f;

// Keeps the ticket row with the lowest `sortOrder`. On a tie the earlier row stays, so orders 30,
// 10, 10 give the second row. Null when the table has no ticket.
Shared<ItemInfoRow> FindFirstTicket() {
  Shared<ItemInfoRow> first;
  for (const auto& item : ConfigTables::GetTable<ItemInfoRow>()) {
    if (item->resourceKind == kTicketResourceKind && (!first || item->sortOrder < first->sortOrder))
      first = item;
  }
  return first;
}

// An id of 0 means that no ticket was found, and counts as none owned without asking the cache.
int CountOwned(int itemId) { return itemId > 0 ? PlayerDataCache::Instance()->GetOwnedCount(itemId) : 0; }

}  // namespace

void RewardGridPanel::Setup(int groupId, const std::vector<NoticeRecord>& entries) {
  // Must come before Refresh, so that clicks are held back until the new cells have arrived.
  ready = false;
  itemId = groupId;
  rewards = entries;
  itemRow = ConfigTables::GetRow<ItemInfoRow>(itemId);
  // Without a ticket row the id keeps its value, 0 at first. CountOwned then gives 0, and neither
  // of the repeat buttons opens a question.
  if (const Shared<ItemInfoRow> ticket = FindFirstTicket()) repeatItemId = ticket->id;
  Refresh();
}

void RewardGridPanel::Initialise() {
  BindClick(View().CloseButton(), &RewardGridPanel::OnCloseClicked);
  BindClick(View().UseAgainButton(), &RewardGridPanel::OnUseAgainClicked);
  BindClick(View().BuyAndUseButton(), &RewardGridPanel::OnBuyAndUseClicked);
}

void RewardGridPanel::Refresh() {
  // 15 rewards still go into the small grid; 16 take the large one.
  const bool small = Count(rewards) <= kSmallGridCapacity;
  View().SmallGrid()->SetActive(small);
  View().LargeGrid()->SetActive(!small);

  const bool repeatable = itemRow->typeCode == kRepeatableKind;
  View().CloseButton()->SetActive(!repeatable);
  View().RepeatGroup()->SetActive(repeatable);
  View().RepeatLabel()->SetActive(repeatable);
  if (repeatable) ShowRepeatOffer();

  const Ref<GameObject> grid = (small ? View().SmallGrid() : View().LargeGrid())->GetGameObject();
  FillGrid(*grid);
  StartTrackedCoroutine(AppearRoutine(grid));
}

void RewardGridPanel::ShowRepeatOffer() {
  UiUtil::SetTextById(View().RepeatLabel()->GetText(), kRepeatOfferText);
  const int owned = CountOwned(repeatItemId);
  const std::string number = std::to_string(owned);
  UiUtil::SetTextById(View().TicketCount()->GetText(), kTicketsLeftText,
                      {owned > 0 ? number : RichTextFormat::WrapPresetC(number)});
  SetEnabledLook(View().UseAgainButton()->GetGameObject(), owned > 0);
}

void RewardGridPanel::FillGrid(GameObject& grid) {
  // AppearRoutine leaves the layout group off, so it has to be on again before a grid is filled
  // anew.
  grid.GetComponent<GridLayoutGroup>()->SetEnabled(true);
  // Covers cells left from an earlier filling too. With 4 rewards and 6 children, indexes 4 and 5
  // are given an empty record.
  const int cellCount = std::max(Count(rewards), grid.GetTransform().ChildCount());
  for (int index = 0; index < cellCount; ++index) {
    const NoticeRecord reward = HasIndex(rewards, index) ? rewards[index] : NoticeRecord();
    ItemCell& cell = GetItemCell(grid, reward.id, reward.count, true, false, {}, false, index);
    const Shared<ConfigRow> row = GameRoot::GetRowById(reward.id);
    if (row && row->param7 == 1) cell.ShowHighlight();
  }
}

Routine RewardGridPanel::AppearRoutine(Ref<GameObject> grid) {
  // The start positions are read from the cells below, so the layout needs a frame to place them
  // first.
  co_await NextFrame();
  if (const auto fitter = grid->GetComponent<ContentSizeFitter>()) {
    fitter->SetEnabled(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->GetRectTransform());
    co_await NextFrame();
    fitter->SetEnabled(false);
  }
  // The cells keep their places, and can now be moved.
  grid->GetComponent<GridLayoutGroup>()->SetEnabled(false);

  const Transform& cells = grid->GetTransform();
  // Set before any tween starts, so that each arrival counts down from the full number.
  SetPendingCells(cells.ChildCount());
  for (int index = 0; index < cells.ChildCount(); ++index) {
    Transform& cell = cells.GetChild(index);
    // `From` makes the shifted position the start and the present one the end: a cell at x 100
    // starts at 1500 and slides back to 100. The cell at index 2 waits 0.4 seconds and arrives
    // after 0.6.
    Tweens::LocalMoveX(cell, cell.LocalPosition().x + kSlideDistance, kSlideSeconds)
        .From()
        .SetDelay(kSlideSeconds * static_cast<float>(index))
        .SetEase(Ease::Linear)
        .OnComplete({this, &RewardGridPanel::CellArrived});
  }
}

void RewardGridPanel::SetPendingCells(int count) {
  pendingCells = count;
  // An empty grid has no tween to report an arrival, so this reports one itself. The count then
  // goes from 0 to -1, which is why CellArrived tests for zero or less.
  if (count <= 0) CellArrived();
}

void RewardGridPanel::CellArrived() {
  if (--pendingCells <= 0) ready = true;
}

bool RewardGridPanel::HurryCells() const {
  if (ready) return false;
  // Completing a tween also runs its OnComplete, so CellArrived still counts the cells and a later
  // click can pass.
  Tweens::CompleteAll();
  return true;
}

void RewardGridPanel::OnCloseClicked(Ref<GameObject>) {
  if (HurryCells()) return;
  CloseSelf();
  // Only this way out sends the event; the two confirmed handlers close the panel without it.
  DispatchEvent(EventName::PopupGroupDoneEvent);
}

void RewardGridPanel::OnUseAgainClicked() {
  if (HurryCells() || CountOwned(repeatItemId) <= 0) return;
  ShowMessage(kUseAgainQuestionText, kDefaultLabel, {this, &RewardGridPanel::UseAgainConfirmed},
              kDefaultLabel);
}

void RewardGridPanel::UseAgainConfirmed() {
  PlayerRequests::Request111(repeatItemId);
  CloseSelf();
}

void RewardGridPanel::OnBuyAndUseClicked() {
  if (HurryCells() || repeatItemId <= 0) return;
  ShowMessage(kBuyAndUseQuestionText, kDefaultLabel, {this, &RewardGridPanel::BuyAndUseConfirmed},
              kDefaultLabel);
}

void RewardGridPanel::BuyAndUseConfirmed() {
  DispatchEvent(EventName::ProgressStepEvent, {kBoughtAgainStep});
  PlayerRequests::Request112(repeatItemId);
  CloseSelf();
}

}  // namespace game
