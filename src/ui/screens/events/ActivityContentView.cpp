/*
 * Turns one event's record and config rows into a banner, texts, task cells and an overall
 * progress bar. `Setup` finds the event, picks and sorts its tasks and calls `Refresh`, which
 * redraws from the cached player data and can run again on its own. A claim button raises
 * `pending` and sends the request; the listener added in `Awake` lowers the flag, queues the
 * popups and refreshes. The record is looked up by id in each of these steps and not kept, since
 * the event may be gone by the time an answer comes.
 */
#include "ui/screens/events/ActivityContentView.h"

#include "base/Collections.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/FunctionNavigator.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/events/ActivityPanel.h"
#include "ui/screens/quests/OfferCell.h"
#include "views/ActivityContentPrefabView.h"
#include "views/OfferEntryPrefabView.h"

namespace game {
namespace {

constexpr char kTaskCell[] = "OfferEntry";
using OfferCell::kClaimedColor;
using OfferCell::kInProgressColor;
constexpr char kOverallFormat[] = "{0} / {1}";
constexpr int kDateRangeText = 80003030;
constexpr int kProgressText = 80007011;
constexpr int kClaimText = 80110021;
constexpr int kGoText = 80103060;
constexpr int kClaimedText = 80110022;
constexpr int kNotNowText = 80007010;
constexpr int kClaimable = 2;
constexpr int kClaimed = 4;
/// A task not yet begun sorts with those of state 3.
constexpr int kNotBegun = 0;
constexpr int kNotBegunOrder = 3;

// The default covers unknown types and the 0 that `Setup` passes when the event has no row, so the
// result is not empty.
std::string TaskIconOf(int eventType) {
  switch (eventType) {
    case 5: return "IconStar";
    case 15: return "IconGem";
    default: return "IconLantern";
  }
}

}  // namespace

// `a*b*30` gives 30, and so does a plain `30`. A last part that is no number gives 0, a threshold
// that counts as reached from the start.
int ThresholdOf(const ActivityTaskRow& task) {
  const std::vector<std::string> parts = Split(task.condition, '*');
  return parts.empty() ? 0 : TryParseInt(parts.back()).value_or(0);
}

// Six numbers, year, month and day of the start and then of the end. The order has to fit the
// placeholders of the text that takes them.
TextArgs DateRangeArgs(DateTime start, DateTime end) {
  return {start.Year(), start.Month(), start.Day(), end.Year(), end.Month(), end.Day()};
}

void ActivityContentView::Describe(TypeBuilder<ActivityContentView>& type) { type.Base<GameBehaviour>(); }

void ActivityContentView::Awake() {
  GameBehaviour::Awake();
  // `ActivityPanel` listens for the same kind of answer. Each keeps a `pending` flag of its own to
  // tell which of them asked.
  AddResponseListener(RequestKind::ClaimTimedEventTask, {this, &ActivityContentView::OnTaskClaimed});
}

// Goes by list order, not by size. With 10, 30, 60 and 30 points the target is 60, as a threshold
// just met no longer counts; with 75 points it is 60 again, the largest. An empty list gives 0.
int ActivityContentView::TargetOf(const std::vector<int>& thresholds, int64_t points) {
  int largest = 0;
  for (const int threshold : thresholds) {
    largest = std::max(largest, threshold);
    if (threshold > points) return threshold;
  }
  return largest;
}

void ActivityContentView::Setup(int newActivityId) {
  activityId = newActivityId;
  const TimedEventRecord* record = PlayerDataCache::Instance()->timedEvents.Find(activityId);
  if (!record) {
    View().Banner()->SetActive(false);
    UIPanelManager::OpenPanel(PanelKey::Activity, {}, UIPanelManager::FindOpenPanel(PanelKey::Activity));
    return;
  }
  // An earlier call that found no record may have hidden it.
  View().Banner()->SetActive(true);
  row = ConfigTables::GetRow<TimedEventRow>(activityId);
  taskIcon = TaskIconOf(row ? row->typeCode : 0);
  const auto stateOf = [record](const Shared<ActivityTaskRow>& task) {
    const rules::TimedEventTaskRecord* entry = record->tasks.Find(task->id);
    const int state = entry ? entry->state : kNotBegun;
    // Sorts a task not begun behind those of states 1 and 2 but before the claimed ones: the
    // states 4, 0, 2 come out as 2, 0, 4. Equal states go by `sortOrder`.
    return state == kNotBegun ? kNotBegunOrder : state;
  };
  // Tasks are sorted only here. `Refresh` keeps the order, so a task just claimed stays in its
  // place until the next `Setup`.
  tasks =
      OrderBy(Where(ConfigTables::GetTable<ActivityTaskRow>(),
                    [this](const Shared<ActivityTaskRow>& task) { return task->activityId == activityId; }),
              [&](const Shared<ActivityTaskRow>& task) { return std::pair(stateOf(task), task->sortOrder); });
  Refresh();
}

void ActivityContentView::Refresh() {
  const TimedEventRecord* record = PlayerDataCache::Instance()->timedEvents.Find(activityId);
  // Also makes a call harmless when `Setup` found no config row for the event.
  if (!record || !row) return;
  BindClick(View().LinkButton(), [this] {
    if (!row->link.empty()) Root().GetFunctionNavigator().FollowLink(row->link, {}, host);
  });
  // The banner's sprite comes first and the link button's second, split by `|`. A missing or empty
  // part leaves the picture as it was.
  const std::vector<std::string> sprites = Split(row->spriteList, '|');
  if (sprites.size() > 0 && !sprites[0].empty())
    UiUtil::LoadSpriteInto(View().Banner()->GetImage(), sprites[0]);
  if (sprites.size() > 1 && !sprites[1].empty())
    UiUtil::LoadSpriteInto(View().LinkButton()->GetImage(), sprites[1]);

  const std::vector<int> texts = TextListParser::ParseIntList(row->textIds);
  // A list with fewer than four ids yields text id 0 for the rest, not a read past its end.
  const auto textAt = [&](int index) { return index < std::ssize(texts) ? texts[index] : 0; };
  UiUtil::SetTextById(View().TitleText()->GetText(), textAt(0));
  UiUtil::SetTextById(View().PointsText()->GetText(), textAt(1), {record->points});
  if (row->showDates == 1)
    UiUtil::SetTextById(View().ThirdText()->GetText(), kDateRangeText,
                        DateRangeArgs(record->start, record->end));
  else
    UiUtil::SetTextById(View().ThirdText()->GetText(), textAt(2));
  UiUtil::SetTextById(View().FourthText()->GetText(), textAt(3));

  FillCells<OfferEntryPrefabView>(*View().Tasks()->GetTransform(), kTaskCell, tasks,
                                  [this](auto& cell, const auto& task) { FillTaskCell(cell, task); });
  // The thresholds follow the order of `tasks`, which `Setup` sorted by state, so the target is
  // the first unmet one in that order.
  const int target = TargetOf(
      Select(tasks, [](const Shared<ActivityTaskRow>& task) { return ThresholdOf(*task); }), record->points);
  UiUtil::SetText(View().OverallProgress()->GetText(), Format(kOverallFormat, record->points, target));
  // A target of 0, from no tasks or no readable threshold, would divide by zero. The casts keep
  // the fraction: 45 of 60 fills 0.75.
  View().OverallFill()->GetImage()->SetFillAmount(
      target == 0 ? 0 : static_cast<float>(record->points) / static_cast<float>(target));
}

// Each branch sets both the button and the status text, because a refresh may fill the same cell
// again for a task in another state.
void ActivityContentView::FillTaskCell(OfferEntryPrefabView& cell, const Shared<ActivityTaskRow>& task) {
  const rules::TimedEventTaskRecord* entry = nullptr;
  const TimedEventRecord* record = PlayerDataCache::Instance()->timedEvents.Find(activityId);
  if (!record) return;
  entry = record->tasks.Find(task->id);
  const int state = entry ? entry->state : kNotBegun;
  if (!taskIcon.empty()) UiUtil::LoadSpriteInto(cell.Icon()->GetImage(), taskIcon);
  UiUtil::SetText(cell.Title()->GetText(), task->GetNameText());
  UiUtil::SetText(cell.Description()->GetText(), task->GetDescText());
  const int threshold = ThresholdOf(*task);
  // A reached task shows its threshold twice.
  UiUtil::SetTextById(cell.Progress()->GetText(), kProgressText,
                      record->points < threshold ? TextArgs{record->points, threshold}
                                                 : OfferCell::ProgressArgs(threshold, threshold));
  FillItemCells(*cell.Rewards()->GetTransform(), TextListParser::ParseIntPairs(task->rewards),
                state == kClaimed);

  // The click handlers take copies, so they do not depend on the `task` reference after this call.
  const int taskId = task->id;
  const std::string link = task->link;
  cell.LinkMarker()->SetActive(false);
  if (state == kClaimed) {
    cell.ActionButton()->SetActive(false);
    cell.Status()->SetActive(true);
    UiUtil::SetText(cell.Status()->GetText(), GameRoot::GetMarkedText(kClaimedColor, kClaimedText));
  } else if (state == kClaimable) {
    cell.Status()->SetActive(false);
    cell.ActionButton()->SetActive(true);
    UiUtil::SetTextById(cell.ActionLabel()->GetText(), kClaimText);
    BindClick(cell.ActionButton(), [this, taskId] {
      // Raised before sending, so that the answer finds it set.
      pending = true;
      PlayerRequests::Request93(taskId);
    });
  } else if (link.empty()) {
    // Neither claimable nor claimed, and nowhere to send the player: only a status text remains.
    cell.ActionButton()->SetActive(false);
    cell.Status()->SetActive(true);
    UiUtil::SetText(cell.Status()->GetText(), GameRoot::GetMarkedText(kInProgressColor, kNotNowText));
  } else {
    cell.Status()->SetActive(false);
    cell.ActionButton()->SetActive(true);
    cell.LinkMarker()->SetActive(true);
    UiUtil::SetTextById(cell.ActionLabel()->GetText(), kGoText);
    BindClick(cell.ActionButton(),
              [this, link] { Root().GetFunctionNavigator().FollowLink(link, {}, host); });
  }
}

void ActivityContentView::OnTaskClaimed(const ResponseEnvelope& answer) {
  // Reads and clears the flag in one step. An answer to a claim sent from elsewhere stops here.
  if (!std::exchange(pending, false)) return;
  GameRoot::QueueAnswerPopups(answer);
  // The event may have gone from the player's data by now. There is nothing left to draw then, so
  // the player is taken to the hub.
  if (!PlayerDataCache::Instance()->timedEvents.Find(activityId)) {
    UIPanelManager::ClosePanel(UIPanelManager::FindOpenPanel(PanelKey::Activity));
    UIPanelManager::OpenPanel(PanelKey::Hub);
    return;
  }
  Refresh();
  // The tabs' red dots belong to the panel, whose own handler ignores this answer because its flag
  // was not raised.
  if (host) host->RefreshBadges();
}

}  // namespace game
