/*
 * Shows three rankings in one scrolling list, a tab for each. A tab's index in kTabs picks its
 * label, its cell prefab and its request, and serves as the mode. A click only sends the request;
 * the answer sorts the entries, sets the mode and cell key, and refills the list. The cells are
 * then filled one by one from ScrollCellBoundEvent, where the cell's name tells which tab's layout
 * it has.
 */
#include "ui/screens/ranking/RankingPanel.h"

#include <fmt/format.h>

#include "base/Collections.h"
#include "core/PanelKey.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ItemList.h"
#include "ui/screens/ranking/VotePanel.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"
#include "util/pools/GameObjectPool.h"
#include "views/ItemListEntryPrefabView.h"
#include "views/RankingPanelPrefabView.h"

namespace game {
namespace {

constexpr char kTabListPrefab[] = "ItemList";
constexpr char kBackdrop[] = "BackdropValley";
constexpr int kTitleText = 80420000;
constexpr int kCandidateTitleText = 80130084;
constexpr int kSupporterTitleText = 80434000;
/// The places from 1 to 3 have a look of their own; all after them share the fourth.
constexpr int kOwnLookPlaces = 3;

struct Tab {
  int labelTextId;
  RequestKind kind;
  const char* cellKey;
  void (*send)();
};

// The index is the tab number. OnInitPanel, ShowTabHeaders and FillCell use 0, 1 and 2 directly,
// so a change of order here has to be made there too. The cell keys must differ, because
// OnCellFill finds the tab by them.
constexpr Tab kTabs[] = {
    {80434010, RequestKind::GetCandidateRanking, "RankCandidateCell", PlayerRequests::Request136},
    {80126031, RequestKind::GetSupporterRanking, "RankSupporterCell", PlayerRequests::Request137},
    {80126032, RequestKind::GetVoterRanking, "RankVoterCell", PlayerRequests::Request138},
};

// Puts the number into the node's name: "Look{}" with 4 finds "Look4". The pattern is a parameter
// and so not known at compile time, which is why it goes through fmt::runtime.
Ref<ViewNode> NodeOf(ViewRegistry& cell, std::string_view pattern, int number) {
  return cell.GetNode(fmt::format(fmt::runtime(pattern), number));
}

}  // namespace

void RankingPanel::Describe(TypeBuilder<RankingPanel>& type) { type.Base<UIPanelBase>(); }

int RankingPanel::HeaderMode() const { return kTitleText; }

std::string RankingPanel::BackdropSpriteName() const { return kBackdrop; }

std::vector<std::string> RankingPanel::PreloadAssetPaths() {
  std::vector<std::string> paths{kTabListPrefab};
  for (const Tab& tab : kTabs) paths.emplace_back(tab.cellKey);
  return paths;
}

// Each request kind is tied to its tab number here, so an answer that comes after a click on
// another tab is still shown with its own headers and cells.
void RankingPanel::OnInitPanel() {
  AddResponseListener(RequestKind::GetCandidateRanking,
                      {this, [this](const ResponseEnvelope& answer) { OnTabAnswer(0, answer); }});
  AddResponseListener(RequestKind::GetVoterRanking,
                      {this, [this](const ResponseEnvelope& answer) { OnTabAnswer(2, answer); }});
  AddResponseListener(RequestKind::GetSupporterRanking,
                      {this, [this](const ResponseEnvelope& answer) { OnTabAnswer(1, answer); }});
  AddEventListener(EventName::ScrollCellBoundEvent, {this, &RankingPanel::OnCellFill});
}

void RankingPanel::OnAssetsReady() { BuildTabs(); }

void RankingPanel::BuildTabs() {
  tabList = InstantiateUnder(kTabListPrefab, View().Tabs()->GetTransform())->GetOrAddComponent<ItemList>();
  Ref<ItemList::Entry> first;
  for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
    const Ref<ItemList::Entry> entry =
        tabList->AddItem({this, [this, tab] { OnTabClicked(tab); }}, kTabs[tab].labelTextId, tab == 0);
    if (tab == 0) first = entry;
  }
  if (first) tabList->RefreshEntries(first->GetGameObject());
}

void RankingPanel::OnTabClicked(int tab) {
  // The mode changes with the answer, not with the click. It starts at -1, so the first request
  // for tab 0 passes this check, while a click on the tab already shown sends nothing.
  if (mode != tab) kTabs[tab].send();
}

// The entries, mode and tabKey are all set before the headers and the list are redrawn, since both
// read them.
void RankingPanel::OnTabAnswer(int tab, const ResponseEnvelope& answer) {
  entries = OrderBy(answer.message.rankingEntries.Values(),
                    [](const rules::RankingEntry& entry) { return entry.rank; });
  mode = tab;
  tabKey = kTabs[tab].cellKey;
  ShowTabHeaders();
  RefreshList();
}

void RankingPanel::ShowTabHeaders() {
  View().CandidateHeader()->SetActive(mode == 0);
  View().SupporterHeader()->SetActive(mode == 1);
  View().VoterHeader()->SetActive(mode == 2);
}

RecyclingScrollView& RankingPanel::List() { return *View().Ranks()->GetComponent<RecyclingScrollView>(); }

void RankingPanel::RefreshList() {
  RecyclingScrollView& list = List();
  // The old cells go back before prefabKey changes, as the tabs use different prefabs.
  list.ReleaseAllCells();
  list.content->SetLocalPosition(Vector3::Zero());
  View().EmptyNote()->SetActive(entries.empty());
  // An empty ranking leaves the source and the key as they were; the cell count of 0 set below
  // means there is nothing to fill.
  if (!entries.empty()) {
    list.SetDataSource(entries);
    list.cellPool.prefabKey = tabKey;
  }
  list.cellCount = static_cast<int>(entries.size());
  list.RefillFrom(0);
}

// The event carries the cell first and its data second. Cells whose name matches no tab, and data
// that is not a ranking entry, are ignored, so events from other lists do no harm here.
void RankingPanel::OnCellFill(const EventArgs& args) {
  const Ref<GameObject> cell = args.Get<Ref<GameObject>>(0);
  if (!cell) return;
  const int tab = FindIndex(kTabs, [&](const Tab& each) { return cell->Name() == each.cellKey; });
  if (tab < 0) return;
  const std::optional<rules::RankingEntry> entry = args[1].TryAs<rules::RankingEntry>();
  if (!entry) return;
  FillCell(tab, *cell, *entry);
}

// A cell holds four looks, each with its own set of numbered nodes; one is switched on and the
// texts go into that set. Rank 2 turns on Mark2 and Look2 and writes to Rank2 and Score2. Rank 7
// turns on MarkLower and Look4 and writes to Rank4 and Score4.
void RankingPanel::FillCell(int tab, GameObject& cell, const rules::RankingEntry& entry) {
  ViewRegistry& view = cell.GetOrAddComponent<ViewRegistry>();
  for (int place = 1; place <= kOwnLookPlaces; ++place)
    NodeOf(view, "Mark{}", place)->SetActive(place == entry.rank);
  view.GetNode("MarkLower")->SetActive(entry.rank > kOwnLookPlaces);
  // The lower bound keeps the node number valid for a rank below 1, which would otherwise ask for
  // a node such as Look0.
  const int look = std::clamp(entry.rank, 1, kOwnLookPlaces + 1);
  for (int each = 1; each <= kOwnLookPlaces + 1; ++each)
    NodeOf(view, "Look{}", each)->SetActive(each == look);

  UiUtil::SetText(NodeOf(view, "Rank{}", look)->GetText(), std::to_string(entry.rank));
  UiUtil::SetText(NodeOf(view, "Score{}", look)->GetText(), std::to_string(entry.score));
  // The candidates' tab has no player to name. The voters' tab ends after the name, as its cells
  // show no candidate.
  if (tab > 0) UiUtil::SetText(NodeOf(view, "Name{}", look)->GetText(), entry.playerName);
  if (tab == 2) return;

  const Shared<ProfileRow> candidate = ConfigTables::GetRow<ProfileRow>(entry.collectionRowId);
  if (!candidate) return;
  if (tab == 0) {
    UiUtil::SetTextById(NodeOf(view, "Title{}", look)->GetText(), kCandidateTitleText,
                        {candidate->GetNameText()});
    UiUtil::SetText(NodeOf(view, "Line{}", look)->GetText(), candidate->GetTitleText());
  } else {
    UiUtil::SetTextById(NodeOf(view, "Title{}", look)->GetText(), kSupporterTitleText,
                        {candidate->GetTitleText(), candidate->GetNameText()});
  }
  ShowPicture(NodeOf(view, "PictureA{}", look)->GetImage(), candidate->firstPicture);
  ShowPicture(NodeOf(view, "PictureB{}", look)->GetImage(), candidate->secondPicture);
}

void RankingPanel::CloseSelf() { UIPanelManager::OpenPanel(PanelKey::Vote, {}, this); }

void RankingPanel::OnClosed() {
  // The cells are released before their pools are destroyed below, and the list is touched only if
  // its object still exists.
  if (const Ref<GameObject> ranks = View().Ranks()->GetGameObject()) List().ReleaseAllCells();
  for (const std::string& path : PreloadAssetPaths()) GameObjectPool::Instance().DestroyPool(path);
}

}  // namespace game
