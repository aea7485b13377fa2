/*
 * Shows league standings in one recycled list that serves the player's group, the overall ranking
 * and a secondary one. The group comes from the answer already in the UI state, the other two from
 * requests; each is kept in its own optional after the first time and reused. ShowMode sets the
 * mode, switches the parts of the view and refills the list. The scroll view then reports its
 * bound cells by event, and OnCellNeedsData fills them according to the mode, so entries and mode
 * must be in place before a refill.
 */
#include "ui/screens/league/LeagueRankingPanel.h"

#include <cmath>

#include "base/Collections.h"
#include "base/Format.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/ItemRows.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerProfile.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ItemList.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/league/LeagueTexts.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"
#include "util/pools/GameObjectPool.h"
#include "views/ItemListEntryPrefabView.h"
#include "views/LeagueGroupCellPrefabView.h"
#include "views/LeagueRankCellPrefabView.h"
#include "views/LeagueRankingPanelPrefabView.h"

namespace game {
namespace {

// The two cell names serve both as prefab keys for the list and as the object names that
// OnCellNeedsData accepts.
constexpr char kGroupCell[] = "LeagueGroupCell";
constexpr char kRankCell[] = "LeagueRankCell";
constexpr char kTabBar[] = "ItemList";
constexpr char kMedalFormat[] = "RankMedal{0}";
constexpr char kOwnRowSprite[] = "LeagueRowOwn";
constexpr char kOddRowSprite[] = "LeagueRowOdd";
constexpr char kEvenRowSprite[] = "LeagueRowEven";

constexpr int kGroupTabText = 80420001;
constexpr int kOverallTabText = 80420003;
/// Places up to this one have a medal in place of their number.
constexpr int kLastMedal = 3;

std::string PlayerId() { return PlayerDataCache::Instance()->profile->playerId; }

// Both nodes are switched each time, because a recycled cell may last have shown the other kind of
// place.
void ShowPlace(Ref<ViewNode> medal, Ref<ViewNode> number, int rank) {
  medal->SetActive(rank <= kLastMedal);
  number->SetActive(rank > kLastMedal);
  if (rank <= kLastMedal)
    UiUtil::LoadSpriteInto(medal->GetImage(), Format(kMedalFormat, rank));
  else
    UiUtil::SetText(number->GetText(), std::to_string(rank));
}

void ShowPortrait(Ref<ViewNode> portrait, int avatarId) {
  const Shared<AvatarRow> avatar = ConfigTables::GetRow<AvatarRow>(avatarId);
  // An unknown avatar hides the node, or a recycled cell would go on showing the portrait of its
  // last entry.
  portrait->SetActive(avatar != nullptr);
  if (avatar) UiUtil::LoadSpriteInto(portrait->GetImage(), avatar->portraitSprite);
}

}  // namespace

std::vector<rules::LeagueEntry> EntriesByRank(const rules::GameMessage& answer) {
  return OrderBy(answer.leagueEntries.Values(), [](const rules::LeagueEntry& entry) { return entry.rank; });
}

// Higher tiers come first, and within a tier the lower rank. The ranks are then replaced by places
// in the whole list: tier 3 ranks 1 and 2 followed by tier 2 rank 1 become 1, 2 and 3.
std::vector<rules::LeagueEntry> RankOverall(const rules::GameMessage& answer) {
  std::vector<rules::LeagueEntry> entries =
      OrderBy(answer.leagueEntries.Values(),
              [](const rules::LeagueEntry& entry) { return std::pair(-entry.tier, entry.rank); });
  for (int place = 0; place < std::ssize(entries); ++place) entries[place].rank = place + 1;
  return entries;
}

void LeagueRankingPanel::Describe(TypeBuilder<LeagueRankingPanel>& type) { type.Base<UIPanelBase>(); }

int LeagueRankingPanel::HeaderMode() const { return LeagueText::RankingTitle; }

std::string LeagueRankingPanel::BackdropSpriteName() const { return LeagueText::kBackdrop; }

std::vector<std::string> LeagueRankingPanel::PreloadAssetPaths() { return {kGroupCell, kRankCell, kTabBar}; }

void LeagueRankingPanel::OnInitPanel() {
  AddResponseListener(RequestKind::GetLeagueOverallRanking, {this, &LeagueRankingPanel::OnOverallAnswer});
  AddResponseListener(RequestKind::GetLeagueSecondaryRanking, {this, &LeagueRankingPanel::OnSecondaryAnswer});
  AddEventListener(EventName::ScrollCellBoundEvent, {this, &LeagueRankingPanel::OnCellNeedsData});
}

void LeagueRankingPanel::OnAssetsReady() {
  // The tab bar is one of the preloaded prefabs, so it is built here and not in OnInitPanel.
  tabBar = InstantiateUnder(kTabBar, View().TabBar()->GetTransform())->GetOrAddComponent<ItemList>();
  const Ref<ItemList::Entry> group =
      tabBar->AddItem({this, &LeagueRankingPanel::ShowGroup}, kGroupTabText, /*selected=*/true);
  tabBar->AddItem({this, &LeagueRankingPanel::ShowOverall}, kOverallTabText);
  if (group) tabBar->RefreshEntries(group->GetGameObject());
}

void LeagueRankingPanel::ShowGroup() {
  // A stored list, even an empty one, means the group has been worked out before.
  if (groupEntries) return ShowMode(kGroupMode);
  const Shared<ResponseEnvelope>& answer = GetUiState().otherAnswer;
  if (!answer || answer->message.leagueEntries.empty()) {
    if (!answer) Log::Warning("{}: no league group was asked for", PanelKey::LeagueRanking);
    groupEntries.emplace();
    return ShowMode(kGroupMode);
  }
  groupEntries = EntriesByRank(answer->message);
  // The first entry stands for the whole group, whose members are taken to share one tier.
  const int tier = groupEntries->front().tier;
  // RewardOf relies on the rising order of thresholds.
  rewardRows = OrderBy(Where(ConfigTables::GetTable<LeagueRewardRow>(),
                             [tier](const Shared<LeagueRewardRow>& row) { return row->tier == tier; }),
                       [](const Shared<LeagueRewardRow>& row) { return row->rankThreshold; });
  tierRow = FirstOrDefault(ConfigTables::GetTable<LeagueTierRow>(),
                           [tier](const Shared<LeagueTierRow>& row) { return row->tier == tier; });
  if (!tierRow) Log::Warning("{}: the league has no tier {}", PanelKey::LeagueRanking, tier);
  const int count = static_cast<int>(groupEntries->size());
  if (tierRow) {
    const float promoted = static_cast<float>(count) * tierRow->promotionFraction;
    const float demoted = static_cast<float>(count) * tierRow->demotionFraction;
    // Promotion rounds up and demotion down. With 30 entries and both fractions 0.25, 7.5 gives 8
    // promoted and 7 demoted, so demotionStart is 23 and ranks 24 to 30 are marked. A 0 in either
    // field means no marks of its kind.
    promotionCount = static_cast<int>(std::ceil(promoted));
    demotionStart = tierRow->demotionFraction == 0 ? 0 : count - static_cast<int>(std::floor(demoted));
  }
  ShowMode(kGroupMode);
}

void LeagueRankingPanel::ShowOverall() {
  if (overallEntries) return ShowMode(kOverallMode);
  // The view changes only when OnOverallAnswer gets the entries; until then the list shown stays.
  PlayerRequests::Request74();
}

void LeagueRankingPanel::ShowSecondary() {
  if (secondaryEntries) return ShowMode(kSecondaryMode);
  PlayerRequests::Request71();
}

void LeagueRankingPanel::OnSecondaryAnswer(const ResponseEnvelope& answer) {
  secondaryEntries = EntriesByRank(answer.message);
  ShowMode(kSecondaryMode);
}

void LeagueRankingPanel::OnOverallAnswer(const ResponseEnvelope& answer) {
  overallEntries = RankOverall(answer.message);
  ShowMode(kOverallMode);
}

void LeagueRankingPanel::ShowMode(int newMode) {
  // A repeated mode does not refill the list, so entries must be stored before the first call for
  // their mode.
  if (newMode == mode) return;
  mode = newMode;
  View().OverallOnly()->SetActive(mode == kOverallMode);
  View().GroupOnly()->SetActive(mode == kGroupMode);
  // The tier is read from the first entry, so an empty group hides its icon and name.
  const bool ownTier = mode == kGroupMode && groupEntries && !groupEntries->empty();
  View().OwnTier()->SetActive(ownTier);
  if (ownTier) {
    const int tier = groupEntries->front().tier;
    UiUtil::LoadSpriteInto(View().TierIcon()->GetImage(), Format(LeagueText::kTierIconFormat, tier));
    UiUtil::SetTextById(View().TierName()->GetText(), LeagueText::TierNameBase + tier);
  }
  if (mode == kGroupMode)
    FillGroupList();
  else
    FillRankList(mode == kSecondaryMode ? secondaryEntries : overallEntries);
}

RecyclingScrollView& LeagueRankingPanel::List() {
  return *View().Entries()->GetComponent<RecyclingScrollView>();
}

void LeagueRankingPanel::FillGroupList() {
  FillList(groupEntries.value_or(std::vector<rules::LeagueEntry>()), kGroupCell);
}

void LeagueRankingPanel::FillRankList(const std::optional<std::vector<rules::LeagueEntry>>& entries) {
  FillList(entries.value_or(std::vector<rules::LeagueEntry>()), kRankCell);
}

void LeagueRankingPanel::FillList(const std::vector<rules::LeagueEntry>& entries, const char* cellPrefab) {
  RecyclingScrollView& list = List();
  // The cells on show go back before the prefab key changes, since group and ranking use different
  // cells. Resetting the content's position starts the new list from its origin.
  list.ReleaseAllCells();
  list.content->SetLocalPosition(Vector3::Zero());
  if (!entries.empty()) {
    list.SetDataSource(entries);
    list.cellPool.prefabKey = cellPrefab;
  }
  list.cellCount = static_cast<int>(entries.size());
  list.RefillFrom(0);
}

void LeagueRankingPanel::OnCellNeedsData(const EventArgs& args) {
  const Ref<GameObject> cell = args.Get<Ref<GameObject>>(0);
  // Only cells named after the two prefabs are filled; a null cell or an entry of another type is
  // passed over as well.
  if (!cell || (cell->Name() != kGroupCell && cell->Name() != kRankCell)) return;
  const std::optional<rules::LeagueEntry> entry = args[1].TryAs<rules::LeagueEntry>();
  if (!entry) return;
  if (mode == kGroupMode)
    FillGroupCell(*cell, *entry);
  else
    FillRankCell(*cell, *entry);
}

// Finds the reward row with the highest threshold not above the rank. With thresholds 1, 4 and 11,
// rank 5 gets the row of 4 and rank 11 that of 11. A rank below the first threshold gets an empty
// text.
std::string LeagueRankingPanel::RewardOf(int rank) const {
  std::string reward;
  for (const Shared<LeagueRewardRow>& row : rewardRows) {
    if (row->rankThreshold > rank) break;
    reward = row->rewards;
    if (row->rankThreshold == rank) break;
  }
  return reward;
}

void LeagueRankingPanel::FillGroupCell(GameObject& cell, const rules::LeagueEntry& entry) {
  // OnEntryClicked reads the entry back from this tag, so it must be renewed whenever the cell is
  // reused.
  cell.GetOrAddComponent<ObjectValueTags>().value = entry;
  BindClick(cell, &LeagueRankingPanel::OnEntryClicked);
  LeagueGroupCellPrefabView& view = cell.GetOrAddComponent<LeagueGroupCellPrefabView>();
  const bool own = entry.playerId == PlayerId();
  UiUtil::LoadSpriteInto(view.Background()->GetImage(), own                   ? kOwnRowSprite
                                                        : entry.rank % 2 != 0 ? kOddRowSprite
                                                                              : kEvenRowSprite);
  ShowPlace(view.Medal(), view.Rank(), entry.rank);
  view.PromotionMark()->SetActive(promotionCount > 0 && entry.rank <= promotionCount);
  // demotionStart is the last rank that is not demoted, hence the strict comparison, while the
  // rank equal to promotionCount is still promoted.
  view.DemotionMark()->SetActive(demotionStart > 0 && entry.rank > demotionStart);
  ShowPortrait(view.Portrait(), entry.avatarId);
  UiUtil::SetText(view.NameNode()->GetText(), UiUtil::GetRecordText(entry));
  UiUtil::SetText(view.Value1()->GetText(), std::to_string(entry.value1));
  UiUtil::SetText(view.Value2()->GetText(), std::to_string(entry.value2));
  UiUtil::SetText(view.Value3()->GetText(), std::to_string(entry.value3));
  FillItemCells(*view.Rewards()->GetTransform(), TextListParser::ParseIntPairs(RewardOf(entry.rank)));
}

// Differs from the group cell in that each row bears its own tier, and the player's own row gets a
// marker in place of a special background.
void LeagueRankingPanel::FillRankCell(GameObject& cell, const rules::LeagueEntry& entry) {
  cell.GetOrAddComponent<ObjectValueTags>().value = entry;
  BindClick(cell, &LeagueRankingPanel::OnEntryClicked);
  LeagueRankCellPrefabView& view = cell.GetOrAddComponent<LeagueRankCellPrefabView>();
  UiUtil::LoadSpriteInto(view.Background()->GetImage(), entry.rank % 2 != 0 ? kOddRowSprite : kEvenRowSprite);
  ShowPlace(view.Medal(), view.Rank(), entry.rank);
  ShowPortrait(view.Portrait(), entry.avatarId);
  UiUtil::SetText(view.NameNode()->GetText(), UiUtil::GetRecordText(entry));
  UiUtil::SetText(view.Value1()->GetText(), std::to_string(entry.value1));
  UiUtil::SetText(view.Value2()->GetText(), std::to_string(entry.value2));
  UiUtil::SetText(view.Value3()->GetText(), std::to_string(entry.value3));
  UiUtil::SetTextById(view.TierName()->GetText(), LeagueText::TierNameBase + entry.tier);
  UiUtil::LoadSpriteInto(view.TierIcon()->GetImage(),
                         LeagueText::kTierIconPrefix + std::to_string(entry.tier));
  view.OwnMarker()->SetActive(entry.playerId == PlayerId());
}

void LeagueRankingPanel::OnEntryClicked(GameObject& cell) {
  const std::optional<rules::LeagueEntry> entry =
      cell.GetOrAddComponent<ObjectValueTags>().value.TryAs<rules::LeagueEntry>();
  // The player's own row and entries without an id open nothing.
  if (!entry || entry->playerId.empty() || entry->playerId == PlayerId()) return;
  UiState& state = GetUiState();
  state.returnPanelKey = PanelName();
  state.interceptText = entry->playerId;
  UIPanelManager::OpenPanel(PanelKey::Stronghold, {}, this);
}

void LeagueRankingPanel::CloseSelf() {
  ClearPanelArgument();
  UiState& state = GetUiState();
  // Leaving opens Stronghold instead of merely closing, and the saved answer is put back as the
  // current one before that.
  state.currentAnswer = state.savedAnswer;
  UIPanelManager::OpenPanel(PanelKey::Stronghold, {}, this);
}

void LeagueRankingPanel::OnClosed() {
  // Cells go back before their pools are destroyed.
  List().ReleaseAllCells();
  for (const std::string& path : PreloadAssetPaths()) GameObjectPool::Instance().DestroyPool(path);
}

}  // namespace game
