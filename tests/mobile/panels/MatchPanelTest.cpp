#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/panels/LivePanelRelay.h"
#include "mobile/demo/panels/ServiceA4TestPanel.h"
#include "mobile/panels/PanelTest.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"
#include "mobile/services/wrappers/ServiceWrapperA3.h"
#include "mobile/services/wrappers/ServiceWrapperA4.h"

namespace mobile {
namespace {

using Panel = ServiceA4TestPanel;

// The relay on its own: one subscription for the world, heard by the oldest live panel that joined.
struct Listener : engine::Behaviour {
  void Hear(int value) { heard.push_back(value); }
  std::vector<int> heard;
};

class LivePanelRelayTest : public WorldTest {};

TEST_F(LivePanelRelayTest, TheOldestLivePanelHearsEachRaiseOnce) {
  base::RegisterTypes<Listener>();
  base::Event<int> event;
  LivePanelRelay<Listener>& relay = LivePanelRelay<Listener>::Current();
  event += relay.To(&Listener::Hear);
  Listener& first = engine::GameObject::Create("First").AddComponent<Listener>();
  Listener& second = engine::GameObject::Create("Second").AddComponent<Listener>();
  relay.Enlist(first);
  relay.Enlist(second);
  relay.Enlist(first);
  event.Invoke(1);
  EXPECT_EQ(first.heard, std::vector<int>{1});
  EXPECT_TRUE(second.heard.empty());

  engine::DestroyImmediate(engine::GameObject::Find("First"));
  event.Invoke(2);
  EXPECT_EQ(second.heard, std::vector<int>{2});
  engine::DestroyImmediate(engine::GameObject::Find("Second"));
  event.Invoke(3);
  EXPECT_EQ(relay.Receiver(), nullptr);
  // A panel that comes later hears the same subscription.
  Listener& third = engine::GameObject::Create("Third").AddComponent<Listener>();
  relay.Enlist(third);
  event.Invoke(4);
  EXPECT_EQ(third.heard, std::vector<int>{4});
  EXPECT_EQ(event.Count(), 1u);
}

class MatchPanel : public PanelTest {
 protected:
  static constexpr std::string_view kDate = "2026-01-02 03:04:05";

  static std::string Seat(std::string_view id) {
    return std::string(id) + "|1|0|" + std::string(kDate) + "|" + std::string(kDate);
  }
  /// A match whose own player is "me", with the seats given.
  static std::string MatchText(std::string_view id, const std::vector<std::string>& seats) {
    std::string text = std::string(id) + "|0|Duel|" + std::string(kDate) + "|aGk=|me";
    for (const std::string& seat : seats) text += "|" + Seat(seat);
    return text;
  }

  void SetUp() override {
    ServiceWrapperA::EnsureRunner();
    ToRunner("OnUserLoaded", "me|Me|M");
    ToRunner("OnUserLoaded", "friend|Friend|F");
  }

  static void ToRunner(std::string_view method, const std::string& text) {
    engine::GameObject::Find(std::string(ServiceWrapperA::kRunnerName))->SendMessage(method, text);
  }
  static void ToMatches(std::string_view method, const std::string& text) {
    ServiceWrapperA4::Instance()->GetGameObject().SendMessage(method, text);
  }
  static void FileMatch(const std::string& text) { ToMatches("OnMatchesLoaded", text + "^^#end"); }

  /// Presses and releases on the button, then lets frames pass one by one until `done` holds, at most ten.
  template <class Done>
  void ClickUntil(std::string_view label, Done done) {
    ASSERT_EQ(Drawn(label).size(), 1u) << label;
    engine::InputQueue::MoveMouse(engine::GuiPass::ScreenPointOf(Drawn(label)[0]));
    engine::InputQueue::Press(engine::KeyCode::Mouse0);
    engine::InputQueue::Release(engine::KeyCode::Mouse0);
    for (int frame = 0; frame < 10 && !done(); ++frame) RunFrames();
    ASSERT_TRUE(done()) << label;
  }
};

TEST_F(MatchPanel, TheTitleSaysNobodyIsSignedInAndTheButtonsFollowTheLayout) {
  Spawn<Panel>();
  RunFrames(2);
  const std::vector<std::pair<std::string_view, engine::Rect>> expected = {
      {Panel::kSignedOutTitle, {10, 10, 1280, 40}}, {Panel::kLoadLabel, {10, 60, 200, 75}},
      {Panel::kCreateLabel, {230, 60, 200, 75}},    {Panel::kCreateAgainLabel, {450, 60, 200, 75}},
      {Panel::kSendDataLabel, {10, 150, 200, 75}},  {Panel::kTakeTurnLabel, {230, 150, 200, 75}},
      {Panel::kFinishLabel, {450, 150, 200, 75}},   {Panel::kLeaveLabel, {670, 150, 200, 75}}};
  for (const auto& [label, rect] : expected) {
    ASSERT_EQ(Drawn(label).size(), 1u) << label;
    EXPECT_EQ(Drawn(label)[0].rect, rect) << label;
  }
}

// Without a match the four match buttons are greyed and take no click; what is drawn after the panel is not.
TEST_F(MatchPanel, WithoutAMatchTheMatchButtonsAreGreyedAndTakeNoClick) {
  Spawn<Panel>();
  struct After : engine::Behaviour {
    bool enabled = false;
    void OnGUI() override { enabled = engine::GUI::Enabled(); }
  };
  After& after = Spawn<After>();
  RunFrames(2);
  const auto handlers = [] {
    return std::vector<size_t>{
        ServiceWrapperA4::MatchDataChanged().Count(), ServiceWrapperA4::MatchChangedA().Count(),
        ServiceWrapperA4::MatchChangedB().Count(), ServiceWrapperA4::MatchRemovedA().Count()};
  };
  const std::vector<size_t> before = handlers();
  for (const std::string_view label :
       {Panel::kSendDataLabel, Panel::kTakeTurnLabel, Panel::kFinishLabel, Panel::kLeaveLabel}) {
    ASSERT_EQ(Drawn(label).size(), 1u);
    EXPECT_FALSE(Drawn(label)[0].enabled) << label;
    Click(label);
  }
  EXPECT_EQ(handlers(), before);
  EXPECT_TRUE(Drawn(Panel::kLoadLabel)[0].enabled);
  EXPECT_TRUE(after.enabled);

  FileMatch(MatchText("m1", {"me"}));
  RunFrames(2);
  EXPECT_TRUE(Drawn(Panel::kLeaveLabel)[0].enabled);
}

// The first panel of the world starts the service and listens for its readiness once; a panel loaded after
// it is gone hears it all the same, and one line is written for each readiness.
TEST_F(MatchPanel, TheReadinessIsSubscribedOnceAndHeardByTheLivePanel) {
  const size_t subscribed = ServiceWrapperA::SignInFinished().Count();
  Spawn<Panel>("First");
  Spawn<Panel>("Second");
  RunFrames();
  EXPECT_TRUE(Panel::Initialised());
  EXPECT_EQ(ServiceWrapperA::SignInFinished().Count(), subscribed + 1);
  ToRunner("OnSignInSucceeded", "me|Me|M");
  EXPECT_EQ(CountLines(std::string(Panel::kReadyLog) + "True"), 1);

  engine::DestroyImmediate(engine::GameObject::Find("First"));
  engine::DestroyImmediate(engine::GameObject::Find("Second"));
  ToRunner("OnSignInFailed", "4|refused");
  EXPECT_EQ(CountLines(Panel::kReadyLog), 1);
  Spawn<Panel>("Again");
  RunFrames();
  EXPECT_EQ(ServiceWrapperA::SignInFinished().Count(), subscribed + 1);
  ToRunner("OnSignInFailed", "4|refused");
  EXPECT_EQ(CountLines(std::string(Panel::kReadyLog) + "False"), 1);
}

// The turn marks the own seat with 6 and goes to the first other player, ending the pass there; when every
// seat is the player's own, nothing is sent and the pass goes on.
TEST_F(MatchPanel, TheTurnGoesToTheFirstOtherSeatAndEndsThePass) {
  Spawn<Panel>();
  FileMatch(MatchText("m1", {"me", "me"}));
  RunFrames(2);
  const base::Shared<MatchRecord> alone = Panel::CurrentMatch();
  ASSERT_TRUE(alone && alone->current);
  const size_t turns = ServiceWrapperA4::MatchChangedA().Count();
  ClickUntil(Panel::kTakeTurnLabel, [&] { return alone->current->GetNumberB() == 6; });
  EXPECT_EQ(ServiceWrapperA4::MatchChangedA().Count(), turns);
  EXPECT_EQ(Drawn(Panel::kFinishLabel).size(), 1u);

  FileMatch(MatchText("m2", {"me", "friend"}));
  RunFrames();
  const base::Shared<MatchRecord> duel = Panel::CurrentMatch();
  ClickUntil(Panel::kTakeTurnLabel, [&] { return ServiceWrapperA4::MatchChangedA().Count() == turns + 1; });
  EXPECT_EQ(duel->current->GetNumberB(), 6);
  EXPECT_TRUE(Drawn(Panel::kFinishLabel).empty());
  EXPECT_TRUE(Drawn(Panel::kLeaveLabel).empty());
  RunFrames();
  EXPECT_EQ(Drawn(Panel::kFinishLabel).size(), 1u);

  // The failed turn shows its message in a popup and logs it; the handler has left.
  ToMatches("OnMatchChangeAFailed", "5|Not your turn");
  EXPECT_EQ(Popups(), (std::vector<std::string>{std::string(Panel::kTurnFailedTitle) + ": Not your turn"}));
  EXPECT_EQ(CountLines(std::string(Panel::kTurnLog) + "False"), 1);
  EXPECT_EQ(CountLines("Not your turn"), 1);
  EXPECT_EQ(ServiceWrapperA4::MatchChangedA().Count(), turns);
}

TEST_F(MatchPanel, FinishingSetsTwoOnTheFirstSeatAndThreeOnTheSecondWhenThereAreThose) {
  Spawn<Panel>();
  FileMatch(MatchText("m1", {"friend"}));
  RunFrames(2);
  const base::Shared<MatchRecord> match = Panel::CurrentMatch();
  ClickUntil(Panel::kFinishLabel, [&] { return match->participants[0]->GetNumberB() == 2; });

  FileMatch(MatchText("m2", {"friend", "me"}));
  RunFrames();
  const base::Shared<MatchRecord> pair = Panel::CurrentMatch();
  ClickUntil(Panel::kFinishLabel, [&] { return pair->participants[1]->GetNumberB() == 3; });
  EXPECT_EQ(pair->participants[0]->GetNumberB(), 2);
}

// Each button listens for one result: a second result finds no handler of the panel.
TEST_F(MatchPanel, EachButtonsHandlerLogsItsResultOnceAndLeaves) {
  Spawn<Panel>();
  FileMatch(MatchText("m1", {"me", "friend"}));
  RunFrames(2);
  Click(Panel::kLoadLabel);
  FileMatch(MatchText("m1", {"me", "friend"}) + "^^" + MatchText("m2", {"friend"}));
  FileMatch(MatchText("m1", {"me"}));
  EXPECT_EQ(CountLines(std::string(Panel::kMatchTableLog) + "True"), 1);
  EXPECT_EQ(CountLines("=== match ==="), 2);

  Click(Panel::kSendDataLabel);
  ToMatches("OnMatchDataFailed", "2|No data");
  ToMatches("OnMatchDataChanged", "m1|b2s=");
  EXPECT_EQ(CountLines(std::string(Panel::kDataLog) + "False"), 1);
  EXPECT_EQ(CountLines("No data"), 1);
  EXPECT_EQ(CountLines(Panel::kDataLog), 1);

  // Two clicks listen twice: the next result is logged twice, and none after it.
  Click(Panel::kCreateLabel);
  Click(Panel::kCreateAgainLabel);
  ToMatches("OnMatchReceived", MatchText("m3", {"me"}));
  EXPECT_EQ(CountLines(std::string(Panel::kCreatedLog) + "True"), 2);
  ToMatches("OnMatchReceived", MatchText("m3", {"me"}));
  EXPECT_EQ(CountLines(Panel::kCreatedLog), 2);

  Click(Panel::kLeaveLabel);
  ToMatches("OnMatchRemovedA", "m1");
  ToMatches("OnMatchRemovedA", "m1");
  EXPECT_EQ(CountLines(std::string(Panel::kLeftLog) + "True"), 1);
  EXPECT_EQ(CountLines(std::string(Panel::kLeftTextLog) + "m1"), 1);
}

TEST_F(MatchPanel, StartUpListensToTheRoomAndThePlayersImage) {
  ToRunner("OnSignInSucceeded", "me|Me|M");
  engine::Texture2D& image = engine::Texture2D::Create(engine::Bitmap(2, 2));
  image.SetName("MyLargeImage");
  ServiceWrapperA::GetLocalUser()->secondSizeImage = &image;
  Spawn<Panel>();
  // The image was there, so its event came inside the start-up.
  EXPECT_EQ(CountLines("MyLargeImage"), 2);

  auto& room = ServiceWrapperA3::Instance()->GetGameObject();
  room.SendMessage("OnMemberChanged", std::string("friend|true"));
  room.SendMessage("OnMemberChanged", std::string("ghost|false"));
  EXPECT_EQ(CountLines(std::string(Panel::kPeerLog) + "F" + std::string(Panel::kPeerSeparator) + "True"), 1);
  EXPECT_EQ(CountLines(std::string(Panel::kPeerLog) + std::string(Panel::kUnknownPeer)), 1);
  EXPECT_EQ(CountLines(std::string(Panel::kPeerCountLog) + "1"), 2);
  room.SendMessage("OnRoomFailed", std::string("3|The room is full"));
  EXPECT_EQ(CountLines(std::string(Panel::kJoinFailedLog) + "The room is full"), 1);
  // Messages that do not read: a warning each, and the panel draws on.
  warnings.clear();
  room.SendMessage("OnMemberChanged", std::string("friend"));
  ToMatches("OnMatchesLoaded", "m1|x");
  EXPECT_EQ(warnings.size(), 2u);
  RunFrames();
  EXPECT_EQ(Drawn(Panel::kLoadLabel).size(), 1u);
}

}  // namespace
}  // namespace mobile
