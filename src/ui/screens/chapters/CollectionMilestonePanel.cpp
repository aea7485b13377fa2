/*
 * Lists a chapter's star milestones with their progress and rewards, and lets the player claim
 * those that are reached. `Setup` must supply the chapter before the panel is initialised, because
 * the first list is built from it. A claim click sends a request and changes nothing on screen.
 * The answer then queues its popups and rebuilds the list from current progress.
 */
#include "ui/screens/chapters/CollectionMilestonePanel.h"

#include <algorithm>

#include "base/Collections.h"
#include "core/EventName.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/ItemRows.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/screens/chapters/ChapterProgress.h"
#include "ui/screens/chapters/ChapterWidgets.h"
#include "views/CollectionMilestonePanelPrefabView.h"
#include "views/MilestoneCellPrefabView.h"

namespace game {
namespace {

constexpr char kCellPrefab[] = "MilestoneCell";
constexpr char kDoneColor[] = "#7fd083";

constexpr int kThresholdText = 80110060;
constexpr int kCaptionText = 80110059;
constexpr int kProgressText = 80007011;
constexpr int kAheadText = 80007010;
constexpr int kClaimText = 80110021;
constexpr int kClaimedText = 80110022;

// Stars beyond the threshold are not shown: with a threshold of 10, 7 stars give 7 and 10, while
// 12 stars give 10 and 10, both in the colour for done.
std::string ProgressTowards(int threshold, int stars) {
  if (stars < threshold) return GameRoot::GetText(kProgressText, {stars, threshold});
  const std::string full = Format("<color={0}>{1}</color>", kDoneColor, threshold);
  return GameRoot::GetText(kProgressText, {full, full});
}

}  // namespace

void CollectionMilestonePanel::Setup(Shared<StageGroupRow> newChapter) { chapter = std::move(newChapter); }

std::vector<std::string> CollectionMilestonePanel::PreloadAssetPaths() { return {kCellPrefab}; }

void CollectionMilestonePanel::Initialise() {
  RebuildList();
  BindClick(View().CloseButton(), &CollectionMilestonePanel::OnCloseClicked);
  AddResponseListener(RequestKind::ClaimChapterMilestone, {this, &CollectionMilestonePanel::OnClaimed});
}

void CollectionMilestonePanel::CloseSelf() {
  // Sent at each close, whether or not anything was claimed.
  DispatchEvent(EventName::CollectionRefreshEvent);
  UIPanelManager::ClosePanel(this);
}

void CollectionMilestonePanel::RebuildList() {
  // Read anew on each rebuild, since a claim changes the state of a milestone.
  const std::vector<Milestone> milestones = ChapterProgress::GetMilestones(*chapter);
  const auto cells = ChapterWidgets::FitCells(*View().Content(), kCellPrefab, Count(milestones));
  for (int i = 0; i < Count(cells); ++i) BindCell(*cells[i], milestones[i], i);
}

// The index is the milestone's position in the list, counted from 0, and the claim request
// identifies the milestone by it. Cells must therefore keep the order that `GetMilestones`
// returns.
void CollectionMilestonePanel::BindCell(GameObject& cell, const Milestone& milestone, int index) {
  auto& view = cell.GetOrAddComponent<MilestoneCellPrefabView>();
  const bool claimed = milestone.state == MilestoneState::Claimed;
  const bool claimable = milestone.state == MilestoneState::Reached;

  UiUtil::SetTextById(view.Threshold()->GetText(), kThresholdText, {milestone.threshold});
  UiUtil::SetTextById(view.Caption()->GetText(), kCaptionText);
  UiUtil::SetText(view.ProgressText()->GetText(),
                  ProgressTowards(milestone.threshold, ChapterProgress::GetStars(*chapter)));

  view.ClaimButton()->SetActive(claimable);
  UiUtil::SetTextById(view.ClaimText()->GetText(), kClaimText);
  BindClick(view.ClaimButton(), [this, index] { PlayerRequests::Request20(chapter->id, index); });

  // The claim button and the status exclude each other. A reached milestone has the button, a
  // claimed one has the status with its mark, and one still ahead has the status without the mark.
  view.Status()->SetActive(!claimable);
  view.ClaimedMark()->SetActive(claimed);
  UiUtil::SetText(view.StatusText()->GetText(), claimed ? GameRoot::GetMarkedText(kDoneColor, kClaimedText)
                                                        : GameRoot::GetText(kAheadText));
  ShowRewards(*view.Rewards()->GetGameObject(), milestone);
}

void CollectionMilestonePanel::ShowRewards(GameObject& container, const Milestone& milestone) {
  const auto rewards = ConfigTables::GetRow<RewardListRow>(milestone.rewardListId);
  const bool claimed = milestone.state == MilestoneState::Claimed;
  // Counts the cells in use. The loop after the rewards goes on from there and hides the
  // leftovers: with 2 rewards and 5 children, children 2 to 4 are switched off.
  int index = 0;
  for (const auto& [itemId, count] : TextListParser::ParseIntPairs(rewards->items))
    GetItemCell(container, itemId, count, true, false, {}, claimed, index++);
  for (Transform& cells = container.GetTransform(); index < cells.ChildCount(); ++index)
    cells.GetChild(index).GetGameObject().SetActive(false);
}

// The new states come from `ChapterProgress`, not from the answer, which is used just for the
// popups.
void CollectionMilestonePanel::OnClaimed(const ResponseEnvelope& answer) {
  GameRoot::QueueAnswerPopups(answer);
  RebuildList();
}

}  // namespace game
