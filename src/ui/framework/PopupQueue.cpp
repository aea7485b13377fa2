/*
 * Sorts a batch of gains into groups and presents them one group at a time. `Start` builds the
 * groups and takes the first; an ordinary group goes straight to `ShowNext`, a special one opens
 * its chest panel. From then on events drive it: a finished entry leads back to `ShowNext`, which
 * calls `FinishGroup` when the entries run out, and the group-done event takes the next group.
 * `nextIndex` keeps the place between events.
 */
#include "ui/framework/PopupQueue.h"

#include <limits>

#include "base/Collections.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/ItemRows.h"
#include "services/AudioManager.h"
#include "ui/framework/UIPanelManager.h"
#include "util/collections/EnumerableUtil.h"

namespace game {
namespace {

constexpr int kOrdinaryGroup = 0;
/// A larger group is shuffled, so that its best entries do not always come in the same place.
constexpr int kLargestOrderedGroup = 4;
/// An entry whose popup value is a multiple of this can be skipped.
constexpr int kSkippableStep = 10;
constexpr int kEntryAudioChannels[] = {6, 7};

// The largest int sorts the ordinary group last. The row is used unchecked, since an id becomes a
// special group only after `IsSpecialGroup` has found its item.
int GroupOrderKey(int groupId) {
  return groupId == kOrdinaryGroup ? std::numeric_limits<int>::max()
                                   : ConfigTables::GetRow<ItemInfoRow>(groupId)->sortOrder;
}

// The interfaces do not derive from `UIPanel`, so this casts sideways to another base of the same
// object, which takes a `dynamic_cast`.
template <class Interface>
Interface& Presenter(UIPanel& panel) {
  auto* presenter = dynamic_cast<Interface*>(&panel);
  if (!presenter) throw StateError(fmt::format("{} is no {}", panel.Name(), ReadableName(typeid(Interface))));
  return *presenter;
}

}  // namespace

void PopupQueue::Awake() {
  AddEventListener(EventName::PopupGroupDoneEvent, {this, &PopupQueue::StartNextGroup});
  AddEventListener(EventName::PopupQueueNextEvent, {this, &PopupQueue::OnEntryDone});
}

// The second number in the item's parameter decides: 5 and 1 make a special group, while 5 alone
// or 5 and 0 do not. An id without an item row is ordinary.
bool PopupQueue::IsSpecialGroup(int groupId) {
  const Shared<ItemInfoRow> item = ConfigTables::FindRow<ItemInfoRow>(groupId);
  if (!item) return false;
  const std::vector<int> flags = TextListParser::ParseIntList(item->parameter);
  return HasIndex(flags, 1) && flags[1] == 1;
}

void PopupQueue::StopEntryAudio() {
  const Ref<AudioManager> audio = Root().GetAudioManager();
  if (!audio) return;
  for (const int channel : kEntryAudioChannels) audio->UnloadChannelClip(channel);
}

void PopupQueue::Start(const std::vector<NoticeRecord>& entries, bool showEach) {
  showEachEntry = showEach;
  BuildGroups(entries);
  StartNextGroup();
}

void PopupQueue::BuildGroups(const std::vector<NoticeRecord>& entries) {
  groups.Clear();
  // Copied, because the origin is rewritten. With origins 12, 7 and 9, of which only 12 is
  // special, the groups are 12 with one entry and 0 with two.
  for (NoticeRecord entry : entries) {
    if (!IsSpecialGroup(entry.originId)) entry.originId = kOrdinaryGroup;
    groups.GetOrAdd(entry.originId).push_back(entry);
  }

  const std::vector<int> ids = groups.Keys();
  const std::vector<int> order = OrderBy(ids, GroupOrderKey);
  groupOrder.assign(order.begin(), order.end());
  for (const int id : ids) {
    if (Count(groups.Get(id)) > kLargestOrderedGroup) EnumerableUtil::Shuffle(groups.Get(id));
  }
}

void PopupQueue::StartNextGroup() {
  // A skip holds for one group only.
  skipFlag = false;
  if (groupOrder.empty()) return;
  currentGroupId = groupOrder.front();
  groupOrder.pop_front();
  currentEntries = groups.Get(currentGroupId);
  nextIndex = 0;
  currentIsSpecial = IsSpecialGroup(currentGroupId);
  ResumeGroup();
}

void PopupQueue::ResumeGroup() { currentIsSpecial ? OpenGroupPanel(PanelKey::ChestOpen) : ShowNext(); }

void PopupQueue::OnEntryDone(const EventArgs& args) {
  StopEntryAudio();
  // An event without an argument leaves the earlier choice in force.
  skipFlag = args.GetOr(0, skipFlag);
  ShowNext();
}

void PopupQueue::ShowNext() {
  while (nextIndex < currentEntries.size()) {
    // The index moves on before a panel opens, so the next event continues with the entry after
    // this one.
    const NoticeRecord entry = currentEntries[nextIndex++];
    const Shared<ConfigRow> row = GameRoot::GetRowById(entry.id);
    if (!row) continue;
    // Comes before the test for passing over, so a model part is revealed even when ordinary
    // entries are not shown or the player is skipping.
    if (row->tableIndex == DataTableName::ModelPart) return RevealEquipment(entry.id);
    if (!IsPassedOver(*row)) return ShowEntry(entry);
  }
  FinishGroup();
}

// While skipping, a `param6` of 20 is passed over and 25 is shown; 0 is passed over in either
// case.
bool PopupQueue::IsPassedOver(const ConfigRow& row) const {
  if (!currentIsSpecial && !showEachEntry) return true;
  return row.param6 == 0 || (skipFlag && row.param6 % kSkippableStep == 0);
}

void PopupQueue::ShowEntry(const NoticeRecord& entry) {
  // An open entry panel takes the next entry directly; only a new one needs the callback, which
  // also stores it for the entries that follow.
  if (UIPanelManager::IsOpen(entryPanel)) return Presenter<IRewardEntryPanel>(*entryPanel).Show(entry);
  UIPanelManager::OpenPanel(PanelKey::RewardNotice, {this, [this, entry](UIPanel& panel) {
                                                       entryPanel = panel;
                                                       Presenter<IRewardEntryPanel>(panel).Show(entry);
                                                     }});
}

void PopupQueue::RevealEquipment(int equipmentId) {
  CloseEntryPanel();
  UIPanelManager::OpenPanel(PanelKey::EquipmentReveal, ValuesOnly([equipmentId](UIPanel& panel) {
                              Presenter<IEquipmentRevealPanel>(panel).Setup(equipmentId);
                            }));
}

void PopupQueue::FinishGroup() {
  StopEntryAudio();
  CloseEntryPanel();
  if (currentIsSpecial) return OpenGroupPanel(PanelKey::RewardGrid);
  // The callback holds its own copy of the entries, because `currentEntries` changes with the next
  // group. The copy includes entries that were passed over.
  UIPanelManager::OpenPanel(PanelKey::RewardPopup, ValuesOnly([entries = currentEntries](UIPanel& panel) {
                              Presenter<IRewardSummaryPanel>(panel).SetRewards(entries);
                            }));
}

void PopupQueue::OpenGroupPanel(std::string_view key) {
  UIPanelManager::OpenPanel(key,
                            ValuesOnly([groupId = currentGroupId, entries = currentEntries](UIPanel& panel) {
                              Presenter<IRewardGroupPanel>(panel).Setup(groupId, entries);
                            }));
}

void PopupQueue::CloseEntryPanel() {
  // Cleared first, so that a later entry opens a new panel instead of drawing into the one being
  // closed.
  const Ref<UIPanel> panel = std::exchange(entryPanel, nullptr);
  if (UIPanelManager::IsOpen(panel)) UIPanelManager::ClosePanel(panel);
}

}  // namespace game
