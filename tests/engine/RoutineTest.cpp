/*
 * Runs coroutines on a Host in a simulated world and checks in which frame each wait ends and what
 * cuts a routine short. Host's routines write to a shared list: Tick adds frame numbers and then
 * -1 when it is torn down, while Await adds -2 for a caught error and 100 plus the frame once it
 * carries on. The tests compare the whole list, so order counts as much as content.
 */
#include "base/ScopeGuard.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Frames = Shared<std::vector<int>>;

struct Host : Behaviour {
  Routine Tick(Frames frames) {
    // The loop has no exit of its own, so this runs when the coroutine's frame is destroyed and
    // makes that ending visible in the list.
    const ScopeGuard farewell([frames] { frames->push_back(-1); });
    while (true) {
      ++steps;
      frames->push_back(Time::FrameCount());
      co_await NextFrame();
    }
  }

  Routine Await(Routine other, Frames frames) {
    try {
      co_await std::move(other);
    } catch (const RangeError&) {
      frames->push_back(-2);
    }
    frames->push_back(100 + Time::FrameCount());
  }

  Routine Fail() {
    co_await NextFrame();
    throw RangeError("out of reach");
  }

  Routine HideItself(Frames frames) {
    GetGameObject().SetActive(false);
    frames->push_back(1);
    co_await NextFrame();
    frames->push_back(2);
  }

  int steps = 0;
};

struct Model : SharedObject {
  Routine Linger() { co_await WaitForSeconds(1); }
};

class Routines : public WorldTest {
 protected:
  Host& host = Spawn<Host>("host");
  Frames frames = MakeShared<std::vector<int>>();
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
  Time::SetTimeScale(2);
  // The list comes in as a parameter because a coroutine copies its parameters into its own frame,
  // while captures would die with this temporary lambda.
  host.StartCoroutine([](Frames frames) -> Routine {
    const auto note = [&] { frames->push_back(Time::FrameCount()); };
    co_await WaitForSeconds(0), note();
    co_await WaitForEndOfFrame(), note();
    co_await WaitForEndOfFrame(), note();
    co_await WaitUntil([] { return true; }), note();
    // At time scale 2 this second takes 30 frames, from 3 to 33; the real-time one below takes 60,
    // up to 93.
    co_await WaitForSeconds(1), note();
    co_await WaitForSecondsRealtime(1), note();
  }(frames));
  RunFrames(100);
  EXPECT_THAT(*frames, ElementsAre(1, 1, 2, 3, 33, 93));
}

TEST_F(Routines, OneEndsWithItsOwnerWhoeverHostsIt) {
  Host& owner = Spawn<Host>("owner");
  const Coroutine alone = host.StartCoroutine(owner.Tick(frames));
  host.StartCoroutine(host.Await(owner.Tick(MakeShared<std::vector<int>>()), frames));
  // The owner still gets its step in frame 1. Then -1 is written, and the waiting caller goes on
  // in frame 2 with 102.
  Destroy(owner.GetGameObject());
  RunFrames(3);
  EXPECT_THAT(*frames, ElementsAre(0, 1, -1, 102));
  EXPECT_FALSE(alone.IsRunning());
}

TEST_F(Routines, OneKeepsItsSharedOwnerAlive) {
  auto model = MakeShared<Model>();
  const Weak<Model> link = model;
  // The exchange empties model, so from here on the routine alone keeps the object.
  host.StartCoroutine(std::exchange(model, nullptr)->Linger());
  RunSeconds(0.9f);
  EXPECT_TRUE(link);
  RunSeconds(0.2f);
  EXPECT_FALSE(link);
}

TEST_F(Routines, DeactivatingEndsThemAfterTheStepButDisablingDoesNot) {
  host.StartCoroutine(host.Tick(frames));
  host.SetEnabled(false);
  RunFrames();
  // Deactivating ends Tick at once, hence -1 before 1, but this routine finishes its current step
  // and does not reach 2.
  host.StartCoroutine(host.HideItself(frames));
  {
    const ExpectedError error("cannot start on an inactive object");
    EXPECT_FALSE(host.StartCoroutine(host.Tick(frames)));
  }
  host.GetGameObject().SetActive(true);
  RunFrames(2);
  EXPECT_THAT(*frames, ElementsAre(0, 1, -1, 1));
}

TEST_F(Routines, StoppingAWaiterStopsWhatItRunsButNotWhatItWatches) {
  const Coroutine watched = host.StartCoroutine(host.Tick(MakeShared<std::vector<int>>()));
  host.StartCoroutine([](Coroutine other) -> Routine { co_await other; }(watched)).Stop();
  // Tick writes 0 on starting and -1 when its waiter is stopped. No 100 follows, because Await
  // itself is gone.
  host.StartCoroutine(host.Await(host.Tick(frames), frames)).Stop();
  RunFrames();
  EXPECT_TRUE(watched.IsRunning());
  EXPECT_THAT(*frames, ElementsAre(0, -1));
}

TEST_F(Routines, AFailureReachesTheCallerOrElseTheLog) {
  const ExpectedError error("host (Host): out of reach");
  host.StartCoroutine(host.Fail());
  // Await catches this failure, so the one started above is the single one logged.
  host.StartCoroutine(host.Await(host.Fail(), frames));
  RunFrames();
  EXPECT_THAT(*frames, ElementsAre(-2, 101));
  EXPECT_EQ(error.Count(), 1);
}

TEST_F(Routines, ADelayedCallOutlastsDeactivationButNotCancelling) {
  const Callback<> cancelled{host, [this] { frames->push_back(-1); }};
  host.Invoke({host, [this] { frames->push_back(Time::FrameCount()); }}, 0.5f);
  host.Invoke(cancelled, 0.1f);
  host.CancelInvoke(cancelled);
  host.GetGameObject().SetActive(false);
  RunSeconds(1);
  EXPECT_THAT(*frames, ElementsAre(30));
}

TEST_F(Routines, ASteppedRoutineGoesFromWaitToWaitWithoutTheFrame) {
  RoutineStepper stepper(host.Await(
      [](Frames frames) -> Routine {
        frames->push_back(1);
        co_await WaitForSeconds(100);
        frames->push_back(2);
      }(frames),
      frames));
  // True means that the routine stopped at another wait; the 100 seconds are not waited out.
  EXPECT_TRUE(stepper.MoveNext());
  EXPECT_THAT(*frames, ElementsAre(1));
  EXPECT_FALSE(stepper.MoveNext());
  EXPECT_TRUE(stepper.IsFinished());
  // The nested routine ended first, then its caller, all in frame 0.
  EXPECT_THAT(*frames, ElementsAre(1, 2, 100));
  EXPECT_FALSE(stepper.MoveNext());

  RoutineStepper failing(host.Fail());
  EXPECT_TRUE(failing.MoveNext());
  EXPECT_THROW(failing.MoveNext(), RangeError);
  EXPECT_TRUE(failing.IsFinished());
}

}  // namespace
}  // namespace engine
