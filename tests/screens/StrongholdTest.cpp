#include "app/CannedAnswers.h"
#include "core/ObjectValueTags.h"
#include "model/PlayerProfile.h"
#include "model/RequestChannel.h"
#include "protocol/ResponseEnvelope.h"
#include "screens/HubFixture.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/screens/league/StrongholdPanel.h"

namespace game {
namespace {

constexpr auto kStronghold = PanelKey::Stronghold;

/// The player's own site, garrisoned by the party that a new player has.
class Stronghold : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    auto canned = std::make_shared<app::CannedAnswers>();
    rules::GameMessage site;
    site.stronghold =
        rules::StrongholdInfo{.ownerId = PlayerDataCache::Instance()->profile->playerId, .firstKind = 1};
    canned->Add(RequestKind::GetStronghold, site);
    RequestChannel::Instance()->InstallStandIn(canned);
    UIPanelManager::OpenPanel(kStronghold, {}, nullptr, /*closeAll=*/true);
    AwaitPanel(kStronghold);
    RunSeconds(1);
  }
};

TEST_F(Stronghold, AGarrisonedUnitSwellsWhilePressedAndOpensNothing) {
  const std::array<int, 4> units = UIPanelManager::Find<StrongholdPanel>()->SlotUnits().value();
  // An empty slot would make the press below prove nothing.
  ASSERT_GT(units[1], 0);
  GameObject& touch = Node(kStronghold, "Touch1");
  InputQueue::MoveMouse(RectTransformUtility::ScreenRect(touch.GetRectTransform()).Center());
  InputQueue::Press(KeyCode::Mouse0);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(touch.GetTransform().LocalScale().x, 1.05f) << "the press swells the figure by a twentieth";
  // Released on the spot where it was pressed, which makes a full click; the last check shows that
  // it still opens no other panel.
  InputQueue::Release(KeyCode::Mouse0);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(touch.GetTransform().LocalScale().x, 1);
  // The touch area carries the id of the unit in its own slot, here slot 1.
  EXPECT_EQ(GameBehaviour::GetValueTags(touch).GetPrimaryInt(), units[1]);
  EXPECT_EQ(UIPanelManager::GetTopPanel()->Name(), kStronghold);
}

TEST_F(Stronghold, StandsInTheValleyOfItsOwnWorldBackdropWhichTheRecordsPutAway) {
  const Ref<GameObject> grounds = GameObject::Find("StrongholdGrounds");
  ASSERT_TRUE(grounds);
  EXPECT_TRUE(grounds->ActiveSelf());
  EXPECT_FALSE(UIPanelManager::GetBackdropImage().Enabled()) << "the root canvas shows no picture over it";

  Click(kStronghold, "RecordsButton");
  AwaitPanel(PanelKey::StrongholdRecords);
  RunFrames(2);
  // The Ref turns false because the object is destroyed and not merely hidden, as an inactive one
  // would still be found through it.
  EXPECT_FALSE(grounds);
  EXPECT_TRUE(UIPanelManager::GetBackdropImage().Enabled());
}

}  // namespace
}  // namespace game
