/*
 * Checks the league ranking panel: which places get a promotion mark, a demotion mark or a medal,
 * how the overall tab asks for and orders its list, and what is left when there is no group
 * answer. The group list reaches the panel through otherAnswer in the shared UI state, which has
 * to be set before the panel opens. The overall list comes through the canned answers, which SetUp
 * installs in the request channel. Marks reads the visible cells back as tuples, so one comparison
 * covers place, zones and medal together.
 */
#include "app/CannedAnswers.h"
#include "base/Collections.h"
#include "core/ObjectValueTags.h"
#include "model/RequestChannel.h"
#include "protocol/ResponseEnvelope.h"
#include "screens/HubFixture.h"
#include "ui/screens/league/LeagueRankingPanel.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"
#include "views/ItemListEntryPrefabView.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr auto kRanking = PanelKey::LeagueRanking;

// An empty playerId is replaced by one built from tier and rank, so Entry(3, 9) is "player-3-9".
// The overall test relies on this to tell which player ended up at which place after the ranks are
// renumbered.
rules::LeagueEntry Entry(int tier, int rank, std::string playerId = {}) {
  return {.playerId = playerId.empty() ? fmt::format("player-{}-{}", tier, rank) : playerId,
          .name = fmt::format("Watcher {}", rank),
          .tier = tier,
          .rank = rank,
          .avatarId = 18100001};
}

rules::GameMessage AnswerOf(const std::vector<rules::LeagueEntry>& entries) {
  rules::GameMessage answer;
  // Keys run from 100 in the order of the vector and say nothing about rank, so a list that
  // appears in order of place was sorted by the panel.
  for (int key = 0; key < std::ssize(entries); ++key) answer.leagueEntries.Set(key + 100, entries[key]);
  return answer;
}

class LeagueRanking : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    // The channel gets the same shared object the tests hold, so answers added later with
    // canned->Add are still found.
    RequestChannel::Instance()->InstallStandIn(canned);
  }

  /// Opens on a group of that many players of tier 2, whose fractions are 0.2 and 0.1, given in reverse.
  void OpenOnGroup(int count) {
    std::vector<rules::LeagueEntry> entries;
    for (int rank = count; rank >= 1; --rank) entries.push_back(Entry(2, rank));
    GameBehaviour::GetUiState().otherAnswer = MakeShared<ResponseEnvelope>(AnswerOf(entries));
    UIPanelManager::OpenPanel(kRanking);
    AwaitPanel(kRanking);
  }

  LeagueRankingPanel& Panel() { return *UIPanelManager::Find<LeagueRankingPanel>(); }

  /// The shown cells by place: whether each shows the promotion mark, the demotion mark and a medal.
  std::vector<std::tuple<int, bool, bool, bool>> Marks() {
    std::vector<std::tuple<int, bool, bool, bool>> marks;
    for (const Ref<ObjectValueTags>& tags :
         Node(kRanking, "Entries").GetComponentsInChildren<ObjectValueTags>()) {
      GameObject& cell = tags->GetGameObject();
      // A recycling list may keep inactive cells, whose marks are not on screen and must not be
      // counted.
      if (!cell.ActiveSelf()) continue;
      const auto entry = tags->value.As<rules::LeagueEntry>();
      // The rank comes from the entry tagged on the cell and the marks from its child nodes, so
      // marks left over from an earlier entry show up as a mismatch.
      marks.emplace_back(entry.rank,
                         GameBehaviour::FindChildComponentByName(cell, "PromotionMark")->ActiveSelf(),
                         GameBehaviour::FindChildComponentByName(cell, "DemotionMark")->ActiveSelf(),
                         GameBehaviour::FindChildComponentByName(cell, "Medal")->ActiveSelf());
    }
    return marks;
  }

  std::shared_ptr<app::CannedAnswers> canned = std::make_shared<app::CannedAnswers>();
};

TEST_F(LeagueRanking, ThirtyPlacesAtAFifthAndATenthPromoteSixAndDemoteThree) {
  OpenOnGroup(30);
  EXPECT_EQ(Panel().Mode(), LeagueRankingPanel::kGroupMode);
  EXPECT_EQ(Panel().PromotionCount(), 6);
  EXPECT_EQ(Panel().DemotionStart(), 27);
  // With 30 places, 30 * 0.2 = 6 are promoted. 30 * 0.1 = 3 are demoted, so the demotion start is
  // 30 - 3 = 27 and the zone begins after it, at places 28 to 30. The first three places have
  // medals.
  const auto expected = [](int place) { return std::tuple(place, place <= 6, place > 27, place <= 3); };
  const auto marks = Marks();
  // The list shows only some of the 30 places at a time, so a lower bound is checked. Six cells
  // are enough to see all the promoted places.
  ASSERT_GE(marks.size(), 6);
  for (int index = 0; index < std::ssize(marks); ++index) EXPECT_EQ(marks[index], expected(index + 1));

  // The last places come in as the list scrolls to its end.
  Node(kRanking, "Entries").GetComponent<RecyclingScrollView>()->RefillFromEnd(0);
  RunFrames(3);
  const auto last = Marks();
  // Counting back from 30, four cells reach place 27, the last one outside the demotion zone, so
  // both sides of that border are seen.
  ASSERT_GE(last.size(), 4);
  EXPECT_EQ(std::get<0>(last.back()), 30);
  // A recycled cell that showed a promoted place shows only the demotion mark now.
  for (const auto& mark : last) EXPECT_EQ(mark, expected(std::get<0>(mark)));
  EXPECT_EQ(TextOf(kRanking, "TierName"), "Candle");
}

TEST_F(LeagueRanking, ThreeAtAFifthEachPromoteOneAndDemoteNone) {
  // Tier 4 promotes and demotes a fifth.
  rules::GameMessage answer = AnswerOf({Entry(4, 2), Entry(4, 1), Entry(4, 3)});
  GameBehaviour::GetUiState().otherAnswer = MakeShared<ResponseEnvelope>(answer);
  UIPanelManager::OpenPanel(kRanking);
  AwaitPanel(kRanking);
  // ceil(0.6) = 1 promoted; 3 - floor(0.6) = 3, so no place is in the demotion zone.
  EXPECT_EQ(Panel().PromotionCount(), 1);
  EXPECT_EQ(Panel().DemotionStart(), 3);
  const auto marks = Marks();
  // A medal does not depend on promotion: places 2 and 3 keep theirs although only place 1 moves
  // up.
  EXPECT_EQ(marks, (std::vector<std::tuple<int, bool, bool, bool>>{
                       {1, true, false, true}, {2, false, false, true}, {3, false, false, true}}));
}

TEST_F(LeagueRanking, TheOverallTabAsksOnceAndRanksByTierThenPlace) {
  // The overall list puts the higher tier first, then the better rank, and numbers the places
  // anew: tier 3 rank 9 becomes place 1, tier 2 rank 1 place 2 and tier 2 rank 5 place 3.
  canned->Add(RequestKind::GetLeagueOverallRanking, AnswerOf({Entry(2, 5), Entry(3, 9), Entry(2, 1)}));
  OpenOnGroup(4);
  struct Counter : Tracked {
    void Hear(const ResponseEnvelope& answer) { kinds.push_back(answer.message.kind); }
    std::vector<RequestKind> kinds;
  } counter;
  PlayerDataCache::AddAnyResponseListener({&counter, &Counter::Hear});
  // Counts answers heard, not requests sent, so it reaches 1 only once the answer has come back.
  const auto asked = [&] { return std::ranges::count(counter.kinds, RequestKind::GetLeagueOverallRanking); };

  const auto tabs = Node(kRanking, "TabBar").GetComponentsInChildren<ItemListEntryPrefabView>();
  ASSERT_EQ(tabs.size(), 2);
  ClickAt(RectTransformUtility::ScreenRect(*tabs[1]->GetGameObject().GetComponent<RectTransform>()).Center());
  EXPECT_EQ(asked(), 1);
  EXPECT_EQ(Panel().Mode(), LeagueRankingPanel::kOverallMode);
  ASSERT_TRUE(Panel().OverallEntries());
  EXPECT_THAT(
      Select(*Panel().OverallEntries(), [](const auto& entry) { return std::pair(entry.tier, entry.rank); }),
      ElementsAre(Pair(3, 1), Pair(2, 2), Pair(2, 3)));
  EXPECT_THAT(Select(*Panel().OverallEntries(), [](const auto& entry) { return entry.playerId; }),
              ElementsAre("player-3-9", "player-2-1", "player-2-5"));

  // Leaving the overall tab and returning to it has to use the list already held, so the count of
  // answers stays at 1.
  ClickAt(RectTransformUtility::ScreenRect(*tabs[0]->GetGameObject().GetComponent<RectTransform>()).Center());
  ClickAt(RectTransformUtility::ScreenRect(*tabs[1]->GetGameObject().GetComponent<RectTransform>()).Center());
  EXPECT_EQ(asked(), 1);
  EXPECT_EQ(Panel().Mode(), LeagueRankingPanel::kOverallMode);
}

TEST_F(LeagueRanking, WithoutAGroupAnswerTheViewIsEmpty) {
  GameBehaviour::GetUiState().otherAnswer = nullptr;
  UIPanelManager::OpenPanel(kRanking);
  AwaitPanel(kRanking);
  // The group list has to exist and be empty rather than be null; the assertion also guards the
  // dereference that follows.
  ASSERT_TRUE(Panel().GroupEntries());
  EXPECT_TRUE(Panel().GroupEntries()->empty());
  EXPECT_FALSE(Shows(kRanking, "OwnTier"));
  EXPECT_EQ(Panel().PromotionCount(), 0);
}

}  // namespace
}  // namespace game
