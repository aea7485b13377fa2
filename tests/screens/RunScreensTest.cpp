#include <gtest/gtest.h>

#include "engine/render/Camera.h"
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

  void Tap(KeyCode key) {
    InputQueue::Press(key);
    RunFrames(2);
    InputQueue::Release(key);
    RunFrames(2);
  }

  static std::vector<NoticeRecord> Coins(int entries) {
    return std::vector<NoticeRecord>(entries, {.id = ItemId::Coin, .count = 1});
  }
};

TEST_F(RunScreensTest, TheOutcomeCanBeLeftWhenTheRunsRequestIsRefused) {
  const BattleOutcomePanel& outcome = OpenOutcome();
  Tap(KeyCode::Space);
  EXPECT_FALSE(outcome.isLeaving);

  ResponseEnvelope refusal;
  refusal.message = GameMessage(RequestKind::RefreshRun);
  refusal.message.resultCode = static_cast<ResultCode>(80432114);
  GameRoot::Instance().OnResponse(refusal);
  EXPECT_TRUE(outcome.canLeave);
}

TEST_F(RunScreensTest, TheOutcomeCanBeLeftWhenTheAnswerHasNoRun) {
  OpenOutcome();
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
  EXPECT_EQ(field.PickSlot({612, 700}), FieldScreenPanel::kNone);
  const Ref<Camera> camera = Camera::Main();
  ASSERT_TRUE(camera);

  field.CloseSelf();
  AwaitPanel(PanelKey::Hub);
  EXPECT_FALSE(camera);
}

TEST_F(RunScreensTest, AnEarlyClickOnTheRewardGridOnlyEndsItsSlide) {
  const EventLog groupDone(EventName::PopupGroupDoneEvent);
  UIPanelManager::Open(Calling(&RewardGridPanel::Setup, kGloomChest, Coins(16)));
  AwaitPanel(PanelKey::RewardGrid);
  EXPECT_TRUE(Shows(PanelKey::RewardGrid, "LargeGrid"));
  EXPECT_FALSE(Shows(PanelKey::RewardGrid, "SmallGrid"));

  Click(PanelKey::RewardGrid, "CloseButton");
  EXPECT_EQ(groupDone.Count(), 0);
  Click(PanelKey::RewardGrid, "CloseButton");
  EXPECT_EQ(groupDone.Count(), 1);
}

TEST_F(RunScreensTest, ACeremonyWithoutRewardsEndsAtOnceAndLeavesTheTopBar) {
  const EventLog finished(EventName::RewardSequenceFinishedEvent);
  const EventLog topBar(EventName::TopBarBackAreaShownEvent);
  UIPanelManager::Open(Calling(&RewardSequencePanel::Setup, ResponseEnvelope()));
  RunSeconds(1);

  EXPECT_FALSE(IsOpen(PanelKey::RewardSequence));
  EXPECT_EQ(finished.Count(), 1);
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
    run->members.Set(0, {.unitId = sample::kBram, .slot = 0});
    PlayerDataCache::Instance()->progressSnapshot = run;
    UIPanelManager::Open<FieldResultPanel>(InsteadOf::All());
    AwaitPanel(PanelKey::FieldResult);
    EXPECT_EQ(SpriteOf(PanelKey::FieldResult, "Portrait"), figure) << won;
    EXPECT_EQ(SpriteOf(PanelKey::FieldResult, "PortraitShadow"), figure) << won;
    UIPanelManager::Find<FieldResultPanel>()->CloseSelf();
    RunFrames(3);
  }
}

}  // namespace
}  // namespace game
