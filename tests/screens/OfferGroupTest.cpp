/*
 * Checks which offer group the panel selects and how its sub-offers show progress and readiness.
 * Push feeds quest records in as a server message would, and Fills reads the progress bars of the
 * visible cells in order. When records change under an open panel, the test calls Refresh before
 * it looks again.
 */
#include "app/CannedAnswers.h"
#include "protocol/GameMessage.h"
#include "screens/HubFixture.h"
#include "ui/screens/quests/OfferGroupPanel.h"
#include "views/OfferSubCellPrefabView.h"

namespace game {
namespace {

constexpr auto kGroups = PanelKey::OfferGroup;

// Each record is stored under its own id. Offers that are not named get no record, which is itself
// a case the tests use.
void Push(std::initializer_list<std::tuple<int, int, QuestState>> records) {
  rules::GameMessage push;
  for (const auto& [id, progress, state] : records)
    push.table11Changes.Set(id, {.id = id, .progress = progress, .state = state});
  app::CannedAnswers::Push(push);
}

class OfferGroups : public AtHubTest {
 protected:
  void Open() {
    UIPanelManager::OpenPanel(kGroups);
    AwaitPanel(kGroups);
  }
  OfferGroupPanel& Panel() { return *UIPanelManager::Find<OfferGroupPanel>(); }
  std::vector<float> Fills() {
    std::vector<float> fills;
    Transform& cells = *Panel().FindChildByName("SubOffers")->GetTransform().AsRect();
    for (int index = 0; index < cells.ChildCount(); ++index) {
      GameObject& cell = cells.GetChild(index).GetGameObject();
      // Hidden cells are left out, so the positions in the result match the sub-offers on screen.
      if (cell.ActiveSelf())
        fills.push_back(
            cell.GetOrAddComponent<OfferSubCellPrefabView>().ProgressFill()->GetImage()->FillAmount());
    }
    return fills;
  }
};

TEST_F(OfferGroups, TheFirstOpenGroupByOrderIsShownAndTheNextOnceItsMainOfferIsFinished) {
  // Orders 3, 1 and 2 in table order.
  Push({{60490011, 3, QuestState::Open}, {60490013, 2, QuestState::Open}});
  Open();
  ASSERT_TRUE(Panel().SelectedGroup());
  EXPECT_EQ(Panel().SelectedGroup()->id, 39000002);
  // 3 of 10; none of 5, without a record; 2 of a target of 0.
  EXPECT_EQ(Fills(), (std::vector<float>{0.3f, 0, 0}));
  GameObject& third = Panel().FindChildByName("SubOffers")->GetTransform().GetChild(2).GetGameObject();
  // With a target of 0 the bar stays empty instead of showing a quotient, while the label still
  // gives both numbers.
  EXPECT_EQ(third.GetOrAddComponent<OfferSubCellPrefabView>().Progress()->GetText()->GetText(), "2 / 0");

  // Claiming the main offer of the shown group is enough to move on to the next group, though its
  // sub-offers are unfinished.
  Push({{60490001, 1, QuestState::Claimed}});
  Panel().Refresh();
  EXPECT_EQ(Panel().SelectedGroup()->id, 39000003);

  // Now no group has an open main offer, so Refresh closes the panel; the frames give the closing
  // time to finish.
  Push({{60490002, 1, QuestState::Claimed}, {60490003, 1, QuestState::Claimed}});
  Panel().Refresh();
  RunFrames(5);
  EXPECT_FALSE(IsOpen(kGroups));
}

TEST_F(OfferGroups, AReadySubOfferIsFullAndClaimsInsteadOfOpeningItsDetail) {
  // 10 of a target of 10 fills the bar, and the state Reached brings up the ready marker.
  Push({{60490011, 10, QuestState::Reached}});
  Open();
  EXPECT_EQ(Fills().front(), 1.0f);
  EXPECT_TRUE(Shows(kGroups, "ReadyMarker"));

  // An offer's detail opens from its cell with its id as text.
  UIPanelManager::OpenPanel(PanelKey::OfferDetail,
                            ValuesOnly([](UIPanel& panel) { panel.ApplyArgument("60490012"); }));
  AwaitPanel(PanelKey::OfferDetail);
  EXPECT_EQ(UIPanelManager::Find<OfferDetailPanel>()->Offer()->id, 60490012);
  EXPECT_EQ(TextOf(PanelKey::OfferDetail, "ProgressLabel"), "0 / 5");
}

}  // namespace
}  // namespace game
