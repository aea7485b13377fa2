/*
 * Takes the screens of a run through their less usual courses: an outcome whose request fails or
 * brings no run, the field with its offers and slots, the reward grid, the reward ceremony and the
 * final result. Run data is put in place either by making the player's requests in order or by
 * writing a progress snapshot straight into the player data cache. The fixture's helpers wait for
 * panels and for the field's cover, and find the parts of a single offer by its index.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "protocol/ResponseEnvelope.h"
#include "screens/HubFixture.h"
#include "support/SampleIds.h"
#include "ui/screens/rewards/RewardGridPanel.h"
#include "ui/screens/rewards/RewardSequencePanel.h"
#include "ui/screens/run/BattleOutcomePanel.h"
#include "ui/screens/run/FieldResultPanel.h"
#include "ui/screens/run/FieldScreenPanel.h"

namespace game {
namespace {

constexpr int kGloomChest = 43300002;

class RunScreensTest : public AtHubTest {
 protected:
  /// Its intro still plays, so it has not asked for the run yet.
  BattleOutcomePanel& OpenOutcome() {
    UIPanelManager::Open<BattleOutcomePanel>(InsteadOf::All());
    AwaitPanel(PanelKey::BattleOutcome);
    return *UIPanelManager::Find<BattleOutcomePanel>();
  }

  // The frames between press and release let the panel see the key go down and come up as separate
  // steps.
  void Tap(KeyCode key) {
    InputQueue::Press(key);
    RunFrames(2);
    InputQueue::Release(key);
    RunFrames(2);
  }

  /// On the route of a new run, its four recruits offered and in.
  FieldScreenPanel& OpenRoute() {
    PlayerRequests::Request142(HelpId::RunScreen);
    PlayerRequests::Request141(1);
    PlayerRequests::Request94();
    AwaitPanel(PanelKey::FieldScreen);
    AwaitCoverDown();
    return *UIPanelManager::Find<FieldScreenPanel>();
  }

  // Throwing stops the test here with the reason, where a plain return would let later clicks fail
  // on the cover.
  void AwaitCoverDown() {
    if (!RunUntil([] { return !Shows(PanelKey::FieldScreen, "BusyCover"); }))
      throw StateError("The run's cover stays up");
  }

  static bool IsGrey(std::string_view name) {
    // Greyness is told by the material: any other than the shared default counts, compared by
    // address.
    return &Node(PanelKey::FieldScreen, name).GetComponent<Image>()->GetMaterial() !=
           &Graphic::DefaultMaterial();
  }

  static GameObject& Offer(int index) {
    return UIPanelManager::FindOpenPanel(PanelKey::FieldScreen)
        ->FindChildByName("NodeList")
        ->GetTransform()
        .GetChild(index)
        .GetGameObject();
  }

  void ClickOffer(int index) {
    // Frames run before the rectangle is read, so the click goes to where the offer stands now.
    RunFrames();
    ClickAt(RectTransformUtility::ScreenRect(Part(index, "Body").GetRectTransform()).Center());
  }

  // The offers have parts of the same names, so the search starts from one offer's own content
  // instead of the whole panel.
  static GameObject& Part(int index, std::string_view name) {
    return Offer(index).GetTransform().Find(fmt::format("Content/{}", name))->GetGameObject();
  }
  static bool WearsRim(int index) { return Part(index, "SelectedRim").ActiveInHierarchy(); }

  static std::vector<NoticeRecord> Coins(int entries) {
    return std::vector<NoticeRecord>(entries, {.id = ItemId::Coin, .count = 1});
  }
};

TEST_F(RunScreensTest, TheOutcomeCanBeLeftWhenTheRunsRequestIsRefused) {
  const BattleOutcomePanel& outcome = OpenOutcome();
  // The intro is still playing, so the key must not leave the screen yet.
  Tap(KeyCode::Space);
  EXPECT_FALSE(outcome.isLeaving);

  ResponseEnvelope refusal;
  refusal.message = GameMessage(RequestKind::RefreshRun);
  refusal.message.resultCode = static_cast<ResultCode>(80432114);
  // A refusal is also an answer. If only a successful one released the screen, the player could
  // never leave it.
  GameRoot::Instance().OnResponse(refusal);
  EXPECT_TRUE(outcome.canLeave);
}

TEST_F(RunScreensTest, TheOutcomeCanBeLeftWhenTheAnswerHasNoRun) {
  OpenOutcome();
  // With the snapshot gone, the answer leaves the panel no run to show, and the key still has to
  // lead back to the hub.
  PlayerDataCache::Instance()->progressSnapshot = nullptr;
  ResponseEnvelope answer;
  answer.message = GameMessage(RequestKind::RefreshRun);
  GameRoot::Instance().OnResponse(answer);

  Tap(KeyCode::Space);
  AwaitPanel(PanelKey::Hub);
}

TEST_F(RunScreensTest, TheFieldTakesItsSceneAlongWhenItLeavesForTheHub) {
  PlayerRequests::Request142(HelpId::RunScreen);
  PlayerRequests::Request141(1);
  PlayerRequests::Request94();
  AwaitPanel(PanelKey::FieldScreen);
  FieldScreenPanel& field = *UIPanelManager::Find<FieldScreenPanel>();
  EXPECT_EQ(field.firstFreeSlot, 0);
  // Slot 0 stands 55 pixels left of the middle.
  EXPECT_EQ(field.PickSlot({612, 280}), 0);
  // The same x as slot 0 but too far off in y, so no slot is hit.
  EXPECT_EQ(field.PickSlot({612, 700}), FieldScreenPanel::kNone);
  // The reference turns empty once the camera is destroyed, which is how the test sees that the
  // scene went with the panel.
  const Ref<Camera> camera = Camera::Main();
  ASSERT_TRUE(camera);

  field.CloseSelf();
  AwaitPanel(PanelKey::Hub);
  EXPECT_FALSE(camera);
}

TEST_F(RunScreensTest, OnwardAndRerollAreGreyWhileTheCoverKeepsTheirClicksAway) {
  OpenRoute();
  // Recruits are never rerolled.
  EXPECT_FALSE(IsGrey("GoButton"));
  EXPECT_TRUE(IsGrey("RerollButton"));

  ClickOffer(0);
  Click(PanelKey::FieldScreen, "GoButton");
  // The waits add up, so the buttons are looked at 0.2 s and 1.4 s after the click. The cover is
  // asserted each time, as greyness is expected only while it is up.
  for (const float seconds : {0.2f, 1.2f}) {
    RunSeconds(seconds);
    ASSERT_TRUE(Shows(PanelKey::FieldScreen, "BusyCover"));
    EXPECT_TRUE(IsGrey("GoButton")) << seconds;
    EXPECT_TRUE(IsGrey("RerollButton")) << seconds;
  }

  AwaitCoverDown();
  EXPECT_FALSE(IsGrey("GoButton"));
  // The next offers are recruits too, so rerolling stays grey after the cover has gone.
  EXPECT_TRUE(IsGrey("RerollButton"));
}

TEST_F(RunScreensTest, OnlyTheChosenOfferWearsTheRimAndANewListWearsNone) {
  OpenRoute();
  EXPECT_FALSE(WearsRim(0));
  ClickOffer(1);
  RunSeconds(1);
  EXPECT_FALSE(WearsRim(0));
  EXPECT_TRUE(WearsRim(1));
  ClickOffer(0);
  EXPECT_TRUE(WearsRim(0));
  EXPECT_FALSE(WearsRim(1));

  Click(PanelKey::FieldScreen, "GoButton");
  AwaitCoverDown();
  // One recruit has joined, so the first free slot has moved from 0 to 1.
  EXPECT_EQ(UIPanelManager::Find<FieldScreenPanel>()->firstFreeSlot, 1);
  // Offer 0 was chosen in the old list. The rim must not stay with that index when new offers take
  // its place.
  for (const int index : {0, 1, 2}) EXPECT_FALSE(WearsRim(index)) << index;
}

TEST_F(RunScreensTest, AnEarlyClickOnTheRewardGridOnlyEndsItsSlide) {
  const EventLog groupDone(EventName::PopupGroupDoneEvent);
  // 16 entries call for the large grid; the small one has to stay hidden.
  UIPanelManager::Open(Calling(&RewardGridPanel::Setup, kGloomChest, Coins(16)));
  AwaitPanel(PanelKey::RewardGrid);
  EXPECT_TRUE(Shows(PanelKey::RewardGrid, "LargeGrid"));
  EXPECT_FALSE(Shows(PanelKey::RewardGrid, "SmallGrid"));

  // The first click only brings the cells to their places. The group counts as done with the
  // second, which closes the grid.
  Click(PanelKey::RewardGrid, "CloseButton");
  EXPECT_EQ(groupDone.Count(), 0);
  Click(PanelKey::RewardGrid, "CloseButton");
  EXPECT_EQ(groupDone.Count(), 1);
}

TEST_F(RunScreensTest, ACeremonyWithoutRewardsEndsAtOnceAndLeavesTheTopBar) {
  const EventLog finished(EventName::RewardSequenceFinishedEvent);
  const EventLog topBar(EventName::TopBarBackAreaShownEvent);
  UIPanelManager::Open(Calling(&RewardSequencePanel::Setup, ResponseEnvelope()));
  // The panel closes by itself at once, so the test lets time pass instead of waiting for the
  // panel to open.
  RunSeconds(1);

  EXPECT_FALSE(IsOpen(PanelKey::RewardSequence));
  EXPECT_EQ(finished.Count(), 1);
  // The last event has to show the top bar's back area again, or the player would be left without
  // it.
  EXPECT_TRUE(topBar.Last().Get<bool>(0));
}

TEST_F(RunScreensTest, ALostWatchEndsOnItsLeadersWearyFigure) {
  const struct {
    bool won;
    const char* figure;
  } cases[] = {{true, "BramFigure"}, {false, "BramFigureWeary"}};
  for (const auto& [won, figure] : cases) {
    auto run = MakeShared<rules::ProgressSnapshot>();
    run->state = rules::RunPhase::Finished;
    run->completed = won;
    // The member in slot 0 is the leader, whose figure the result shows.
    run->members.Set(0, {.unitId = sample::kBram, .slot = 0});
    PlayerDataCache::Instance()->progressSnapshot = run;
    UIPanelManager::Open<FieldResultPanel>(InsteadOf::All());
    AwaitPanel(PanelKey::FieldResult);
    EXPECT_EQ(SpriteOf(PanelKey::FieldResult, "Portrait"), figure) << won;
    EXPECT_EQ(SpriteOf(PanelKey::FieldResult, "PortraitShadow"), figure) << won;
    // The panel is closed before the next turn, so that the second case is not read from the first
    // one's panel.
    UIPanelManager::Find<FieldResultPanel>()->CloseSelf();
    RunFrames(3);
  }
}

}  // namespace
}  // namespace game
