/*
 * Checks what the player sees once a battle is over: the victory panel BattleResult, the defeat
 * panel BattleEnd and the reward popup. A test first writes the outcome where the screens look for
 * it, in the player's cache, the UI state and the fixture's answer. Show then wraps answer in the
 * battle setup and opens the panel afresh, and the test reads the panel's named nodes or clicks
 * its buttons. Config rows are changed in place through the pointer from GetRow, so such a change
 * has to come before the panel that reads it opens.
 */
#include <gtest/gtest.h>

#include "data/rows/Rows.h"
#include "engine/assets/AssetLibrary.h"
#include "model/LevelScaledValue.h"
#include "protocol/AnswerFlag.h"
#include "protocol/ResponseEnvelope.h"
#include "screens/HubFixture.h"
#include "support/SampleIds.h"
#include "ui/framework/ItemCell.h"
#include "ui/screens/results/BattleResultPanel.h"
#include "ui/screens/results/RewardResultPopup.h"

namespace game {
namespace {

using sample::kMillpond;
using sample::kValley;

class BattleResultTest : public AtHubTest {
 protected:
  /// Opens the screen as a battle of that mode does, and waits for its intro to end.
  void Show(std::string_view key, int resultMode) {
    // The mode is written into the stage's own row, and the panel finds that stage through
    // selectedEntryId, so both are set before the panel opens. With closeAll, a second Show in one
    // test starts without the panel of the first.
    ConfigTables::GetRow<StageConfigRow>(kMillpond)->resultMode = resultMode;
    GameBehaviour::GetUiState().selectedEntryId = kMillpond;
    GameBehaviour::GetUiState().battleSetup = MakeShared<ResponseEnvelope>(answer);
    UIPanelManager::OpenPanel(key, nullptr, nullptr, /*closeAll=*/true);
    RunSeconds(2);
  }

  // Reads the count field of the cells and not their text, in the order in which the children are
  // found, so a test can check both the page and its order.
  static std::vector<int> CountsShownIn(GameObject& parent) {
    return Select(parent.GetComponentsInChildren<ItemCell>(), [](const auto& cell) { return cell->count; });
  }

  // Becomes the battle's answer when Show is called, so its notices and values are filled in
  // before that.
  GameMessage answer;
};

TEST_F(BattleResultTest, AWeaponsGainSpansTheLevelsThatItPassed) {
  // Levels 1 and 2 take 50 and 60 of a weapon of this quality.
  LevelScaledValue sword(ConfigTables::GetRow<EquipmentRow>(40000101), 1, 1);
  // The quality decides how much experience a level takes, so it is set before the gain is worked
  // out.
  sword.row->quality = 2;
  sword.Update({.level = 1, .exp = 40, .rank = 1});
  // The two updates give the value a before and an after. From 40 at level 1 to 5 at level 3 is 50
  // - 40 = 10, plus the whole 60 of level 2, plus 5, which makes 75.
  sword.Update({.level = 3, .exp = 5, .rank = 1});
  EXPECT_EQ(BattleResultPanel::GetExperienceGained(sword), 75);
}

// Bit n of objectiveMask belongs to GoalStar n: 0b101 has bits 0 and 2, so the middle star stays
// empty. The same stage in Trial mode hides the goals altogether.
TEST_F(BattleResultTest, AVictoryShowsWhichStarsOfTheStageAreEarned) {
  // The first and the third goal, as the answer to the battle leaves them.
  PlayerDataCache::Instance()->clearedStages.Set(kMillpond, {.id = kMillpond, .objectiveMask = 0b101});
  Show(PanelKey::BattleResult, 0);
  const auto starOf = [&](std::string_view name) {
    return Node(PanelKey::BattleResult, name).GetComponent<Image>()->GetSprite()->Name();
  };
  EXPECT_EQ(starOf("GoalStar0"), "IconStar");
  EXPECT_EQ(starOf("GoalStar1"), "IconStarEmpty");
  EXPECT_EQ(starOf("GoalStar2"), "IconStar");
  EXPECT_EQ(TextOf(PanelKey::BattleResult, "GoalText1"), "Nobody falls");

  Show(PanelKey::BattleResult, ResultMode::Trial);
  EXPECT_FALSE(Shows(PanelKey::BattleResult, "Goals"));
}

TEST_F(BattleResultTest, RewardsComeInPagesOfTenAndFlipOnlyOnce) {
  // Each reward has its own count, so the counts on show tell which page is open: 1 to 10, 11 to
  // 20, then 21 to 23.
  for (int count = 1; count <= 23; ++count) answer.notices.push_back({.id = ItemId::Coin, .count = count});
  Show(PanelKey::BattleResult, ResultMode::Trial);
  GameObject& grid = Node(PanelKey::BattleResult, "RewardGrid");
  // A cell that faces the viewer squarely has a forward z of 1. Below 0.99 it is turned by more
  // than about 8 degrees, so it is still in the middle of its flip.
  const auto isFlipping = [&] { return grid.GetTransform().GetChild(0).Forward().z < 0.99f; };
  EXPECT_FALSE(Shows(PanelKey::BattleResult, "PreviousPageButton"));

  Click(PanelKey::BattleResult, "NextPageButton");
  EXPECT_TRUE(isFlipping());
  // This click comes while the second page is still flipping, and must lead on to the third page
  // all the same.
  Click(PanelKey::BattleResult, "NextPageButton");
  EXPECT_EQ(CountsShownIn(grid), (std::vector{21, 22, 23}));
  EXPECT_FALSE(Shows(PanelKey::BattleResult, "NextPageButton"));

  RunSeconds(1);
  Click(PanelKey::BattleResult, "PreviousPageButton");
  EXPECT_EQ(CountsShownIn(grid).size(), 10u);
  // The second page has had its flip already, so on the way back its ten cells stand still at
  // once.
  EXPECT_FALSE(isFlipping());
}

TEST_F(BattleResultTest, TheBarFillsOnceForEachLevelBeforeTheBannerComes) {
  // From half of level 1 (40) through level 2 to a quarter of level 3 (80): 0.5 + 1 + 0.25 seconds.
  PlayerDataCache::Instance()->profile->level = 3;
  PlayerDataCache::Instance()->profile->exp = 20;
  // The bar starts at level 3 - 2 = 1, where 20 of 40 is the half, and ends at 20 of 80, the
  // quarter expected below.
  GameBehaviour::GetUiState().pendingPopupValue = 20;
  answer.values.Set(rules::AnswerFlag::LevelsGained, 2);
  Show(PanelKey::BattleResult, 0);
  Click(PanelKey::BattleResult, "ContinueButton");

  // The whole way takes 1.75 seconds. The checks at 1.5 and at 2.1 seconds lie on either side of
  // it, so a banner that comes too early fails as well as one that never comes.
  RunSeconds(1.5f);
  EXPECT_FALSE(Shows(PanelKey::BattleResult, "BackButton"));
  RunSeconds(0.6f);
  EXPECT_TRUE(Shows(PanelKey::BattleResult, "BackButton"));
  EXPECT_FLOAT_EQ(Node(PanelKey::BattleResult, "ExperienceFill").GetComponent<Image>()->FillAmount(), 0.25f);
}

TEST_F(BattleResultTest, AfterALevelGainedTheBannerComesUnderTheLevelUpPanelNotBeforeIt) {
  // A click on the banner's buttons in a frame between the two would be taken by the panel as it arrives.
  PlayerDataCache::Instance()->profile->level = 2;
  answer.values.Set(rules::AnswerFlag::LevelsGained, 1);
  GameBehaviour::GetUiState().pendingPopupFlag = true;
  Show(PanelKey::BattleResult, 0);
  Click(PanelKey::BattleResult, "ContinueButton");

  // RunUntil stops as soon as the button shows and no frame runs after it, so the level-up panel
  // has to be there already at that moment.
  ASSERT_TRUE(RunUntil([&] { return Shows(PanelKey::BattleResult, "BackButton"); }, 5));
  const Ref<UIPanel> levelUp = UIPanelManager::FindOpenPanel(PanelKey::LevelUp);
  ASSERT_TRUE(levelUp);
  EXPECT_TRUE(levelUp->IsVisibleFlag());
  EXPECT_TRUE(levelUp->GetGameObject().ActiveInHierarchy());
}

TEST_F(BattleResultTest, AStageThatIsWonOnlyOnceCanStillBeRetriedAfterADefeat) {
  // The rule sits on the stage's group and not on the stage. After a victory it replaces the retry
  // button with a notice, while the defeat panel keeps the button.
  ConfigTables::GetRow<StageGroupRow>(kValley)->groupKind = StageGroupKind::NoRetry;
  Show(PanelKey::BattleResult, 0);
  Click(PanelKey::BattleResult, "ContinueButton");
  RunSeconds(1);
  EXPECT_TRUE(Shows(PanelKey::BattleResult, "RetryUnavailable"));
  EXPECT_FALSE(Shows(PanelKey::BattleResult, "RetryButton"));

  Show(PanelKey::BattleEnd, 0);
  EXPECT_TRUE(Shows(PanelKey::BattleEnd, "RetryButton"));
}

TEST_F(BattleResultTest, ALeagueBattleShowsItsPointsAndAStreakOfMoreThanOne) {
  answer.values.Set(rules::AnswerFlag::Counter17, 12);
  answer.values.Set(rules::AnswerFlag::Counter19, 3);
  Show(PanelKey::BattleResult, ResultMode::League);
  EXPECT_EQ(TextOf(PanelKey::BattleResult, "SpecialGainText"), "+12");
  EXPECT_TRUE(Shows(PanelKey::BattleResult, "SpecialCountText"));
  EXPECT_EQ(TextOf(PanelKey::BattleResult, "SpecialCountText"), "3 wins in a row");

  // With no values in the answer the gain reads as zero and is still shown with its sign.
  answer.values.Clear();
  Show(PanelKey::BattleEnd, ResultMode::League);
  EXPECT_EQ(TextOf(PanelKey::BattleEnd, "SpecialGainText"), "+0");
  EXPECT_EQ(TextOf(PanelKey::BattleEnd, "FirstButtonText"), "My Stronghold");
}

TEST_F(BattleResultTest, TheBannerLeadsToTheHubOrElseToTheChapter) {
  Show(PanelKey::BattleEnd, ResultMode::Event);
  Click(PanelKey::BattleEnd, "FirstButton");
  AwaitPanel(PanelKey::Hub);
  EXPECT_EQ(GameBehaviour::GetUiState().returnPanelKey, "");

  Show(PanelKey::BattleEnd, ResultMode::Event);
  Click(PanelKey::BattleEnd, "SecondButton");
  AwaitPanel(PanelKey::CollectionGroup);
}

TEST_F(BattleResultTest, ThePopupListsItsRewardsUntilConfirmed) {
  // The popup is put under the Hub's transform and not opened through the panel manager, which is
  // why its texts and its button are looked up under the Hub's key below.
  const Ref<GameObject> popup =
      GameBehaviour::InstantiateUnder(engine::LoadAsset<GameObject>("RewardResultPopup"),
                                      UIPanelManager::FindOpenPanel(PanelKey::Hub)->GetTransform());
  popup->AddComponent<RewardResultPopup>().Setup(
      {{.id = ItemId::Coin, .count = 3}, {.id = ItemId::Premium, .count = 1}},
      RewardResultPopup::ResultRecord{70, 8});
  RunFrames(3);
  EXPECT_EQ(CountsShownIn(*popup), (std::vector{3, 1}));
  EXPECT_EQ(TextOf(PanelKey::Hub, "SecondValueText"), "8");

  Click(PanelKey::Hub, "ConfirmButton");
  // The reference turns false once its object is destroyed, so this checks that the popup is gone
  // and not merely hidden.
  EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace game
