/*
 * Draws the player's chapters as cells under tabs, taking a chapter's category as its tab number.
 * The chapters are grouped once, when the panel is initialised. After that, a tab change or a
 * refresh event redraws the cells from that grouping and `selectedTab`, reading stars, locks and
 * cooldowns afresh. Tabs must be built before they are bound, because binding passes over those
 * without chapters. `selectedTab` must be a real tab before the first redraw, because the tab's
 * colours and sprites are looked up by it.
 */
#include "ui/screens/chapters/CollectionListPanel.h"

#include <array>

#include "base/Collections.h"
#include "base/Parse.h"
#include "core/ConstantId.h"
#include "core/EventName.h"
#include "core/FunctionNavigator.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/chapters/ChapterProgress.h"
#include "ui/screens/chapters/ChapterWidgets.h"
#include "ui/screens/chapters/CollectionMilestonePanel.h"
#include "views/ChapterCellPrefabView.h"
#include "views/CollectionListPanelPrefabView.h"

namespace game {
namespace {

using ChapterWidgets::Numbered;

constexpr int kTitleText = 80110005;
constexpr char kCellPrefab[] = "ChapterCell";
constexpr char kBannerSpritePattern[] = "ChapterBanner{0}";
constexpr char kFrameSpritePattern[] = "ChapterFrame{0}";

constexpr char kTabButtonPattern[] = "Tab{0}";
constexpr char kTabIconPattern[] = "TabIcon{0}";
constexpr char kTabTitlePattern[] = "TabTitle{0}";
constexpr char kTabOnPattern[] = "TabOn{0}";
constexpr char kTabOffPattern[] = "TabOff{0}";

struct TabStyle {
  /// 0 for none.
  int unlockRule;
  std::string_view headingColor;
  std::string_view emblemSprite;
};

constexpr int kTabCount = 4;
// Ordered by tab number, so the third entry is tab 3, whose rule of 0 leaves its button without an
// unlock condition.
constexpr std::array<TabStyle, kTabCount> kTabStyles{{
    {ConstantId::ChapterTab1Rule, "#f2b84b", "IconLantern"},
    {ConstantId::ChapterTab2Rule, "#7fd083", "IconStar"},
    {0, "#b98af0", "IconStar"},
    {ConstantId::ChapterTab4Rule, "#62b6ee", "IconGem"},
}};

bool IsTab(int number) { return number >= 1 && number <= kTabCount; }

// The tab must satisfy `IsTab`: tab 1 reads entry 0 and tab 4 reads entry 3, while a `selectedTab`
// of 0 would ask for entry -1.
const TabStyle& StyleOf(int tab) { return At(kTabStyles, tab - 1); }

PlayerDataCache& Player() { return *PlayerDataCache::Instance(); }

// One milestone that is reached but not yet claimed is enough. Claimed milestones and those still
// ahead do not count.
bool HasRewardToClaim(const StageGroupRow& chapter) {
  return Contains(Select(ChapterProgress::GetMilestones(chapter), &Milestone::state),
                  MilestoneState::Reached);
}

}  // namespace

int CollectionListPanel::HeaderMode() const { return kTitleText; }

std::vector<std::string> CollectionListPanel::PreloadAssetPaths() {
  return {kCellPrefab, ChapterWidgets::QuestMarkerPrefab()};
}

// The number is stored unchecked here. `Initialise` replaces it if it lies outside the tabs.
void CollectionListPanel::ApplyArgument(std::string_view argument) { selectedTab = ParseInt(argument); }

void CollectionListPanel::OnInitPanel() {
  // `CollectionMilestonePanel` sends this event when it closes, so claim buttons and stars are
  // redrawn after rewards have been taken there.
  AddEventListener(EventName::CollectionRefreshEvent, {this, &CollectionListPanel::RebuildList});
}

void CollectionListPanel::Initialise() {
  BuildTabs();
  BindTabs();
  // A valid tab from the argument wins. In that case `TakeOpeningTab` does not run, and the
  // chapter id in the UI state stays where it is.
  if (!IsTab(selectedTab)) selectedTab = TakeOpeningTab();
  RefreshTabs();
}

void CollectionListPanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  RevealChildrenStaggered(*View().Content()->GetGameObject());
  DispatchEvent(EventName::LoadingScreenHideEvent);
}

// Rebuilds before revealing, so that the animation covers the cells of the new tab. The refresh
// event calls `RebuildList` directly and so redraws without the animation.
void CollectionListPanel::ExtraHookB() {
  RebuildList();
  RevealChildrenStaggered(*View().Content()->GetGameObject());
}

void CollectionListPanel::OnHeaderAction() { ReturnToHub(); }

void CollectionListPanel::CloseSelf() {
  UIPanelManager::ClosePanel(this);
  ClearPanelArgument();
}

// Tabs

void CollectionListPanel::BuildTabs() {
  // Sorting comes before grouping so that a tab's list follows `sortOrder` and its front chapter,
  // which lends the tab its icon and title, is the lowest one. A chapter with a category outside 1
  // to 4 is grouped too, but no tab shows it.
  const auto held = Where(ConfigTables::GetTable<StageGroupRow>(),
                          [](const auto& chapter) { return Player().features.ContainsKey(chapter->id); });
  chaptersByTab = GroupBy(OrderBy(held, [](const auto& chapter) { return chapter->sortOrder; }),
                          [](const auto& chapter) { return chapter->category; });

  for (int tab = 1; tab <= kTabCount; ++tab) {
    const auto* chapters = chaptersByTab.Find(tab);
    Numbered(View(), kTabButtonPattern, tab).SetActive(chapters != nullptr);
    if (!chapters) continue;
    const StageGroupRow& first = *chapters->front();
    UiUtil::LoadSpriteInto(Numbered(View(), kTabIconPattern, tab).GetImage(), first.tabIcon);
    UiUtil::SetTextById(Numbered(View(), kTabTitlePattern, tab).GetText(), first.tabTitleTextId);
  }
}

void CollectionListPanel::BindTabs() {
  for (int tab = 1; tab <= kTabCount; ++tab) {
    // An unlock rule would show the button of an empty tab again.
    if (!chaptersByTab.ContainsKey(tab)) continue;
    // The tab number is captured by value, since the loop has moved on by the time of a click.
    BindClickWithUnlock(Numbered(View(), kTabButtonPattern, tab).GetGameObject(), StyleOf(tab).unlockRule,
                        [this, tab] { SelectTab(tab); });
  }
}

// Reading the chapter id also resets it to 0, so one visit decides the opening tab once. An id
// without a player record is left untouched and gives tab 1. A category of 3 opens tab 3, while a
// category of 7 falls back to tab 1.
int CollectionListPanel::TakeOpeningTab() {
  int& chapterId = GetUiState().currentEntryId;
  if (!Player().features.ContainsKey(chapterId)) return 1;
  const int tab = ConfigTables::GetRow<StageGroupRow>(std::exchange(chapterId, 0))->category;
  return IsTab(tab) ? tab : 1;
}

void CollectionListPanel::SelectTab(int tab) {
  // The exchange stores the new tab and yields the old one, so clicking the tab already open
  // neither rebuilds the list nor replays its reveal.
  if (std::exchange(selectedTab, tab) != tab) RefreshTabs();
}

// Redraws what depends on `selectedTab`, which must therefore be set first. That includes the
// backdrop, whose sprite name is derived from the same field.
void CollectionListPanel::RefreshTabs() {
  for (int tab = 1; tab <= kTabCount; ++tab) {
    Numbered(View(), kTabOnPattern, tab).SetActive(tab == selectedTab);
    Numbered(View(), kTabOffPattern, tab).SetActive(tab != selectedTab);
  }
  UiUtil::LoadSpriteInto(View().Banner()->GetImage(), Format(kBannerSpritePattern, selectedTab));
  UiUtil::LoadSpriteInto(View().Emblem()->GetImage(), StyleOf(selectedTab).emblemSprite);
  ExtraHookB();
  ApplyBackdrop();
}

// Cells

void CollectionListPanel::RebuildList() {
  const auto chapters = chaptersByTab.GetOr(selectedTab);
  const auto cells = ChapterWidgets::FitCells(*View().Content(), kCellPrefab, Count(chapters));
  // Cells and chapters are paired by position, so the cell count must not exceed the number of
  // chapters.
  for (int i = 0; i < Count(cells); ++i) BindCell(*cells[i], chapters[i]);
}

// Sets texts, pictures and switches whatever their earlier state, so a cell that showed another
// chapter before carries nothing over.
void CollectionListPanel::BindCell(GameObject& cell, const Shared<StageGroupRow>& chapter) {
  auto& view = cell.GetOrAddComponent<ChapterCellPrefabView>();
  cell.SetActive(true);
  cell.SetName(chapter->GetIdString());
  // `Choose` reads this id back from the cell to ask for the chapter's requirements.
  GetValueTags(cell).SetPrimaryInt(chapter->id);
  BindClick(cell, [this, id = chapter->id] { OpenChapter(id); });

  UiUtil::SetText(
      view.Heading()->GetText(),
      Format("<color={0}>{1}</color>", StyleOf(selectedTab).headingColor, chapter->GetTitleText()));
  UiUtil::SetText(view.ChapterName()->GetText(), chapter->GetNameText());
  UiUtil::LoadSpriteInto(view.Picture()->GetImage(), chapter->iconName);
  UiUtil::LoadSpriteInto(view.Frame()->GetImage(), Format(kFrameSpritePattern, selectedTab));
  ChapterWidgets::ShowEffect(*view.QuestBadge(), ChapterWidgets::QuestMarkerPrefab(),
                             Player().HasOpenQuestForFeature(chapter->id));
  ShowProgress(view, chapter);
}

void CollectionListPanel::ShowProgress(ChapterCellPrefabView& cell, const Shared<StageGroupRow>& chapter) {
  // A locked chapter shows 0 stars against its full number of goals, such as 0 of 30, and offers
  // no claim even if a milestone counts as reached.
  const bool unlocked = FunctionNavigator::IsFunctionUnlocked(chapter->id);
  UiUtil::SetTextById(
      cell.ProgressText()->GetText(), ChapterWidgets::kProgressText,
      {unlocked ? ChapterProgress::GetStars(*chapter) : 0, ChapterProgress::CountGoals(*chapter)});
  cell.ClaimButton()->SetActive(unlocked && HasRewardToClaim(*chapter));
  // The closure shares ownership of the row, so the chapter is still there when the click comes.
  BindClick(cell.ClaimButton(),
            [chapter] { UIPanelManager::Open(Calling(&CollectionMilestonePanel::Setup, chapter)); });

  const std::optional<int> days = ChapterProgress::GetCooldownDays(chapter->id);
  cell.Cooldown()->SetActive(days.has_value());
  if (days) UiUtil::SetTextById(cell.CooldownText()->GetText(), ChapterWidgets::kCooldownText, {*days});
  // Either reason covers the cell: an unlocked chapter with 2 cooldown days left has both the
  // overlay and the day count, and a locked one without a cooldown has the overlay alone.
  cell.LockOverlay()->SetActive(!unlocked || days.has_value());
}

void CollectionListPanel::OpenChapter(int chapterId) {
  // `CloseSelf` is handed to the navigator as a callback, so this method does not close the panel
  // itself.
  Root().GetFunctionNavigator().FollowLinkById(chapterId, {this, &CollectionListPanel::CloseSelf});
}

void CollectionListPanel::Choose(GameObject& cell) {
  DispatchEvent(EventName::RequirementListRequested, {GetValueTags(cell).GetPrimaryInt()});
}

}  // namespace game
