/*
 * Shows the usable items of the player cache as a carousel and sends requests to use them.
 * `Refresh` rebuilds the cached list, then the entries, then the detail of the current one, and
 * that order matters because each step reads the result of the one before. Each entry carries its
 * own `ItemRecord` as a value tag, from which `selectedRecord` is taken. A request changes nothing
 * on screen by itself; the answer triggers the refresh and, if it brings notices, the reward
 * sequence.
 */
#include "ui/screens/rewards/ItemUsePanel.h"

#include "core/ObjectValueTags.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/ItemRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/parts/PagedSelector.h"
#include "ui/screens/rewards/RewardSequencePanel.h"
#include "util/pools/PooledSpawner.h"
#include "views/ItemUseEntryPrefabView.h"
#include "views/ItemUsePanelPrefabView.h"

namespace game {
namespace {

constexpr int kUseCountText = 80260029;
constexpr int kOwnedText = 80003040;
// Serves as the label's number, as the amount requested and as the threshold for the buttons, so
// the three cannot drift apart.
constexpr int kBatchSize = 5;

const std::vector<ItemRecord>& UsableItems() { return PlayerDataCache::Instance()->category0Items; }

// Reads back what `RefreshList` stored, so it needs an entry that has been filled there.
ItemRecord RecordOf(GameObject& entry) { return GameBehaviour::GetValueTags(entry).value.As<ItemRecord>(); }

}  // namespace

void ItemUsePanel::InitPanel() {
  UIPanelBase::InitPanel();
  UiUtil::SetTextById(View().UseFiveLabel()->GetText(), kUseCountText, {kBatchSize});
  UiUtil::SetTextById(View().UseOneLabel()->GetText(), kUseCountText, {1});
  UiUtil::SetTextById(View().UseOneOfManyLabel()->GetText(), kUseCountText, {1});

  // Both components must be in place before `Refresh`, which uses the spawner for the entries and
  // the selector for the current one.
  spawner = View().Entries()->GetComponent<PooledSpawner>();
  selector = View().Carousel()->GetComponent<PagedSelector>();
  selector->selected = {this, &ItemUsePanel::RefreshDetail};
  Refresh();

  AddResponseListener(RequestKind::UseItem, {this, &ItemUsePanel::OnUseAnswered});
  AddResponseListener(RequestKind::UseItemOther, {this, &ItemUsePanel::OnKind80Answered});
  BindButtons();
  AddEventListener(EventName::RewardSequenceFinishedEvent, {this, &ItemUsePanel::OnSequenceFinished});
}

void ItemUsePanel::BindButtons() {
  BindClick(View().UseOneButton(), [this] { UseSelected(1); });
  BindClick(View().UseOneOfManyButton(), [this] { UseSelected(1); });
  BindClick(View().UseFiveButton(), [this] { UseSelected(kBatchSize); });

  selector->nextButton = View().NextButton()->GetGameObject();
  selector->previousButton = View().PreviousButton()->GetGameObject();
  BindClick(View().PreviousButton(), [this] { selector->Previous(/*animate=*/true); });
  BindClick(View().NextButton(), [this] { selector->Next(/*animate=*/true); });
}

void ItemUsePanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  // An empty list has no index 0 to go to.
  if (!UsableItems().empty()) selector->SetIndex(0, /*animate=*/false);
}

void ItemUsePanel::Refresh() {
  PlayerDataCache::Instance()->BuildCategory0Items();
  RefreshList();
  RefreshDetail();
}

void ItemUsePanel::RefreshList() {
  const std::vector<ItemRecord> records = UsableItems();
  spawner->SetCount(Count(records));
  for (int index = 0; index < Count(records); ++index) {
    auto& entry = spawner->GetComponentAt<ItemUseEntryPrefabView>(index);
    const Shared<ItemInfoRow> item = ConfigTables::GetRow<ItemInfoRow>(records[index].id);
    if (item->iconName.empty()) Log::Error("A usable item has no icon: {}", item->id);
    UiUtil::LoadSpriteInto(entry.Icon()->GetImage(), item->iconName);
    GetValueTags(entry.GetGameObject()).value = records[index];
    BindClick(entry.GetGameObject(), &ItemUsePanel::OnEntryClicked);
  }
  // Comes after the loop, so that the selector meets entries that are already filled and tagged.
  selector->Refresh();
}

void ItemUsePanel::RefreshDetail() {
  const bool hasItems = !UsableItems().empty();
  View().ItemName()->GetText()->SetEnabled(hasItems);
  View().OwnedCount()->GetText()->SetEnabled(hasItems);
  View().PreviousButton()->SetActive(hasItems);
  View().NextButton()->SetActive(hasItems);

  const Ref<GameObject> current = hasItems ? selector->GetCurrent() : nullptr;
  View().EmptyImage()->GetImage()->SetEnabled(!current);
  // Cleared first, so that with no current entry the buttons and `UseSelected` find nothing to
  // work on.
  selectedRecord.reset();
  if (current) {
    selectedRecord = RecordOf(*current);
    UiUtil::SetText(View().ItemName()->GetText(),
                    ConfigTables::GetRow<ItemInfoRow>(selectedRecord->id)->GetNameText());
    UiUtil::SetTextById(View().OwnedCount()->GetText(), kOwnedText, {selectedRecord->count});
  }
  RefreshUseButtons();
}

void ItemUsePanel::RefreshUseButtons() {
  // With 3 items only the single-use button shows; with 7 the pair for one and five shows; with 0,
  // or nothing selected, all three are hidden.
  const int count = selectedRecord ? selectedRecord->count : 0;
  View().UseOneButton()->SetActive(count > 0 && count < kBatchSize);
  View().UseOneOfManyButton()->SetActive(count >= kBatchSize);
  View().UseFiveButton()->SetActive(count >= kBatchSize);
}

void ItemUsePanel::OnEntryClicked(GameObject& entry) {
  const int index = selector->IndexOf(entry);
  // A click on an entry to the side only brings it to the middle. It takes a click on the current
  // entry to use one of the item.
  if (index != selector->CurrentIndex()) return selector->SetIndex(index, /*animate=*/true);
  selectedRecord = RecordOf(entry);
  UseSelected(1);
}

void ItemUsePanel::UseSelected(int count) {
  // The count is not lowered here. It changes once the answer arrives and `Refresh` reads the
  // cache again.
  if (selectedRecord && selectedRecord->count >= count) PlayerRequests::Request53(selectedRecord->id, count);
}

void ItemUsePanel::OnUseAnswered(const ResponseEnvelope& answer) {
  Refresh();
  if (answer.message.notices.empty()) return;
  // The content stays hidden behind the reward sequence until `OnSequenceFinished` turns it on
  // again. An answer without notices returns above, since no sequence would follow to bring the
  // content back.
  View().ContentRoot()->SetActive(false);
  UIPanelManager::Open(Calling(&RewardSequencePanel::Setup, answer));
}

void ItemUsePanel::OnKind80Answered() { UIPanelManager::OpenPanel(PanelKey::ShowcaseShop, nullptr, this); }

void ItemUsePanel::OnSequenceFinished() { View().ContentRoot()->SetActive(true); }

}  // namespace game
