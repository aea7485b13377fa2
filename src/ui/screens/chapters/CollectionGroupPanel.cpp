/*
 * Shows one chapter: a header with a story or a poster, a preview of its milestones, and its
 * stages as cells along a road. Initialise settles the chapter first and then fills the three
 * parts from the config rows and the player's cache. Some results come later: a downloaded poster,
 * which this panel owns until OnClosed, and the road sprites, each of which sizes its cell and
 * moves the list. A refresh event redraws only the milestones, not the stage cells.
 */
#include "ui/screens/chapters/CollectionGroupPanel.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/EventName.h"
#include "core/ListText.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/QuestRows.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/chapters/ChapterProgress.h"
#include "ui/screens/chapters/ChapterWidgets.h"
#include "ui/screens/chapters/CollectionMilestonePanel.h"
#include "util/web/WebFileLoader.h"
#include "views/CollectionGroupPanelPrefabView.h"
#include "views/StageCellPrefabView.h"

namespace game {
namespace {

using ChapterWidgets::Numbered;

constexpr int kTitleText = 80110050;
constexpr int kEventOverText = 80003031;
constexpr int kClaimedText = 80003109;
/// A stage where a quest waits costs nothing, and shows this for its price.
constexpr char kQuestPriceText[] = "-";

constexpr char kCellPrefab[] = "StageCell";
constexpr char kRequirementMetPrefab[] = "ReadySparkle";
constexpr char kRoadSpritePattern[] = "StageRoad{0}";
constexpr char kRequirementRoadSprite[] = "StageRoadForge";
constexpr char kSegmentPattern[] = "Segment{0}";
constexpr char kMilestoneIconPattern[] = "MilestoneIcon{0}";
constexpr char kMilestoneTextPattern[] = "MilestoneText{0}";

constexpr int kPreviewedMilestones = 3;
constexpr int kRequirementSegments = 10;
constexpr int kChapterEventKind = 1;
// The height of the list that PositionList takes as visible; open stages beyond it make the list
// scroll.
constexpr float kListHeight = 624;
constexpr float kCellSpacing = 1;

PlayerDataCache& Player() { return *PlayerDataCache::Instance(); }

std::string_view SpriteOf(MilestoneState state) {
  switch (state) {
    case MilestoneState::Ahead: return "MilestoneAhead";
    case MilestoneState::Reached: return "MilestoneReached";
    case MilestoneState::Claimed: break;
  }
  return "MilestoneClaimed";
}

/// The running timed event that opens the chapter.
std::optional<TimedEventRecord> FindEventOf(int chapterId) {
  // The tasks link events to chapters: the activity must have a record among the player's timed
  // events, and the task's target must be the chapter's id. The first match in table order wins.
  for (const auto& task : ConfigTables::GetTable<ActivityTaskRow>()) {
    const TimedEventRecord* window = Player().timedEvents.Find(task->activityId);
    // A target that is not a number parses to an empty optional, which equals no chapter id, so
    // the task is skipped.
    if (!window || TryParseInt(task->target) != chapterId) continue;
    const auto event = ConfigTables::GetRow<TimedEventRow>(task->activityId);
    // A matching target is not enough, as the event must also be of the kind that opens chapters.
    if (event && event->typeCode == kChapterEventKind) return *window;
  }
  return std::nullopt;
}

}  // namespace

// Only stores the chapter and its stages. Initialise does the drawing, so this has to run before
// it to have an effect on the screen.
void CollectionGroupPanel::Setup(Shared<StageGroupRow> newChapter) {
  chapter = std::move(newChapter);
  stages = ChapterProgress::GetStages(chapter->id);
}

int CollectionGroupPanel::HeaderMode() const { return kTitleText; }

std::string CollectionGroupPanel::BackdropSpriteName() const {
  // Uses the same fallback as Initialise, so the backdrop is right even when it is asked for
  // before a chapter is set.
  const auto shown = chapter ? chapter : ConfigTables::GetRow<StageGroupRow>(GetUiState().currentEntryId);
  return shown ? GameRoot::GetKindLabel(shown->category) : UIPanelBase::BackdropSpriteName();
}

std::vector<std::string> CollectionGroupPanel::PreloadAssetPaths() {
  // Binding the cells makes instances of these three prefabs, so they must be loaded before
  // Initialise runs.
  return {kCellPrefab, ChapterWidgets::QuestMarkerPrefab(), kRequirementMetPrefab};
}

void CollectionGroupPanel::Initialise() {
  // This comes first because the calls below read both the chapter and its stages.
  if (!chapter) Setup(ConfigTables::GetRow<StageGroupRow>(GetUiState().currentEntryId));
  RebuildStageList();
  ShowHeader();
  ShowMilestones();
  BindClick(
      View().Milestones(),
      [this] { UIPanelManager::Open(Calling(&CollectionMilestonePanel::Setup, chapter)); },
      /*scaleOnPress=*/false);
  AddEventListener(EventName::CollectionRefreshEvent, {this, &CollectionGroupPanel::ShowMilestones});
}

void CollectionGroupPanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  DispatchEvent(EventName::LoadingScreenHideEvent);
}

void CollectionGroupPanel::OnHeaderAction() {
  UIPanelManager::OpenPanel(PanelKey::CollectionList, nullptr, this);
  ClearPanelArgument();
}

void CollectionGroupPanel::OnClosed() {
  if (!downloadedPicture) return;
  // The sprite and its texture were made at run time for this panel, and destroying a sprite does
  // not destroy its texture. The texture goes first because it is reached through the sprite.
  Destroy(downloadedPicture->GetTexture());
  Destroy(downloadedPicture);
}

// The header

void CollectionGroupPanel::ShowHeader() {
  UiUtil::SetText(View().Heading()->GetText(), chapter->GetTitleText());
  UiUtil::SetText(View().ChapterName()->GetText(), chapter->GetNameText());

  // A chapter without a first header image uses the poster layout. The poster comes from the
  // record's address when there is one, else from the second header image.
  const bool isPoster = chapter->headerImageA.empty();
  const std::string& pictureUrl = Player().features.Get(chapter->id).pictureUrl;
  View().Story()->SetActive(!isPoster);
  View().Poster()->SetActive(isPoster);
  if (!isPoster) {
    UiUtil::LoadSpriteInto(View().StoryPicture()->GetImage(), chapter->headerImageA);
    UiUtil::SetText(View().Description()->GetText(), GetDescription());
  } else if (pictureUrl.empty()) {
    SetSpriteByName(View().Poster()->GetGameObject(), chapter->headerImageB);
  } else {
    // The download ends after this method has returned; until then the poster keeps the image it
    // had.
    WebFileLoader::Create(pictureUrl, /*destroyWhenDone=*/true)
        .Completed.Add({this, &CollectionGroupPanel::OnPictureDownloaded});
  }
}

std::string CollectionGroupPanel::GetDescription() const {
  if (chapter->groupKind != StageGroupKind::TimedEvent) return chapter->GetDescText();
  const std::optional<TimedEventRecord> event = FindEventOf(chapter->id);
  if (!event) return GameRoot::GetText(kEventOverText);
  const DateTime start = event->start;
  const DateTime end = event->end;
  // The text takes six numbers: year, month and day of the start, then the same of the end. Their
  // order must fit the placeholders in the text.
  return GameRoot::GetText(chapter->descTextId,
                           {start.Year(), start.Month(), start.Day(), end.Year(), end.Month(), end.Day()});
}

void CollectionGroupPanel::OnPictureDownloaded(WebFileLoader& loader) {
  const Ref<Texture2D> texture = loader.Status() == LoadStatus::Ok ? loader.Www()->GetTexture() : nullptr;
  // A failed download changes nothing, and downloadedPicture stays null, so OnClosed has nothing
  // to destroy.
  if (!texture) return;
  // The rectangle covers the whole texture, in pixels. The sprite is kept in the field so that
  // OnClosed can free it.
  downloadedPicture = Sprite::Create(
      *texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
  View().Poster()->GetImage()->SetSprite(downloadedPicture);
}

void CollectionGroupPanel::ShowMilestones() {
  const std::vector<Milestone> milestones = ChapterProgress::GetMilestones(*chapter);
  View().Milestones()->SetActive(!milestones.empty());
  UiUtil::SetTextById(View().ProgressText()->GetText(), ChapterWidgets::kProgressText,
                      {ChapterProgress::GetStars(*chapter), ChapterProgress::CountGoals(*chapter)});

  for (int i = 0; i < kPreviewedMilestones; ++i) {
    ViewNode& icon = Numbered(View(), kMilestoneIconPattern, i);
    // With two milestones the third icon is hidden and the rest of its setup is skipped.
    icon.SetActive(HasIndex(milestones, i));
    if (!HasIndex(milestones, i)) continue;
    const bool claimed = milestones[i].state == MilestoneState::Claimed;
    UiUtil::LoadSpriteInto(icon.GetImage(), SpriteOf(milestones[i].state));
    // A claimed milestone shows a word in place of the number of stars that it needs.
    UiUtil::SetText(Numbered(View(), kMilestoneTextPattern, i).GetText(),
                    claimed ? GameRoot::GetText(kClaimedText) : std::to_string(milestones[i].threshold));
  }
}

// The stages

void CollectionGroupPanel::RebuildStageList() {
  const auto cells = ChapterWidgets::FitCells(*View().Content(), kCellPrefab, Count(stages));
  // FitCells returns one cell for each stage in child order, so cell i belongs to stage i.
  // PositionList relies on the same order.
  for (int i = 0; i < Count(cells); ++i) BindStageCell(*cells[i], stages[i]);
}

void CollectionGroupPanel::BindStageCell(GameObject& cell, const Shared<StageConfigRow>& stage) {
  auto& view = cell.GetOrAddComponent<StageCellPrefabView>();
  const bool questWaits = Player().HasQuestIndexEntry(stage->id);
  cell.SetName(stage->GetIdString());
  // The handler holds its own shared pointer to the row, so the row lives as long as the handler
  // does.
  BindClick(cell, [stage] { OpenTaskDetail(*stage); });

  UiUtil::SetText(view.StageName()->GetText(), stage->GetNameText());
  UiUtil::SetText(view.StageLabel()->GetText(), stage->stageLabel);
  UiUtil::SetText(view.Price()->GetText(), questWaits ? kQuestPriceText : std::to_string(stage->energyCost));
  UiUtil::LoadSpriteInto(view.Picture()->GetImage(), stage->picture);
  view.Lock()->SetActive(!HasEntry(stage->id));
  ChapterWidgets::ShowEffect(*view.QuestBadge(), ChapterWidgets::QuestMarkerPrefab(), questWaits);
  ChapterWidgets::ShowGoals(view, stage->id, ChapterProgress::CountGoals(*stage));

  // The requirement matters only until the player owns the gear. After that the cell uses the
  // ordinary road of its stage.
  const bool gathering = stage->requirementId > 0 && !Player().OwnsGear(stage->requirementId);
  view.Requirement()->SetActive(gathering);
  if (gathering) ShowRequirement(view, *ConfigTables::GetRow<EquipmentRow>(stage->requirementId));

  const std::string road =
      gathering ? kRequirementRoadSprite : Format(kRoadSpritePattern, stage->portraitIndex);
  // The lock gets the same sprite as the road, so a locked stage shows the same stretch.
  UiUtil::LoadSpriteInto(view.Lock()->GetImage(), road);
  // The cell can be sized only once the sprite has loaded and the image has its native size, hence
  // the callback.
  UiUtil::LoadSpriteInto(view.Road()->GetImage(), road, {this, &CollectionGroupPanel::FitCellToRoad},
                         UiUtil::kNativeSize);
}

void CollectionGroupPanel::ShowRequirement(StageCellPrefabView& cell, const EquipmentRow& equipment) {
  // The requirement is a pair: the id of the item to gather, then the amount needed.
  const std::vector<std::string> price = Split(equipment.requirement, ListText::PairSeparator);
  const int held = Player().GetOwnedCount(ParseInt(price[0]));
  const int needed = ParseInt(At(price, 1));
  const bool met = held >= needed;
  // The division rounds down, so the bar is full only when the need is met: 7 of 15 light 70 / 15
  // = 4 segments, and 14 of 15 light 9. A need of 0 counts as met and never reaches the division.
  const int lit = met ? kRequirementSegments : held * kRequirementSegments / needed;

  // The segment nodes are numbered from 1, so the first `lit` of them are shown.
  for (int segment = 1; segment <= kRequirementSegments; ++segment)
    Numbered(cell, kSegmentPattern, segment).SetActive(segment <= lit);
  ChapterWidgets::ShowEffect(*cell.RequirementMet(), kRequirementMetPrefab, met);
  cell.RequirementDetail()->SetActive(met);
  GetValueTags(*cell.RequirementDetail()->GetGameObject()).SetPrimaryInt(equipment.id);
}

void CollectionGroupPanel::FitCellToRoad(GameObject& road) {
  // The road must be a direct child of its cell, since the size goes to its parent.
  road.GetTransform().Parent()->AsRect()->SetSizeDelta(road.GetRectTransform().SizeDelta());
  // Each loaded road changes a cell's height, so the scroll position is worked out again after
  // each one.
  PositionList();
}

void CollectionGroupPanel::PositionList() {
  RectTransform& content = *View().Content()->GetRectTransform();
  float openHeight = 0;
  // Adds up the cells from the start and stops at the first locked stage, so an open stage behind
  // a locked one does not count. Cells whose road has not loaded yet count with their present
  // height, which a later call corrects.
  for (int i = 0; i < Count(stages) && HasEntry(stages[i]->id); ++i)
    openHeight += content.GetChild(i).AsRect()->SizeDelta().y + kCellSpacing;
  // Four open cells of height 200 make 4 * 201 = 804, so the list moves by 804 - 624 = 180. Two
  // make 402, which fits, and the position stays at 0 instead of going negative.
  content.SetAnchoredPosition({content.AnchoredPosition().x, std::max(openHeight - kListHeight, 0.0f)});
}

}  // namespace game
