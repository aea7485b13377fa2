/*
 * Exercises the large test panel of wrapper A: its layout, its class-wide event subscriptions, the
 * lines it logs and the numbers it submits. Tests click buttons by label, deliver service answers
 * as text to the runner object, and read back drawn controls, logged lines and handler counts.
 * Subscriptions, the stored score and the settings belong to classes and not to one panel, so
 * several tests compare counts with a value taken beforehand. Lines are taken once before a step
 * whenever only the lines of that step may count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/gui/Gui.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "mobile/demo/panels/WrapperATestPanel.h"
#include "mobile/panels/PanelTest.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

using engine::Rect;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class WrapperAPanel : public PanelTest {
 protected:
  WrapperAPanel() : PanelTest(kTallWidth, kTallHeight) {}

  /// Hands the text to the service's message method, as the phone does.
  static void Deliver(std::string_view method, std::string_view text) {
    engine::GameObject::Find(ServiceWrapperA::kRunnerName)
        ->SendMessage(method, base::Value(std::string(text)));
  }

  // Finds the text anywhere in a line and tells only that it was logged, not how often; tests that
  // need the number use Count.
  static bool Logged(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& line : lines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(WrapperAPanel, WithoutAUserTheTitleStandsThreeTitleStepsDownAndTheSectionsFollow) {
  Spawn<WrapperATestPanel>();
  RunFrames(2);
  ASSERT_EQ(Drawn(WrapperATestPanel::kTitle).size(), 1u);
  // The title stands at 10 + 3 * 50 = 160, because the space of three title steps stays free while
  // no user is signed in.
  EXPECT_EQ(Drawn(WrapperATestPanel::kTitle)[0].rect, Rect(10, 160, 1334, 40));
  EXPECT_EQ(Drawn(WrapperATestPanel::kSignIn)[0].rect, Rect(10, 210, 200, 75));
  EXPECT_EQ(Drawn(WrapperATestPanel::kLoadGroups)[0].rect, Rect(230, 210, 200, 75));
  EXPECT_EQ(Drawn(WrapperATestPanel::kLoadUserIds)[0].rect, Rect(450, 300, 200, 75));
  EXPECT_EQ(Drawn("Stored score: 0")[0].rect, Rect(10, 440, 1334, 40));
  const auto send = Drawn(WrapperATestPanel::kSendText);
  ASSERT_EQ(send.size(), 2u);
  EXPECT_EQ(send[0].rect, Rect(890, 490, 200, 75));
  // Each section heading stands 140 below the last row and its own row 50 lower, so the next
  // section's row is at 490 + 140 + 50 = 680. The same steps then give 820 and 870 for the data
  // section.
  EXPECT_EQ(send[1].rect, Rect(890, 680, 200, 75));
  EXPECT_EQ(Drawn(WrapperATestPanel::kDataHeading)[0].rect, Rect(10, 820, 1334, 40));
  EXPECT_EQ(Drawn(WrapperATestPanel::kLoadDataRecord)[0].rect, Rect(10, 870, 200, 75));
  EXPECT_TRUE(Drawn("User: ").empty());
}

TEST_F(WrapperAPanel, TheSignedInUserShowsInThreeLinesAndADestroyedImageIsNotDrawn) {
  Spawn<WrapperATestPanel>();
  RunFrames();
  // The three fields are the id, the name and the detail line, in the order in which the panel
  // draws them.
  Deliver("OnSignInSucceeded", "player.bravo|Bravo|Second line");
  RunFrames();
  // The lines are only 10 apart and fit into the space kept for them, so the title stays at 160
  // whether or not a user is signed in.
  EXPECT_EQ(Drawn("User: player.bravo").at(0).rect, Rect(100, 10, 1334, 40));
  EXPECT_EQ(Drawn("Name: Bravo").at(0).rect, Rect(100, 20, 1334, 40));
  EXPECT_EQ(Drawn("Detail: Second line").at(0).rect, Rect(100, 30, 1334, 40));
  EXPECT_EQ(Drawn(WrapperATestPanel::kTitle).at(0).rect, Rect(10, 160, 1334, 40));

  // The image, then the same image destroyed: the pixel at its middle goes back to the background.
  engine::Texture2D& image = engine::Texture2D::Create(engine::Bitmap(2, 2, {255, 0, 0, 255}));
  ServiceWrapperA::GetLocalUser()->secondSizeImage = image;
  RunFrames();
  // The point lies 47 pixels from the left and 47 from the top, as the bitmap counts its rows from
  // the bottom of the 1000-high screen.
  EXPECT_GT(engine::TakeScreenshot().At(47, 1000 - 47).r, 200);
  // The user record still refers to the image after this, so the panel has to find out for itself
  // that it is gone before it draws.
  engine::DestroyImmediate(&image);
  RunFrames();
  EXPECT_LT(engine::TakeScreenshot().At(47, 1000 - 47).r, 50);
}

TEST_F(WrapperAPanel, OnlyTheFirstPanelSubscribesAndBothDraw) {
  // Other code may have subscribed already, so only the growth is checked: two panels add one
  // handler.
  const size_t before = ServiceWrapperA::NoticeReceived().Count();
  Spawn<WrapperATestPanel>("First");
  Spawn<WrapperATestPanel>("Second");
  RunFrames(2);
  EXPECT_TRUE(WrapperATestPanel::Initialised());
  EXPECT_EQ(ServiceWrapperA::NoticeReceived().Count(), before + 1);
  EXPECT_EQ(Drawn(WrapperATestPanel::kTitle).size(), 2u);
  // Drops the lines logged so far, so that the count below covers this one notice.
  TakeLines();
  Deliver("OnNotice", "");
  const auto lines = TakeLines();
  EXPECT_EQ(Count(lines, WrapperATestPanel::kNoticeLine), 1);
}

TEST_F(WrapperAPanel, AScoreOfAnotherUserLeavesTheStoredValueAndOneOfUserBIsKept) {
  Spawn<WrapperATestPanel>();
  RunFrames();
  Deliver("OnSignInSucceeded", "player.charlie|Charlie|Third");
  // After the board's id come its two keys, 2 and 1, then id, score, rank and one more field.
  // Charlie is signed in but is not the panel's user B, so the 12345 is logged and not stored.
  Deliver("OnEntryScoresLoaded", "board.one^^2^^1^^player.charlie^^12345^^4^^0");
  RunFrames();
  EXPECT_EQ(WrapperATestPanel::StoredValue(), 0);
  EXPECT_EQ(Drawn("Stored score: 0").size(), 1u);
  auto lines = TakeLines();
  EXPECT_TRUE(Logged(lines, "Wrapper A: score / 100 = 123.45"));
  EXPECT_TRUE(Logged(lines, "Wrapper A: score = 12345"));
  EXPECT_FALSE(Logged(lines, WrapperATestPanel::kScoreIsBLine));

  Deliver("OnSignInSucceeded", "player.bravo|Bravo|Second");
  Deliver("OnEntryScoresLoaded", "board.one^^2^^1^^player.bravo^^-700^^1^^0");
  RunFrames();
  EXPECT_EQ(WrapperATestPanel::StoredValue(), -700);
  EXPECT_EQ(Drawn("Stored score: -700").size(), 1u);
  lines = TakeLines();
  // The division keeps the fraction only where there is one: 12345 gives 123.45, and -700 gives
  // -7.
  EXPECT_TRUE(Logged(lines, "Wrapper A: score / 100 = -7"));
  EXPECT_TRUE(Logged(lines, WrapperATestPanel::kScoreIsBLine));
}

TEST_F(WrapperAPanel, AReloadedPanelReceivesTheClassEventsAndADestroyedOneNever) {
  WrapperATestPanel& first = Spawn<WrapperATestPanel>("First");
  RunFrames();
  // Destroys the panel but leaves the class's subscriptions in place, so the next two messages
  // still reach handlers that have no panel to work for.
  engine::DestroyImmediate(&first.GetGameObject());
  Deliver("OnSignInSucceeded", "player.bravo|Bravo|Second");
  // With no panel alive, the kept subscriptions call nobody: the dead panel's user B is not matched.
  Deliver("OnEntryScoresLoaded", "board.one^^2^^1^^player.bravo^^55^^1^^0");
  RunFrames();
  EXPECT_EQ(WrapperATestPanel::StoredValue(), 0);
  EXPECT_FALSE(Logged(TakeLines(), "Wrapper A: score = 55"));

  // The panel of the reloaded scene takes the events, with its own ids.
  WrapperATestPanel& second = engine::GameObject::Create("Second").AddComponent<WrapperATestPanel>();
  // This panel is made without the fixture's Spawn, so its id is set by hand, and before the first
  // frame runs.
  second.IdB = "player.bravo";
  RunFrames();
  Deliver("OnEntryScoresLoaded", "board.one^^2^^1^^player.bravo^^66^^1^^0");
  RunFrames();
  EXPECT_EQ(WrapperATestPanel::StoredValue(), 66);
  EXPECT_TRUE(Logged(TakeLines(), WrapperATestPanel::kScoreIsBLine));
}

TEST_F(WrapperAPanel, LogAThenLogBShareOneCounter) {
  WrapperATestPanel& panel = Spawn<WrapperATestPanel>();
  RunFrames();
  Click(WrapperATestPanel::kLogA);
  // The buttons raise the same counter: 201 after the first click, 202 after the other one.
  EXPECT_EQ(panel.Counter, 201);
  Click(WrapperATestPanel::kLogB);
  EXPECT_EQ(panel.Counter, 202);
  const auto lines = TakeLines();
  EXPECT_TRUE(Logged(lines, "player.alpha"));
  EXPECT_TRUE(Logged(lines, "player.bravo"));
}

TEST_F(WrapperAPanel, EachDataRecordClickAddsOneHandlerThatAnswersOnceAndLeaves) {
  Spawn<WrapperATestPanel>();
  RunFrames();
  const size_t before = ServiceWrapperA::DataRecordLoaded().Count();
  Click(WrapperATestPanel::kLoadDataRecord);
  Click(WrapperATestPanel::kLoadDataRecord);
  // A second click does not replace the waiting handler. Two handlers wait now, so the single
  // answer below logs its line twice.
  EXPECT_EQ(ServiceWrapperA::DataRecordLoaded().Count(), before + 2);
  TakeLines();
  // The four fields are text, a byte list, a second value and a number. 9000000000 is above
  // 4294967295, so it comes through whole only if the number is held in more than 32 bits.
  Deliver("OnDataRecordLoaded", "note|1,2,255|7|9000000000");
  auto lines = TakeLines();
  EXPECT_EQ(Count(lines, WrapperATestPanel::kDataLine), 2);
  EXPECT_TRUE(Logged(lines, "Wrapper A: data text = note"));
  EXPECT_THAT(lines, Contains(HasSubstr("Wrapper A: data first = 1,2,255")));
  EXPECT_TRUE(Logged(lines, "Wrapper A: data second = 7"));
  EXPECT_TRUE(Logged(lines, "Wrapper A: data number = 9000000000"));
  // Both handlers removed themselves while the event was being raised, so the count is back where
  // it began.
  EXPECT_EQ(ServiceWrapperA::DataRecordLoaded().Count(), before);

  Click(WrapperATestPanel::kLoadDataRecord);
  TakeLines();
  // A failed load comes through the same event as a good one, so this handler too must leave after
  // its single answer.
  Deliver("OnDataRecordFailed", "12|no such record");
  lines = TakeLines();
  EXPECT_TRUE(Logged(lines, "Wrapper A: error code = 12"));
  EXPECT_TRUE(Logged(lines, "Wrapper A: error message = no such record"));
  EXPECT_EQ(ServiceWrapperA::DataRecordLoaded().Count(), before);
}

TEST_F(WrapperAPanel, GroupsAreListedAndTheFirstGroupsBoardsFollowOnce) {
  Spawn<WrapperATestPanel>();
  RunFrames();
  Click(WrapperATestPanel::kLoadGroups);
  TakeLines();
  // Groups come three fields at a time, with the id in the middle. Finding group.two in the lines
  // shows that the list goes past the first group.
  Deliver("OnGroupsLoaded", "Group one|group.one|The first|Group two|group.two|The second");
  auto lines = TakeLines();
  EXPECT_TRUE(Logged(lines, WrapperATestPanel::kGroupsLoadedLine));
  EXPECT_TRUE(Logged(lines, "group.two"));
  // Subscribed once: a second answer finds no handler of the panel.
  Deliver("OnGroupsLoaded", "Group three|group.three|The third");
  EXPECT_FALSE(Logged(TakeLines(), WrapperATestPanel::kGroupsLoadedLine));

  // The answer names its group first, then the board's caption, detail and id. Like the group list
  // it is taken once, and the second answer below leaves no trace.
  Deliver("OnGroupItemsLoaded", "group.one|Board caption|Board detail|board.one");
  lines = TakeLines();
  EXPECT_TRUE(Logged(lines, "Board caption"));
  EXPECT_TRUE(Logged(lines, "board.one"));
  Deliver("OnGroupItemsLoaded", "group.one|Other caption|Other detail|board.two");
  EXPECT_FALSE(Logged(TakeLines(), "Other caption"));
}

TEST_F(WrapperAPanel, AnswersThatDoNotFitLeaveOneLineAndThePanelDrawing) {
  Spawn<WrapperATestPanel>();
  RunFrames();
  Deliver("OnSignInSucceeded", "player.bravo|Bravo|Second");
  TakeLines();
  // A board without a score of keys 2 and 1, and messages the service cannot read.
  Deliver("OnEntryScoresLoaded", "board.one^^0^^0^^player.bravo^^5^^1^^0");
  EXPECT_TRUE(Logged(TakeLines(), WrapperATestPanel::kNoScoreLine));
  Deliver("OnEntryScoresLoaded", "board.one^^x");
  Deliver("OnNamedValueUpdated", "value.charlie|NaN-ish");
  Deliver("OnDataRecordLoaded", "only");
  RunFrames(2);
  EXPECT_EQ(Drawn(WrapperATestPanel::kTitle).size(), 1u);
  EXPECT_EQ(WrapperATestPanel::StoredValue(), 0);
}

TEST_F(WrapperAPanel, StoppingKeyedResultsTakesOneSubscriptionAndSaysHowTheResultWent) {
  WrapperATestPanel& panel = Spawn<WrapperATestPanel>();
  RunFrames();
  // Taken after the panel has started, so it already includes the start-up subscription; the click
  // adds one on top.
  const size_t before = ServiceWrapperA::EntryRequestFinished().Count();
  Click(WrapperATestPanel::kLogB);
  EXPECT_EQ(ServiceWrapperA::EntryRequestFinished().Count(), before + 1);
  TakeLines();
  panel.StopKeyedResults(base::MakeShared<ServiceRecordB1>(ServiceWrapperA::GetEntry("board.one")));
  EXPECT_EQ(ServiceWrapperA::EntryRequestFinished().Count(), before);
  // With the extra subscription already gone, a second stop takes nothing more away and only logs
  // the failure line for its error.
  panel.StopKeyedResults(base::MakeShared<ServiceRecordB1>(ServiceWrapperA::GetEntry("board.one"),
                                                           base::MakeShared<CodeMessageResult>(3, "late")));
  const auto lines = TakeLines();
  EXPECT_THAT(lines, Contains(HasSubstr(std::string(WrapperATestPanel::kKeyedStoppedLine))));
  EXPECT_THAT(lines, Contains(HasSubstr(std::string(WrapperATestPanel::kKeyedStoppedOnFailureLine))));
  // The start-up subscription stays.
  EXPECT_EQ(ServiceWrapperA::EntryRequestFinished().Count(), before);
}

TEST_F(WrapperAPanel, TheSubmitButtonsKeepTheirNumbersWhenValuesAreKeptLocally) {
  Spawn<WrapperATestPanel>();
  RunFrames();
  // Not kept: nothing is stored.
  Click(WrapperATestPanel::kSubmitD);
  EXPECT_EQ(ServiceWrapperA::GetStoredNumber("value.delta"), 0);

  // One shared settings object decides whether a submitted value is kept, so the same click on D
  // that stored nothing above now stores its number.
  ServiceSettingsAssetA::Instance().storeValuesLocally = true;
  // C's id is no number, so it reads as 0 and C submits 0 + 2.432.
  Click(WrapperATestPanel::kSubmitC);
  Click(WrapperATestPanel::kSubmitD);
  // An exact comparison holds here, because adding 0 leaves the float unchanged.
  EXPECT_EQ(ServiceWrapperA::GetStoredNumber("value.charlie"), 2.432f);
  EXPECT_EQ(ServiceWrapperA::GetStoredNumber("value.delta"), 88.66f);
  EXPECT_EQ(ServiceWrapperA::ParseNumber("12.5"), 12.5f);
  EXPECT_EQ(ServiceWrapperA::ParseNumber("twelve"), 0);
  // The same setting governs parsing: "12.5" read as 12.5 a moment ago and reads as 0 now. Turning
  // it off also keeps it from staying on in the shared object for later tests.
  ServiceSettingsAssetA::Instance().storeValuesLocally = false;
  EXPECT_EQ(ServiceWrapperA::ParseNumber("12.5"), 0);
}

}  // namespace
}  // namespace mobile
