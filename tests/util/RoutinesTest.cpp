/*
 * Checks the coroutine, queue, retry and timing helpers by stepping the test world's frames and
 * reading what the callbacks left behind. Most tests let each callback append a letter to one
 * shared string, so a single comparison shows both which calls ran and in what order. Nothing runs
 * until a test advances the frames.
 */
#include <thread>

#include "util/UtilTest.h"
#include "util/routines/CoroutineRunner.h"
#include "util/routines/CoroutineScheduler.h"
#include "util/routines/MainThreadQueue.h"
#include "util/routines/RealtimeValue.h"
#include "util/routines/RetryCounter.h"
#include "util/scene/BehaviourUtil.h"

namespace util {
namespace {

class RoutinesTest : public UtilTest {
 protected:
  // The callback is bound to the fixture's owner object and appends its text when called.
  Callback<> Note(std::string text) {
    return {owner, [this, text] { notes += text; }};
  }

  std::string notes;
};

TEST_F(RoutinesTest, StoppingARunDropsItsCompletionButNotItsWork) {
  CoroutineRunner::Run(CoroutineShortcuts::DelayedCallRoutine(Note("a"), 0.1f), Note("A"));
  CoroutineRunner::Stop(
      CoroutineRunner::Run(CoroutineShortcuts::DelayedCallRoutine(Note("b"), 0.2f), Note("B")));
  // Both runs are still waiting here, so the result also shows that they outlive the scene.
  // Stopping the second drops only B; its work b still comes.
  world->UnloadScene();
  RunSeconds(0.3f);
  EXPECT_EQ(notes, "aAb");
}

TEST_F(RoutinesTest, ARepeatCanBeStoppedOnlyBeforeItsFirstCall) {
  // A count of 0 starts nothing and gives an empty handle.
  EXPECT_FALSE(CoroutineScheduler::Repeat(Note("x"), 0.5f, 0));
  CoroutineScheduler::Stop(CoroutineScheduler::Repeat(Note("x"), 0.5f, 3));
  const Coroutine handle = CoroutineScheduler::Repeat(Note("a"), 0.5f, 3);
  RunSeconds(0.6f);
  EXPECT_EQ(notes, "a");
  // The first call has been made, so this stop has no effect and the other two calls still follow.
  CoroutineScheduler::Stop(handle);
  RunSeconds(3);
  EXPECT_EQ(notes, "aaa");
}

TEST_F(RoutinesTest, FrameChainsFollowTheirConditions) {
  const auto from = [this](int frame) -> Delegate<bool()> {
    return {owner, [frame] { return Time::FrameCount() >= frame; }};
  };
  const int start = Time::FrameCount();
  CoroutineScheduler::EveryFrames(Note("e"), 3);
  // The condition already holds, yet u is noted once: the call comes before the test. For the same
  // reason w appears in frames 4 and 5.
  CoroutineScheduler::RepeatUntil(Note("u"), from(start));
  CoroutineScheduler::RepeatWhen(from(start + 4), Note("w"), from(start + 5));
  CoroutineScheduler::WaitUntil(from(start + 2), Note("o"));
  for (int frame = 0; frame < 7; ++frame) {
    RunFrames();
    notes += '|';
  }
  EXPECT_EQ(notes, "u|o|e|w|w|e||");

  const ExpectedError empty("callback is empty");
  CoroutineScheduler::RepeatForever({}, 0);
  RunFrames(3);
  // The empty callback is reported once, not in each of the three frames.
  EXPECT_EQ(empty.Count(), 1);
}

TEST_F(RoutinesTest, WorkFromAnotherThreadRunsInOrderInTheNextFrame) {
  MainThreadQueue& queue = *MainThreadQueue::Instance();
  // This callback queues c while the queue is being worked off. It still runs in the same frame,
  // but behind b, which was queued earlier.
  const Callback<> first = {owner, [&] {
                              notes += "a";
                              queue.Enqueue(Note("c"));
                            }};
  // The second callback is created on the test thread, and join makes sure both are queued before
  // the notes are read.
  std::jthread([&, second = Note("b")] {
    queue.Enqueue(first);
    queue.Enqueue(second);
  }).join();
  EXPECT_EQ(notes, "");
  RunFrames();
  EXPECT_EQ(notes, "abc");
}

TEST_F(RoutinesTest, RetryPausesGrowUpToTheirBoundAndTheLastIsSkipped) {
  RetryCounter counter(30, 5);
  // The pause grows by 30 each time: the fourth would be 120 but is held at 100, and the fifth and
  // last attempt does not wait.
  for (const int pause : {30, 60, 90, 100, 0}) {
    EXPECT_FALSE(counter.Exhausted());
    const double start = Time::UnscaledTime();
    const Coroutine wait = CoroutineRunner::Instance()->StartCoroutine(counter.Wait());
    while (wait.IsRunning()) world->RunFrame(0.25f);
    // Frames last 0.25 seconds, so a pause can overshoot by up to one frame.
    EXPECT_NEAR(Time::UnscaledTime() - start, pause, 0.3);
  }
  EXPECT_TRUE(counter.Exhausted());
  EXPECT_EQ(counter.Used(), 5);
}

TEST_F(RoutinesTest, ARealtimeValueIgnoresTheTimeScaleAndNeverJumps) {
  Time::SetTimeScale(0);
  RealtimeValue value(0, RealtimeEasing::QuarticOut);
  value.StartTo(1, 0.5f);
  world->RunFrame(0.25f);
  // Halfway through, quartic easing out gives 1 - 0.5^4 = 0.9375, even though scaled time stands
  // still.
  EXPECT_FLOAT_EQ(value.GetValue(), 0.9375f);
  value.StartTo(-1, 1);
  // A new target starts from the value reached so far.
  EXPECT_FLOAT_EQ(value.GetValue(), 0.9375f);
  value.Stop();
  RunFrames();
  EXPECT_FLOAT_EQ(value.GetValue(), 0.9375f);
}

TEST_F(RoutinesTest, ARepeatingCallGoesOnUntilItIsCancelled) {
  Behaviour& host = Spawn<Behaviour>();
  const Callback<> tick = Note("t");
  InvokeUtil::InvokeRepeating(host, tick, 0.5f, 0.2f);
  RunSeconds(1);
  // Calls fall at 0.5, 0.7 and 0.9 seconds.
  EXPECT_EQ(notes, "ttt");
  EXPECT_TRUE(InvokeUtil::IsInvoking(host, tick));
  InvokeUtil::CancelInvoke(host, tick);
  RunSeconds(1);
  EXPECT_EQ(notes, "ttt");
}

}  // namespace
}  // namespace util
