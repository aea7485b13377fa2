/*
 * Runs the reward pass screen, with a track of levels and a shop of offers, and the preview panel.
 * LoadRecord picks the open pass event, and Record reads its progress from PlayerDataCache on
 * every call, so the drawing methods work from the cache and keep no copy. Clicks send requests
 * through PlayerRequests, and the response and event handlers redraw the parts that an answer can
 * change. OnAssetsReady creates the tabs and fills both pages for the first time. BuildOfferList
 * has to run before ShowOffers, which draws whatever the former left in `offers`.
 */
#include "ui/screens/events/RewardPassPanel.h"

#include "base/Collections.h"
#include "core/FunctionNavigator.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/ItemRows.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerProfile.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ItemCell.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/events/ActivityContentView.h"
#include "ui/screens/quests/OfferCell.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"
#include "views/ItemListEntryPrefabView.h"
#include "views/OfferEntryPrefabView.h"
#include "views/PassLevelCellPrefabView.h"
#include "views/PassPreviewPanelPrefabView.h"
#include "views/RewardPassPanelPrefabView.h"

namespace game {
namespace {

constexpr char kTabList[] = "ItemList";
constexpr char kBackdrop[] = "BackdropValley";
// Fills both places of the points text when the current level has no next one.
constexpr char kMaximumMarker[] = "MAX";
constexpr char kAppearAnimation[] = "intro";
constexpr char kIdleAnimation[] = "loop";
using OfferCell::kClaimedColor;
using OfferCell::kInProgressColor;

constexpr int kTitleText = 80433000;
constexpr int kShopTabText = 80000025;
constexpr int kDateRangeText = 80003030;
constexpr int kLevelText = 80006000;
constexpr int kPointsText = 80433004;
constexpr int kNothingToClaimText = 80433011;
constexpr int kLastLevelText = 80433012;
constexpr int kConfirmLevelText = 80433013;
constexpr int kLevelBoughtText = 80433018;
constexpr int kNotNowText = 80007010;
constexpr int kLimitText = 80007011;
constexpr int kBuyText = 80110021;
constexpr int kFinishedText = 80110022;
constexpr int kGoText = 80103060;

// Selects the pass shop's offers from the quest table. The offer list and the shop badge both test
// it, so they have to keep using the same value.
constexpr int kPassShopCategory = 4;
/// An offer of this type is listed only while the player has a record of it.
constexpr int kRecordOnlyType = 1;
// A prerequisite is one of these keywords and a number, joined by '*', as in "after*12".
constexpr char kLevelKeyword[] = "level";
constexpr char kAfterKeyword[] = "after";
constexpr char kStageKeyword[] = "stage";

/// Bit 0 makes a free reward due and bit 2 claimed; bits 1 and 3 do the same for the premium one.
constexpr int kFreeDueBit = 1 << 0;
constexpr int kPremiumDueBit = 1 << 1;
constexpr int kFreeClaimedBit = 1 << 2;
constexpr int kPremiumClaimedBit = 1 << 3;

/// An offer's status: 1 can be taken now, -1 is finished, 0 without a record.
int StatusOf(const QuestRecord* record) { return record ? static_cast<int>(record->state) : 0; }

const QuestRecord* OfferRecord(int id) { return PlayerDataCache::Instance()->quests.Find(id); }

// True when either track of the level has a due reward. The premium bit counts here whether or not
// the premium track is unlocked.
bool IsDue(const rules::TimedEventTaskRecord& entry) {
  return RewardPassPanel::FreeClaim(entry.state) == RewardPassPanel::Claim::Due ||
         RewardPassPanel::PremiumClaim(entry.state) == RewardPassPanel::Claim::Due;
}

// The track's data source needs this order, because FillTrack turns a level number into an index
// of the sorted list.
std::vector<Shared<PassLevelRow>> LevelsInOrder() {
  return OrderBy(ConfigTables::GetTable<PassLevelRow>(),
                 [](const Shared<PassLevelRow>& row) { return row->level; });
}

}  // namespace

// The due bit is tested first and wins over the claimed bit: flags 1 and 5 both give Due, 4 gives
// Claimed, and 0 gives NotYet. The premium bits have no effect here.
RewardPassPanel::Claim RewardPassPanel::FreeClaim(int flags) {
  return (flags & kFreeDueBit) != 0       ? Claim::Due
         : (flags & kFreeClaimedBit) != 0 ? Claim::Claimed
                                          : Claim::NotYet;
}

// Same order of tests as for the free track, one bit higher: flags 2 and 10 give Due, 8 gives
// Claimed, and 5 gives NotYet because it holds free bits alone.
RewardPassPanel::Claim RewardPassPanel::PremiumClaim(int flags) {
  return (flags & kPremiumDueBit) != 0       ? Claim::Due
         : (flags & kPremiumClaimedBit) != 0 ? Claim::Claimed
                                             : Claim::NotYet;
}

void RewardPassPanel::Describe(TypeBuilder<RewardPassPanel>& type) { type.Base<UIPanelBase>(); }

// The title's text id serves as the header mode, and the track's tab uses the same text.
int RewardPassPanel::HeaderMode() const { return kTitleText; }

std::string RewardPassPanel::BackdropSpriteName() const { return kBackdrop; }

std::vector<std::string> RewardPassPanel::PreloadAssetPaths() { return {kLevelCell, kTabList, kOfferCell}; }

// The pass is looked up before the base class sets the panel up, so that `passRow` is already
// there for whatever runs during that step.
void RewardPassPanel::InitPanel() {
  LoadRecord();
  UIPanelBase::InitPanel();
}

// The listeners are added before the tabs exist. That is why the handlers of the two change events
// test `tabList` before they draw.
void RewardPassPanel::OnInitPanel() {
  AddEventListener(EventName::ScrollCellBoundEvent, {this, &RewardPassPanel::OnCellFill});
  AddEventListener(EventName::ActivityRecordsChangedEvent, {this, &RewardPassPanel::OnActivityChanged});
  AddEventListener(EventName::OffersChanged, {this, &RewardPassPanel::OnOffersChanged});
  AddResponseListener(RequestKind::BuyPassLevel, {this, &RewardPassPanel::OnLevelBought});
  AddResponseListener(RequestKind::ClaimPassRewards, {this, &RewardPassPanel::OnRewardsClaimed});
  AddResponseListener(RequestKind::ClaimQuestReward, {this, &RewardPassPanel::OnOfferBought});
}

void RewardPassPanel::Initialise() {
  BindClick(View().GoToShopButton(), &RewardPassPanel::GoToShopTab);
  BindClick(View().BuyLevelButton(), &RewardPassPanel::OnBuyLevel);
  BindClick(View().PreviewButton(), &RewardPassPanel::OpenPreview);
  BindClick(View().ClaimAllButton(), &RewardPassPanel::OnClaimAll);
  BindClick(View().UnlockButton(), &RewardPassPanel::OnUnlockPremium);
  BindClick(View().UnlockBannerButton(), &RewardPassPanel::OnUnlockPremium);
}

// The tabs come first, since the badges are drawn on them. Without a running pass the method stops
// after the tabs and the offer list are made, and neither page is filled.
void RewardPassPanel::OnAssetsReady() {
  tabList = InstantiateUnder(kTabList, View().TabList()->GetTransform())->GetOrAddComponent<ItemList>();
  trackTab = tabList->AddItem({this, &RewardPassPanel::ShowTrackPage}, kTitleText, /*selected=*/true);
  shopTab = tabList->AddItem({this, &RewardPassPanel::ShowShopPage}, kShopTabText);
  // Does nothing when InitPanel already found the pass; otherwise it is a second chance to find
  // one.
  LoadRecord();
  BuildOfferList();
  if (!Record()) {
    Log::Warning("{}: there is no reward pass running", PanelKey::RewardPass);
    return;
  }
  RefreshHeader();
  FillTrack();
  ShowOffers();
  RefreshBadges();
  ShowTrackPage();
}

void RewardPassPanel::CloseSelf() {
  UIPanelManager::OpenPanel(PanelKey::Hub, {}, this);
  ClearPanelArgument();
}

// Takes the first row of the pass kind that is open for the player and keeps it for the life of
// the panel. A failed search leaves `passRow` null, so the next call searches again.
void RewardPassPanel::LoadRecord() {
  if (passRow) return;
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  passRow = FirstOrDefault(ConfigTables::GetTable<TimedEventRow>(), [&](const Shared<TimedEventRow>& row) {
    return row->typeCode == kPassEventKind && player.IsTimedEventOpen(row->id);
  });
}

// Null when no pass is open or the player has no record of it, so callers have to test the result.
// It points into the player cache, so fetch it again in each handler instead of storing it.
const TimedEventRecord* RewardPassPanel::Record() const {
  return passRow ? PlayerDataCache::Instance()->timedEvents.Find(passRow->id) : nullptr;
}

// Matches on the level number, not on the row id. Null without a record, or when the table has no
// row for the player's level.
Shared<PassLevelRow> RewardPassPanel::CurrentLevelRow() const {
  const TimedEventRecord* record = Record();
  if (!record) return nullptr;
  return FirstOrDefault(ConfigTables::GetTable<PassLevelRow>(),
                        [&](const Shared<PassLevelRow>& row) { return row->level == record->level; });
}

void RewardPassPanel::RefreshHeader() {
  const TimedEventRecord* record = Record();
  if (!record) return;
  UiUtil::SetTextById(View().DateText()->GetText(), kDateRangeText,
                      DateRangeArgs(record->start, record->end));
  // The lock is shown for every state other than the premium one.
  View().PremiumLocked()->SetActive(record->state != kPremiumState);
  UiUtil::SetTextById(View().LevelText()->GetText(), kLevelText, {record->level});
  const Shared<PassLevelRow> level = CurrentLevelRow();
  const Ref<Image> fill = View().ProgressFill()->GetImage();
  // Without a level row, or with no points left to earn, the other branch shows the maximum marker
  // and a full bar. This test also keeps the division below from dividing by zero.
  if (level && level->pointsToNext > 0) {
    UiUtil::SetTextById(View().PointsText()->GetText(), kPointsText,
                        {record->levelPoints, level->pointsToNext});
    // Both numbers are cast because an integer division would give 0 until the level is full: 30
    // of 120 points has to fill 0.25 of the bar.
    fill->SetFillAmount(static_cast<float>(record->levelPoints) / static_cast<float>(level->pointsToNext));
  } else {
    UiUtil::SetTextById(View().PointsText()->GetText(), kPointsText, {kMaximumMarker, kMaximumMarker});
    fill->SetFillAmount(1);
  }
}

RecyclingScrollView& RewardPassPanel::Track() { return *View().Track()->GetComponent<RecyclingScrollView>(); }

void RewardPassPanel::FillTrack() {
  const TimedEventRecord* record = Record();
  if (!record) return;
  const std::vector<Shared<PassLevelRow>> levels = LevelsInOrder();
  // Finds the lowest level with a due reward. The index is the level minus one, so level 7 gives
  // 6; this holds while the table's levels run from 1 without gaps. Zero means both "not searched
  // or nothing due" and "the first level", and neither needs scrolling. A target above zero is
  // kept, so a later fill does not search again.
  if (scrollTarget == 0) {
    for (const Shared<PassLevelRow>& row : levels) {
      const rules::TimedEventTaskRecord* entry = record->tasks.Find(row->id);
      if (entry && IsDue(*entry)) {
        scrollTarget = row->level - 1;
        break;
      }
    }
  }
  // The old cells are released before the data source and the count change, so that none of them
  // stays bound to the earlier rows.
  RecyclingScrollView& track = Track();
  track.ReleaseAllCells();
  if (!levels.empty()) {
    track.SetDataSource(levels);
    track.cellPool.prefabKey = kLevelCell;
  }
  // Set for an empty table too, where a count of 0 leaves the refill with nothing to show.
  track.cellCount = static_cast<int>(levels.size());
  track.RefillFrom(0);
  // The second argument grows with the distance, so a far level is not reached at the pace of a
  // near one: index 6 passes six times the factor.
  if (scrollTarget > 0)
    track.ScrollToIndex(scrollTarget, static_cast<float>(scrollTarget) * kScrollSpeedFactor);
}

// Cells with another name are ignored, because the event's arguments do not say which panel the
// cell belongs to. If the second argument holds no level row, FillLevelCell falls back on the row
// that the cell already stores.
void RewardPassPanel::OnCellFill(const EventArgs& args) {
  const Ref<GameObject> cell = args.Get<Ref<GameObject>>(0);
  if (!cell || cell->Name() != kLevelCell) return;
  const std::optional<Shared<PassLevelRow>> row = args[1].TryAs<Shared<PassLevelRow>>();
  FillLevelCell(cell->GetOrAddComponent<PassLevelCellPrefabView>(), row ? *row : nullptr);
}

// Redraws the cells that exist now and leaves the scroll position alone, which a new FillTrack
// would reset. The null row makes every cell reuse the one stored in its tags. All children of the
// content have to be level cells, since the view component is added to a child that lacks it.
void RewardPassPanel::RefreshTrackCells() {
  Transform& content = *Track().content;
  for (int index = 0; index < content.ChildCount(); ++index) {
    GameObject& cell = content.GetChild(index).GetGameObject();
    FillLevelCell(cell.GetOrAddComponent<PassLevelCellPrefabView>(), nullptr);
  }
}

// Draws both reward lists of one level. A given row is stored in the cell's tags, so that a later
// call with null can redraw the same level from the newer record.
void RewardPassPanel::FillLevelCell(PassLevelCellPrefabView& cell, const Shared<PassLevelRow>& given) {
  ObjectValueTags& tags = GetValueTags(cell.GetGameObject());
  if (given) tags.value = given;
  const Shared<PassLevelRow> row = given ? given : tags.value.As<Shared<PassLevelRow>>();
  const TimedEventRecord* record = Record();
  if (!row || !record) return;
  const rules::TimedEventTaskRecord* entry = record->tasks.Find(row->id);
  if (!entry) {
    Log::Warning("{}: the pass has no entry for level {}", PanelKey::RewardPass, row->level);
    return;
  }
  UiUtil::SetTextById(cell.LevelText()->GetText(), kLevelText, {std::to_string(row->level)});
  const bool premiumOpen = record->state == kPremiumState;

  // What differs between the free and the premium track, so that one loop can draw both.
  struct TrackView {
    Ref<ViewNode> rewards;
    Ref<ViewNode> indicator;
    Claim claim;
    std::string list;
    bool premium;
  };
  const TrackView tracks[] = {
      {cell.FreeRewards(), cell.FreeIndicator(), FreeClaim(entry->state), row->freeRewards, false},
      {cell.PremiumRewards(), cell.PremiumIndicator(), PremiumClaim(entry->state), row->premiumRewards,
       true}};
  for (const TrackView& track : tracks) {
    ObjectValueTags& shown = GetValueTags(*track.rewards->GetGameObject());
    // Has to be worked out before the tags are overwritten below. It is true only when the same
    // level is redrawn with another claim state, such as NotYet turning into Due. A cell reused
    // for another level has a different id, so it does not play the appear animation while the
    // player scrolls.
    const bool changed =
        shown.GetPrimaryInt() == row->id && shown.GetSecondaryInt() != static_cast<int>(track.claim);
    // OnRewardClicked reads this id back from the parent of the clicked widget, so it has to stay
    // on the object that holds the reward widgets.
    shown.SetPrimaryInt(row->id);
    shown.SetSecondaryInt(static_cast<int>(track.claim));

    // A due premium reward stays without a click and an indicator until the premium track is
    // unlocked.
    const bool claimable = track.claim == Claim::Due && (!track.premium || premiumOpen);
    int index = 0;
    for (const auto& [itemId, count] : TextListParser::ParseIntPairs(track.list)) {
      // The premium lock is set with the rest, so that one that stays is not switched off and on.
      ItemCell& widget = GetItemCell(track.rewards->GetGameObject(), itemId, count, true, false, {},
                                     track.claim == Claim::Claimed, index++, track.premium && !premiumOpen);
      if (claimable) BindClick(widget.GetGameObject(), &RewardPassPanel::OnRewardClicked);
    }
    Transform& widgets = *track.rewards->GetTransform();
    // A reused cell can hold more widgets than this level needs. With two rewards `index` ends at
    // 2, so the children from the third on are hidden.
    for (; index < widgets.ChildCount(); ++index) widgets.GetChild(index).GetGameObject().SetActive(false);

    track.indicator->SetActive(claimable);
    if (!claimable) continue;
    // A newly due reward plays the appear animation once and goes over to the idle one; a reward
    // that was due before goes straight to the idle loop.
    if (changed)
      PlayGraphicAnimation(track.indicator->GetGameObject(), 0, kAppearAnimation, false, kIdleAnimation);
    else
      PlayGraphicAnimation(track.indicator->GetGameObject(), 0, kIdleAnimation, true);
  }
}

// The widget itself carries no level, so the id comes from the tags that FillLevelCell set on its
// parent. The record is read again at the click, so nothing is sent if the level has no due reward
// left by then.
void RewardPassPanel::OnRewardClicked(GameObject& widget) {
  const TimedEventRecord* record = Record();
  const Ref<Transform> parent = widget.GetTransform().Parent();
  if (!record || !parent) return;
  const int levelId = GetValueTags(parent->GetGameObject()).GetPrimaryInt();
  const rules::TimedEventTaskRecord* entry = record->tasks.Find(levelId);
  if (entry && IsDue(*entry)) PlayerRequests::Request124(passRow->id, levelId);
}

// Sends one request for the whole pass, with 0 in place of a level id. If no entry is due, the
// player gets a hint and no request goes out.
void RewardPassPanel::OnClaimAll() {
  const TimedEventRecord* record = Record();
  if (!record) return;
  if (std::ranges::any_of(record->tasks, [](const auto& entry) { return IsDue(entry.second); })) {
    PlayerRequests::Request124(passRow->id, 0);
  } else {
    ShowHint(kNothingToClaimText);
  }
}

// Asks for confirmation before the request is sent. The last level, which has no points to the
// next, gets a message instead, and a level without a price does nothing.
void RewardPassPanel::OnBuyLevel() {
  const Shared<PassLevelRow> level = CurrentLevelRow();
  if (!level) return;
  if (level->pointsToNext <= 0) return ShowMessage(kLastLevelText);
  const auto price = TextListParser::ParseIntPairs(level->levelPrice);
  if (price.empty()) return;
  // The first pair of the price list is the one that the question names.
  const auto& [itemId, count] = *price.begin();
  const Shared<ConfigRow> item = GameRoot::GetRowById(itemId);
  // Copied so that the confirmation callback carries its own event id and does not read `passRow`
  // when the player answers.
  const int eventId = passRow->id;
  ShowMessage(kConfirmLevelText, kDefaultLabel, {this, [eventId] { PlayerRequests::Request125(eventId); }},
              kDefaultLabel, kDefaultLabel, {count, item ? item->GetNameText() : ""});
}

// Serves both unlock buttons. Nothing is bought when the premium track is already open or when the
// record names no row to buy, which an id of 0 stands for.
void RewardPassPanel::OnUnlockPremium() {
  const TimedEventRecord* record = Record();
  if (!record || record->state == kPremiumState || record->unlockRowId == 0) return;
  Root().StartPurchase(record->unlockRowId);
}

void RewardPassPanel::ShowTrackPage() {
  View().TrackPage()->SetActive(true);
  View().ShopPage()->SetActive(false);
}

void RewardPassPanel::ShowShopPage() {
  View().TrackPage()->SetActive(false);
  View().ShopPage()->SetActive(true);
}

// Goes through the tab list, because ShowShopPage by itself switches the pages and leaves the
// list's selection as it was.
void RewardPassPanel::GoToShopTab() {
  if (shopTab) tabList->RefreshEntries(shopTab->GetGameObject());
}

void RewardPassPanel::OpenPreview() { UIPanelManager::OpenPanel(PanelKey::PassPreview); }

// Tabs that have not been created yet are skipped. The track's dot is lit when some level has a
// due reward.
void RewardPassPanel::RefreshBadges() {
  const TimedEventRecord* record = Record();
  if (trackTab && record) {
    trackTab->AlertDot()->SetActive(
        std::ranges::any_of(LevelsInOrder(), [&](const Shared<PassLevelRow>& row) {
          const rules::TimedEventTaskRecord* entry = record->tasks.Find(row->id);
          return entry && IsDue(*entry);
        }));
  }
  if (shopTab) {
    const PlayerDataCache& player = *PlayerDataCache::Instance();
    // Goes through the player's records and not the whole quest table, so an offer without a
    // record cannot light the dot.
    shopTab->AlertDot()->SetActive(std::ranges::any_of(player.quests.Keys(), [&](int id) {
      const auto offer = ConfigTables::Store().TryGetRowAs<QuestDataRow>(id);
      return offer && offer->category == kPassShopCategory &&
             player.IsQuestOpenById(id, QuestState::Reached, true);
    }));
  }
}

// Rebuilds `offers` from the quest table and the player's current records. Call ShowOffers
// afterwards to bring the cells in line with it.
void RewardPassPanel::BuildOfferList() {
  offers.clear();
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  for (const Shared<QuestDataRow>& offer : ConfigTables::GetTable<QuestDataRow>()) {
    if (offer->category != kPassShopCategory || !GameRoot::IsInListSetting(offer->channelList)) continue;
    const QuestRecord* record = OfferRecord(offer->id);
    // A claimed offer leaves the list unless its row asks to keep it; a kept one is drawn as
    // finished.
    if (record && record->state == QuestState::Claimed && offer->keepWhenClaimed == 0) continue;
    if (!record && offer->typeCode == kRecordOnlyType) continue;
    if (!offer->prerequisite.empty()) {
      const std::vector<std::string> parts = Split(offer->prerequisite, '*');
      // A missing or unreadable number counts as 0. For "after*12" the parts are "after" and "12",
      // and the offer is listed once offer 12 has been claimed. A keyword that matches none of the
      // tests below does not hide the offer.
      const int number = parts.size() > 1 ? TryParseInt(parts[1]).value_or(0) : 0;
      if (parts[0] == kLevelKeyword && number < player.profile->level) continue;
      if (parts[0] == kAfterKeyword && StatusOf(OfferRecord(number)) != static_cast<int>(QuestState::Claimed))
        continue;
      if (parts[0] == kStageKeyword && !HasConditionState(number)) continue;
    }
    offers.push_back(offer);
  }
  // The negated status puts offers that can be taken first and finished ones last: statuses 1, 0
  // and -1 become the keys -1, 0 and 1. Equal statuses follow the row's own sort order.
  offers = OrderBy(offers, [](const Shared<QuestDataRow>& offer) {
    return std::pair(-StatusOf(OfferRecord(offer->id)), offer->sortOrder);
  });
}

void RewardPassPanel::ShowOffers() {
  FillCells<OfferEntryPrefabView>(*View().ShopContent()->GetTransform(), kOfferCell, offers,
                                  [this](auto& cell, const auto& offer) { FillOfferCell(cell, offer); });
}

void RewardPassPanel::FillOfferCell(OfferEntryPrefabView& cell, const Shared<QuestDataRow>& offer) {
  GetValueTags(cell.GetGameObject()).value = offer;
  GetValueTags(*cell.ActionButton()->GetGameObject()).SetPrimaryInt(offer->id);
  UiUtil::LoadSpriteInto(cell.Icon()->GetImage(), offer->iconName);
  UiUtil::SetText(cell.Description()->GetText(), offer->GetDescText());
  // Hidden first because cells are reused; the finished and not-available branches below turn it
  // on again.
  cell.Status()->SetActive(false);

  const QuestRecord* record = OfferRecord(offer->id);
  const int count = record ? record->progress : 0;
  UiUtil::SetTextById(
      cell.Progress()->GetText(), kLimitText,
      record ? OfferCell::ProgressArgs(count, offer->targetCount) : TextArgs{0, offer->targetCount});
  const int status = StatusOf(record);
  const bool owned = status == static_cast<int>(QuestState::Claimed);
  // The order of these branches matters. An offer that can be taken gets the buy button even if it
  // has a link, and a finished one never shows its link.
  if (status == static_cast<int>(QuestState::Reached)) {
    cell.ActionButton()->SetActive(true);
    cell.LinkMarker()->SetActive(false);
    UiUtil::SetTextById(cell.ActionLabel()->GetText(), kBuyText);
    // The callback outlives this call, so it captures the id by value and not the `offer`
    // reference.
    const int id = offer->id;
    BindClick(cell.ActionButton(), [id] { PlayerRequests::Request48(id); });
  } else if (owned) {
    cell.ActionButton()->SetActive(false);
    cell.Status()->SetActive(true);
    UiUtil::SetText(cell.Status()->GetText(), GameRoot::GetMarkedText(kClaimedColor, kFinishedText));
  } else if (!offer->link.empty()) {
    cell.ActionButton()->SetActive(true);
    cell.LinkMarker()->SetActive(true);
    UiUtil::SetTextById(cell.ActionLabel()->GetText(), kGoText);
    const std::string link = offer->link;
    BindClick(cell.ActionButton(), [this, link] {
      Root().GetFunctionNavigator().FollowLink(link, [] { UIPanelManager::CloseAllPanels(); }, this);
    });
  } else {
    cell.ActionButton()->SetActive(false);
    cell.Status()->SetActive(true);
    UiUtil::SetText(cell.Status()->GetText(), GameRoot::GetMarkedText(kInProgressColor, kNotNowText));
  }
  UiUtil::SetText(cell.Title()->GetText(), offer->GetNameText());
  const auto rewards = TextListParser::ParseIntPairs(offer->rewards);
  cell.Rewards()->SetActive(!rewards.empty());
  // `owned` marks the reward widgets as claimed, in step with the finished text above.
  if (!rewards.empty()) FillItemCells(*cell.Rewards()->GetTransform(), rewards, owned);
}

// The new level changes the header, the entries of the track and possibly the dots, so all three
// are redrawn from the cache. The offers are left as they are.
void RewardPassPanel::OnLevelBought(const ResponseEnvelope&) {
  PlayGraphicAnimation(View().LevelUp()->GetGameObject(), 0, kAppearAnimation, false);
  RefreshHeader();
  RefreshTrackCells();
  RefreshBadges();
  ShowHint(kLevelBoughtText);
}

// The header is not redrawn, since it shows dates, level, points and the premium lock but no claim
// states.
void RewardPassPanel::OnRewardsClaimed(const ResponseEnvelope& answer) {
  GameRoot::QueueAnswerPopups(answer);
  RefreshTrackCells();
  RefreshBadges();
}

void RewardPassPanel::OnOfferBought(const ResponseEnvelope& answer) {
  RefreshHeader();
  RefreshTrackCells();
  // The list is built again before it is drawn, because a bought offer can change its place, drop
  // out, or open another one that has an "after" prerequisite.
  BuildOfferList();
  ShowOffers();
  RefreshBadges();
  GameRoot::QueueAnswerPopups(answer);
  // The level-up panel opens after the answer's popups have been queued, and only if the flag is
  // set at that point.
  if (GetUiState().pendingPopupFlag) UIPanelManager::OpenPanel(PanelKey::LevelUp);
  DispatchEvent(EventName::OfferRewardClaimed);
}

// Can be called before the assets are ready, when there is nothing to redraw yet; OnAssetsReady
// then draws from the same cache.
void RewardPassPanel::OnActivityChanged() {
  if (!tabList) return;
  RefreshHeader();
  RefreshTrackCells();
  RefreshBadges();
}

void RewardPassPanel::OnOffersChanged() {
  if (!tabList) return;
  BuildOfferList();
  ShowOffers();
}

// The preview

void PassPreviewPanel::Describe(TypeBuilder<PassPreviewPanel>& type) { type.Base<UIPanelBase>(); }

void PassPreviewPanel::Initialise() { BindClick(View().CloseButton(), &PassPreviewPanel::OnCloseClicked); }

// Fills two slots from the rows of one pool, lowest id first: the first row goes to SlotTitle0 and
// SlotItems0, the second to SlotTitle1 and SlotItems1. Further rows are not shown.
void PassPreviewPanel::Refresh() {
  const auto rows = OrderBy(Where(ConfigTables::GetTable<ShowcasePoolRow>(),
                                  [](const Shared<ShowcasePoolRow>& row) { return row->poolKey == kGroup; }),
                            [](const Shared<ShowcasePoolRow>& row) { return row->id; });
  ViewRegistry& view = View();
  for (int slot = 0; slot < 2; ++slot) {
    // A slot without a row is logged and skipped, which also keeps `rows[slot]` within bounds; the
    // other slot is still filled.
    if (slot >= std::ssize(rows)) {
      Log::Warning("{}: the group {} has no row for slot {}", PanelKey::PassPreview, kGroup, slot);
      continue;
    }
    UiUtil::SetText(view.GetNode(fmt::format("SlotTitle{}", slot))->GetText(), rows[slot]->GetNameText());
    const Ref<ViewNode> items = view.GetNode(fmt::format("SlotItems{}", slot));
    int index = 0;
    for (const int id : TextListParser::ParseIntList(rows[slot]->itemIds))
      GetItemCell(items->GetGameObject(), id, 0, true, false, {}, false, index++);
  }
}

}  // namespace game
