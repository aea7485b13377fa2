/*
 * Tests the activity screen, first its pure calculations and then its handling of web replies. For
 * the replies, a loopback server answers real HTTP requests, and the finished request is handed to
 * the game root under a callback name, as a list of choices or a confirmation. What the player
 * then sees is read from the open panels and the UI state.
 */
#include "app/CannedAnswers.h"
#include "engine/application/Application.h"
#include "model/RequestChannel.h"
#include "screens/HubFixture.h"
#include "support/LoopbackServer.h"
#include "ui/screens/events/ActivityContentView.h"
#include "ui/screens/events/ActivityPanel.h"
#include "util/web/HttpRequest.h"

namespace game {
namespace {

TEST(ActivityTrack, ScrollsFromTheEarlierOfTheFirstDueStepAndTheFurthestReached) {
  struct Case {
    int firstClaimable, frontier, steps;
    float position;
  };
  // The two steps may come in either order: 2 with 6 and 6 with 2 both scroll to step 2. Both
  // four-step tracks give 1, even from step 0, while step 0 of five gives 0.
  const Case cases[] = {
      {2, 6, 10, 2.0f / 6 + 2 * 0.048f},  // about 0.4293
      {6, 2, 10, 2.0f / 6 + 2 * 0.048f}, {0, 3, 4, 1}, {3, 3, 4, 1}, {0, 0, 5, 0},
  };
  for (const auto& [claimable, frontier, steps, position] : cases)
    EXPECT_FLOAT_EQ(ActivityPanel::TrackPosition(claimable, frontier, steps), position)
        << steps << " " << frontier;
  EXPECT_NEAR(ActivityPanel::TrackPosition(2, 6, 10), 0.4293f, 0.0001f);
}

TEST(ActivityTasks, TheTargetIsTheFirstUnreachedThresholdInListOrder) {
  EXPECT_EQ(ActivityContentView::TargetOf({100, 300, 600}, 350), 600);
  // Once every threshold is reached, the last one stays as the target.
  EXPECT_EQ(ActivityContentView::TargetOf({100, 300, 600}, 700), 600);
  // The list is not sorted first: 600 is unreached and stands at the front, so it is taken without
  // a look at the rest.
  EXPECT_EQ(ActivityContentView::TargetOf({600, 100, 300}, 350), 600);
  EXPECT_EQ(ActivityContentView::TargetOf({300, 100, 600}, 200), 300);
  EXPECT_EQ(ActivityContentView::TargetOf({}, 10), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The choice event's tab is open; replies of a real web server on this machine reach its callbacks.
class ActivityChoiceReplies : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    Application::SetScriptedReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // One route for each kind of reply: a list, a refusal by code, a server error, text that is
    // not JSON, a reply that stalls, and a bare 0 as confirmation.
    server.Serve("/list", {.body = R"({"code": 0, "options": [2, 1]})"});
    server.Serve("/refused", {.body = R"({"code": 80250027})"});
    server.Serve("/broken", {.status = 500, .body = "no"});
    server.Serve("/prose", {.body = "the service is busy"});
    server.Serve("/slow", {.body = R"({"code": 0, "options": [1]})", .stalls = true});
    server.Serve("/chosen", {.body = "0"});
    rules::GameMessage events;
    events.timedEventChanges.Set(
        61000113, {.id = 61000113, .start = DateTime(2026, 3, 1), .end = DateTime(2199, 1, 1)});
    canned->Add(RequestKind::GetTimedEvents, events);
    // Has to be in place before the panel opens, so that the event below comes from the canned
    // answers.
    RequestChannel::Instance()->InstallStandIn(canned);
    UIPanelManager::OpenPanel(PanelKey::Activity,
                              ValuesOnly([](UIPanel& panel) { panel.ApplyArgument("61000113"); }));
    AwaitPanel(PanelKey::Activity);
  }

  // Fetches the path and gives the finished request to the game root under the callback's name.
  // Success, error and abort all take the same way, so the receiver has to tell them apart.
  void Deliver(const std::string& path, const std::string& callback, float timeout = 25) {
    const auto request =
        MakeShared<util::HttpRequest>(util::RequestHost::Instance(), server.Url(path), timeout);
    request->name = callback;
    const auto done = [request](util::HttpRequest&) { GameRoot::Instance().OnWebRequestDone(*request); };
    request->onSuccess = ValuesOnly(done);
    request->onError = ValuesOnly(done);
    request->onAbort = ValuesOnly(done);
    request->Send();
    // Measured in real time, because the server is real. It is longer than the default timeout of
    // 25 seconds, so a stalled request ends by its own timeout first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) RunFrames();
    // A few more frames let the panels act on the reply.
    RunFrames(5);
  }

  LoopbackServer server;
  std::shared_ptr<app::CannedAnswers> canned = std::make_shared<app::CannedAnswers>();
};

TEST_F(ActivityChoiceReplies, AListOpensTheChoicesAndAConfirmationKeepsTheChoiceAndCloses) {
  Deliver("/list", ActivityPanel::kChoiceListCallback);
  AwaitPanel(PanelKey::ActivityChoice);
  const auto choices = UIPanelManager::Find<ActivityChoicePanel>();
  // The options keep the order in which the server sent them.
  EXPECT_EQ(choices->Options(), (std::vector<int>{2, 1}));
  Deliver("/chosen", ActivityChoicePanel::kSubmitCallback);
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PanelKey::ActivityChoice));
  // The choice is remembered under the event's id, not the option's.
  EXPECT_TRUE(GameBehaviour::GetUiState().countsByIdB.ContainsKey(61000113));
}

TEST_F(ActivityChoiceReplies, AFailureOrACodeIsShownAndProseOrASilenceOpensNothing) {
  // This reply arrives with a good status; only the code in its body makes it a refusal.
  Deliver("/refused", ActivityPanel::kChoiceListCallback);
  EXPECT_TRUE(IsOpen(PanelKey::MessageBox));
  EXPECT_FALSE(IsOpen(PanelKey::ActivityChoice));
  {
    const ExpectedError failed("failed with status 500");
    Deliver("/broken", ActivityPanel::kChoiceListCallback);
  }
  EXPECT_THAT(TextOf(PanelKey::MessageBox, "Message"), testing::HasSubstr(GameRoot::GetText(80150040)));
  Deliver("/prose", ActivityPanel::kChoiceListCallback);
  {
    const ExpectedError stalled("ActivityChoiceList failed");
    // A timeout of one second cuts off the stalled reply, whose list would otherwise have opened
    // the choices.
    Deliver("/slow", ActivityPanel::kChoiceListCallback, 1);
  }
  EXPECT_FALSE(IsOpen(PanelKey::ActivityChoice));
}

}  // namespace
}  // namespace game
