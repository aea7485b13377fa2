/*
 * Tests the guide that leads a new player through the hub: which step is due, what a running step
 * lets through, and when it ends. Steps are added as rows on the hub panel and share one flag, so
 * completing a step that records it marks the whole chain as done. Begin opens a given step at
 * once, while DueOnHub asks the service which one it would choose. The progress is then read from
 * the id of the running step and from the record of completed guides.
 */
#include "base/Collections.h"
#include "data/rows/StoryRows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "screens/HubFixture.h"
#include "ui/screens/guide/GuidePanel.h"
#include "ui/screens/guide/GuideTriggerService.h"
#include "ui/screens/guide/RectFollower.h"

namespace game {
namespace {

constexpr auto kGuide = PanelKey::Guide;
constexpr auto kHub = PanelKey::Hub;
constexpr int kFirst = 76999001;
constexpr int kSecond = 76999002;

class Guide : public AtHubTest {
 protected:
  // The returned row is the one in the table, so a test can go on to change its fields, as long as
  // it does so before the step begins. By default the step points at a control of the hub, and its
  // condition of kind "0" holds.
  static GuideRow& AddStep(int id, int kind, std::string target) {
    GuideRow& step = AddRow<GuideRow>(id);
    step.flagId = kFirst;
    step.kind = kind;
    step.panelName = kHub;
    step.text = std::move(target);
    step.descTextId = 80400000;
    step.dialoguePosition = "1";
    step.pointerScale = 1;
    step.conditionKinds = step.conditionArguments = "0";
    return step;
  }
  // Opens the step by its row, without asking the service whether it is due.
  void Begin(int id) {
    GameRoot::OpenNotice(ConfigTables::GetRow<GuideRow>(id));
    AwaitPanel(kGuide);
    RunSeconds(0.5f);
  }
  // The id of the running step, or 0 once no step is left.
  static int CurrentId() { return GameRoot::Instance().GetUiState().pendingRowId; }
  // Looks for the flag that the added steps share and not for one step, so a later step of the
  // chain can set it too.
  static bool IsCompleted() { return GuideTriggerService::GetCompletedGuides().ContainsKey(kFirst); }
  static int DueOnHub() {
    const auto step = GameRoot::Instance().GetLazyService().TryFindForPanel(kHub);
    return step ? step->id : 0;
  }
};

TEST_F(Guide, ConditionsAreReadInParallelAndMustAllHold) {
  PlayerDataCache& player = *PlayerDataCache::Instance();
  // The cases below rely on these entries: a counter 6 that is set while 5 is not, one open stage
  // and one claimed quest.
  player.counters31.Set(6, 1);
  player.stageStates.Set(21001002, 1);
  player.quests.GetOrAdd(60200002).state = QuestState::Claimed;
  // Kinds and arguments are matched by position: "1|9" with "5|6" checks kind 1 against 5 and kind
  // 9 against 6. Kind 1 wants a counter that is not set and kind 9 one that is, so "6|6" fails on
  // its first half. An amount after the star is a minimum: 500 holds and 501 does not. Kinds 16
  // and 0 hold whatever their argument says.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1|9", "5|6", true},
      {"1|9", "6|6", false},
      {"2", "21001002", false},
      {"3", "21001002", true},
      {"2", "21999999", false},
      {"4", "40000101*1", true},
      {"4", "40000101*2", false},
      {"5", "43000001", false},
      {"5", "43000030", true},
      {"6", "43000001*500", true},
      {"6", "43000001*501", false},
      {"7", "1", true},
      {"7", "2", false},
      {"8", "60200002", true},
      {"14", "60200002", false},
      {"10", "0", false},
      {"11", "0", true},
      {"12", "1", false},
      {"13", "0", false},
      {"15", "11000001", false},
      {"16|0", "x|x", true},
  };
  GuideRow step;
  for (const auto& [kinds, arguments, holds] : cases) {
    step.conditionKinds = kinds;
    step.conditionArguments = arguments;
    EXPECT_EQ(GuideTriggerService::AreConditionsMet(step), holds) << kinds << " with " << arguments;
  }
}

TEST_F(Guide, TheHighestKindThenTheLowestOrderIsDueUnlessDoneOrSwitchedOff) {
  // The step of kind 2 would win but is disabled. Of the two of kind 1, 76999003 has order 1
  // against 2 and comes first, and kFirst with kind 0 comes last.
  for (const auto& [id, kind, order] :
       {std::tuple(kFirst, 0, 0), {kSecond, 1, 2}, {76999003, 1, 1}, {76999004, 2, 0}}) {
    GuideRow& step = AddStep(id, kind, "NextButton");
    step.order = order;
    step.triggerKind = GuideTrigger::PanelShown;
    step.disabled = kind == 2;
  }
  EXPECT_EQ(DueOnHub(), 76999003);
  // A step that is already pending is chosen over the ranking, and while it is pending a trigger
  // starts no other.
  GameRoot::Instance().GetUiState().SetPendingId(kFirst);
  EXPECT_EQ(DueOnHub(), kFirst);
  EXPECT_FALSE(GameRoot::Instance().GetLazyService().TryFindByTrigger(GuideTrigger::PanelShown));
  GameRoot::Instance().GetUiState().SetPendingId(0);

  // The key switches the guides off by being there, even with the value 0. It is deleted again
  // before the next check, which would otherwise pass because of the switch and not because of the
  // counter.
  PlayerPrefs::SetInt(GuideTriggerService::kGuidesOffKey, 0);
  EXPECT_EQ(DueOnHub(), 0);
  PlayerPrefs::DeleteKey(GuideTriggerService::kGuidesOffKey);
  PlayerDataCache::Instance()->counters31.Set(kFirst, 1);
  EXPECT_EQ(DueOnHub(), 0);
}

TEST_F(Guide, AMaskedStepLetsOnlyItsControlBeUsedAndLeadsToTheNext) {
  AddStep(kFirst, GuideKind::MaskedPointer, "showcase|4").nextStepId = kSecond;
  GuideRow& second = AddStep(kSecond, GuideKind::Pointer, "PreviousButton");
  second.waitId = 5;
  second.recordCompletion = 1;
  second.dialoguePosition = "2";
  auto& scroll = Node(kHub, "IntroHolder").AddComponent<ScrollRect>();
  // With one direction off beforehand, the test can tell whether the step restores the old
  // settings or simply turns both directions on when it ends.
  scroll.horizontal = false;

  Begin(kFirst);
  RunSeconds(3);
  EXPECT_FALSE(scroll.vertical);
  // This button lies outside the hole of the mask, so the click must neither end the step nor turn
  // the showcase. The next one reaches the control and does both.
  Click(kHub, "PreviousButton");
  EXPECT_EQ(CurrentId(), kFirst);
  Click(kHub, "NextButton");
  RunSeconds(0.5f);
  EXPECT_EQ(SpriteOf(kHub, "Portrait"), "WrenFigure");
  EXPECT_TRUE(scroll.vertical && !scroll.horizontal);

  // The second step waits for signal 5. Signal 4 must leave its content hidden.
  Fire(EventName::GuideWaitSignalEvent, {4});
  RunSeconds(0.5f);
  EXPECT_FALSE(Shows(kGuide, "Content"));
  Fire(EventName::GuideWaitSignalEvent, {5});
  RunSeconds(3.5f);
  EXPECT_EQ(Node(kGuide, "DialogueBackground").GetTransform().LocalScale().x, -1);
  Click(kHub, "PreviousButton");
  EXPECT_EQ(CurrentId(), 0);
  EXPECT_TRUE(IsCompleted());
  EXPECT_EQ(UIPanelManager::FindTopInteractivePanel()->Name(), kHub);
}

TEST_F(Guide, TheLineToFollowTheHandIsTypedAndThenStaysWholeBeforeItIsTypedAgain) {
  AddStep(kFirst, GuideKind::Pointer, "NextButton");
  Begin(kFirst);
  const auto line = [] { return TextOf(kGuide, "ContinueText"); };
  const std::string whole = "Follow the hand...";
  ASSERT_TRUE(RunUntil([&] { return line() == whole; }, 3));
  // It is typed in three seconds, and read for four more.
  RunSeconds(3.5f);
  EXPECT_EQ(line(), whole);
  ASSERT_TRUE(RunUntil([&] { return line() != whole; }, 1));
  EXPECT_LT(line().size(), whole.size() / 2) << "it starts again from the first letter";
  ASSERT_TRUE(RunUntil([&] { return line() == whole; }, 3.5f));
}

TEST_F(Guide, AHintWhoseControlGoesAwayCountsAsDone) {
  AddStep(kFirst, GuideKind::Pointer, "NextButton").recordCompletion = 1;
  Begin(kFirst);
  // A plain pointer has no mask, so the player can leave by another button. The new panel takes
  // the control away and the step ends as completed, not as broken off.
  Click(kHub, "SettingsButton");
  AwaitPanel(PanelKey::GameSettings);
  EXPECT_EQ(CurrentId(), 0);
  EXPECT_TRUE(IsCompleted());
}

TEST_F(Guide, AStepWaitsForItsControlToShow) {
  // SwipeHint is hidden until the swipe area is clicked, so the step begins without its control
  // and shows its content once the control appears.
  AddStep(kFirst, GuideKind::Pointer, "SwipeHint");
  Begin(kFirst);
  EXPECT_FALSE(Shows(kGuide, "Content"));
  Click(kHub, "SwipeArea");
  EXPECT_TRUE(Shows(kGuide, "Content"));
}

TEST_F(Guide, AMissingControlIsReportedAndLeavesTheGamePlayable) {
  // The expectation is set up before the step begins, because the error is reported while it
  // opens. The step is of the masked kind, so the click that follows proves that no mask was left
  // over the hub.
  ExpectedError missing("finds no Nowhere");
  AddStep(kFirst, GuideKind::MaskedPointer, "Nowhere");
  Begin(kFirst);
  Click(kHub, "SettingsButton");
  AwaitPanel(PanelKey::GameSettings);
}

TEST_F(Guide, TheHoleFollowsItsTargetWhateverThePivots) {
  AddStep(kFirst, GuideKind::MaskedPointer, "NextButton");
  Begin(kFirst);
  RectTransform& target = Node(kHub, "NextButton").GetRectTransform();
  // The target is resized and moved after the step has begun, so a hole placed once at the start
  // would fail. Screen rectangles are compared because anchored positions depend on the pivots of
  // both objects.
  target.SetSizeDelta({100, 40});
  target.SetAnchoredPosition({-30, 90});
  RunFrames(2);
  const Rect hole = RectTransformUtility::ScreenRect(Node(kGuide, "Hole").GetRectTransform());
  EXPECT_LT(Vector2::Distance(hole.Min(), RectTransformUtility::ScreenRect(target).Min()), 0.01f);
  EXPECT_LT(Vector2::Distance(hole.Size(), {100, 40}), 0.01f);
  EXPECT_EQ(Node(kGuide, "Mask").GetComponent<CanvasRenderer>()->Vertices().size(), 20u);
}

}  // namespace
}  // namespace game
