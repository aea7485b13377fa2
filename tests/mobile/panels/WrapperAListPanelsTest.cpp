/*
 * Feeds service answers as text to the two list panels of wrapper A and checks the rows, popups
 * and colours they draw. Each test spawns its panel and runs a frame first, then delivers messages
 * to the service's runner object and runs another frame before it reads the controls. The key list
 * needs both the ids and the user descriptions to show a row, while the score table places rows by
 * rank and chooses between two tables by its mode.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/panels/WrapperAListPanels.h"
#include "mobile/panels/PanelTest.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

using engine::Rect;

class WrapperALists : public PanelTest {
 protected:
  WrapperALists() : PanelTest(kTallWidth, kTallHeight) {}

  // The runner is found by name and used at once, so the service must have created it by then; the
  // tests spawn their panel before the first delivery.
  static void Deliver(std::string_view method, std::string_view text) {
    engine::GameObject::Find(ServiceWrapperA::kRunnerName)
        ->SendMessage(method, base::Value(std::string(text)));
  }

  /// The labels of the last frame in drawing order, each with its top edge.
  static std::vector<std::pair<std::string, float>> Labels() {
    std::vector<std::pair<std::string, float>> labels;
    for (const engine::GuiControl& control : engine::GuiPass::Current().Controls()) {
      if (control.kind == engine::GuiControl::Kind::Label) labels.emplace_back(control.text, control.rect.y);
    }
    return labels;
  }
};

TEST_F(WrapperALists, TheKeyListShowsRowsOnlyOnceTheIdsArriveAndSkipsIdsWithoutAUser) {
  WrapperAKeyListPanel& panel = Spawn<WrapperAKeyListPanel>();
  RunFrames();
  EXPECT_TRUE(Drawn(WrapperAKeyListPanel::kIdHeader).empty());
  Click(WrapperAKeyListPanel::kLoadLabel);
  // The users are described before the id list arrives, because a row needs a known user.
  // Player.bravo is left out on purpose, to be in the list without one.
  Deliver("OnUserLoaded", "player.alpha|Alpha detail|Alpha");
  Deliver("OnUserLoaded", "player.charlie|Charlie detail|Charlie");
  Deliver("OnUserIdsLoaded", "player.alpha|player.bravo|player.charlie");
  RunFrames();
  EXPECT_TRUE(panel.Ready);
  EXPECT_EQ(Drawn("player.alpha").at(0).rect, Rect(10, 160, 100, 40));
  EXPECT_EQ(Drawn("Alpha detail").at(0).rect, Rect(150, 160, 100, 40));
  // Bravo was never described: Charlie takes the second row.
  EXPECT_TRUE(Drawn("player.bravo").empty());
  // Rows are 70 apart, so the second stands at 160 + 70 = 230. The place is counted over the rows
  // shown, not over the ids received.
  EXPECT_EQ(Drawn("player.charlie").at(0).rect, Rect(10, 230, 100, 40));
  const auto placeholders = Drawn(WrapperAKeyListPanel::kNoPicture);
  // One placeholder for each of the two rows; the skipped id must not leave one behind.
  ASSERT_EQ(placeholders.size(), 2u);
  EXPECT_EQ(placeholders[1].rect, Rect(300, 230, 100, 40));
  EXPECT_EQ(Drawn(WrapperAKeyListPanel::kRowSecondLabel).at(1).rect, Rect(650, 230, 150, 30));
  EXPECT_EQ(Drawn(WrapperAKeyListPanel::kShowAllFirstLabel).at(0).rect, Rect(500, 10, 180, 50));

  // The handler left with the first list: a failed list later changes nothing, and Ready stays.
  Deliver("OnUserIdsFailed", "3|gone");
  EXPECT_TRUE(panel.Ready);
}

TEST_F(WrapperALists, AFailedIdListLeavesTheKeyListNotReady) {
  WrapperAKeyListPanel& panel = Spawn<WrapperAKeyListPanel>();
  RunFrames();
  Click(WrapperAKeyListPanel::kLoadLabel);
  // The failure ends the wait for this click, so the good list that follows finds no handler and
  // Ready stays false.
  Deliver("OnUserIdsFailed", "3|gone");
  Deliver("OnUserIdsLoaded", "player.alpha");
  EXPECT_FALSE(panel.Ready);
}

TEST_F(WrapperALists, TheNamedRequestCarriesEachIdOnce) {
  Spawn<WrapperAKeyListPanel>();
  RunFrames();
  Click(WrapperAKeyListPanel::kSendLabel);
  Click(WrapperAKeyListPanel::kSendNamedLabel);
  const auto& pending = ServiceWrapperA::GetPendingRequests();
  ASSERT_EQ(pending.size(), 2u);
  // The ends of the ordered map stand for the two clicks: the first request names nobody, the last
  // names both ids.
  EXPECT_TRUE(pending.begin()->second->otherIds.empty());
  EXPECT_EQ(pending.rbegin()->second->otherIds,
            (std::vector<std::optional<std::string>>{std::string(WrapperAKeyListPanel::kNamedIdA),
                                                     std::string(WrapperAKeyListPanel::kNamedIdB)}));
}

TEST_F(WrapperALists, TheTableShowsRanksOneToNineInTheirOwnRows) {
  WrapperATablePanel& panel = Spawn<WrapperATablePanel>();
  RunFrames();
  // Before the first scores: title, buttons and headers only.
  EXPECT_EQ(
      Labels(),
      (std::vector<std::pair<std::string, float>>{
          {"Score table", 20}, {"Rank", 90}, {"Score", 90}, {"Id", 90}, {"Name", 90}, {"Picture", 90}}));
  Deliver("OnUserLoaded", "player.bravo|Bravo detail|Bravo");
  // After three leading fields the text holds groups of four: id, score, rank and one more. The
  // third leading field chooses the table, 0 here. So player.x has 500 points at rank 5, and
  // player.y has rank 10.
  Deliver("OnEntryScoresLoaded",
          "player.alpha^^0^^0^^player.bravo^^900^^1^^0^^player.alpha^^800^^2^^0^^player.x^^500^^5^^0^^player."
          "y^^1^^10^^0");
  RunFrames();
  ASSERT_TRUE(panel.Entry);
  EXPECT_EQ(Drawn("900").at(0).rect, Rect(100, 160, 100, 40));
  EXPECT_EQ(Drawn("Bravo detail").at(0).rect, Rect(400, 160, 100, 40));
  EXPECT_EQ(Drawn("800").at(0).rect, Rect(100, 230, 100, 40));
  // The rank fixes the row and not the place in the list: 160 + (5 - 1) * 70 = 440, with the rows
  // of ranks 3 and 4 left free.
  EXPECT_EQ(Drawn("500").at(0).rect, Rect(100, 440, 100, 40));
  // Rank 10 is never shown; rows whose user was never described have no name, only their button.
  EXPECT_TRUE(Drawn("player.y").empty());
  // One button for each of the ranks 1, 2 and 5, so the third button stands in the row of rank 5.
  EXPECT_EQ(Drawn(WrapperATablePanel::kRowLabel).size(), 3u);
  EXPECT_EQ(Drawn(WrapperATablePanel::kRowLabel).at(2).rect, Rect(650, 440, 100, 30));
  EXPECT_EQ(engine::FindObjectsOfType<MessageDialogRunner>().at(0)->message,
            WrapperATablePanel::kLoadedMessage);
}

TEST_F(WrapperALists, TheModeButtonsSwitchTablesAndTheCurrentOneIsGreen) {
  WrapperATablePanel& panel = Spawn<WrapperATablePanel>();
  RunFrames();
  Deliver("OnEntryScoresLoaded", "player.alpha^^0^^0^^player.a^^10^^1^^0");
  // Both tables are loaded before any click, the second marked by the 1 in its third field, so
  // switching only chooses which one is drawn.
  Deliver("OnEntryScoresLoaded", "player.alpha^^0^^1^^player.b^^20^^1^^0");
  RunFrames();
  EXPECT_EQ(Drawn("player.a").size(), 1u);
  // Pixels inside the two buttons, counted from the bottom of the 1000-high screen.
  auto isGreen = [](const engine::Bitmap& shot, int topY) {
    // Bitmap rows count from the bottom while the layout counts from the top. A tinted button has
    // no red or blue at all, and the test for some green keeps black from passing.
    const auto pixel = shot.At(805, 1000 - topY);
    return pixel.r == 0 && pixel.b == 0 && pixel.g > 0;
  };
  engine::Bitmap shot = engine::TakeScreenshot();
  // The upper button, at 15, belongs to the second table and the lower one, at 75, to the first;
  // mode 0 therefore colours the lower one.
  EXPECT_FALSE(isGreen(shot, 15));
  EXPECT_TRUE(isGreen(shot, 75));

  // In the pass of the click the first button was drawn before the click, the second after it: neither is
  // green. From the next pass on the first is.
  Click(WrapperATablePanel::kSecondTableLabel);
  EXPECT_EQ(panel.Mode, 1);
  shot = engine::TakeScreenshot();
  EXPECT_FALSE(isGreen(shot, 15));
  EXPECT_FALSE(isGreen(shot, 75));
  RunFrames();
  EXPECT_TRUE(Drawn("player.a").empty());
  EXPECT_EQ(Drawn("player.b").size(), 1u);
  shot = engine::TakeScreenshot();
  EXPECT_TRUE(isGreen(shot, 15));
  EXPECT_FALSE(isGreen(shot, 75));
  Click(WrapperATablePanel::kFirstTableLabel);
  EXPECT_EQ(panel.Mode, 0);
}

TEST_F(WrapperALists, AFailedScoreAnswerOpensTheFailurePopupAndLeavesTheTableEmpty) {
  WrapperATablePanel& panel = Spawn<WrapperATablePanel>();
  RunFrames();
  // The bar separates the error from the entry's fields: code 4 and the text "offline" follow the
  // three leading fields.
  Deliver("OnEntryScoresFailed", "player.alpha^^0^^0^^4|offline");
  // This text cannot be read as scores, so it must neither set Entry nor open a second popup; the
  // count of one below covers both answers.
  Deliver("OnEntryScoresLoaded", "player.alpha^^zero");
  RunFrames();
  EXPECT_FALSE(panel.Entry);
  const auto dialogs = engine::FindObjectsOfType<MessageDialogRunner>();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0]->message, WrapperATablePanel::kFailedMessage);
  // The panel goes on drawing after both bad answers.
  EXPECT_EQ(Drawn(WrapperATablePanel::kTitle).size(), 1u);
}

}  // namespace
}  // namespace mobile
