#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "protocol/ResponseEnvelope.h"
#include "screens/HubFixture.h"
#include "ui/screens/league/StrongholdBattleIntroPanel.h"
#include "ui/screens/league/StrongholdChangePanel.h"

namespace game {
namespace {

class StrongholdChange : public AtHubTest {
 protected:
  StrongholdChangePanel& OpenWithCode(int code) {
    rules::GameMessage site;
    site.arg1 = code;
    site.stronghold = rules::StrongholdInfo{.ownerId = "rival", .firstKind = 5};
    GameBehaviour::GetUiState().currentAnswer = MakeShared<ResponseEnvelope>(site);
    UIPanelManager::OpenPanel(PanelKey::StrongholdChange);
    AwaitPanel(PanelKey::StrongholdChange);
    return *UIPanelManager::Find<StrongholdChangePanel>();
  }
};

TEST_F(StrongholdChange, ARiseShowsTheLowerLevelFirstAndAFallTheHigherWithTheirWaits) {
  const std::tuple<int, int, std::vector<float>> cases[] = {
      {StrongholdChangePanel::kLevelRose, 4, {0.5f, 2.0f, 3.2f, 0.5f, 0.3f}},
      {StrongholdChangePanel::kLevelFell, 6, {0.5f, 1.9f, 3.2f, 0.5f, 0.3f}},
      {7, 5, {0.5f, 0.5f, 0.3f}},
  };
  for (const auto& [code, shown, waits] : cases) {
    StrongholdChangePanel& panel = OpenWithCode(code);
    EXPECT_EQ(panel.ShownLevel(), shown) << code;
    EXPECT_FALSE(panel.CanClose());
    Click(PanelKey::StrongholdChange, "CloseButton");
    EXPECT_TRUE(IsOpen(PanelKey::StrongholdChange)) << "the close button waits for the end";
    RunSeconds(8);
    EXPECT_EQ(panel.Waits(), waits) << code;
    EXPECT_TRUE(panel.CanClose());
    EXPECT_EQ(GameBehaviour::GetUiState().currentAnswer->message.arg1, 0);
    Click(PanelKey::StrongholdChange, "CloseButton");
    RunFrames(10);
    EXPECT_FALSE(IsOpen(PanelKey::StrongholdChange));
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class StrongholdBattleIntro : public AtHubTest {};

TEST_F(StrongholdBattleIntro, FeaturesTheOnlyMemberAndLoadsTheBattleOnceHoweverOftenItsScreenShows) {
  UiState& state = GameBehaviour::GetUiState();
  state.unitSlotsA = {};
  state.unitSlotsA[2] = GameBehaviour::GetPlayerRecord(10000001);
  state.unitSlotsB = {};
  UIPanelManager::OpenPanel(PanelKey::StrongholdBattleIntro);
  AwaitPanel(PanelKey::StrongholdBattleIntro);
  StrongholdBattleIntroPanel& intro = *UIPanelManager::Find<StrongholdBattleIntroPanel>();
  ASSERT_TRUE(intro.FeaturedAttacker());
  EXPECT_EQ(intro.FeaturedAttacker()->row->id, 10000001);
  EXPECT_FALSE(intro.FeaturedDefender());
  EXPECT_EQ(intro.TransitionsOpened(), 0);

  // The battle screen shows a second and a third time, as it does while a slow load holds the first.
  intro.OnTransitionOpened();
  intro.OnTransitionOpened();
  intro.OnTransitionOpened();
  EXPECT_EQ(intro.BattleLoads(), 1);
}

}  // namespace
}  // namespace game
