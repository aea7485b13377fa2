#include "app/CannedAnswers.h"
#include "data/rows/CharacterRows.h"
#include "model/RequestChannel.h"
#include "protocol/ResponseEnvelope.h"
#include "screens/HubFixture.h"
#include "ui/screens/events/ActivityPanel.h"
#include "ui/screens/events/RewardPassPanel.h"
#include "ui/screens/league/StrongholdPanel.h"
#include "ui/screens/ranking/VotePanel.h"

namespace game {
namespace {

/// Answers that lack what a screen shows: each opens an empty or partial view, with a warning and no error
/// line (an error line fails any test), unless the screen takes the gap for an error and says so.
class BadAnswers : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    RequestChannel::Instance()->InstallStandIn(canned);
  }
  void Open(std::string_view key) {
    UIPanelManager::OpenPanel(key, {}, nullptr, /*closeAll=*/true);
    AwaitPanel(key);
    RunSeconds(1);
  }

  std::shared_ptr<app::CannedAnswers> canned = std::make_shared<app::CannedAnswers>();
};

TEST_F(BadAnswers, AStrongholdWithoutItsRecordOrGarrisonOrWithUnknownPartsShowsWhatItHas) {
  canned->Add(RequestKind::GetStronghold, {});
  Open(PanelKey::Stronghold);
  EXPECT_FALSE(UIPanelManager::Find<StrongholdPanel>()->SlotUnits());

  {
    // A site of the player's own while the player has no party: who holds it is not known.
    rules::GameMessage own;
    own.stronghold = rules::StrongholdInfo{.ownerId = PlayerDataCache::Instance()->profile->playerId};
    PlayerDataCache::Instance()->parties.Clear();
    GameBehaviour::GetUiState().selectedUnits = nullptr;
    canned->Add(RequestKind::GetStronghold, own);
    const ExpectedError unknown("the units of the stronghold of " + own.stronghold->ownerId + " are unknown");
    Open(PanelKey::Stronghold);
    EXPECT_EQ(unknown.Count(), 1);
    EXPECT_FALSE(UIPanelManager::Find<StrongholdPanel>()->SlotUnits());
  }

  rules::GameMessage odd;
  odd.stronghold = rules::StrongholdInfo{.ownerId = "rival", .firstKind = 99, .secondKind = -1};
  odd.enemyParty = rules::EnemyPartyRecord{.ownerName = "Nobody"};  // an empty garrison
  canned->Add(RequestKind::GetStronghold, odd);
  Open(PanelKey::Stronghold);
  EXPECT_FALSE(Shows(PanelKey::Stronghold, "FirstKind"));
  EXPECT_FALSE(Shows(PanelKey::Stronghold, "DefenderIcon0"));
  EXPECT_TRUE(Shows(PanelKey::Stronghold, "Empty0"));
  EXPECT_EQ(TextOf(PanelKey::Stronghold, "Owner"), "Nobody");

  Open(PanelKey::StrongholdRecords);
  EXPECT_TRUE(Shows(PanelKey::StrongholdRecords, "EmptyList"));
}

TEST_F(BadAnswers, EventsWithoutRowsOrRecordsOpenEmpty) {
  rules::GameMessage events;
  events.timedEventChanges.Set(61009999,
                               {.id = 61009999, .start = DateTime(2026, 1, 1), .end = DateTime(2199, 1, 1)});
  canned->Add(RequestKind::GetTimedEvents, events);
  Open(PanelKey::Activity);
  EXPECT_TRUE(UIPanelManager::Find<ActivityPanel>()->TabRows().empty());

  Open(PanelKey::RewardPass);
  EXPECT_EQ(UIPanelManager::Find<RewardPassPanel>()->ScrollTarget(), 0);
}

TEST_F(BadAnswers, CountsForUnknownCandidatesChangeNoCell) {
  rules::GameMessage counts;
  counts.values = {{99999999, 7}, {52000002, 5}};
  canned->Add(RequestKind::GetVoteCounts, counts);
  Open(PanelKey::Vote);
  const Transform& list = Node(PanelKey::Vote, "Candidates").GetTransform();
  EXPECT_EQ(list.ChildCount(), static_cast<int>(ConfigTables::GetTable<ProfileRow>().size()));
  EXPECT_EQ(UIPanelManager::Find<VotePanel>()->Counts().GetOr(99999999), 7);
}

}  // namespace
}  // namespace game
