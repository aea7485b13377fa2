/*
 * Tests two stronghold screens: one plays a change of level in timed steps, the other introduces a
 * battle and loads its scene. Both take their input from the shared UiState, so the tests write
 * the answer or the unit slots there before they open the panel. In the first battle test a
 * listener holds the scene load back, which lets the repeated openings of the battle screen be
 * counted against a single load.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/SceneName.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "engine/assets/SceneManager.h"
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
    // The code in arg1 picks the course that the panel plays, while the site's firstKind stays 5
    // in all the cases.
    site.arg1 = code;
    site.stronghold = rules::StrongholdInfo{.ownerId = "rival", .firstKind = 5};
    GameBehaviour::GetUiState().currentAnswer = MakeShared<ResponseEnvelope>(site);
    UIPanelManager::OpenPanel(PanelKey::StrongholdChange);
    AwaitPanel(PanelKey::StrongholdChange);
    return *UIPanelManager::Find<StrongholdChangePanel>();
  }
};

TEST_F(StrongholdChange, ARiseShowsTheLowerLevelFirstAndAFallTheHigherWithTheirWaits) {
  // The site stands at 5 after the change. A rise therefore starts from 5 - 1 = 4 and a fall from
  // 5 + 1 = 6, while code 7 shows 5 itself and has three waits instead of five.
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
    // Longer than the longest course, which takes 0.5 + 2.0 + 3.2 + 0.5 + 0.3 = 6.5 s.
    RunSeconds(8);
    EXPECT_EQ(panel.Waits(), waits) << code;
    EXPECT_TRUE(panel.CanClose());
    // By the end the panel has set the code in the shared answer to 0, so the next round installs
    // a new answer.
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

TEST_F(StrongholdBattleIntro, FeaturesTheOnlyMemberAndLoadsTheBattleOnceWhileItsScreenReopens) {
  UiState& state = GameBehaviour::GetUiState();
  state.unitSlotsA = {};
  // The third slot and not the first, so the featured unit has to be found behind empty slots.
  state.unitSlotsA[2] = GameBehaviour::GetPlayerRecord(10000001);
  state.unitSlotsB = {};

  // The loading scene takes ten seconds to come: its load is held back until the test lets it go.
  struct Loads {
    std::vector<std::string> requested;
    AsyncOperation* held = nullptr;
  };
  // The listener keeps its own share of this record, which stays valid even if a scene is
  // requested after the test body has ended.
  const auto loads = std::make_shared<Loads>();
  SceneManager::SceneRequested() += ValuesOnly([loads](const std::string& name, AsyncOperation& operation) {
    loads->requested.push_back(name);
    // Set while the load is being requested, so it cannot finish first; IsDone stays false as long
    // as this holds.
    operation.allowSceneActivation = false;
    loads->held = &operation;
  });

  UIPanelManager::OpenPanel(PanelKey::StrongholdBattleIntro);
  AwaitPanel(PanelKey::StrongholdBattleIntro);
  StrongholdBattleIntroPanel& intro = *UIPanelManager::Find<StrongholdBattleIntroPanel>();
  ASSERT_TRUE(intro.FeaturedAttacker());
  EXPECT_EQ(intro.FeaturedAttacker()->row->id, 10000001);
  EXPECT_FALSE(intro.FeaturedDefender());
  // Bram's outfit has no model: he stands as its picture. The empty side shows nobody.
  RunFrames(5);
  EXPECT_EQ(SpriteOf(PanelKey::StrongholdBattleIntro, "AttackerPicture"), "BramFigure");
  EXPECT_FALSE(Shows(PanelKey::StrongholdBattleIntro, "DefenderPicture"));
  EXPECT_EQ(intro.TransitionsOpened(), 0);

  // The battle screen opens after 2 s, and again at 5 s and 8 s while the load holds.
  RunSeconds(10);
  // Openings at 2, 5 and 8 s fall within the ten seconds; a further one at 11 s would not.
  EXPECT_EQ(intro.TransitionsOpened(), 3);
  EXPECT_EQ(intro.BattleLoads(), 1);
  EXPECT_EQ(loads->requested, std::vector<std::string>{SceneName::RecordScene});
  ASSERT_TRUE(loads->held);
  EXPECT_FALSE(loads->held->IsDone());
  EXPECT_NE(SceneManager::GetActiveScene().name, SceneName::RecordScene);

  // Shown anew while the load holds, the battle screen starts no second load.
  intro.OnTransitionOpened();
  RunFrames(2);
  EXPECT_EQ(intro.BattleLoads(), 1);
  EXPECT_EQ(loads->requested.size(), 1u);
}

TEST_F(StrongholdBattleIntro, AUnitWhoseOutfitHasAModelStandsAsTheModelAlone) {
  // The art has to be there before the panel opens and chooses between model and picture.
  GiveAnimatedArt({19000101});
  UiState& state = GameBehaviour::GetUiState();
  state.unitSlotsA = {};
  state.unitSlotsA[0] = GameBehaviour::GetPlayerRecord(10000001);
  state.unitSlotsB = {};
  UIPanelManager::OpenPanel(PanelKey::StrongholdBattleIntro);
  AwaitPanel(PanelKey::StrongholdBattleIntro);
  RunFrames(5);
  EXPECT_FALSE(Shows(PanelKey::StrongholdBattleIntro, "AttackerPicture"));
  // The model is loaded beside the hidden picture.
  EXPECT_EQ(Node(PanelKey::StrongholdBattleIntro, "AttackerModel").GetTransform().ChildCount(), 2);
}

}  // namespace
}  // namespace game
