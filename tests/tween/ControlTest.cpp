/*
 * Exercises pausing, resuming, stopping and counting of running or waiting value tweens, for one
 * object and across the registry. Tests launch through the fixture, advance the world by frames of
 * a quarter of a second, and read the result from the recorder's trace and start times or from the
 * counts. A launch is counted at once, while the components on an object are counted after a
 * further frame, hence the single frames after stops.
 */
#include "tween/TweenTest.h"

namespace tween {
namespace {

using namespace TweenTexts;

class ControlTest : public TweenTest {
 protected:
  // Launches a value tween from 0 to 10. An empty name leaves the name setting out altogether.
  void LaunchValue(engine::GameObject& target, float duration, float delay, std::string name = {}) {
    ArgumentTable table = ValueTable(0, 10, duration);
    table.Set(TextDelay, delay);
    if (!name.empty()) table.Set(TextName, name);
    TweenEngine::TweenValue(target, table);
  }
};

TEST_F(ControlTest, APausedDelayGoesOnWithWhatWasLeftOfIt) {
  LaunchValue(object, 1, 5);
  Frames(9);  // the wait begins with the first frame; 2 s of the 5
  TweenEngine::Pause(object);
  // Five seconds, longer than the 3 s left, so a wait that ran on during the pause would be over
  // by now.
  Frames(20);
  TweenEngine::Resume(object);
  EXPECT_NEAR(SecondsUntilStarted(), 3, 1e-4);
}

TEST_F(ControlTest, ARunningTweenPausedAndResumedGoesOnFromWhereItFroze) {
  LaunchValue(object, 1, 0);
  Frames(2);
  TweenEngine::Pause(object);
  Frames(10);
  EXPECT_EQ(recorder.Trace(), "start 0 2.5");
  TweenEngine::Resume(object);
  Frames(4);
  EXPECT_EQ(recorder.Trace(), "start 0 2.5 5 7.5 10 complete");
}

TEST_F(ControlTest, ALoopPausedOnceStillWaitsItsWholeDelayOnEveryLaterPass) {
  ArgumentTable table = ValueTable(0, 10, 0.5f);
  table.Set(TextLoop, std::string("Restart"));
  table.Set(TextDelay, 1.0f);
  TweenEngine::TweenValue(object, table);
  // The wait begins with the first frame, so three frames use up 0.5 s of the 1 s delay.
  Frames(3);
  TweenEngine::Pause(object);
  Frames(4);
  TweenEngine::Resume(object);
  EXPECT_NEAR(SecondsUntilStarted(), 0.5, 1e-4);
  for (int pass = 0; pass < 3; ++pass) {
    // Two steps and the completion, then the whole delay.
    EXPECT_NEAR(SecondsUntilStarted(), 0.75 + 1, 1e-4) << pass;
  }
}

TEST_F(ControlTest, PausingAllShortensTheDelayOfAnObjectWithTwoTweensOnce) {
  LaunchValue(object, 1, 5, "first");
  LaunchValue(object, 1, 5, "second");
  Frames(9);
  TweenEngine::PauseAll();
  // The second call must take nothing off again: 5 - 2 leaves 3, while subtracting the elapsed 2 s
  // twice would leave 1.
  TweenEngine::PauseAll();
  Frames(4);
  TweenEngine::ResumeAll();
  EXPECT_NEAR(SecondsUntilStarted(), 3, 1e-4);
  EXPECT_EQ(recorder.startTimes.size(), 2u);
  EXPECT_EQ(recorder.startTimes[0], recorder.startTimes[1]);
}

TEST_F(ControlTest, KindQueriesIgnoreCaseAndNamesDoNot) {
  LaunchValue(object, 10, 0, "Walk");
  LaunchValue(object, 10, 0, "Run");
  Frames(1);
  // The query is matched against kind and method joined, so a piece reaching from value into float
  // is enough.
  EXPECT_EQ(TweenEngine::CountKind(object, "VALUEFL"), 2);
  EXPECT_EQ(TweenEngine::CountKindAll("valuevector"), 0);
  const std::string walk = "walk";
  TweenEngine::StopByName(object, &walk);
  Frames(1);
  EXPECT_EQ(TweenEngine::Count(object), 2);
  const std::string run = "Run";
  TweenEngine::StopByName(object, &run);
  Frames(1);
  EXPECT_EQ(TweenEngine::Count(object), 1);
  TweenEngine::StopKind(object, "VALUE");
  Frames(1);
  EXPECT_EQ(TweenEngine::Count(object), 0);
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

TEST_F(ControlTest, StopAllEndsEveryTweenAndEmptiesTheRegistry) {
  engine::GameObject& other = Spawn<CallbackRecorder>("Other").GetGameObject();
  LaunchValue(object, 10, 0);
  LaunchValue(object, 10, 2);
  LaunchValue(other, 10, 0);
  EXPECT_EQ(TweenEngine::CountAll(), 3);
  TweenEngine::StopAll();
  // The registry is empty at once; the components are counted only after the frame below.
  EXPECT_EQ(TweenEngine::CountAll(), 0);
  Frames(1);
  EXPECT_EQ(TweenEngine::Count(object) + TweenEngine::Count(other), 0);
}

TEST_F(ControlTest, DestroyingATweeningObjectLowersTheCountAndTheRegistryWideCallsStillWork) {
  engine::GameObject& doomed = Spawn<CallbackRecorder>("Doomed").GetGameObject();
  LaunchValue(doomed, 10, 0);
  LaunchValue(object, 10, 3);
  Frames(1);
  engine::Destroy(&doomed);
  Frames(1);
  EXPECT_EQ(TweenEngine::CountAll(), 1);
  TweenEngine::PauseAll();
  TweenEngine::ResumeAll();
  TweenEngine::StopKindAll("value");
  Frames(1);
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

TEST_F(ControlTest, ResumingATweenThatIsNotPausedChangesNothing) {
  LaunchValue(object, 1, 1);
  TweenEngine::Resume(object);
  // The wait begins with the first frame.
  EXPECT_NEAR(SecondsUntilStarted(), 1 + kFrame, 1e-4);
}

}  // namespace
}  // namespace tween
