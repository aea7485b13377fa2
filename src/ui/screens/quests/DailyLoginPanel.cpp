/*
 * Builds seven day slots and four milestone slots once the assets are ready, then fills them from
 * the reward table and two counters in the player's profile. InitSlots makes the slots and
 * LoadRows picks the rows, and from then on RefreshWeek redraws everything, milestones included.
 * The answer to the sign-in sets a flag before it redraws, which makes the day's slot play its
 * celebration once. The answer to a milestone claim only shows its popups and redraws.
 */
#include "ui/screens/quests/DailyLoginPanel.h"

#include "core/SkeletonClips.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ItemCell.h"
#include "views/DailyLoginPanelPrefabView.h"
#include "views/DailyLoginSlotPrefabView.h"

namespace game {
namespace {

constexpr char kSlotPrefab[] = "DailyLoginSlot";
constexpr char kMascotPrefab[] = "DailyLoginMascot";
constexpr char kHighlightPrefab[] = "DailyLoginHighlight";
constexpr char kDecorationSprite[] = "IconLantern";
constexpr char kIdleAnimation[] = "idle";
constexpr char kCheerAnimation[] = "victory";
constexpr char kDoneColor[] = "#7a8896";
constexpr char kClaimableColor[] = "#f2b84b";
/// Followed by the player's id.
constexpr char kDailyClaimDateKey[] = "DailyClaimDateKey";

constexpr int kMilestoneClaimedText = 80350003;
constexpr int kMilestoneReadyText = 80350004;
constexpr int kMilestoneDayText = 80350005;
constexpr int kDayText = 80350008;
constexpr int kHeaderText = 80350012;

constexpr int kDaysInWeek = 7;
constexpr int kDaysInFirstRow = 4;
constexpr int kMilestonesShown = 4;
// In seconds, from the start of the celebration to the check mark on the reward.
constexpr float kCheckDelay = 1.7f;
constexpr float kHeaderMargin = 50;
constexpr float kHeaderHeight = 60;

int DaysSignedIn() { return PlayerDataCache::Instance()->profile->counter13; }
// Holds the day of the milestone claimed last, not a count of them: it is compared with the day of
// a row.
int LastClaimedMilestone() { return PlayerDataCache::Instance()->profile->counter14; }

Ref<DailyLoginSlotPrefabView> AddSlot(const Ref<ViewNode>& parent) {
  return GameBehaviour::InstantiateUnder(kSlotPrefab, parent->GetTransform())
      ->GetOrAddComponent<DailyLoginSlotPrefabView>();
}

/// Shows the first of the rewards.
ItemCell& ShowReward(DailyLoginSlotPrefabView& slot, std::string_view rewards, bool clickable, bool checked) {
  const auto pairs = TextListParser::ParseIntPairs(rewards);
  const auto [id, count] = pairs.empty() ? std::pair(0, 0) : std::pair<int, int>(*pairs.begin());
  return GameBehaviour::GetItemCell(slot.Reward()->GetGameObject(), id, count, clickable,
                                    /*selectMode=*/false, {}, checked);
}

void PlayHighlight(DailyLoginSlotPrefabView& slot, std::string_view animation, bool loop) {
  slot.Highlight()->SetActive(true);
  const Ref<Transform> parent = slot.Highlight()->GetTransform();
  // The highlight is created on first use and kept under its node, so later calls only restart its
  // animation.
  if (parent->ChildCount() == 0) GameBehaviour::InstantiateUnder(kHighlightPrefab, parent);
  GameBehaviour::PlayGraphicAnimation(parent->GetChild(0).GetGameObject(), 0, animation, loop);
}

}  // namespace

void DailyLoginPanel::Describe(TypeBuilder<DailyLoginPanel>& type) { type.Base<UIPanelBase>(); }

std::vector<std::string> DailyLoginPanel::PreloadAssetPaths() {
  return {kSlotPrefab, kMascotPrefab, kHighlightPrefab};
}

// The slots must exist before LoadRows, which ends in RefreshWeek and reaches them by index. They
// are appended without clearing, so a second call would add another set.
void DailyLoginPanel::InitSlots() {
  // Days 1 to 4 of the week go in the first row and the other three in the second.
  for (int day = 0; day < kDaysInWeek; ++day)
    daySlots.push_back(AddSlot(day < kDaysInFirstRow ? View().FirstRow() : View().SecondRow()));
  for (int i = 0; i < kMilestonesShown; ++i) milestoneSlots.push_back(AddSlot(View().Milestones()));

  mascot = InstantiateUnder(kMascotPrefab, View().Mascot()->GetTransform());
  PlayGraphicAnimation(mascot, 0, kIdleAnimation, /*loop=*/true);
  UiUtil::LoadSpriteInto(View().Decoration()->GetImage(), kDecorationSprite, {}, UiUtil::kNativeSize);
  LoadRows();
}

void DailyLoginPanel::LoadRows() {
  AddResponseListener(RequestKind::DailySignIn, {this, &DailyLoginPanel::OnClaimResponse});
  AddResponseListener(RequestKind::ClaimSignInMilestone, {this, &DailyLoginPanel::OnMilestoneResponse});
  BindClick(View().CloseButton(), &DailyLoginPanel::OnCloseClicked);

  dayRows = OrderBy(ConfigTables::GetTable<LoginRewardRow>(), [](const auto& row) { return row->day; });
  milestones = Where(dayRows, [](const auto& row) { return !row->milestoneReward.empty(); });
  // The next few, or the last few when hardly any are left.
  while (Count(milestones) > kMilestonesShown && milestones.front()->day <= LastClaimedMilestone())
    RemoveAt(milestones, 0);
  if (Count(milestones) > kMilestonesShown) milestones.resize(kMilestonesShown);
  RefreshWeek();
}

void DailyLoginPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  // Sent only while the flag is 0. Closing with the button sets it to 1, so a later showing sends
  // nothing as long as the flag keeps that value.
  if (GetUiState().requestSentFlag == 0) PlayerRequests::Request57();
}

void DailyLoginPanel::OnCloseClicked(Ref<GameObject>) {
  GetUiState().requestSentFlag = 1;
  CloseSelf();
}

void DailyLoginPanel::RefreshWeek() {
  // The first day of the current block of seven: with 10 days signed in, 9 / 7 * 7 + 1 gives 8,
  // and with 7 it still gives 1. With 0 days the integer division cuts -1 / 7 to 0, so the first
  // week is shown.
  const int firstDay = (DaysSignedIn() - 1) / kDaysInWeek * kDaysInWeek + 1;
  const auto week = Where(dayRows, [firstDay](const auto& row) { return row->day >= firstDay; });
  for (int i = 0; i < kDaysInWeek; ++i) {
    // Near the end of the table fewer than seven rows may be left, and the slots without one are
    // hidden.
    At(daySlots, i)->GetGameObject().SetActive(HasIndex(week, i));
    if (HasIndex(week, i)) FillDaySlot(*At(daySlots, i), *At(week, i));
  }
  RefreshMilestones();
}

void DailyLoginPanel::FillDaySlot(Slot& slot, const LoginRewardRow& row) {
  // The order of the two conditions matters: the flag is cleared only when the row is the latest
  // signed-in day. Tested the other way round, the first slot of the week would use it up, and the
  // celebration would be lost on any later day.
  const bool celebrate = row.day == DaysSignedIn() && std::exchange(justSignedIn, false);
  const bool done = row.day <= DaysSignedIn() && !celebrate;
  slot.ClaimArea()->SetActive(false);
  slot.Highlight()->SetActive(false);
  // The celebrated day is drawn as not done yet, without its check. ClaimCheckRoutine adds that
  // after the delay, and the next redraw shows the day as done at once.
  ItemCell& cell = ShowReward(slot, row.dailyReward, /*clickable=*/true, done);
  UiUtil::SetText(slot.Caption()->GetText(), done ? GameRoot::GetMarkedText(kDoneColor, kDayText, {row.day})
                                                  : GameRoot::GetText(kDayText, {row.day}));
  if (!celebrate) return;
  PlayHighlight(slot, AnimationName::Intro, /*loop=*/false);
  PlayGraphicAnimation(mascot, 0, kCheerAnimation, /*loop=*/false, kIdleAnimation);
  StartCoroutine(ClaimCheckRoutine(cell));
}

Routine DailyLoginPanel::ClaimCheckRoutine(Ref<ItemCell> cell) {
  co_await WaitForSeconds(kCheckDelay);
  cell->SetChildActive(true);
}

void DailyLoginPanel::RefreshMilestones() {
  UiUtil::SetTextById(View().Header()->GetText(), kHeaderText, {DaysSignedIn()});
  // The plate is fitted to the text set just above, so the routine starts after it.
  StartCoroutine(HeaderFitRoutine());

  // They are claimed in order.
  const int next = FindIndex(milestones, [](const auto& row) { return row->day > LastClaimedMilestone(); });
  for (int i = 0; i < kMilestonesShown; ++i) {
    At(milestoneSlots, i)->GetGameObject().SetActive(HasIndex(milestones, i));
    if (!HasIndex(milestones, i)) continue;
    const LoginRewardRow& row = *At(milestones, i);
    // Only the first unclaimed milestone can be claimed, and only once its day is reached. With
    // day 7 claimed and 21 days signed in, 14 is claimable while 21 has to wait for the next
    // redraw after that claim.
    FillMilestoneSlot(*At(milestoneSlots, i), row, /*claimable=*/i == next && row.day <= DaysSignedIn());
  }
}

void DailyLoginPanel::FillMilestoneSlot(Slot& slot, const LoginRewardRow& row, bool claimable) {
  const bool claimed = row.day <= LastClaimedMilestone();
  // A claimable reward isn't clickable itself, which leaves the press to the claim area laid out
  // for it.
  ShowReward(slot, row.milestoneReward, /*clickable=*/!claimable, claimed);
  slot.ClaimArea()->SetActive(claimable);
  slot.Highlight()->SetActive(false);

  const Ref<TextLabel> caption = slot.Caption()->GetText();
  if (claimed) {
    UiUtil::SetText(caption, GameRoot::GetMarkedText(kDoneColor, kMilestoneClaimedText));
  } else if (claimable) {
    UiUtil::SetText(caption, GameRoot::GetMarkedText(kClaimableColor, kMilestoneReadyText));
    PlayHighlight(slot, AnimationName::Loop, /*loop=*/true);
    // The id is copied into the action, because the action runs long after the reference to the
    // row has gone out of scope.
    BindClick(slot.ClaimArea(), [id = row.id] { PlayerRequests::Request58(id); }, /*scaleOnPress=*/false);
  } else {
    UiUtil::SetTextById(caption, kMilestoneDayText, {row.day});
  }
}

Routine DailyLoginPanel::HeaderFitRoutine() {
  // The label's preferred width is read at the end of the frame, after the new text is in place. A
  // text 200 wide gives a plate of 250 by 60.
  co_await WaitForEndOfFrame();
  View().HeaderPlate()->GetRectTransform()->SetSizeDelta(
      {View().Header()->GetText()->PreferredWidth() + kHeaderMargin, kHeaderHeight});
}

void DailyLoginPanel::OnClaimResponse() {
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  PlayerPrefs::SetString(kDailyClaimDateKey + player.profile->playerId, player.serverNow.Date().ToString());
  // Must be set before the redraw, where FillDaySlot takes it.
  justSignedIn = true;
  RefreshWeek();
}

void DailyLoginPanel::OnMilestoneResponse(const ResponseEnvelope& answer) {
  GameRoot::QueueAnswerPopups(answer);
  RefreshWeek();
}

}  // namespace game
