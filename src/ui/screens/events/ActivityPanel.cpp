/*
 * Shows the player's open timed events as tabs, draws the selected one in the layout its row
 * names, and handles its claims, links and choice. `PreloadAssetPaths` builds the tab list,
 * `OnAssetsReady` turns it into tabs, and `SelectTab` sets `selectedRow` and `selectedId` before
 * `ShowContent` draws the layout. Answers, events and web replies come back through the listeners
 * of `OnInitPanel` and redraw from cached data. The smaller panel at the end lists the options of
 * a choice; it hands the result back through `countsByIdB` in the UI state and an event.
 */
#include "ui/screens/events/ActivityPanel.h"

#include "base/Collections.h"
#include "base/Json.h"
#include "base/Parse.h"
#include "core/FunctionNavigator.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/events/ActivityContentView.h"
#include "ui/screens/quests/OfferCell.h"
#include "util/web/HttpRequest.h"
#include "views/ActivityChoicePanelPrefabView.h"
#include "views/ActivityPanelPrefabView.h"
#include "views/ActivityStepCellPrefabView.h"
#include "views/ActivityTabPrefabView.h"
#include "views/OfferEntryPrefabView.h"

namespace game {
namespace {

constexpr char kBackdrop[] = "BackdropValley";
constexpr char kTakeSprite[] = "FaceGold";
constexpr char kFinishedSprite[] = "FaceRound";
constexpr char kNeutralSprite[] = "FaceTeal";
/// A condition that names its target after this word, as `count*5`, and not as the whole text.
constexpr char kCountKeyword[] = "count";

constexpr int kTitleText = 80003113;
constexpr int kDateRangeText = 80003030;
constexpr int kProgressText = 80007011;
constexpr int kTakeText = 80110021;
constexpr int kFinishedText = 80110022;
constexpr int kGoText = 80103060;
constexpr int kNotNowText = 80007010;
constexpr int kNoRequestText = 80250027;
constexpr int kFailedText = 80150040;

constexpr int kStepsByClaimKind = 4;  ///< Its steps are claimed with `Request91`.
constexpr int kStepsByTaskKind = 6;   ///< With `Request93`.
constexpr int kActionLink = 0;
constexpr int kActionClaim = 1;
constexpr int kReached = 1;
constexpr int kClaimable = 2;
constexpr int kClaimed = 4;
/// Steps shown at once; a longer track scrolls.
constexpr int kStepsInView = 4;

// A missing record gives an empty map, so callers can look steps up without a check of their own.
OrderedMap<int, int> StatesOf(const TimedEventRecord* record) {
  OrderedMap<int, int> states;
  if (record) {
    for (const auto& [id, entry] : record->tasks) states.Set(id, entry.state);
  }
  return states;
}

const QuestRecord* OfferRecord(int id) { return PlayerDataCache::Instance()->quests.Find(id); }

// Keeps the order of the table. `FillTrack` depends on it, since it takes the following element as
// the next step.
std::vector<Shared<ActivityTaskRow>> StepsOf(int activityId) {
  return Where(ConfigTables::GetTable<ActivityTaskRow>(),
               [activityId](const Shared<ActivityTaskRow>& step) { return step->activityId == activityId; });
}

/// A web reply as JSON; none, with a warning, when the request failed or its body is no such object.
std::optional<Json> ReadReply(HttpRequest& request, std::string_view panel) {
  if (WebRequestUtil::HasFailed(request)) return std::nullopt;
  try {
    Json reply = Json::Parse(request.Request()->downloadHandler->Text(), request.name);
    if (reply.IsObject()) return reply;
  } catch (const FormatError& error) {
    Log::Warning("{}: the reply to {} does not read: {}", panel, request.name, error.what());
    return std::nullopt;
  }
  // Reached by text that is valid JSON but of another shape, such as `[1,2]`; text that does not
  // parse has left through the handler above.
  Log::Warning("{}: the reply to {} is no object", panel, request.name);
  return std::nullopt;
}

}  // namespace

// When several rows share a value, the lowest id wins, whatever the table's order: of the ids 9
// and 4 it returns 4. Null when no row has the value.
Shared<ActivityChoiceRow> ChoiceRowOf(int optionValue) {
  Shared<ActivityChoiceRow> found;
  for (const Shared<ActivityChoiceRow>& row : ConfigTables::GetTable<ActivityChoiceRow>()) {
    if (row->optionValue == optionValue && (!found || row->id < found->id)) found = row;
  }
  return found;
}

void ActivityPanel::Describe(TypeBuilder<ActivityPanel>& type) { type.Base<UIPanelBase>(); }

int ActivityPanel::HeaderMode() const { return kTitleText; }

std::string ActivityPanel::BackdropSpriteName() const { return kBackdrop; }

// An argument that is no number leaves `selectedId` alone. If that is still 0, `BuildTabList`
// picks the first tab.
void ActivityPanel::ApplyArgument(std::string_view argument) {
  if (const std::optional<int> id = TryParseInt(argument))
    selectedId = *id;
  else
    Log::Warning("{}: \"{}\" is no event", PanelKey::Activity, argument);
}

// Starts the view at the earlier of the first claimable step and the frontier. With 10 steps,
// frontier 5 and first claimable 3, the start is 3 and the result 3/6 = 0.5 plus 3 times the
// factor. From start 6 on, the remaining steps fit in view and it is 1.
float ActivityPanel::TrackPosition(int firstClaimable, int frontier, int steps) {
  const int start = std::min(frontier, firstClaimable);
  // Also guards the division below: past this line there are more than four steps. An empty track,
  // whose start is -1, returns here too.
  if (steps - start <= kStepsInView) return 1;
  return static_cast<float>(start) / static_cast<float>(steps - kStepsInView) +
         static_cast<float>(start) * kTrackScrollFactor;
}

std::vector<std::string> ActivityPanel::PreloadAssetPaths() {
  OrderedSet<std::string> paths;
  paths.Add(kTabItem);
  // The tabs have to be known here already, as their layouts decide which cells to load.
  // `BuildTabs` later uses the same list.
  BuildTabList();
  for (const Shared<TimedEventRow>& row : tabRows) {
    if (row->layout == StepTrack) paths.Add(kStepCell);
    // Both layouts fill the same kind of cell; the set keeps its path from being listed twice.
    if (row->layout == ContentView || row->layout == OfferList) paths.Add(kOfferCell);
  }
  return {paths.begin(), paths.end()};
}

void ActivityPanel::BuildTabList() {
  tabRows.clear();
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  for (const int id : player.timedEvents.Keys()) {
    const Shared<TimedEventRow> row = ConfigTables::Store().TryGetRowAs<TimedEventRow>(id);
    if (!row) {
      Log::Warning("{}: the event {} has no row", PanelKey::Activity, id);
      continue;
    }
    // Leaves out events that are not listed, not open for the player, or already in the list.
    if (row->listed <= 0 || !player.IsTimedEventOpen(id) || Contains(tabRows, row)) continue;
    tabRows.push_back(row);
  }
  tabRows = OrderBy(tabRows, [](const Shared<TimedEventRow>& row) { return row->tabOrder; });
  // Only when no argument has chosen an event. It needs the sorted list, so that the front is the
  // first tab shown.
  if (selectedId == 0 && !tabRows.empty()) selectedId = tabRows.front()->id;
}

void ActivityPanel::OnInitPanel() {
  AddResponseListener(RequestKind::ClaimTimedEventStep, {this, &ActivityPanel::OnEntryClaimAnswered});
  // `ActivityContentView` hears this answer too, hence the separate handler that checks `pending`
  // before it shares the work of the one above.
  AddResponseListener(RequestKind::ClaimTimedEventTask, {this, &ActivityPanel::OnTaskClaimAnswered});
  AddResponseListener(RequestKind::ClaimQuestReward, {this, &ActivityPanel::OnOfferBought});
  AddNamedCallback(kChoiceListCallback, {this, &ActivityPanel::OnChoiceListReply});
  AddNamedCallback(kChoiceStatusCallback, {this, &ActivityPanel::OnChoiceStatusReply});
  AddEventListener(EventName::ActivityChoiceChanged, {this, &ActivityPanel::OnChoiceChanged});
  AddEventListener(EventName::OffersChanged, {this, &ActivityPanel::OnOffersChanged});
}

void ActivityPanel::OnAssetsReady() {
  if (tabRows.empty()) Log::Warning("{}: the player takes part in no event", PanelKey::Activity);
  BuildTabs();
  // After `BuildTabs`, since the badges are set on the items it has stored.
  RefreshBadges();
}

void ActivityPanel::CloseSelf() {
  // The argument names the panel to open next. It is cleared only afterwards, because this call
  // still reads it.
  UIPanelManager::OpenPanel(GetPanelArgument(), {}, this);
  ClearPanelArgument();
}

void ActivityPanel::BuildTabs() {
  Ref<GameObject> selectedItem;
  for (const Shared<TimedEventRow>& row : tabRows) {
    const Ref<GameObject> item = InstantiateUnder(kTabItem, View().Tabs()->GetTransform());
    if (!item) return;
    BindClick(item, &ActivityPanel::SelectTab);
    // `SelectTab` gets the event back from this tag when the item is clicked.
    GetValueTags(*item).value = row;
    tabItems.Set(item, row);
    ActivityTabPrefabView& view = item->GetOrAddComponent<ActivityTabPrefabView>();
    ShowTab(view, row->id == selectedId);
    // Fills the selected and the unselected look alike, so that switching tabs later only has to
    // toggle between them.
    for (const auto& [icon, name, subtitle] :
         {std::tuple(view.SelectedIcon(), view.SelectedName(), view.SelectedSubtitle()),
          std::tuple(view.UnselectedIcon(), view.UnselectedName(), view.UnselectedSubtitle())}) {
      UiUtil::LoadSpriteInto(icon->GetImage(), row->tabIcon);
      UiUtil::SetText(name->GetText(), row->GetNameText());
      UiUtil::SetTextById(subtitle->GetText(), row->subtitleTextId);
    }
    if (row->id == selectedId) selectedItem = item;
  }
  // Waits until all the tabs exist, because `SelectTab` goes through them to switch the others
  // off. If `selectedId` matches no tab, nothing is selected.
  if (selectedItem) SelectTab(*selectedItem);
}

void ActivityPanel::ShowTab(ActivityTabPrefabView& item, bool selected) {
  item.Selected()->SetActive(selected);
  item.Unselected()->SetActive(!selected);
}

void ActivityPanel::SelectTab(GameObject& item) {
  selectedRow = GetValueTags(item).value.As<Shared<TimedEventRow>>();
  if (!selectedRow) return;
  selectedId = selectedRow->id;
  for (const auto& [each, row] : tabItems) {
    // An item may have been destroyed, hence the check. The clicked one is known by its address.
    if (each) ShowTab(each->GetOrAddComponent<ActivityTabPrefabView>(), each.Get() == &item);
  }
  const TimedEventRow& row = *selectedRow;
  // `ActivityContentView` brings a banner of its own, so the panel's stays hidden for that layout,
  // as it does for the extra object.
  const bool banner = !row.bannerSprite.empty() && row.layout != ContentView && row.layout != ExtraObject;
  View().EventBanner()->SetActive(banner);
  if (banner) UiUtil::LoadSpriteInto(View().EventBanner()->GetImage(), row.bannerSprite);

  // Describes both buttons as tuples so one loop can set them up. The order of the fields has to
  // match the names bound in the loop.
  const std::tuple<Ref<ViewNode>, Ref<ViewNode>, Ref<ViewNode>, int, int, std::string> buttons[] = {
      {View().FirstButton(), View().FirstLabel(), View().FirstDone(), row.button1TextId, row.button1Action,
       row.button1Link},
      {View().SecondButton(), View().SecondLabel(), View().SecondDone(), row.button2TextId, row.button2Action,
       row.button2Link}};
  for (const auto& [button, label, done, textId, action, link] : buttons) {
    button->SetActive(textId > 0);
    // A text id of 0 or less means the event does not use this button; it is hidden and needs no
    // further setup.
    if (textId <= 0) continue;
    UiUtil::SetTextById(label->GetText(), textId);
    // Has to come before `ShowContent`, where `FillTrack` may switch the done marks on again.
    done->SetActive(false);
    if (action == kActionLink) {
      // `OnLinkClicked` reads the link from this tag, so one handler serves both buttons.
      GetValueTags(*button->GetGameObject()).SetPrimaryString(link);
      BindClick(button, &ActivityPanel::OnLinkClicked);
    } else if (action == kActionClaim) {
      BindClick(button, &ActivityPanel::OnClaimClicked);
    }
  }

  const TimedEventRecord* record = PlayerDataCache::Instance()->timedEvents.Find(row.id);
  if (record && row.showDates == 1) {
    // The dates go on the banner if there is one, otherwise into the offer area for that layout.
    // The other layouts get none from here.
    const Ref<ViewNode> dates = banner                    ? View().BannerDates()
                                : row.layout == OfferList ? View().OfferDates()
                                                          : nullptr;
    if (dates)
      UiUtil::SetTextById(dates->GetText(), kDateRangeText, DateRangeArgs(record->start, record->end));
  } else {
    UiUtil::SetText(View().BannerDates()->GetText(), "");
    UiUtil::SetText(View().OfferDates()->GetText(), "");
  }
  // Cleared before drawing, because `FillTrack` sets it only when it finds a claimable step. A
  // step of the tab shown before would otherwise stay the target.
  claimTarget = 0;
  ShowContent();
}

void ActivityPanel::ShowContent() {
  // Step cells are kept across tabs, so all are hidden first and `FillTrack` shows again those of
  // the selected event.
  for (const auto& [id, cell] : stepCells) {
    if (cell) cell->GetGameObject().SetActive(false);
  }
  View().TrackArea()->SetActive(false);
  if (!selectedRow) return;
  const int layout = selectedRow->layout;
  View().ContentArea()->SetActive(layout == ContentView);
  View().ChoiceArea()->SetActive(layout == ChoiceResult);
  View().OfferArea()->SetActive(layout == OfferList);
  if (extraObject) extraObject->SetActive(layout == ExtraObject);
  if (layout == StepTrack) FillTrack();
  if (layout == ContentView) {
    // The component is added on the first visit and found again on later ones; `Setup` gives it
    // the new event each time.
    ActivityContentView& content =
        View().ContentArea()->GetGameObject()->GetOrAddComponent<ActivityContentView>();
    content.SetHostPanel(this);
    content.Setup(selectedId);
  }
  if (layout == OfferList) ShowOffers();
  // The event handler serves as the drawing step too: it reads the stored choice and needs nothing
  // from the event.
  if (layout == ChoiceResult) OnChoiceChanged();
}

// Draws the steps in table order and gathers on the way what the claim button and the scroll
// position need. For the states 4, 2, 1, 0, 0, 0, 0, 0 the frontier is index 2 and the first
// claimable step index 1, so the view starts at 1.
void ActivityPanel::FillTrack() {
  View().TrackArea()->SetActive(true);
  const std::vector<Shared<ActivityTaskRow>> steps = StepsOf(selectedId);
  const OrderedMap<int, int> states = StatesOf(PlayerDataCache::Instance()->timedEvents.Find(selectedId));
  const int count = static_cast<int>(steps.size());
  // Starts at the last index, so with nothing claimable the smaller value in `TrackPosition` is
  // the frontier. Without any steps it is -1.
  int firstClaimable = count - 1;
  int frontier = 0;
  for (int index = 0; index < count; ++index) {
    const ActivityTaskRow& step = *steps[index];
    Ref<ActivityStepCellPrefabView> cell = stepCells.GetOr(step.id);
    // Cells are stored by step id. One is made on the first visit, or anew if the stored one has
    // been destroyed.
    if (!cell) {
      const Ref<GameObject> made = InstantiateUnder(kStepCell, View().TrackContent()->GetTransform());
      if (!made) return;
      cell = made->GetOrAddComponent<ActivityStepCellPrefabView>();
      stepCells.Set(step.id, cell);
    }
    cell->GetGameObject().SetActive(true);
    UiUtil::SetText(cell->Title()->GetText(), step.GetNameText());
    const auto reward = TextListParser::ParseIntPairs(step.rewards);
    // The slot has room for one item, so only the first pair of the rewards is shown.
    if (!reward.empty())
      GetItemCell(cell->RewardSlot()->GetGameObject(), reward.begin()->first, reward.begin()->second);

    const int* state = states.Find(step.id);
    const int* next = index + 1 < count ? states.Find(steps[index + 1]->id) : nullptr;
    // The furthest step begun: its state is not 0 and the next one's is, or it is the last. A next
    // step without any entry does not count as 0.
    const bool isFrontier = state && *state != 0 && (index == count - 1 || (next && *next == 0));
    cell->Frontier()->SetActive(isFrontier);
    if (isFrontier) frontier = index;
    if (state) {
      if (*state == kClaimable) {
        // Each claimable step overwrites the one before, so the button claims the last of them,
        // while the scrolling goes by the first.
        claimTarget = step.id;
        firstClaimable = std::min(firstClaimable, index);
      }
      cell->StateAhead()->SetActive(*state == 0 || *state == kClaimed);
      cell->StateReached()->SetActive(*state == kReached);
      cell->StateReachedGlow()->SetActive(*state == kReached);
      cell->StateClaimable()->SetActive(*state == kClaimable);
      cell->StateClaimed()->SetActive(*state == kClaimed);
      // The furthest step has been claimed, so both buttons get their done marks, which
      // `SelectTab` had switched off.
      if (isFrontier && *state == kClaimed) {
        View().FirstDone()->SetActive(true);
        View().SecondDone()->SetActive(true);
      }
    } else {
      cell->StateClaimed()->SetActive(false);
      cell->StateReachedGlow()->SetActive(false);
    }
  }
  trackPosition = TrackPosition(firstClaimable, frontier, count);
  if (const Ref<ScrollRect> scroll = View().TrackArea()->GetComponent<ScrollRect>()) {
    // Lays out the new and newly shown cells at once. Otherwise the position would be applied to
    // the content's old width.
    Canvas::ForceUpdateCanvases();
    scroll->SetHorizontalNormalizedPosition(trackPosition);
  }
}

// Here a task is only a pointer: its `target` holds the id of an offer. Text that is no number
// becomes id 0, and a task whose offer is not found is logged and skipped.
void ActivityPanel::ShowOffers() {
  shownOffers.clear();
  for (const Shared<ActivityTaskRow>& task : StepsOf(selectedId)) {
    const auto offer = ConfigTables::Store().TryGetRowAs<QuestDataRow>(TryParseInt(task->target).value_or(0));
    if (!offer) {
      Log::Warning("{}: the task {} names no offer \"{}\"", PanelKey::Activity, task->id, task->target);
      continue;
    }
    shownOffers.push_back(offer);
  }
  shownOffers = OrderBy(shownOffers, [](const Shared<QuestDataRow>& offer) {
    const QuestRecord* record = OfferRecord(offer->id);
    // The minus sign puts higher states first. An offer without a record counts as state 0, and
    // equal states go by `sortOrder`.
    return std::pair(-(record ? static_cast<int>(record->state) : 0), offer->sortOrder);
  });
  FillCells<OfferEntryPrefabView>(*View().Offers()->GetTransform(), kOfferCell, shownOffers,
                                  [this](auto& cell, const auto& offer) { FillOfferCell(cell, offer); });
}

void ActivityPanel::FillOfferCell(OfferEntryPrefabView& cell, const Shared<QuestDataRow>& offer) {
  UiUtil::LoadSpriteInto(cell.Icon()->GetImage(), offer->iconName);
  UiUtil::SetText(cell.Description()->GetText(), offer->GetDescText());
  GetValueTags(*cell.ActionButton()->GetGameObject()).SetPrimaryInt(offer->id);
  const std::vector<std::string> condition = Split(offer->prerequisite, '*');
  // `count*5` splits into `count` and `5` and gives 5, while `count*x` gives 0. Without the word
  // or a second part, the offer's own `targetCount` applies.
  const int target = ContainsText(offer->prerequisite, kCountKeyword) && condition.size() > 1
                         ? TryParseInt(condition[1]).value_or(0)
                         : offer->targetCount;
  const QuestRecord* record = OfferRecord(offer->id);
  const int count = record ? record->progress : 0;
  UiUtil::SetTextById(cell.Progress()->GetText(), kProgressText,
                      record ? OfferCell::ProgressArgs(count, target) : TextArgs{0, target});
  const int status = record ? static_cast<int>(record->state) : 0;
  // Sets the look shared by the branches below: the button stays on in all four, and only the link
  // case adds its marker.
  cell.Status()->SetActive(false);
  cell.LinkMarker()->SetActive(false);
  cell.ActionButton()->SetActive(true);
  const int id = offer->id;
  const Ref<Image> face = cell.ActionButton()->GetImage();
  const bool finished = status == static_cast<int>(QuestState::Claimed);
  UiUtil::LoadSpriteInto(face, status == static_cast<int>(QuestState::Reached) ? kTakeSprite
                               : finished                                      ? kFinishedSprite
                                                                               : kNeutralSprite);
  if (status == static_cast<int>(QuestState::Reached)) {
    UiUtil::SetTextById(cell.ActionLabel()->GetText(), kTakeText);
    // The handler holds a copy of the id, so it does not need the offer's row when it is clicked.
    BindClick(cell.ActionButton(), [id] { PlayerRequests::Request48(id); });
  } else if (status == static_cast<int>(QuestState::Claimed)) {
    UiUtil::SetTextById(cell.ActionLabel()->GetText(), kFinishedText);
    // The button stays visible as a label. The empty handler stands in for a take or link action
    // bound when the cell showed another state.
    BindClick(cell.ActionButton(), [] {});
  } else if (!offer->link.empty()) {
    cell.LinkMarker()->SetActive(true);
    UiUtil::SetTextById(cell.ActionLabel()->GetText(), kGoText);
    const std::string link = offer->link;
    BindClick(cell.ActionButton(), [this, link] {
      // `CloseSelf` is handed over as a callback, so the navigator decides when this panel goes.
      Root().GetFunctionNavigator().FollowLink(link, {this, [this] { CloseSelf(); }}, this);
    });
  } else {
    UiUtil::SetTextById(cell.ActionLabel()->GetText(), kNotNowText);
    BindClick(cell.ActionButton(), [] {});
  }
  UiUtil::SetText(cell.Title()->GetText(), offer->GetNameText());
  const auto rewards = TextListParser::ParseIntPairs(offer->rewards);
  cell.Rewards()->SetActive(!rewards.empty());
  if (!rewards.empty()) FillItemCells(*cell.Rewards()->GetTransform(), rewards);
  // Called with false as well, so a cell that was gray for a claimed offer gets its colours back.
  SetImagesGray(cell.Rewards()->GetGameObject(), finished);
}

// Sets each tab's red dot from cached data, whichever tab is selected, so a claim in one event
// leaves the dots of the others right.
void ActivityPanel::RefreshBadges() {
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  for (const auto& [item, row] : tabItems) {
    if (!item) continue;
    ActivityTabPrefabView& view = item->GetOrAddComponent<ActivityTabPrefabView>();
    // Off from the start, so a tab whose event has no record left keeps no old dot.
    view.RedDot()->SetActive(false);
    const TimedEventRecord* record = player.timedEvents.Find(row->id);
    if (!record) continue;
    bool dot = false;
    switch (row->layout) {
      case StepTrack:
      case ContentView:
        dot = std::ranges::any_of(record->tasks,
                                  [](const auto& entry) { return entry.second.state == kClaimable; });
        break;
      case ChoiceResult: {
        // Only the entry with the record's current level as its id counts; another claimable entry
        // lights no dot.
        const rules::TimedEventTaskRecord* current = record->tasks.Find(record->level);
        dot = current && current->state == kClaimable;
        break;
      }
      case OfferList:
        // Offers keep their state in the quest records and not in the event's, so each task's
        // target is looked up there.
        dot = std::ranges::any_of(StepsOf(row->id), [&](const Shared<ActivityTaskRow>& task) {
          return player.IsQuestOpenById(TryParseInt(task->target).value_or(0), QuestState::Reached, true);
        });
        break;
      default: break;
    }
    view.RedDot()->SetActive(dot);
  }
}

void ActivityPanel::OnClaimClicked() {
  if (claimTarget == 0 || !selectedRow) return;
  const TimedEventRecord* record = PlayerDataCache::Instance()->timedEvents.Find(selectedId);
  const rules::TimedEventTaskRecord* target = record ? record->tasks.Find(claimTarget) : nullptr;
  // Asks the current record again, not the track as drawn. After a claim `claimTarget` keeps its
  // value if no step is claimable any more, and this check stops a second request for it.
  if (!target || target->state != kClaimable) return;
  // The event's type decides which request claims a step. For any other type the click sends
  // nothing.
  if (selectedRow->typeCode == kStepsByClaimKind) {
    PlayerRequests::Request91(claimTarget);
  } else if (selectedRow->typeCode == kStepsByTaskKind) {
    // Only this request needs the flag, because the content view sends the same one and both hear
    // the answer.
    pending = true;
    PlayerRequests::Request93(claimTarget);
  }
}

void ActivityPanel::OnLinkClicked(GameObject& button) {
  const std::string link = GetValueTags(button).GetPrimaryString();
  if (!link.empty()) Root().GetFunctionNavigator().FollowLink(link, {this, [this] { CloseSelf(); }}, this);
}

// Redraws the content and then the tabs' dots, as a claim can change both.
void ActivityPanel::OnEntryClaimAnswered(const ResponseEnvelope& answer) {
  GameRoot::QueueAnswerPopups(answer);
  if (selectedRow) ShowContent();
  RefreshBadges();
}

void ActivityPanel::OnTaskClaimAnswered(const ResponseEnvelope& answer) {
  // Lets through only the answer to a claim sent by `OnClaimClicked`; one sent from a task cell is
  // left to the content view.
  if (!std::exchange(pending, false)) return;
  OnEntryClaimAnswered(answer);
}

void ActivityPanel::OnOfferBought(const ResponseEnvelope& answer) {
  // No flag is checked here: the offers are redrawn for any claimed quest reward while their
  // layout is shown.
  if (selectedRow && selectedRow->layout == OfferList) ShowOffers();
  GameRoot::QueueAnswerPopups(answer);
  if (GetUiState().pendingPopupFlag) UIPanelManager::OpenPanel(PanelKey::LevelUp);
  DispatchEvent(EventName::OfferRewardClaimed);
}

void ActivityPanel::OnOffersChanged() {
  if (selectedRow && selectedRow->layout == OfferList) ShowOffers();
}

void ActivityPanel::OnChoiceChanged() {
  // The event may arrive while another tab is selected, and its view must not be touched then.
  if (!selectedRow || selectedRow->layout != ChoiceResult) return;
  const int value = GetUiState().countsByIdB.GetOr(selectedId);
  // No choice made yet, or none known: the area keeps what it shows.
  if (value <= 0) return;
  const Shared<ActivityChoiceRow> choice = ChoiceRowOf(value);
  if (!choice) {
    Log::Warning("{}: no choice has the value {}", PanelKey::Activity, value);
    return;
  }
  UiUtil::LoadSpriteInto(View().ChoiceIcon()->GetImage(), choice->iconName);
  UiUtil::SetText(View().ChoiceName()->GetText(), choice->GetNameText());
  BindClick(View().ChoiceIcon(), [] {});
}

void ActivityPanel::OnChoiceStatusReply(HttpRequest& request) {
  const std::optional<Json> reply = ReadReply(request, PanelKey::Activity);
  // A reply without a code counts as failed, just as one with a code other than 0 does.
  if (!reply || !reply->Has("code") || reply->At("code").AsInt() != 0) return;
  const int activity = reply->Has("activityId") ? reply->At("activityId").AsInt() : 0;
  const int value = reply->Has("value") ? reply->At("value").AsInt() : 0;
  // Stored under the event the reply names, not the selected one, so a late reply cannot be shown
  // for the wrong tab. A value of 0 is stored as well but draws nothing.
  GetUiState().countsByIdB.Set(activity, value);
  if (value > 0) OnChoiceChanged();
}

// Gathers every outcome into `code`: 0 opens the choice, and anything else is used as the id of
// the message to show.
void ActivityPanel::OnChoiceListReply(HttpRequest& request) {
  int code = 0;
  std::vector<int> options;
  if (!request.Request()) {
    code = kNoRequestText;
  } else if (WebRequestUtil::HasFailed(request)) {
    code = kFailedText;
  } else {
    const std::optional<Json> reply = ReadReply(request, PanelKey::Activity);
    // No message for the player here; `ReadReply` has already logged an unreadable body.
    if (!reply) return;
    code = reply->Has("code") ? reply->At("code").AsInt() : kFailedText;
    if (reply->Has("options")) {
      for (const Json& option : reply->At("options").Items()) options.push_back(option.AsInt());
    }
  }
  if (code != 0) return ShowMessage(code);
  // The event and its options go to the new panel through `Setup`. An empty list opens it too,
  // with no entries shown.
  UIPanelManager::Open(Calling(&ActivityChoicePanel::Setup, selectedId, options));
}

// The choice

void ActivityChoicePanel::Describe(TypeBuilder<ActivityChoicePanel>& type) { type.Base<UIPanelBase>(); }

void ActivityChoicePanel::Setup(int newActivityId, std::vector<int> options) {
  activityId = newActivityId;
  optionValues = std::move(options);
  // Before the panel is ready there are no views to fill, so the values are only stored.
  if (IsReady()) Rebuild();
}

void ActivityChoicePanel::OnInitPanel() {
  AddNamedCallback(kSubmitCallback, {this, &ActivityChoicePanel::OnSubmitReply});
}

void ActivityChoicePanel::Initialise() {
  BindClick(View().CloseButton(), &ActivityChoicePanel::OnCloseClicked, /*scaleOnPress=*/false);
}

// Uses the container's children as a pool, with the first as the pattern for new ones, so at least
// one child has to exist. With 3 options and 2 children, the third entry is copied from the first.
void ActivityChoicePanel::Rebuild() {
  Transform& container = *View().Options()->GetTransform();
  GameObject& firstEntry = container.GetChild(0).GetGameObject();
  for (int index = 0; index < std::ssize(optionValues); ++index) {
    // The child count is read anew each time round, since a copy made here adds to it.
    GameObject& entry = index == 0                       ? firstEntry
                        : index < container.ChildCount() ? container.GetChild(index).GetGameObject()
                                                         : InstantiateUnder(firstEntry, Ref(container));
    entry.SetActive(true);
    const Shared<ActivityChoiceRow> choice = ChoiceRowOf(optionValues[index]);
    if (!choice) {
      Log::Warning("{}: no choice has the value {}", PanelKey::ActivityChoice, optionValues[index]);
      continue;
    }
    UiUtil::LoadSpriteInto(entry.GetComponent<Image>(), choice->iconName);
    UiUtil::SetText(FindChildComponent<TextLabel>(entry, "OptionName"), choice->GetNameText());
    GetValueTags(entry).value = choice;
    BindClick(entry, [] {});
  }
  // Hides what is left from a longer list: with 5 children and 3 options, those at 3 and 4. It
  // starts at 1 at the lowest, because the first entry is dealt with below.
  for (int index = std::max<int>(1, std::ssize(optionValues)); index < container.ChildCount(); ++index)
    container.GetChild(index).GetGameObject().SetActive(false);
  // The pattern entry is hidden but kept when there are no options, so a later call can still copy
  // it.
  firstEntry.SetActive(!optionValues.empty());
}

void ActivityChoicePanel::OnSubmitReply(HttpRequest& request) {
  int code = 0;
  if (!request.Request()) {
    code = kNoRequestText;
  } else if (WebRequestUtil::HasFailed(request)) {
    code = kFailedText;
  } else {
    // The body is a bare number and not JSON; the trim allows for blanks or a line break around
    // it. 0 means success, anything else is the id of a message.
    const std::optional<int> parsed = TryParseInt(Trim(request.Request()->downloadHandler->Text()));
    if (!parsed) {
      Log::Warning("{}: the reply to {} is no number", PanelKey::ActivityChoice, request.name);
      return;
    }
    code = *parsed;
  }
  if (code != 0) return ShowMessage(code);
  // Stored before the event goes out, because `OnChoiceChanged` reads the value from here and
  // would otherwise draw the old choice.
  GetUiState().countsByIdB.Set(activityId, chosenValue);
  DispatchEvent(EventName::ActivityChoiceChanged);
  CloseSelf();
}

}  // namespace game
