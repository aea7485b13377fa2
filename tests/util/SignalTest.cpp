/*
 * Tests a signal that threads wait on and an event that can pass on what another event raises. The
 * signal is taken through its life in order, from unset through set and reset to closed. The event
 * tests check who hears a raise and in what order, then add, raise and remove from eight threads
 * at once.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "base/Errors.h"
#include "util/UtilTest.h"
#include "util/routines/WaitSignal.h"

namespace util {
namespace {

TEST(WaitSignalTest, WaitersPassOnceItIsSetUntilItIsReset) {
  WaitSignal signal;
  EXPECT_FALSE(signal.Wait(0));
  // Zero only polls and returns false at once, but -2 is refused as an argument.
  EXPECT_THROW(signal.Wait(-2), base::ArgumentError);
  std::atomic<int> passed = 0;
  std::vector<std::thread> waiters;
  for (int i = 0; i < 8; ++i) waiters.emplace_back([&] { passed += signal.Wait() ? 1 : 0; });
  // Some threads may not be waiting yet. They pass all the same, because the signal stays set
  // until it is reset.
  signal.Set();
  for (std::thread& waiter : waiters) waiter.join();
  EXPECT_EQ(passed, 8);
  EXPECT_TRUE(signal.Wait(0));
  signal.Reset();
  EXPECT_FALSE(signal.Wait(5));
  signal.Close();
  EXPECT_THROW(signal.Set(), base::StateError);
  EXPECT_THROW(signal.Wait(0), base::StateError);
}

TEST(RelayEventTest, AFollowerRaisesWhatItsSourceRaisesUntilItLetsGo) {
  // Declared before the events, so it is destroyed after the handlers that point to it.
  Tracked owner;
  std::vector<std::string> heard;
  const auto listen = [&](std::string name) {
    return RelayEvent::Handler{
        &owner, [&heard, name](Value sender, Value arguments) {
          heard.push_back(name + ":" + sender.As<std::string>() + "/" + std::to_string(arguments.As<int>()));
        }};
  };
  RelayEvent first, second, follower;
  first.AddHandler(listen("first"));
  follower.AddHandler(listen("follower"));
  // Following takes a place among the source's handlers, so the follower is heard between first
  // and late.
  follower.Follow(first);
  first.AddHandler(listen("late"));
  first.Raise(Value(std::string("lamp")), Value(3));
  EXPECT_EQ(heard, (std::vector<std::string>{"first:lamp/3", "follower:lamp/3", "late:lamp/3"}));

  follower.Follow(second);
  // This undoes the latest Follow alone: second no longer reaches the follower, while first still
  // does.
  follower.Unfollow(Value(), Value());
  heard.clear();
  second.Raise(Value(std::string("wick")), Value(1));
  first.Raise(Value(std::string("oil")), Value(2));
  EXPECT_EQ(heard, (std::vector<std::string>{"first:oil/2", "follower:oil/2", "late:oil/2"}));
  EXPECT_THROW(RelayEvent().Unfollow(Value(), Value()), base::StateError);
}

TEST(RelayEventTest, HandlersComeAndGoFromManyThreads) {
  Tracked owner;
  RelayEvent relay;
  std::atomic<int> calls = 0;
  const RelayEvent::Handler count{&owner, [&calls](Value, Value) { ++calls; }};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&] {
      for (int round = 0; round < 2000; ++round) {
        relay.AddHandler(count);
        relay.Raise(Value(), Value());
        relay.RemoveHandler(count);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  relay.Raise(Value(), Value());
  // A thread's own handler is in place whenever it raises, which gives at least 8 * 2000 calls;
  // handlers of other threads can add more.
  EXPECT_GE(calls.load(), 8 * 2000);
  const int before = calls;
  relay.Raise(Value(), Value());
  EXPECT_EQ(calls.load(), before);
}

}  // namespace
}  // namespace util
