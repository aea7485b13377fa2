/*
 * Shows the quests of one category, each as an entry whose button claims the reward or leads to
 * where the quest is done. The quest table is filtered and grouped by category, the chosen
 * category is sorted into shownRows, and the entries are filled from that. A claim button only
 * sends a request; the list changes when the answer or an OffersChanged event makes it read the
 * player's records again. The tab list exists only once the assets are ready, and changes that
 * come earlier are skipped.
 */
#include "ui/screens/quests/OfferListPanel.h"

#include "core/FunctionNavigator.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/StoryRows.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/quests/OfferCell.h"
#include "views/ItemListEntryPrefabView.h"
#include "views/OfferEntryPrefabView.h"
#include "views/OfferListPanelPrefabView.h"

namespace game {
namespace {

constexpr char kTabListPrefab[] = "ItemList";
constexpr char kEntryPrefab[] = "OfferEntry";
constexpr char kBackdrop[] = "BackdropValley";
using OfferCell::kClaimedColor;
using OfferCell::kInProgressColor;

constexpr int kTitleText = 80210002;
constexpr int kTabText = 80210004;
constexpr int kProgressText = 80007011;
constexpr int kInProgressText = 80007010;
constexpr int kClaimText = 80110021;
constexpr int kClaimedText = 80110022;
constexpr int kGoText = 80103060;

constexpr int kTabCategory = 2;
// Quests of these categories are left out by IsListed, whatever their state.
constexpr int kUnlistedCategories[] = {0, 10};
/// The `typeCode` of a quest that is listed only once the player has been given it: one that waits at a
/// stage, or a daily one, which counts only on the days it is drawn.
constexpr int kGivenQuestKind = 1;
constexpr int kEntriesInView = 4;
constexpr float kEntryPitch = 140;

// Gives a record even for a quest the player has none of, so callers can read state and progress
// without a null check. IsListed uses Find as well, because there a missing record matters.
QuestRecord RecordOf(const QuestDataRow& quest) {
  return PlayerDataCache::Instance()->quests.GetOr(quest.id);
}

bool IsListed(const Shared<QuestDataRow>& quest) {
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  const QuestRecord* record = player.quests.Find(quest->id);
  // With a record, only a claimed quest whose keepWhenClaimed is 0 is hidden. Without one, the
  // kind decides: typeCode 1 stays hidden until a record exists, and other kinds pass on to the
  // checks below.
  const bool hidden = record ? record->state == QuestState::Claimed && quest->keepWhenClaimed == 0
                             : quest->typeCode == kGivenQuestKind;
  return !hidden && !Contains(kUnlistedCategories, quest->category) &&
         player.IsQuestOpen(quest, RecordOf(*quest).state, /*checkRequirement=*/true);
}

}  // namespace

void OfferListPanel::Describe(TypeBuilder<OfferListPanel>& type) { type.Base<UIPanelBase>(); }

int OfferListPanel::HeaderMode() const { return kTitleText; }

std::string OfferListPanel::BackdropSpriteName() const { return kBackdrop; }

std::vector<std::string> OfferListPanel::PreloadAssetPaths() { return {kTabListPrefab, kEntryPrefab}; }

void OfferListPanel::OnInitPanel() {
  AddResponseListener(RequestKind::ClaimQuestReward, {this, &OfferListPanel::OnClaimAnswered});
  AddEventListener(EventName::OffersChanged, {this, &OfferListPanel::OnOffersChanged});
}

// The tab list has to exist before Reinit, which adds the tab to it. Setting tabList also lets
// OnOffersChanged through from here on.
void OfferListPanel::OnAssetsReady() {
  tabList = InstantiateUnder(kTabListPrefab, View().Tabs()->GetTransform())->GetOrAddComponent<ItemList>();
  Reinit();
}

// The order matters: the rows are grouped before SelectCategory reads them, and the tab is stored
// before UpdateTabMarkers walks tabEntries.
void OfferListPanel::Reinit() {
  BuildCategories();
  tabEntries.Set(kTabCategory, tabList->AddItem({this, [this] { SelectCategory(kTabCategory); }}, kTabText,
                                                /*selected=*/true));
  SelectCategory(kTabCategory);
  UpdateTabMarkers();
}

void OfferListPanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  DispatchEvent(EventName::LoadingScreenHideEvent);
}

void OfferListPanel::CloseSelf() { ReturnToHub(); }

void OfferListPanel::BuildCategories() {
  // Starts from an empty map, since the loop appends and a rebuild would otherwise list the quests
  // twice.
  rowsByCategory = {};
  for (const auto& quest : Where(ConfigTables::GetTable<QuestDataRow>(), IsListed))
    rowsByCategory.GetOrAdd(quest->category).push_back(quest);
}

void OfferListPanel::SelectCategory(int category) {
  selectedCategory = category;
  ShowCategory();
}

void OfferListPanel::ShowCategory() {
  // What can be claimed comes first, and what has been comes last.
  shownRows = OrderBy(rowsByCategory.GetOr(selectedCategory), [](const Shared<QuestDataRow>& quest) {
    // The pair compares the state first, negated so that higher values come earlier, and sortOrder
    // only between equal states: two quests of one state with orders 20 and 10 show as 10, 20.
    return std::pair(-static_cast<int>(RecordOf(*quest).state), quest->sortOrder);
  });
  FillCells<OfferEntryPrefabView>(*View().Entries()->GetTransform(), kEntryPrefab, shownRows,
                                  [this](auto& entry, const auto& quest) { FillEntry(entry, quest); });
}

// Shows either the button or the status text, never both. The button claims or leads on; the
// status says claimed or in progress. Each part is switched on or off explicitly, so an entry that
// showed another quest before keeps nothing of its old look.
void OfferListPanel::FillEntry(OfferEntryPrefabView& entry, const Shared<QuestDataRow>& quest) {
  const QuestRecord record = RecordOf(*quest);
  const bool claimable = record.state == QuestState::Reached;
  const bool claimed = record.state == QuestState::Claimed;
  // A link counts only while the quest is unfinished: one that is reached and has a link offers
  // the claim, not the way there.
  const bool leadsOn = !claimable && !claimed && !quest->link.empty();

  UiUtil::LoadSpriteInto(entry.Icon()->GetImage(), quest->iconName);
  UiUtil::SetText(entry.Title()->GetText(), quest->GetNameText());
  UiUtil::SetText(entry.Description()->GetText(), quest->GetDescText());
  UiUtil::SetTextById(entry.Progress()->GetText(), kProgressText,
                      OfferCell::ProgressArgs(record.progress, quest->targetCount));
  FillItemCells(*entry.Rewards()->GetTransform(), TextListParser::ParseIntPairs(quest->rewards), claimed);

  entry.ActionButton()->SetActive(claimable || leadsOn);
  entry.LinkMarker()->SetActive(leadsOn);
  entry.Status()->SetActive(!claimable && !leadsOn);
  UiUtil::SetTextById(entry.ActionLabel()->GetText(), claimable ? kClaimText : kGoText);
  if (claimable) {
    // The lambda holds its own share of the row, so it stays valid when a rebuild replaces
    // shownRows.
    BindClick(entry.ActionButton(), [quest] { PlayerRequests::Request48(quest->id); });
  } else if (leadsOn) {
    BindClick(entry.ActionButton(), [this, quest] { OnLinkClicked(*quest); });
  } else {
    UiUtil::SetText(entry.Status()->GetText(),
                    claimed ? GameRoot::GetMarkedText(kClaimedColor, kClaimedText)
                            : GameRoot::GetMarkedText(kInProgressColor, kInProgressText));
  }
}

void OfferListPanel::UpdateTabMarkers() {
  for (const auto& [category, tab] : tabEntries)
    tab->AlertDot()->SetActive(PlayerDataCache::Instance()->HasRewardPendingQuest(std::to_string(category)));
}

void OfferListPanel::OnOffersChanged() {
  // The listener is added in OnInitPanel, before tabList is set. An event in between can be
  // dropped, as Reinit reads the current records anyway.
  if (!tabList) return;
  BuildCategories();
  ShowCategory();
}

// The list and the markers are brought up to date before the popups are queued and the level-up
// panel may open. If the tabs are not built yet, both updates do nothing, and the popups still
// follow.
void OfferListPanel::OnClaimAnswered(const ResponseEnvelope& answer) {
  OnOffersChanged();
  UpdateTabMarkers();
  GameRoot::QueueAnswerPopups(answer);
  if (GetUiState().pendingPopupFlag) UIPanelManager::OpenPanel(PanelKey::LevelUp);
  DispatchEvent(EventName::OfferRewardClaimed);
}

void OfferListPanel::OnLinkClicked(const QuestDataRow& quest) {
  Root().GetFunctionNavigator().FollowLink(quest.link, [] { UIPanelManager::CloseAllPanels(); }, this);
}

// Finds the entry by its place in shownRows, which is also its child index under Entries. Gives
// null when the quest is not shown at the moment.
Ref<GameObject> OfferListPanel::TryGetPanelData(const GuideRow& step) {
  const int questId = At(TextListParser::ParseIntList(step.text), 1);
  const int index =
      FindIndex(shownRows, [questId](const Shared<QuestDataRow>& quest) { return quest->id == questId; });
  if (index < 0) return nullptr;

  const Ref<RectTransform> entries = View().Entries()->GetRectTransform();
  // Indexes 0 to 3 are in view without scrolling. Index 5 moves the content by 140 * 5 = 700, one
  // pitch for each entry before it.
  if (index >= kEntriesInView) entries->SetAnchoredPosition({0, kEntryPitch * static_cast<float>(index)});
  return entries->GetChild(index)
      .GetGameObject()
      .GetOrAddComponent<OfferEntryPrefabView>()
      .ActionButton()
      ->GetGameObject();
}

}  // namespace game
